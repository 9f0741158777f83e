// One run of the game: the content, the class registry, the stage and the
// root clip, wired to the services of the device (or of the driver).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/app.h"
#include "game/shell/classes.h"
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
  const std::vector<std::string>& problems() const { return problems_; }
  Stage& stage() { return *stage_; }
  RootClip* root() const;
  GameScreen* gameMc() const;
  void focusChanged(bool gained) { App::focusChanged(gained); }

 private:
  const content::Content& content_;
  ClassRegistry registry_;
  std::unique_ptr<Stage> stage_;
  std::vector<std::string> problems_;
};

}  // namespace lk::game
