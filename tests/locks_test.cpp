// Dial code locks played with the pointer in small test rooms: a copy of the
// shipped content whose rooms place the shipped lock classes (with a few
// plain holders of our own) and give them their combinations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/context.h"
#include "game/core/data.h"
#include "app/game.h"
#include "game/core/level_data.h"
#include "game/shell/root.h"
#include "content/loader.h"
#include "game/props/locks.h"
#include "runtime/geometry.h"
#include "runtime/headless.h"
#include "runtime/stage.h"
#include "game/screen/game_screen.h"
#include "test_support.h"

using namespace lk;
using namespace lk::game;

namespace {

// A test room: the bare shipped room with the given clips (a JSON list's
// entries) and level data.
std::string room(int level, const std::string& clips, const std::string& data) {
  return lk::testing::bareRoom(level, nlohmann::json::parse("[" + clips + "]"), nlohmann::json::parse(data));
}

// Holders: a host (1 closed, 2 open with its lock), a box that plays open to
// "end" (its lock on the closed frame only), a hatch opened by its panel.
const char* kHolders = R"({"classes": [
  {"name": "T_Host", "frames": 2, "stops": [1, 2],
   "art": [{"shapes": [{"rect": [-200, -150, 400, 300], "fill": "#886644"}]}],
   "children": [{"name": "lock", "class": "Symbol373_757", "frames": [2, 2]}]},
  {"name": "T_Safe", "frames": 2, "stops": [1, 2],
   "art": [{"shapes": [{"rect": [-200, -170, 400, 340], "fill": "#445566"}]}],
   "children": [{"name": "m1", "class": "Symbol10copy9_1073"}]},
  {"name": "T_Box113", "frames": 12, "stops": [1, 12], "labels": {"end": 12},
   "art": [{"shapes": [{"rect": [-180, -90, 360, 180], "fill": "#775533"}]}],
   "children": [{"name": "lock", "class": "Tween113_601", "frames": [1, 1]}]},
  {"name": "T_Box114", "frames": 12, "stops": [1, 12], "labels": {"end": 12},
   "art": [{"shapes": [{"rect": [-180, -90, 360, 180], "fill": "#775533"}]}],
   "children": [{"name": "lock", "class": "Tween114_684", "frames": [1, 1]}]},
  {"name": "T_Hatch", "frames": 5, "stops": [1, 5],
   "art": [{"shapes": [{"rect": [-160, -60, 320, 120], "fill": "#556677"}]}],
   "children": [{"name": "panel", "class": "Symbol325_627", "frames": [1, 1]}]}
]})";

