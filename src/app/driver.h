// The scenario driver: runs the game headless from a script, one command a
// line, on a virtual clock. Tests, benchmarks and reviewers drive the game
// through it; it acts like a finger, never through walls.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace lk {
class Stage;
class StageOverlay;
}  // namespace lk

namespace lk::game {
class Game;
}

namespace lk::tools {

struct DriverOptions {
  std::string contentDir;    // where the content lives
  std::string settingsFile;  // replaces content/settings.json when set
  bool quiet = false;        // no notes from the game on stderr
  double minTarget = 0;      // when set, what click and drag touch must be at least this wide and high
  // The digest of content the build checked (Game::setCheckedDigest); empty:
  // the content is checked at every start.
  std::string checkedDigest;
  // After every command and every tick, the picture drawn from the changes
  // alone is compared, pixel for pixel, with a whole redraw at this size
  // (0 x 0: no comparing); a difference fails the line.
  int compareWidth = 0, compareHeight = 0;
  // Called after every command and every tick with the stage and what is
  // drawn over it (benchmarks time the pictures of a run through it).
  std::function<void(const Stage&, const StageOverlay*)> onPicture;
};

struct DriverResult {
  int status = 0;        // 0 passed, 1 a command failed, 2 the script or content could not be read
  int line = 0;          // the failing line
  std::string message;   // one line: the summary, or what failed and what was seen
  std::vector<std::string> printed;  // what `print` and `dump` wrote
};

class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  DriverResult runFile(const std::string& path);
  DriverResult runText(const std::string& script, const std::string& name);

  // The game of the last script, as the script left it (null when it
  // started none); it stands until the next script runs. For tools that
  // drive the game further in their own way, such as the monkey run.
  game::Game* game();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lk::tools
