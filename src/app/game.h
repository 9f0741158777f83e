// One run of the game: the content, the class registry, the stage and the
// root clip, wired to the services of the device (or of the driver).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/context.h"
#include "game/shell/classes.h"
#include "runtime/headless.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::content {
struct Content;
}

namespace lk::game {

class RootClip;
class GameScreen;

class Game {
 public:
  // `content` must outlive the game.
  Game(const content::Content& content, const Services& services);
  ~Game();

  // Builds the root clip, which runs the start-up. False (with the problems
  // reported) when the level data is broken or the content has no root class.
  bool start();
  // What the load checks say of the content (the level data through the
  // behaviours that read it, the prop and lock classes); start() refuses to
  // run when this is not empty.
  std::vector<std::string> check() const;
  // The digest of content the build has checked with check() (the stamp of
  // latchkey-check-content): start() skips the check for content with that
  // digest, and checks any other content in full.
  void setCheckedDigest(std::string digest) { checkedDigest_ = std::move(digest); }
  bool contentWasCheckedAtBuild() const;
  // The content's library grew (its rest was added after the title part):
  // gives the new classes their behaviours, as a game made on the whole
  // library has them.
  void classesAdded();
  const std::vector<std::string>& problems() const { return problems_; }
  Stage& stage() { return *stage_; }
  // The classes the game plays; a test may add classes of its own fixture
  // library before start().
  ClassRegistry& registry() { return registry_; }
  GameContext& context() { return *context_; }
  const GameContext& context() const { return *context_; }
  RootClip* root() const;
  GameScreen* gameMc() const;
  void focusChanged(bool gained) { context_->focusChanged(gained); }

 private:
  const content::Content& content_;
  std::unique_ptr<GameContext> context_;
  ClassRegistry registry_;
  std::unique_ptr<Stage> stage_;
  std::vector<std::string> problems_;
  std::string checkedDigest_;
};

// A game on headless stand-ins for the device (a save kept in memory,
// sounds, links and device requests only recorded, reports dropped), for the
// benchmarks and probes that only need it to run.
struct HeadlessGame {
  RecordingAudio audio;
  MemoryStore store;
  RecordingLinks links;
  RecordingDevice device;
  Game game;

  explicit HeadlessGame(const content::Content& content) : game(content, services()) {}

 private:
  Services services() {
    Services sv;
    sv.audio = &audio;
    sv.store = &store;
    sv.links = &links;
    sv.device = &device;
    sv.report = [](const std::string&) {};
    return sv;
  }
};

}  // namespace lk::game