// The test rooms, by level.
std::map<int, std::string> rooms() {
  return {
      {2, room(2, R"({"name": "lock1", "class": "Symbol394_860", "x": 130, "y": 300})",
               R"({"lock1": {"frame_arr": ["", 1, 3]}})")},
      {3, room(3, R"({"name": "lock1", "class": "Symbol109_247", "x": 150, "y": 300})",
               R"({"lock1": {"frame_arr": ["", 2, 1, 1, 1]}})")},
      {4, room(4, R"({"name": "lock1", "class": "Symbol172copy2_549", "x": 150, "y": 300})",
               R"({"lock1": {"frame_arr": ["", 2, 1, 1, 1]}})")},
      {5, room(5, R"({"name": "lock1", "class": "Symbol363_738", "x": 150, "y": 330})",
               R"({"lock1": {"frame_arr": ["", 1, 1, 1, 2, 1, 1]}})")},
      {6, room(6, R"({"name": "lock1", "class": "Symbol278_427", "x": 150, "y": 330})",
               R"({"lock1": {"frame_arr": ["", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})")},
      {7, room(7, R"({"name": "hatch", "class": "T_Hatch", "x": 200, "y": 330})", "{}")},
      {8, room(8, R"({"name": "host1", "class": "T_Host", "x": 210, "y": 330, "start": 2})",
               R"({"host1.lock": {"frame_arr": ["", 1, 1, 1, 2]}})")},
      {9, room(9, R"({"name": "host1", "class": "T_Safe", "x": 210, "y": 330})",
               R"({"host1.m1": {"frame_arr": ["", 1, 1, 1, 1, 1, 1, 1, 1, 2]}})")},
      {10, room(10, R"({"name": "box48", "class": "T_Box113", "x": 200, "y": 200},
                      {"name": "box85", "class": "T_Box114", "x": 200, "y": 450})",
                R"({"box48.lock": {"frame_arr": ["", 1, 1, 1, 1, 2]},
                    "box85.lock": {"frame_arr": ["", 1, 1, 1, 1, 2]}})")},
      {11, room(11, R"({"name": "box", "class": "Symbol158_459", "x": 150, "y": 330})",
                R"({"box": {"frame_arr": ["", 3, 1, 1, 1, 1]}})")},
      {12, room(12, R"({"name": "lock1", "class": "Symbol197_501", "x": 150, "y": 330})",
                R"({"lock1": {"frame_arr": ["", 2, 1, 1, 3]}})")},
      {13, room(13, R"({"name": "lock1", "class": "Symbol361_733", "x": 130, "y": 300})",
                R"({"lock1": {"frame_arr": ["", 2, 1, 1]}})")},
      {14, room(14, R"({"name": "lock1", "class": "Symbol172_754", "x": 150, "y": 300})",
                R"({"lock1": {"frame_arr": ["", 2, 1, 1, 1]}})")},
      {15, room(15, R"({"name": "lock1", "class": "Symbol295_561", "x": 130, "y": 300})",
                R"({"lock1": {"frame_arr": ["", 2, 1, 1, 1, 1, 1]}})")},
      {16, room(16, R"({"name": "lock1", "class": "Symbol386_830", "x": 130, "y": 300})",
                R"({"lock1": {"frame_arr": ["", 2, 1, 1, 1, 1, 1]}})")},
      {17, room(17, R"({"name": "lock1", "class": "Symbol363_738", "x": 150, "y": 330})",
                R"({"lock1": {"frame_arr": ["", 10, 10, 10, 10, 10, 10]}})")},
      {18, room(18, R"({"name": "lock1", "class": "Symbol363_936", "x": 150, "y": 330})",
                R"({"lock1": {"frame_arr": ["", 10, 10, 10, 10, 10, 10]}})")},
  };
}

const lk::testing::RoomsContent& lockRooms() {
  static lk::testing::RoomsContent c(rooms(), {{"locks_test.json", kHolders}});
  return c;
}

// The game on the test rooms.
class Play : public lk::testing::RoomsGame {
 public:
  explicit Play(const lk::testing::RoomsContent& rooms = lockRooms()) : RoomsGame(rooms) {}

