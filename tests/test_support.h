// Helpers for tests that run the game on content of their own: a copy of
// the shipped content with some level files (and library files) replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/headless.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "app/driver.h"
#include "app/finger.h"
#include "content/loader.h"

namespace lk::content {
struct Content;
}
namespace lk::game {
class Game;
class GameScreen;
class RootClip;
struct Data;
}

namespace lk::testing {

// The shipped content directory.
std::string shippedContent();

// A fresh copy of the shipped content in a temporary directory, with
// levels/level_NNN.json replaced by the given JSON text for each level
// number, and library files added or replaced (file name -> JSON text).
// The directory is removed when the returned object goes.
class ContentCopy {
 public:
  ContentCopy(const std::map<int, std::string>& levels, const std::map<std::string, std::string>& library = {});
  ~ContentCopy();
  ContentCopy(const ContentCopy&) = delete;  // one owner removes the directory
  ContentCopy& operator=(const ContentCopy&) = delete;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

// What the game's load checks say of the content (level data, prop and lock
// classes), as the game says it when it refuses to start.
std::vector<std::string> loadProblems(const content::Content& content);

// Runs a driver script on the given content; returns the driver's result.
tools::DriverResult runScript(const std::string& contentDir, const std::string& script);

// The text of a driver script under tests/scenarios/fixture_rooms/ ("minigames_c/arrow_tiles.lk"):
// scripts that play the rooms a test builds, so CTest does not run them on
// the shipped content. A script that cannot be read fails the test (and
// yields "").
std::string fixtureScript(const std::string& name);

// The game run in the test's own process on loaded content, with recording
// services, and a finger that presses only where a clip can be touched (on
// its picture, not under anything else that takes input). For tests that
// look inside the game's clips, which a driver script cannot. It starts the
// game as the window and the driver do (the same classes, the same checks).
class LiveGame {
 public:
  LiveGame();
  ~LiveGame();
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  // Makes the game on the content, with the recording services; `before`
  // may add classes of a test's own (a fixture library) before it starts.
  // False when the game refuses to start (its problems() say why).
  bool start(const content::Content& content, const std::function<void(ClassRegistry&)>& before = nullptr);
  // Ends the run (the destructor does it too; call it first when the
  // content belongs to a subclass and goes before the base).
  void stop();

  game::Game& game() { return *game_; }
  game::Data& data();
  game::RootClip* root();
  game::GameScreen* g();
  Clip* at(const std::string& path);  // a path from the game screen
  template <typename T>
  T* as(const std::string& path) { return dynamic_cast<T*>(at(path)); }
  void enter(int level);              // shows the level as the level select would
  void enter(int level, uint64_t seed);  // the same, with the random source seeded first
  bool touchPoint(Clip* c, double& x, double& y);
  ::testing::AssertionResult press(const std::string& path);
  void release();
  ::testing::AssertionResult click(const std::string& path);
  // A press and release on the clip where the finger reaches it in that
  // mode (see tools::Reach); false when it reaches it nowhere.
  bool tap(Clip* c, tools::Reach reach = tools::Reach::Received);
  // The pointer moved (without a press) to the middle of the clip.
  void moveTo(const Clip* c);
  void wait(double ms) { stage->advance(ms); }
  void ticks(int n);
  int frame(const std::string& path);
  bool doorUnlocked() { return frame("door") >= 2; }
  bool inputOn();  // the input lock is off

  RecordingAudio audio;
  MemoryStore store;
  RecordingLinks links;
  RecordingDevice device;
  Stage* stage = nullptr;  // the game's stage, while it runs
  std::vector<std::string> notes;

 private:
  std::unique_ptr<game::Game> game_;
};

// A copy of the shipped content with rooms (and library files) of a test's
// own (see ContentCopy), loaded as the game loads it. Load it once and start
// as many games on it as the tests need.
struct RoomsContent {
  RoomsContent(const std::map<int, std::string>& levels, const std::map<std::string, std::string>& library = {});
  ContentCopy copy;
  content::Content content;
  bool loaded = false;
  std::string errors;  // what the loader said, when it did not load
};

// A level file for a test room: the shipped room `level` bare (its backdrop,
// door, slots and buttons, and in zoom rooms the zoom's own clips; none of
// its furniture), with `clips` placed just above its door and `data` as its
// level data.
std::string bareRoom(int level, const nlohmann::json& clips = nlohmann::json::array(),
                     const nlohmann::json& data = nlohmann::json::object());

// The game started on test rooms, every room open (the highest reached is
// 100), with what its load checks said.
class RoomsGame : public LiveGame {
 public:
  explicit RoomsGame(const RoomsContent& rooms, const std::function<void(ClassRegistry&)>& before = nullptr);
  bool started = false;
  std::vector<std::string> problems;  // empty when it started
};

}  // namespace lk::testing
