// Dial code locks: a row of dials b1..bN, each click turns one dial on by a
// symbol, and when every dial shows its target the lock acts (opens the
// door, sets a flag, closes its host, plays an animation...).
//
// All 69 lock classes are one component (DialLock) configured by the row
// each class declares in content (its params: "lock", "lock_gate", ...; see
// lock_table.cpp); its art (the dials, their symbols and frame counts) is
// content too, and its combination is level data:
//
//   "data": {"lock1": {"frame_arr": ["", 4, 7]}}
//
// keyed by the lock's instance path from the game screen ("lock1",
// "host1.lock"). Entry 0 is the empty text; entry i is the frame dial b<i>
// must show. The level data check registered with the classes refuses a
// level whose lock has no data or a target its dial does not have.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/clip.h"

namespace lk::game {
class LevelDataChecks;
}

namespace lk {
class ClassRegistry;
class Library;
struct ClassDef;
}  // namespace lk

namespace lk::props {

// What a solved lock does.
enum class LockEffect {
  Door,            // the level's door to frame 2
  FlagDoor,        // root flag, then the door
  FlagHostFrame1,  // root flag, then the parent (a host) stops at frame 1
  FlagOwnFrame1,   // root solve1, then the lock stops at its own frame 1 (check-button lock)
  SeenC20,         // Data.seen_c20
  OwnAnimation,    // the lock plays its own frames from 2
  ParentPlays,     // (root flag, then) the parent plays from frame 2
  None,
};

// How the player turns the dials.
enum class LockInput {
  Dials,     // a click on a dial turns it on
  Arrows,    // arrows a1..aK turn the dial of their `val`, forward or back (`pos`)
  Brush,     // the brush h1 picks a colour, a click on a cell paints it
  Check,     // dials turn freely; btn1 tests; frame 1 is a cover opened by m1
  PressPanel,  // buttons b1..b4 each count once; the fourth opens the parent
};

// Extra steps when the lock is shown.
enum class LockStartup {
  None,
  Dial1At2,    // dial 1 starts on frame 2
  EndIfFlag,   // the parent goes to "end" at once when the row's flag is set
  DoorFrame2,  // the lock's frame 2 unlocks the door
};

struct LockArrow {
  int val;  // the dial it turns
  int pos;  // 0 forward, 1 back
};

struct LockRow {
  std::string name;
  int dials = 0;     // N, its children b1..bN (the press panel: its buttons; the brush lock: its cells)
  std::string gate;  // "" or a flag: "Data.seen_c2", "root.solve1"
  LockEffect effect = LockEffect::Door;
  std::string flag;  // root flag the effect sets first ("solve1"/"solve2"); "" for none
  LockInput input = LockInput::Dials;
  LockStartup startup = LockStartup::None;
  int lockOn = 0, lockOff = 0, stopAt = 0;  // own animation: input off, on again, last frame
  std::vector<LockArrow> arrows = {};       // Arrows: a1, a2, ... in order
  std::string startFlag;                    // EndIfFlag: the root flag read when shown
};

// Whether a class of the library declares a lock (params.lock).
bool declaresLock(const ClassDef& def);
// The row a class declares; nullopt (with one sentence per problem) when it
// declares none or a broken one.
std::optional<LockRow> readLockRow(const ClassDef& def, std::vector<std::string>& problems);
// Every sound lock row of the library.
std::vector<LockRow> lockRows(const Library& lib);

// Registers every lock class of the library and the check of their level data.
void registerLockClasses(ClassRegistry& reg, game::LevelDataChecks& checks, const Library& lib);

// The level data check: every lock placed in the level (found through the
// game screen's placements for the level's frame, the classes they place
// and the clips props hold) has a frame_arr whose targets its dials have.
// Messages name the path inside the data ("lock1.frame_arr[3]: ...").
void checkLockLevelData(int level, const nlohmann::json& data, const Library& lib,
                        std::vector<std::string>& problems);

// The lock classes of the library against their rows: the dials, arrows,
// brush, buttons and frames each row needs. One message per problem.
std::vector<std::string> checkLockClasses(const Library& lib);

// The frame a dial shows after one turn forward: the next one, and frame 1
// after the last when the dial's art says it wraps (param "wrap", true for
// every dial we ship); a dial that does not wrap stays on its last frame.
int nextDialFrame(const Clip& dial);

class DialLock : public Clip {
 public:
  explicit DialLock(LockRow row) : row_(std::move(row)) {}
  const LockRow& row() const { return row_; }

  // The targets: entry 0 unused (0), entries 1..N frames of the dials.
  std::vector<int> frame_arr{0};
  ClipHandle mclip;  // the dial, arrow or button clicked last
  int cc = 0;        // press panel: buttons pressed so far

  // A click on a dial (an arrow, the brush, a panel button).
  void onclk1(Clip* clicked);
  // Check-button lock: the cover's m1 opens the dial view.
  void onclk();
  // Check-button lock: btn1 tests the code.
  void chkn_fun();
  // Press panel: the parent plays its opening.
  void open_fun();
  // Dials b1..bN showing their target now.
  int matches() const;

 protected:
  void frameScript(int frame) override;

 private:
  void setUp();
  void watchGate();
  void wakeIfGateOpen();
  void wire(Clip* c, const std::string& key, std::function<void(DialLock&, Clip*)> fn);
  bool readTargets();
  bool gateOpen() const;
  void testAndAct();
  void succeed();
  void unlockDoor();
  bool* rootFlag(const std::string& name) const;
  Clip* dial(int i) const;
  void complain(const std::string& message) const;
  void advanceOnly(Clip* clicked);

  const LockRow row_;
};

}  // namespace lk::props