  // Press and release, `times` times, at a point of the clip that a finger reaches.
  ::testing::AssertionResult click(const std::string& path, int times = 1) {
    Clip* c = at(path);
    if (!c || !geom::visibleOnStage(*c)) return ::testing::AssertionFailure() << path << " is not shown";
    double x, y;
    if (!touchPoint(c, x, y)) return ::testing::AssertionFailure() << path << " cannot be touched";
    for (int k = 0; k < times; ++k) {
      stage->pointerMove(x, y);
      stage->pointerDown(x, y);
      stage->pointerUp(x, y);
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(Locks, TableAndShippedClassesAgree) {
  content::Content c;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(lk::testing::shippedContent(), c, errors)) << content::describe(errors);
  const std::vector<props::LockRow> rows = props::lockRows(c.library);
  EXPECT_EQ(rows.size(), 69u);
  std::set<std::string> names;
  for (const auto& r : rows) names.insert(r.name);
  EXPECT_EQ(names.size(), 69u) << "a class has two rows";
  ClassRegistry reg;
  LevelDataChecks checks;
  props::registerLockClasses(reg, checks, c.library);
  for (const auto& n : names) EXPECT_TRUE(reg.has(n)) << n;

  for (const auto& p : props::checkLockClasses(c.library)) ADD_FAILURE() << p;
  // Gates name flags that exist.
  for (const auto& r : rows) {
    std::string g = r.gate;
    if (g.rfind("Data.", 0) == 0) EXPECT_TRUE(Data::isFlag(g.substr(5))) << r.name;
    else EXPECT_TRUE(g.empty() || g == "root.solve1") << r.name << ": " << g;
  }
}

// What a class declares of its lock is read strictly: every bad word is named
// with its param, and the class is no lock until it is mended.
TEST(Locks, ARowIsReadFromTheClassParams) {
  ClassDef def;
  def.name = "L";
  for (int i = 1; i <= 3; ++i) {
    ChildPlacement d;
    d.name = "b" + std::to_string(i);
    def.children.push_back(d);
  }
  struct Case {
    std::map<std::string, std::string> params;
    std::string says;  // "" when the row is sound
  } cases[] = {
      {{{"lock", "door"}}, ""},
      {{{"lock", "door"}, {"lock_gate", "Data.seen_c2"}}, ""},
      {{{"lock", "doors"}}, "params.lock: 'doors' is not one of door, flag_door"},
      {{{"lock", "door"}, {"lock_gate", "Data.seen_c99"}}, "params.lock_gate: 'Data.seen_c99' is not a flag"},
      {{{"lock", "flag_door"}, {"lock_flag", "solve9"}}, "params.lock_flag: 'solve9' is not a root flag"},
      {{{"lock", "own_animation"}}, "params.lock_frames: '' should be three frames"},
      {{{"lock", "own_animation"}, {"lock_frames", "9 2 10"}}, "params.lock_frames: '9 2 10'"},
      {{{"lock", "door"}, {"lock_input", "arrows"}, {"lock_arrows", "1+ 4+"}}, "params.lock_arrows: '4+' should be a dial 1..3"},
      {{{"lock", "door"}, {"lock_input", "arrows"}}, "an arrows lock lists its arrows"},
      {{{"lock", "parent_plays"}, {"lock_startup", "end_if_flag"}}, "params.lock_start_flag: end_if_flag needs"},
  };
  for (const auto& c : cases) {
    def.params = c.params;
    std::vector<std::string> problems;
    auto row = props::readLockRow(def, problems);
    std::string all = ::testing::PrintToString(problems);
    if (c.says.empty()) {
      ASSERT_TRUE(row.has_value()) << all;
      EXPECT_EQ(row->dials, 3);
    } else {
      EXPECT_FALSE(row.has_value());
      EXPECT_NE(all.find(c.says), std::string::npos) << all;
    }
  }
  def.params = {{"lock", "door"}, {"lock_input", "arrows"}, {"lock_arrows", "1+ 2+ 3+ 2- 3-"}};
  std::vector<std::string> problems;
  auto row = props::readLockRow(def, problems);
  ASSERT_TRUE(row.has_value()) << ::testing::PrintToString(problems);
  ASSERT_EQ(row->arrows.size(), 5u);
  EXPECT_EQ(row->arrows[3].val, 2);
  EXPECT_EQ(row->arrows[3].pos, 1);
}

TEST(Locks, TheTestRoomsLoad) {
  Play p;
  ASSERT_TRUE(lockRooms().loaded) << lockRooms().errors;
  EXPECT_TRUE(p.problems.empty()) << p.problems.front();
}

// The test runs after a click only, on every dial, so the last click of any
// order completes the code; a dial turned past its last symbol comes back.
TEST(Locks, PlainDialsOpenTheDoorOnTheClickThatCompletesTheCode) {
  Play p;
  p.enter(2);
  EXPECT_EQ(p.frame("lock1.b1"), 1);  // on target already
  EXPECT_FALSE(p.doorUnlocked());
  ASSERT_TRUE(p.click("lock1.b2"));
  EXPECT_EQ(p.frame("lock1.b2"), 2);
  EXPECT_FALSE(p.doorUnlocked());
  ASSERT_TRUE(p.click("lock1.b1", 9));  // 1 -> 10, off target
  EXPECT_EQ(p.frame("lock1.b1"), 10);
  ASSERT_TRUE(p.click("lock1.b2"));  // b2 on target, b1 not
  EXPECT_FALSE(p.doorUnlocked());
  ASSERT_TRUE(p.click("lock1.b1"));  // 10 -> 1: this click completes it
  EXPECT_EQ(p.frame("lock1.b1"), 1);
  EXPECT_EQ(p.frame("door"), 2);
}

// While its gate is shut a lock shows that it sleeps (its cover) and a tap
// on a dial is seen to be refused; the cover goes as the flag is set, by the
// next frame or the next tap, whichever comes first.
TEST(Locks, GatedLockOpensAtTheFirstClickAfterItsFlag) {
  Play p;
  p.enter(3);
  Clip* asleep = p.at("lock1.asleep");
  ASSERT_NE(asleep, nullptr);
  EXPECT_TRUE(asleep->visible());
  EXPECT_FALSE(asleep->mouseEnabled());
  ASSERT_TRUE(p.click("lock1.b1", 3));
  EXPECT_EQ(p.frame("lock1.b1"), 1) << "a click before the clue turned the dial";
  EXPECT_NE(p.at("lock1.refused_b1"), nullptr) << "a refused tap shows nothing";
  p.ticks(3);
  EXPECT_TRUE(asleep->visible());
  p.data().seen_c2 = true;  // the record player showed the code
  ASSERT_TRUE(p.click("lock1.b1"));
  EXPECT_FALSE(asleep->visible()) << "the tap that counts still sees the lock asleep";
  EXPECT_EQ(p.frame("door"), 2);

  // Replayed in the same run, the flag is still set: the lock reacts at once.
  p.enter(4);
  p.enter(3);
  EXPECT_EQ(p.frame("door"), 1);
  EXPECT_FALSE(p.at("lock1.asleep")->visible()) << "a lock whose flag is set shows itself asleep";
  ASSERT_TRUE(p.click("lock1.b1"));
  EXPECT_EQ(p.frame("door"), 2);
}

TEST(Locks, RootGateIsClearedOnEveryLevelEntry) {
  Play p;
  p.enter(4);
  ASSERT_TRUE(p.click("lock1.b1"));
  EXPECT_EQ(p.frame("lock1.b1"), 1);
  p.root()->solve1 = true;
  p.ticks(1);
  EXPECT_FALSE(p.at("lock1.asleep")->visible()) << "the lock did not wake when its flag was set";
  ASSERT_TRUE(p.click("lock1.b1"));
  EXPECT_EQ(p.frame("door"), 2);
  p.enter(3);
  p.enter(4);
  EXPECT_TRUE(p.at("lock1.asleep")->visible());
  ASSERT_TRUE(p.click("lock1.b1"));
  EXPECT_EQ(p.frame("lock1.b1"), 1);
}

TEST(Locks, ArrowsTurnTheirDialAndABackArrowStopsAtTheFirstFrame) {
  Play p;
  p.enter(5);
  ASSERT_TRUE(p.click("lock1.b4"));  // the dials themselves take no clicks
  EXPECT_EQ(p.frame("lock1.b4"), 1);
  ASSERT_TRUE(p.click("lock1.a7"));  // back on dial 4
  EXPECT_EQ(p.frame("lock1.b4"), 1);
  ASSERT_TRUE(p.click("lock1.a5", 2));  // dial 5 forward twice...
  ASSERT_TRUE(p.click("lock1.a8"));     // ...and back once
  EXPECT_EQ(p.frame("lock1.b5"), 2);
  ASSERT_TRUE(p.click("lock1.a8"));
  ASSERT_TRUE(p.click("lock1.a4"));
  EXPECT_EQ(p.frame("lock1.b4"), 2);
  EXPECT_EQ(p.frame("door"), 2);
}

// The digit a dial shows, read from the art of its current frame.
std::string shownDigit(Clip* dial) {
  if (!dial || !dial->def()) return "?";
  std::string shown;
  for (const ArtLayer& l : dial->def()->art)
    if (l.from == l.to && l.covers(dial->currentFrame()))
      for (const Shape& s : l.shapes)
        if (s.text) shown += s.text->line;
  return shown;
}

// The digit arrow locks as a player reads them (the wine cellar's, room 17,
// and the dominoes', room 18): every key steps its dial by one digit, the
// back keys from 1 to 0 included, and 0 is the back keys' floor while the
// forward keys turn 9 round to 0.
TEST(Locks, DigitArrowLockKeysStepEveryDigitBothWays) {
  struct Case {
    int room;
    const char* dial;
    const char* forward;
    const char* back;
  };
  for (const Case& c : {Case{17, "lock1.b1", "lock1.a1", "lock1.a10"}, Case{17, "lock1.b3", "lock1.a3", "lock1.a12"},
                        Case{17, "lock1.b4", "lock1.a4", "lock1.a7"}, Case{17, "lock1.b6", "lock1.a6", "lock1.a9"},
                        Case{18, "lock1.b4", "lock1.a4", "lock1.a7"}, Case{18, "lock1.b6", "lock1.a6", "lock1.a9"}}) {
    SCOPED_TRACE(std::to_string(c.room) + " " + c.dial);
    Play p;
    p.enter(c.room);  // a combination these steps never complete
    Clip* dial = p.at(c.dial);
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(shownDigit(dial), "0");
    ASSERT_TRUE(p.click(c.back));
    EXPECT_EQ(shownDigit(dial), "0") << "back from 0";
    struct Step {
      const char* key;
      int times;
      const char* shows;
    };
    for (const Step& s : {Step{c.forward, 1, "1"}, Step{c.back, 1, "0"}, Step{c.forward, 9, "9"},
                          Step{c.forward, 1, "0"}, Step{c.forward, 2, "2"}, Step{c.back, 2, "0"}}) {
      ASSERT_TRUE(p.click(s.key, s.times));
      EXPECT_EQ(shownDigit(dial), s.shows) << s.key << " x" << s.times;
    }
  }
}

TEST(Locks, BrushClicksNeverTestTheCode) {
  Play p;
  p.enter(6);
  // Every cell is on target (white) from the start; the brush goes round
  // its four colours and back without opening anything.
  ASSERT_TRUE(p.click("lock1.h1", 4));
  EXPECT_EQ(p.frame("lock1.h1"), 1);
  EXPECT_FALSE(p.doorUnlocked());
  ASSERT_TRUE(p.click("lock1.h1"));
  ASSERT_TRUE(p.click("lock1.b7"));  // paints it black
  EXPECT_EQ(p.frame("lock1.b7"), 2);
  EXPECT_FALSE(p.doorUnlocked());
  ASSERT_TRUE(p.click("lock1.h1", 3));  // back to white
  EXPECT_FALSE(p.doorUnlocked());
  ASSERT_TRUE(p.click("lock1.b7"));
  EXPECT_EQ(p.frame("door"), 2);
}

TEST(Locks, PressPanelCountsButtonsAtFrameOneAndOpensItsHolderLater) {
  Play p;
  p.enter(7);
  ASSERT_TRUE(p.click("hatch.panel.b1"));
  p.wait(100);
  ASSERT_TRUE(p.click("hatch.panel.b1"));  // pressed already: not counted
  ASSERT_TRUE(p.click("hatch.panel.b2"));
  ASSERT_TRUE(p.click("hatch.panel.b3"));
  auto* panel = dynamic_cast<props::DialLock*>(p.at("hatch.panel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->cc, 3);
  size_t before = p.stage->pendingCalls();
  p.wait(1500);
  EXPECT_EQ(p.frame("hatch"), 1);
  ASSERT_TRUE(p.click("hatch.panel.b4"));
  EXPECT_EQ(p.stage->pendingCalls(), before + 1);
  // A button back on frame 1 counts again, and starts another call.
  p.at("hatch.panel.b2")->gotoAndStop(1);
  ASSERT_TRUE(p.click("hatch.panel.b2"));
  EXPECT_EQ(panel->cc, 5);
  EXPECT_EQ(p.stage->pendingCalls(), before + 2);
  p.wait(950);
  EXPECT_EQ(p.frame("hatch"), 1);
  p.wait(100);
  EXPECT_GE(p.frame("hatch"), 2);

  // A panel gone before its second is up opens nothing.
  p.enter(2);
  p.enter(7);
  for (const char* b : {"b1", "b2", "b3", "b4"}) ASSERT_TRUE(p.click(std::string("hatch.panel.") + b));
  p.at("hatch")->gotoAndStop(5);  // the panel is on frame 1 only
  p.at("hatch")->gotoAndStop(3);
  p.wait(1200);
  EXPECT_EQ(p.frame("hatch"), 3);
}

TEST(Locks, SolvedLocksCloseTheirHostWithTheFlagAlreadySet) {
  Play p;
  // Arrows on the host's open frame: solve2, then the host to frame 1.
  p.enter(8);
  ASSERT_EQ(p.frame("host1"), 2);
  ASSERT_TRUE(p.click("host1.lock.a4"));
  EXPECT_TRUE(p.root()->solve2);
  EXPECT_EQ(p.frame("host1"), 1);
  EXPECT_EQ(p.frame("door"), 1);  // the host's own frame 1 unlocks the door

  // The nine-dial safe: solve1, host frame 1; its own frame 2 unlocks the door.
  p.enter(9);
  p.at("host1")->gotoAndStop(2);
  ASSERT_TRUE(p.click("host1.m1.b9"));
  EXPECT_TRUE(p.root()->solve1);
  EXPECT_EQ(p.frame("host1"), 1);
  EXPECT_EQ(p.frame("door"), 1);
  p.at("host1.m1")->gotoAndStop(2);
  EXPECT_EQ(p.frame("door"), 2);
}

TEST(Locks, BoxLocksOpenTheirHolderAndSendItToEndWhenShownAgain) {
  Play p;
  p.enter(10);
  ASSERT_TRUE(p.click("box48.lock.b5"));
  EXPECT_TRUE(p.root()->solve2);
  EXPECT_EQ(p.frame("box48"), 2);
  EXPECT_EQ(p.at("box48.lock"), nullptr);  // the lock is on the closed frame only
  p.wait(1000);
  EXPECT_EQ(p.frame("box48"), 12);
  // Shown again with solve2 set: straight to "end", without playing.
  p.at("box48")->gotoAndStop(1);
  EXPECT_EQ(p.frame("box48"), 12);
  EXPECT_FALSE(p.at("box48")->isPlaying());

  // Tween114_684 answers to solve1 (which it never sets itself).
  ASSERT_EQ(p.frame("box85"), 1);
  p.root()->solve1 = true;
  p.at("box85")->gotoAndStop(3);
  p.at("box85")->gotoAndStop(1);
  EXPECT_EQ(p.frame("box85"), 12);
}

TEST(Locks, LockboxPlaysItsOpeningWithInputOff) {
  Play p;
  p.enter(11);
  EXPECT_EQ(p.frame("box.b1"), 2);  // dial 1 starts on frame 2
  ASSERT_TRUE(p.click("box.b1"));
  EXPECT_EQ(p.frame("box"), 2);
  EXPECT_FALSE(p.inputOn());
  p.stage->tickOnce();  // 3
  for (int f = 4; f <= 9; ++f) p.stage->tickOnce();
  EXPECT_EQ(p.frame("box"), 9);
  EXPECT_TRUE(p.inputOn());
  p.wait(500);
  EXPECT_EQ(p.frame("box"), 10);
}

TEST(Locks, CheckButtonLockTestsOnlyOnItsButton) {
  Play p;
  p.enter(12);
  EXPECT_EQ(p.at("lock1.b1"), nullptr);  // the cover is shut
  ASSERT_TRUE(p.click("lock1.m1"));
  ASSERT_EQ(p.frame("lock1"), 2);
  ASSERT_TRUE(p.click("lock1.b1"));
  ASSERT_TRUE(p.click("lock1.b4", 2));  // the code is set: nothing yet
  EXPECT_FALSE(p.doorUnlocked());
  ASSERT_TRUE(p.click("lock1.b4"));
  ASSERT_TRUE(p.click("lock1.btn1"));  // wrong code: nothing
  EXPECT_EQ(p.frame("lock1"), 2);
  EXPECT_FALSE(p.root()->solve1);
  ASSERT_TRUE(p.click("lock1.b4", 9));  // 4 -> 10 -> 1 -> 3
  ASSERT_TRUE(p.click("lock1.btn1"));
  EXPECT_TRUE(p.root()->solve1);
  EXPECT_EQ(p.frame("lock1"), 1);
  EXPECT_EQ(p.frame("door"), 2);
}

// The effects without a holder, one room each: b1 to 2 completes the code.
TEST(Locks, EffectsSetTheirFlagsAndLeaveTheRestAlone) {
  struct Case {
    int level;
    bool door, solve1, solve2, seen_c20;
  };
  for (const Case& c : {Case{13, false, false, false, true}, Case{14, false, false, false, false},
                        Case{15, true, false, true, false}, Case{16, true, true, false, false}}) {
    Play p;
    p.enter(c.level);
    ASSERT_TRUE(p.click("lock1.b1")) << c.level;
    EXPECT_EQ(p.doorUnlocked(), c.door) << c.level;
    EXPECT_EQ(p.root()->solve1, c.solve1) << c.level;
    EXPECT_EQ(p.root()->solve2, c.solve2) << c.level;
    EXPECT_EQ(p.data().seen_c20, c.seen_c20) << c.level;
  }
}

// Broken combinations are refused at load, each with the level file and
// the path inside its data.
TEST(Locks, BrokenLevelDataIsNamed) {
  struct Case {
    std::string data, message;
  };
  const std::string kNoTargets =
      "data.lock1.frame_arr: missing (a list of the empty text \"\" and then 2 whole numbers) (Symbol394_860)";
  std::vector<Case> cases = {
      {R"({"lock1": {"frame_arr": ["", 4, 12]}})",
       "data.lock1.frame_arr[2]: 12 is not a frame of dial b2 (it has 10)"},
      {R"({})", kNoTargets},
      {R"({"lock1": {"frame_arr": ["", 4]}})", "data.lock1.frame_arr: has 1 entry after entry 0; 2 are needed (Symbol394_860)"},
      {R"({"lock1": {"frame_arr": [0, 4, 7]}})", "data.lock1.frame_arr[0]: should be the empty text"},
      {R"({"lock1": {"frame_arr": ["", "4", 7]}})", "data.lock1.frame_arr[1]: should be a whole number, not \"4\""},
      {R"({"lock1": {"code": 47}})", kNoTargets},
  };
  std::map<int, std::string> levels;
  for (size_t i = 0; i < cases.size(); ++i) {
    int level = 20 + static_cast<int>(i);
    levels[level] = room(level, R"({"name": "lock1", "class": "Symbol394_860", "x": 130, "y": 300})", cases[i].data);
  }
  // A nested lock without data, and a brush target no brush colour gives.
  levels[30] = room(30, R"({"name": "host1", "class": "T_Host", "x": 210, "y": 330})", "{}");
  levels[31] = room(31, R"({"name": "lock1", "class": "Symbol278_427", "x": 150, "y": 330})",
                    R"({"lock1": {"frame_arr": ["", 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})");
  // A lock a prop holds (its "holds" param) is found too.
  levels[32] = room(32, R"({"name": "shelf", "class": "G_Slot", "x": 150, "y": 330,
                            "params": {"holds": "lock=Symbol394_860@1"}})", "{}");
  lk::testing::RoomsContent broken(levels, {{"locks_test.json", kHolders}});
  ASSERT_TRUE(broken.loaded) << broken.errors;
  Play p(broken);
  auto said = [&](int level, const std::string& m) {
    char file[40];
    std::snprintf(file, sizeof file, "levels/level_%03d.json: ", level);
    for (const auto& x : p.problems)
      if (x.find(file + m) != std::string::npos) return true;
    return false;
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_TRUE(said(20 + static_cast<int>(i), cases[i].message)) << cases[i].message;
  EXPECT_TRUE(said(30, "data.host1.lock.frame_arr: missing (a list of the empty text \"\" and then 4 whole numbers) (Symbol373_757)"));
  EXPECT_TRUE(said(31, "data.lock1.frame_arr[5]: 5 is not a frame of cell b5 (it has 4)"));
  EXPECT_TRUE(said(32, "data.shelf.lock.frame_arr: missing (a list of the empty text \"\" and then 2 whole numbers) (Symbol394_860)"));
  EXPECT_EQ(p.problems.size(), cases.size() + 3);
  for (const auto& x : p.problems) EXPECT_EQ(x.find("level_002"), std::string::npos) << x;
}

}  // namespace
