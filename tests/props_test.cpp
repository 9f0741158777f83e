// The level props: animated props, click props, sequence buttons and hosts,
// run in a level frame of the real game screen with the shipped prop
// classes (and a few fixture classes from tests/fixtures/props).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/finger.h"
#include "app/game.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/level_data.h"
#include "game/props/props.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/headless.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "test_support.h"

using namespace lk;
using game::Data;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Every level file reduced to what every level frame holds (backdrop, door,
// slots, buttons, zoom overlay), with no data: the props of a test are
// placed by the test, under names no shipped level content can shadow.
std::map<int, std::string> bareLevels() {
  // Makes one bare room per level, keyed by level number from 1 to kLevelCount, so that the game
  // can enter any level a test asks for.
  std::map<int, std::string> out;
  for (int n = 1; n <= content::kLevelCount; ++n) out[n] = lk::testing::bareRoom(n);
  return out;
}

// Reads the fixture classes from the test folder. A missing file gives empty text here, so the
// trouble shows up when the content is loaded.
std::string fixtureLibrary() {
  std::ifstream f(fs::path(LATCHKEY_TEST_DIR) / "fixtures/props/props_fixture.json");
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The shipped content with bare levels and the fixture classes, read once
// (its copy is removed when the tests end).
content::Content& fixtureContent() {
  // Shared by all tests of the process that ask for it. What setData or a test writes into it
  // stays for the tests that follow, so an entry should not be assumed absent unless the test
  // clears it.
  static lk::testing::RoomsContent f(bareLevels(), {{"props_fixture.json", fixtureLibrary()}});
  EXPECT_TRUE(f.loaded) << f.errors;
  return f.content;
}

// A fixture puzzle that, clicked, plays its holder on from frame 3 (as the
// sliding-block tray does with its toy box).
class PlaysHolderOn : public Clip {
 protected:
  // Only frame 1 sets up the click, and a class without a child m1 simply gets none.
  void frameScript(int frame) override {
    if (frame != 1) return;
    if (Clip* m = child("m1")) {
      // The listener keeps a handle and not a raw pointer, since the click may come when this clip
      // is gone. The jump itself can also remove the clip: the toy box holds its tray on frame 2
      // alone, and the click sends the box to frame 3.
      ClipHandle self = handle();
      m->on(PointerEventType::Click, "win", [self](const PointerEvent&) {
        if (Clip* s = self.get())
          if (Clip* p = s->parent()) p->gotoAndPlay(3);
      });
    }
  }
};

// One run of the game, standing in a level, where props are placed by hand.
class World : public lk::testing::LiveGame {
 public:
  // Starts the game on the shared content with the fixture classes registered, then enters the
  // level. A failed start is recorded as a test failure along with the game's own list of
  // problems.
  explicit World(int level = 1) {
    bool started = start(fixtureContent(), [](ClassRegistry& reg) {
      // These classes have their behaviour in the fixture's tables, so one maker serves them all;
      // the sequence buttons and the player need makers of their own.
      for (const char* n : {"T_Button", "T_Solver", "T_Solver2", "T_SeenSolver", "T_Restart", "T_Once", "T_Lock"})
        reg.add(n, props::makeTableProp);
      reg.add("T_Seq", props::makeSequenceButtons);
      reg.add("T_Player", [] { return std::make_unique<PlaysHolderOn>(); });
    });
    EXPECT_TRUE(started) << ::testing::PrintToString(game().problems());
    enter(level);
  }

  // Found anew at each call. The tests read its frame as its state: 1 is locked, 2 is unlocked.
  Clip* door() { return g()->child("door"); }
  // The input lock shows as the game screen not passing presses on to its children.
  bool locked() { return !g()->mouseChildren(); }

  // Places a clip in the level frame shown, as the level's content would.
  Clip* place(const std::string& cls, const std::string& name, double x = 240, double y = 360,
              std::map<std::string, std::string> params = {}) {
    // The placement lives on the heap and is kept by this object, because the clip is created from
    // a pointer to it. Its address stays the same when the list grows.
    auto p = std::make_unique<ChildPlacement>();
    p->name = name;
    p->className = cls;
    p->x = x;
    p->y = y;
    p->params = std::move(params);
    auto c = stage->create(cls, p.get());
    placements_.push_back(std::move(p));
    // An unknown class adds a failure and gives a null pointer, which the caller should check
    // before use.
    if (!c) {
      ADD_FAILURE() << "no class " << cls;
      return nullptr;
    }
    Clip* raw = g()->addChild(std::move(c));
    // Activated once it hangs in the game screen, so it can reach the door and its neighbours. A
    // prop may act before place returns: a host whose flag is already set unlocks the door at
    // once.
    stage->activate(raw);
    return raw;
  }

  // A finger on a visible point of the clip: false when no point of it is
  // on top (something covers it all). The press lands whatever the input
  // lock says; whether it reaches the clip is for the clip to show.
  bool tap(Clip* c) { return LiveGame::tap(c, lk::tools::Reach::OnTop); }
  // The path starts at the game screen, as in "board1.m1" for the child m1 of a prop placed as
  // board1.
  bool tap(const std::string& path) {
    Clip* c = g()->find(path);
    EXPECT_NE(c, nullptr) << path;
    return tap(c);
  }

  // Another name for the notes of the running game, which is where props leave their complaints.
  std::vector<std::string>& reports = notes;

 private:
  std::vector<std::unique_ptr<ChildPlacement>> placements_;
};

// Turns a name from a table into a pointer to the live flag. Both prefixes, "root." and "Data.",
// are five characters long, so the same cut serves both: "root.solve1" gives solve1 and "Data.h23"
// gives h23. Anything not starting with "root." is looked up in Data.
bool* flagNamed(World& w, const std::string& f) {
  if (f.rfind("root.", 0) == 0) return w.root()->flag(f.substr(5));
  return w.data().flag(f.substr(5));
}

}  // namespace

// --- the shipped tables --------------------------------------------------------

TEST(PropContent, ShippedClassesAndLevelsPassTheCheck) {
  content::Content shipped;
  std::vector<content::LoadError> errors;
  content::loadContent(lk::testing::shippedContent(), shipped, errors);
  // Every problem becomes its own failure, so a single run lists them all, first those of the
  // classes and then those of each level's data.
  for (const auto& m : props::checkPropClasses(shipped.library)) ADD_FAILURE() << m;
  for (const auto& [level, data] : shipped.levelData) {
    std::vector<std::string> problems;
    props::checkPropLevelData(level, data, shipped.library, problems);
    for (const auto& m : problems) ADD_FAILURE() << "level " << level << ": " << m;
  }
}

// A class that declares its prop table in content is checked like every
// other prop: a broken step keeps the game from starting, naming the file
// and the class, and a sound one plays as a prop without being named in code.
TEST(PropContent, AContentDeclaredPropIsCheckedAtLoad) {
  // The frames, stops and locks are in order here; the one fault lies in the second step of frame
  // 2, which is what the message has to point to.
  const std::string broken =
      R"({"classes": [{"name": "G_Broken", "frames": 3, "stops": [1, 3],
           "params": {"kind": "locked", "steps": "2: lock_on, frobnicate Data.door7; 3: lock_off"}}]})";
  lk::testing::ContentCopy copy({}, {{"zz_broken.json", broken}});
  content::Content c;
  std::vector<content::LoadError> errors;
  // Loading succeeds, because the loader does not judge the steps of a prop. The refusal comes
  // from the start of the game below.
  ASSERT_TRUE(content::loadContent(copy.dir(), c, errors)) << content::describe(errors);
  lk::testing::LiveGame live;
  EXPECT_FALSE(live.start(c));
  const auto& problems = live.game().problems();
  ASSERT_FALSE(problems.empty());
  for (const auto& m : problems)
    EXPECT_NE(m.find("library/zz_broken.json: class G_Broken: "), std::string::npos) << m;
  EXPECT_NE(problems[0].find("frame 2: 'frobnicate Data.door7': unknown step 'frobnicate'"), std::string::npos)
      << problems[0];
  // The problems must also reach the notes, and in the same order, so that a refused start is not
  // silent.
  EXPECT_EQ(live.notes, problems) << "and the game says so";
  // The same object is started a second time below with other content, so the refused run is ended
  // first.
  live.stop();

  // Keeps the order the check asks for: input returns at frame 3, one before the final frame 4,
  // and the effect comes at frame 4.
  const std::string sound =
      R"({"classes": [{"name": "G_Sound", "frames": 4, "stops": [1, 4],
           "params": {"kind": "locked", "steps": "2: lock_on; 3: lock_off; 4: set Data.door7"}}]})";
  lk::testing::ContentCopy good({}, {{"zz_sound.json", sound}});
  content::Content g;
  ASSERT_TRUE(content::loadContent(good.dir(), g, errors)) << content::describe(errors);
  ASSERT_TRUE(live.start(g)) << ::testing::PrintToString(live.game().problems());
  // No maker was registered for G_Sound, so getting a TableProp shows that the kind declared in
  // its parameters was enough.
  EXPECT_NE(dynamic_cast<props::TableProp*>(live.stage->create("G_Sound").get()), nullptr);
}

// Every locked and plain animation of the game, started from frame 2: input
// is off exactly from its Lock on frame to the frame before its Lock off, a
// press in that time reaches nothing, and its effect comes at its final
// frame, one frame after input returns.
TEST(AnimatedProps, LockedAndPlainAnimationsRunTheirTables) {
  // One animation with its frames. A lockOn of 0 means that it never locks. For Symbol130_471 with
  // 2, 8 and 9, input is off in frames 2 to 7, back at frame 8, and root.solve1 is set at frame 9.
  struct Row {
    const char* cls;
    int lockOn, lockOff, final;
    const char* effect;  // a flag, "door", or "" (a scene)
    int setAt = 0;       // the frame the effect comes (0: the final frame)
  } rows[] = {
      {"HYRTHGDF_564", 0, 0, 120, "root.solve1"},      {"Symbol106_387", 2, 27, 28, "Data.seen_c20"},
      {"Symbol120_441", 2, 58, 59, "Data.h23"},        {"Symbol122_457", 2, 79, 80, "door"},
      {"Symbol129_493", 0, 0, 60, "door"},             {"Symbol130_471", 2, 8, 9, "root.solve1"},
      {"Symbol140_691", 2, 110, 111, "root.solve2"},   {"Symbol142_533", 2, 19, 20, "root.solve1"},
      {"Symbol144_551", 2, 76, 77, "root.solve1"},     {"Symbol146_526", 2, 19, 20, "root.solve1"},
      {"Symbol154_692", 0, 0, 110, "root.solve2"},     {"Symbol155_711", 2, 59, 60, "door"},
      {"Symbol156_540", 2, 79, 80, "root.solve1"},     {"Symbol20copy_697", 2, 11, 12, ""},
      {"Symbol214_1087", 0, 0, 71, "root.solve1"},     {"Symbol215_1034", 2, 108, 109, "root.solve1"},
      {"Symbol221_1001", 2, 117, 118, ""},             {"Symbol222_973", 0, 0, 60, "Data.seen_c5"},
      {"Symbol223_980", 0, 0, 20, "door"},             {"Symbol23_85", 2, 64, 65, ""},
      {"Symbol2copy16_631", 2, 12, 13, "root.solve1"}, {"Symbol2gggg_726", 0, 0, 107, "root.solve1"},
      {"Symbol36_201", 0, 0, 47, "Data.seen_c1"},      {"Symbol52copy_246", 2, 50, 51, "Data.seen_c2"},
      {"Symbol5copy8_575", 2, 26, 27, ""},             {"Symbol61_291", 2, 79, 80, "Data.door12"},
      {"Symbol65_338", 2, 73, 74, "Data.door15"},      {"Symbol6copy11_683", 2, 9, 10, ""},
      {"Symbol77_275", 2, 119, 120, ""},               {"Symbol80_270", 2, 9, 10, "Data.seen_c5"},
      {"Symbol87_362", 2, 87, 88, ""},                 {"Symbol89_624", 2, 9, 10, ""},
      {"Symbol95_383", 2, 19, 20, ""},                 {"grdce84_584", 2, 30, 31, "root.solve1"},
      {"Symbol94_364", 2, 29, 30, "Data.seen_c18", 2}, {"Symbol5copy2_379", 2, 29, 30, "Data.seen_c19", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cls);
    // A new game for each row, so that flags and the door start fresh; several rows share the same
    // effect.
    World w;
    // Stands away from the prop so that it stays uncovered. Its click sets solve3, which tells
    // whether a press got through.
    Clip* button = w.place("T_Button", "button", 420, 120);
    Clip* p = w.place(r.cls, "board1", 200, 380);
    ASSERT_NE(p, nullptr);
    std::string effect = r.effect;
    // There is no flag to watch for the door or for a mere scene, so the pointer stays null and
    // done looks at the door or answers false.
    bool* flag = effect.empty() || effect == "door" ? nullptr : flagNamed(w, effect);
    auto done = [&] { return effect == "door" ? w.door()->currentFrame() == 2 : flag ? *flag : false; };
    w.ticks(3);
    EXPECT_EQ(p->currentFrame(), 1) << "a prop never started rests at frame 1";
    EXPECT_FALSE(done());
    // The steps of frame 2 run at once, before any tick, so the loop's first round already expects
    // the lock to be on. From there each tick moves one frame.
    p->gotoAndPlay(2);
    for (int f = 2; f <= r.final; ++f) {
      ASSERT_EQ(p->currentFrame(), f);
      // The door's own sequence locks input as it unlocks (the theatre's
      // strongbox unlocks it too).
      bool shouldLock =
          (r.lockOn && f >= r.lockOn && f < r.lockOff) || (f == r.final && w.door()->currentFrame() == 2);
      ASSERT_EQ(w.locked(), shouldLock) << "frame " << f;
      // At the final frame the loop makes no press and no tick, which leaves the prop where it
      // should rest.
      if (f < r.final) {
        ASSERT_EQ(done(), r.setAt && f >= r.setAt) << "the effect at frame " << f;
        // Cleared before each press, otherwise an earlier press that got through would hide a
        // blocked one.
        w.root()->solve3 = false;
        // The tap lands even while input is off, so its result says only that the button is
        // uncovered. The flag on the next line shows whether the press was heard.
        ASSERT_TRUE(w.tap(button));
        ASSERT_EQ(w.root()->solve3, !shouldLock) << "a press at frame " << f;
        w.ticks(1);
      }
    }
    if (!effect.empty()) {
      EXPECT_TRUE(done()) << "no " << effect << " at the final frame";
    }
    // More ticks than it takes to move on or loop back, so a missing stop at the end would show.
    w.ticks(5);
    EXPECT_EQ(p->currentFrame(), r.final) << "it rests at its final frame";
  }
}

TEST(AnimatedProps, ClueOnceShownAgainRestsOnEndWithoutLocking) {
  for (auto [cls, flag] : {std::pair{"Symbol94_364", "seen_c18"}, std::pair{"Symbol5copy2_379", "seen_c19"}}) {
    SCOPED_TRACE(cls);
    World w;
    Clip* p = w.place(cls, "clue");
    p->gotoAndPlay(2);
    EXPECT_TRUE(*w.data().flag(flag)) << "the flag is set the moment the clue starts";
    // From frame 2 the end at frame 30 is 28 ticks away; the rest of the 40 shows that the clue
    // stays there.
    w.ticks(40);
    EXPECT_EQ(p->currentFrame(), 30);
    // Replaying the level in the same run: the flag stays, the clue shows at once.
    w.enter(2);
    // The flag in Data is still set from the first showing, so the new clip jumps to its label
    // before place returns. No tick is needed, and the locking frames are never played.
    Clip* again = w.place(cls, "clue");
    EXPECT_EQ(again->currentFrame(), again->frameOfLabel("end"));
    EXPECT_FALSE(w.locked());
    w.ticks(5);
    EXPECT_EQ(again->currentFrame(), 30);
    EXPECT_FALSE(w.locked());
  }
}

TEST(AnimatedProps, FilmProjectorSetsOneFlagAtTheStartAndOneAtTheEnd) {
  World w;
  Clip* p = w.place("Symbol106_387", "solve1");
  p->gotoAndPlay(2);
  EXPECT_TRUE(w.data().seen_c19);
  EXPECT_FALSE(w.data().seen_c20);
  // 25 ticks from frame 2 lead to frame 27, the last one before the second flag; the tick after
  // that reaches 28 and sets it.
  w.ticks(25);
  EXPECT_EQ(p->currentFrame(), 27);
  EXPECT_FALSE(w.data().seen_c20);
  w.ticks(1);
  EXPECT_TRUE(w.data().seen_c20);
}

TEST(AnimatedProps, MultiSegmentPropsPlayOneSegmentPerStart) {
  struct Row {
    const char* cls;
    // The frames at which the prop must rest after its first start, its second and so on. The flag
    // belongs to the last of them.
    std::vector<int> stops;  // after each start
    const char* flag;
  } rows[] = {{"Symbol145_619", {7, 19, 45}, "root.solve1"}, {"dfgdgdfsgfg_420", {21, 56}, "Data.h21"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cls);
    World w;
    Clip* p = w.place(r.cls, "board1");
    bool* flag = flagNamed(w, r.flag);
    for (size_t i = 0; i < r.stops.size(); ++i) {
      p->play();
      // A start from a stop takes effect with the next tick, so the lock is looked for after one
      // tick and not right after play.
      w.ticks(1);
      EXPECT_TRUE(w.locked()) << "each segment locks input";
      // Longer than any segment in the table, the longest being the 35 frames from 21 to 56, so a
      // prop that ran past its stop would be caught.
      w.ticks(80);
      EXPECT_EQ(p->currentFrame(), r.stops[i]);
      EXPECT_FALSE(w.locked());
      // Must be clear after every start but the last: for Symbol145_619 it stays unset at frames 7
      // and 19 and is set by the time it rests at 45.
      EXPECT_EQ(*flag, i + 1 == r.stops.size()) << "after start " << i + 1;
    }
  }
}

TEST(AnimatedProps, SteppedPropsMoveToTheirNextStop) {
  {
    World w;
    Clip* gears = w.place("Symbol232_1353", "board1");
    // Three steps lead from frame 1 to frame 4. The flag is checked before each step, so it may
    // not be set any earlier than on arrival at 4.
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(w.root()->solve1);
      gears->nextFrame();
    }
    EXPECT_EQ(gears->currentFrame(), 4);
    EXPECT_TRUE(w.root()->solve1);
    EXPECT_NE(gears->child("train"), nullptr) << "the clock runs";
  }
  {
    World w;
    Clip* gen = w.place("Symbol56_253", "board1");
    gen->gotoAndPlay(2);
    w.ticks(5);
    EXPECT_EQ(gen->currentFrame(), 2) << "played from 2 it stops at 2 at once";
    // The drop of one part leaves the generator standing at 2; playing from 3 then runs the long
    // segment. 42 ticks lead to frame 45, and one more to 46, where the door unlocks.
    gen->gotoAndStop(2);
    gen->gotoAndPlay(3);
    w.ticks(42);
    EXPECT_EQ(w.door()->currentFrame(), 1);
    w.ticks(1);
    EXPECT_EQ(gen->currentFrame(), 46);
    EXPECT_EQ(w.door()->currentFrame(), 2);
  }
  {
    World w;
    Clip* fuse = w.place("Symbol315_598", "board2");
    // Being put on frame 2 is enough to unlock the door, without any playing.
    fuse->gotoAndStop(2);
    EXPECT_EQ(w.door()->currentFrame(), 2);
  }
}

// Room 6: four scraps into the bin, one bin step each; the fourth releases
// the cabinet's chain (the bin's holder's holder's board1); then its handle
// unlocks the door.
TEST(AnimatedProps, DustbinStepsAndReachesTheCabinetThroughItsHolder) {
  World w;
  // The name matters: the bin looks for board1 in its holder's holder, so both props must stand in
  // the same screen and the cabinet must bear this name.
  Clip* cabinet = w.place("Symbol45_222", "board1", 380, 250);
  Clip* litter = w.place("Symbol76_229", "litter", 170, 520);
  Clip* bin = litter->child("dustbin");
  ASSERT_NE(bin, nullptr);
  // The frame at which the bin rests after each scrap. The longest way is 13 frames, from 34 to
  // 47, so the 60 ticks below are ample.
  const int stops[] = {11, 22, 34, 47};
  for (int i = 0; i < 4; ++i) {
    Clip* scrap = litter->child("a" + std::to_string(i + 1));
    EXPECT_TRUE(w.tap(scrap));
    EXPECT_FALSE(scrap->visible());
    // Also holds right after the fourth tap: the chain is released while the bin plays its last
    // step, not by the click itself.
    EXPECT_EQ(cabinet->currentFrame(), 1);
    w.ticks(60);
    EXPECT_EQ(bin->currentFrame(), stops[i]);
  }
  EXPECT_EQ(cabinet->currentFrame(), 2);
  EXPECT_EQ(cabinet->child("m1"), nullptr) << "the handle shows only once the key has turned";
  // Stands in for the player dropping the key on the cabinet. On frame 3 the handle exists and can
  // be clicked.
  cabinet->gotoAndStop(3);  // the drop of the key
  EXPECT_TRUE(w.tap("board1.m1"));
  EXPECT_EQ(cabinet->currentFrame(), 4);
  EXPECT_EQ(w.door()->currentFrame(), 2);
}

// Room 11: the bird's frame 87 opens the clock (its holder) and plays on,
// looping back to rest; a click on the bird then shows the card.
TEST(AnimatedProps, CuckooBirdSendsItsHolderToFrame2) {
  World w;
  Clip* clock = w.place("Symbol83_280", "board1", 240, 330);
  Clip* bird = clock->child("m1");
  // The tap lands on the bird, but the closed clock must stay at frame 1.
  EXPECT_TRUE(w.tap(bird));
  EXPECT_EQ(clock->currentFrame(), 1) << "the clock listens to its bird only once open";
  bird->gotoAndPlay(2);
  // From frame 2, 84 ticks lead to frame 86, just before the frame that opens the clock.
  w.ticks(84);
  EXPECT_EQ(bird->currentFrame(), 86);
  EXPECT_EQ(clock->currentFrame(), 1);
  w.ticks(1);
  EXPECT_EQ(clock->currentFrame(), 2);
  EXPECT_EQ(clock->child("m1"), bird) << "the bird lives on through the clock's frames";
  // The bird keeps playing after opening the clock: 8 ticks from frame 87 to 95, and the next one
  // takes it back to frame 1, where it rests.
  w.ticks(8);
  EXPECT_EQ(bird->currentFrame(), 95);
  w.ticks(1);
  EXPECT_EQ(bird->currentFrame(), 1);
  w.ticks(3);
  EXPECT_EQ(bird->currentFrame(), 1);
  // The same tap that did nothing before now sends the clock to frame 3.
  EXPECT_TRUE(w.tap(bird));
  EXPECT_EQ(clock->currentFrame(), 3);
  EXPECT_TRUE(w.data().door11);
}

TEST(AnimatedProps, LevelEntryClearsRootFlagsButNotStateFlags) {
  World w;
  w.place("Symbol130_471", "board1")->gotoAndPlay(2);
  w.place("Symbol80_270", "hatch", 240, 200)->gotoAndPlay(2);
  // From frame 2 the two props need 7 and 8 ticks to reach their effects, at frames 9 and 10, so
  // both flags are set by now.
  w.ticks(12);
  EXPECT_TRUE(w.root()->solve1);
  EXPECT_TRUE(w.data().seen_c5);
  // Entering a level clears the flags of the root, which belong to one room, and leaves those of
  // Data, which later rooms may ask for.
  w.enter(2);
  EXPECT_FALSE(w.root()->solve1);
  EXPECT_TRUE(w.data().seen_c5);
}

// --- click props ---------------------------------------------------------------

TEST(ClickProps, PlayOnClickRestartsWhileUnlockedAndIsBlockedWhileLocked) {
  {
    World w;
    Clip* p = w.place("T_Restart", "toy");
    EXPECT_TRUE(w.tap("toy.m1"));
    // The click puts the toy on frame 2 and five ticks bring it to 7. It has no lock, so the next
    // click is heard and sends it back to 2.
    w.ticks(5);
    EXPECT_EQ(p->currentFrame(), 7);
    EXPECT_TRUE(w.tap("toy.m1"));
    EXPECT_EQ(p->currentFrame(), 2) << "a second click restarts it";
    // Seven ticks after the restart it is at frame 9, still without the flag, which comes with
    // frame 10.
    w.ticks(7);
    EXPECT_FALSE(w.root()->solve1);
    w.ticks(1);
    EXPECT_EQ(p->currentFrame(), 10);
    EXPECT_TRUE(w.root()->solve1);
    EXPECT_TRUE(w.tap("toy.m1"));
    EXPECT_EQ(p->currentFrame(), 2) << "after its final stop a click replays it";
  }
  {
    World w;
    Clip* chest = w.place("Symbol3copy21_643", "chest");
    for (int stop : {35, 68, 115}) {
      EXPECT_TRUE(w.tap("chest.m1"));
      // The lock is looked for once the drawer has begun to move, one tick after the click.
      w.ticks(1);
      EXPECT_TRUE(w.locked());
      int at = chest->currentFrame();
      // Aimed at the whole chest. The press lands, but input is off, so the frame noted just
      // before must not change.
      EXPECT_TRUE(w.tap(chest));  // a press during the drawer's move
      EXPECT_EQ(chest->currentFrame(), at);
      // More than the 47 frames from 68 to 115, the longest of the three moves.
      w.ticks(60);
      EXPECT_EQ(chest->currentFrame(), stop) << "one drawer per click";
      EXPECT_FALSE(w.locked());
    }
    EXPECT_EQ(chest->child("m1"), nullptr) << "all three open: nothing left to pull";
  }
}

TEST(ClickProps, HandlerThatRemovesItselfReactsOnce) {
  World w;
  Clip* p = w.place("T_Once", "box");
  EXPECT_TRUE(w.tap("box.m1"));
  w.ticks(10);
  EXPECT_EQ(p->currentFrame(), 5);
  // The child is still there and takes the tap, but its handler went with the first click, so the
  // box stays at frame 5.
  EXPECT_TRUE(w.tap("box.m1"));
  w.ticks(2);
  EXPECT_EQ(p->currentFrame(), 5);
  // The shipped box: one click opens it and it stays open.
  Clip* box = w.place("Symbol174_608", "box2", 120, 520);
  EXPECT_TRUE(w.tap("box2.m1"));
  w.ticks(12);
  EXPECT_EQ(box->currentFrame(), 9);
}

TEST(ClickProps, StepsWithConditions) {
  {
    World w;  // the painting: tilt, then fall
    Clip* p = w.place("Symbol151_671", "painting");
    EXPECT_TRUE(w.tap("painting.m1"));
    // The first click tilts and goes no further, although the second handler sits on the same
    // child.
    EXPECT_EQ(p->currentFrame(), 2);
    EXPECT_TRUE(w.root()->solve1);
    // Showing the listening frames again adds no second copy of a handler.
    p->gotoAndStop(1);
    EXPECT_EQ(p->currentFrame(), 2) << "solve1 is set: frame 1 moves straight on";
    EXPECT_EQ(p->child("m1")->listeners().size(), 2u) << "tilt and fall, once each";
    // The fall needs the painting tilted, which the flag from the first click now tells.
    EXPECT_TRUE(w.tap("painting.m1"));
    EXPECT_EQ(p->currentFrame(), 3);
  }
  {
    World w;  // with solve1 already set it starts tilted
    // Set before placing, since the prop looks at the flag the moment it is shown.
    w.root()->solve1 = true;
    EXPECT_EQ(w.place("Symbol151_671", "painting")->currentFrame(), 2);
  }
  {
    World w;  // the signal lever has no handler at frame 1
    Clip* lever = w.place("Symbol220_1271", "board1");
    EXPECT_EQ(lever->child("m1"), nullptr) << "nothing to pull in the empty socket";
    // Aimed at the lever itself, as its child m1 does not exist yet. The tap lands and nothing
    // happens.
    EXPECT_TRUE(w.tap(lever));
    EXPECT_EQ(lever->currentFrame(), 1);
    lever->gotoAndStop(2);  // the drop of the handle
    EXPECT_TRUE(w.root()->solve1);
    EXPECT_TRUE(w.tap("board1.m1"));
    EXPECT_EQ(lever->currentFrame(), 3);
    EXPECT_TRUE(w.root()->solve2);
    // A second pull lands too, but the lever is already down and stays at frame 3.
    EXPECT_TRUE(w.tap("board1.m1"));
    EXPECT_EQ(lever->currentFrame(), 3);
    // Entering the level clears solve1, so it is set again by hand to show a lever that starts
    // with its handle in place.
    w.enter(3);
    w.root()->solve1 = true;
    EXPECT_EQ(w.place("Symbol220_1271", "board1")->currentFrame(), 2);
  }
  {
    World w;  // the floor lever waits for seen_c20
    Clip* lever = w.place("Symbol1copy41_732", "lever");
    // The flag is unset, so the pull changes neither the lever nor the door. The handler stays,
    // and the same tap works once the flag is set.
    EXPECT_TRUE(w.tap("lever.m1"));
    EXPECT_EQ(lever->currentFrame(), 1);
    EXPECT_EQ(w.door()->currentFrame(), 1);
    w.data().seen_c20 = true;
    EXPECT_TRUE(w.tap("lever.m1"));
    EXPECT_EQ(lever->currentFrame(), 2);
    EXPECT_EQ(w.door()->currentFrame(), 2);
  }
}

TEST(ClickProps, ChildHandlersAndLateListeners) {
  World w;
  Clip* cups = w.place("Symbol47_184", "cups", 240, 560);
  // Each cup answers for itself: a click on one turns that cup and leaves its neighbours at frame
  // 1.
  EXPECT_TRUE(w.tap("cups.a2"));
  EXPECT_EQ(cups->child("a1")->currentFrame(), 1);
  EXPECT_EQ(cups->child("a2")->currentFrame(), 2);
  EXPECT_EQ(cups->child("a3")->currentFrame(), 1);

  Clip* jack = w.place("Symbol187_565", "board1", 120, 300);
  jack->gotoAndPlay(2);
  // 29 ticks from frame 2 bring the jack to its stop at 31. Reaching it does not unlock the door;
  // the click on m1 there does.
  w.ticks(29);
  EXPECT_EQ(jack->currentFrame(), 31);
  EXPECT_EQ(w.door()->currentFrame(), 1);
  EXPECT_TRUE(w.tap("board1.m1"));
  EXPECT_EQ(w.door()->currentFrame(), 2);
}

TEST(ClickProps, VideoRecorderSkipsToItsListeningFrame) {
  World w;
  Clip* vcr = w.place("Symbol148_657", "vcr");
  // The button sits two levels down, inside the child named skip. It jumps straight to frame 99,
  // where the recorder waits for a click, and must not set the flag on its own.
  EXPECT_TRUE(w.tap("vcr.skip.back_btn"));
  EXPECT_EQ(vcr->currentFrame(), 99);
  EXPECT_FALSE(w.root()->solve1);
  EXPECT_TRUE(w.tap("vcr.m1"));
  EXPECT_EQ(vcr->currentFrame(), 100);
  EXPECT_TRUE(w.root()->solve1);
}

TEST(ClickProps, FortuneTellerUnlocksAndListensAtItsStop) {
  World w;
  Clip* p = w.place("Symbol150_667", "board1");
  p->gotoAndPlay(2);
  // 52 ticks from frame 2 lead to 54, the last locked frame. Input returns on 55, the very frame
  // that waits for the click.
  w.ticks(52);
  EXPECT_EQ(p->currentFrame(), 54);
  EXPECT_TRUE(w.locked());
  w.ticks(1);
  EXPECT_EQ(p->currentFrame(), 55);
  EXPECT_FALSE(w.locked());
  w.ticks(3);
  EXPECT_EQ(p->currentFrame(), 55);
  EXPECT_TRUE(w.tap("board1.m1"));
  EXPECT_EQ(p->currentFrame(), 56);
  EXPECT_TRUE(w.root()->solve1);
}

// --- sequence buttons ------------------------------------------------------------

namespace {
// Writes an entry into the shared content, replacing one of the same path. It is called before the
// prop is placed, because the prop takes its answer from the level's data when it appears.
void setData(int level, const std::string& path, json entry) { fixtureContent().levelData[level][path] = entry; }
// Taps the children b1, b2 and so on in the order given. It checks that each tap lands, not what
// the click does.
void clickButtons(World& w, const std::string& prop, std::initializer_list<int> buttons) {
  for (int b : buttons) EXPECT_TRUE(w.tap(prop + ".b" + std::to_string(b))) << "b" << b;
}
}  // namespace

TEST(SequenceButtons, ABreakEmptiesTheEntryWithoutStartingANewOne) {
  // Entry 0 holds the empty text, and the answer starts at entry 1: here 3, 1, 4, 2.
  setData(4, "seq1", {{"ans_arr", {"", 3, 1, 4, 2}}, {"leng", 4}});
  World w(4);
  auto* seq = dynamic_cast<props::SequenceButtons*>(w.place("Symbol211_317", "seq1", 240, 560));
  ASSERT_NE(seq, nullptr);
  EXPECT_EQ(seq->leng, 4);
  clickButtons(w, "seq1", {3, 1, 3});  // the third click breaks the order
  // An empty entry still has its 0 in front, so that clicks count from 1 as in the answer. The
  // wrong 3 is not kept as the first click of a new try.
  EXPECT_EQ(seq->chk_arr, (std::vector<int>{0}));
  EXPECT_NE(seq->child("refused_b3"), nullptr) << "the lamp that broke the order is seen to be wrong";
  EXPECT_EQ(seq->child("refused_b1"), nullptr);
  clickButtons(w, "seq1", {1, 4, 2});  // had the 3 begun a new attempt, this would open
  EXPECT_EQ(w.door()->currentFrame(), 1);
  // Three of four right clicks leave the door shut, and the 2 that follows completes the order, so
  // the failed tries have left nothing behind.
  clickButtons(w, "seq1", {3, 1, 4});
  EXPECT_EQ(w.door()->currentFrame(), 1);
  clickButtons(w, "seq1", {2});
  EXPECT_EQ(w.door()->currentFrame(), 2);
}

TEST(SequenceButtons, SuccessRunsAgainOnEveryLaterClick) {
  // No length is given here, so it follows from the answer: two clicks after entry 0.
  setData(5, "seq", {{"ans_arr", {"", 2, 3}}});
  World w(5);
  Clip* seq = w.place("T_Seq", "seq", 240, 560);
  clickButtons(w, "seq", {2});
  EXPECT_EQ(seq->currentFrame(), 1);
  clickButtons(w, "seq", {3});
  EXPECT_EQ(seq->currentFrame(), 2) << "success on the L-th correct click";
  // Success moves this prop one frame on. Three more clicks, right or wrong, take it from frame 2
  // to 5.
  clickButtons(w, "seq", {1, 2, 1});
  EXPECT_EQ(seq->currentFrame(), 5) << "each further click runs the success again";
}

TEST(SequenceButtons, PianoOpensOnlyAfterTheTenthNoteAndShowsItsGem) {
  // The ten notes use four keys, so notes come back and even repeat directly; the order is checked
  // by position and not by whether a key was used.
  setData(60, "piano", {{"ans_arr", {"", 3, 3, 4, 1, 1, 4, 3, 2, 1, 2}}});
  World w(60);
  Clip* piano = w.place("Symbol245_351", "piano", 240, 420);
  // Nine right notes leave the piano closed and the flag unset.
  clickButtons(w, "piano", {3, 3, 4, 1, 1, 4, 3, 2, 1});
  EXPECT_EQ(piano->currentFrame(), 1);
  EXPECT_FALSE(w.root()->solve1);
  clickButtons(w, "piano", {2});
  EXPECT_EQ(piano->currentFrame(), 2);
  EXPECT_NE(piano->child("gem"), nullptr);
  EXPECT_TRUE(w.root()->solve1) << "the gem sets solve1 the moment it is shown";
}

TEST(SequenceButtons, KeypadResetsItsPressedKeysByReplayingFrame1) {
  setData(88, "seq1", {{"ans_arr", {"", 7, 4, 1, 2, 5, 8, 9, 6}}});
  World w(88);
  Clip* pad = w.place("Symbol39copy_844", "seq1", 240, 400);
  clickButtons(w, "seq1", {7, 4});
  Clip* seven = pad->child("b7");
  EXPECT_EQ(seven->currentFrame(), 2) << "a pressed key stays down";
  // The third click should have been a 1. The break plays frame 1 again, which makes new keys.
  clickButtons(w, "seq1", {3});  // never in the answer
  EXPECT_EQ(pad->currentFrame(), 1);
  // The old pointer is only compared and no longer used, as the key it pointed to has been
  // replaced.
  EXPECT_NE(pad->child("b7"), seven) << "the keys are made afresh";
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(pad->child("b" + std::to_string(i))->currentFrame(), 1);
  // Seven of the eight right keys, starting over after the break; the door must wait for the
  // eighth.
  clickButtons(w, "seq1", {7, 4, 1, 2, 5, 8, 9});
  EXPECT_EQ(w.door()->currentFrame(), 1);
  clickButtons(w, "seq1", {6});
  EXPECT_EQ(w.door()->currentFrame(), 2);
}

TEST(SequenceButtons, StarPanelPutsItsStarsOutOnABreak) {
  setData(46, "seq1", {{"ans_arr", {"", 5, 2, 7, 1, 8, 3, 6, 4}}});
  World w(46);
  Clip* sky = w.place("Symbol9copy_292", "seq1", 240, 400);
  clickButtons(w, "seq1", {5, 2});
  EXPECT_EQ(sky->child("b5")->currentFrame(), 2);
  // The third star should have been 7, so the 8 breaks the order and the two lit stars go out,
  // along with the wrong one.
  clickButtons(w, "seq1", {8});
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(sky->child("b" + std::to_string(i))->currentFrame(), 1);
  clickButtons(w, "seq1", {5, 2, 7, 1, 8, 3, 6, 4});
  EXPECT_EQ(sky->currentFrame(), 2);
  // Success also starts the panel playing. Eight ticks take it from frame 2 to 10, and the two
  // left over show that it rests there.
  w.ticks(10);
  EXPECT_EQ(sky->currentFrame(), 10);
}

TEST(SequenceButtons, WithoutAnswerTheyStayInertAndSaySo) {
  // The level's data is emptied outright, so no entry left by another test can answer for the
  // buttons.
  fixtureContent().levelData[7] = json::object();
  World w(7);
  Clip* seq = w.place("Symbol211_317", "seq9", 240, 560);
  // The taps still land on the buttons, but with no answer to compare with, no order of clicks may
  // open the door.
  clickButtons(w, "seq9", {1, 2, 3, 4, 1});
  EXPECT_EQ(w.door()->currentFrame(), 1);
  // Without the hand cursor the buttons do not pretend to be clickable.
  EXPECT_FALSE(seq->child("b1")->handCursor());
  ASSERT_FALSE(w.reports.empty());
  // The note names the level's file and the entry to add, with the level number padded to three
  // digits.
  EXPECT_NE(w.reports.back().find("level_007.json: data.seq9"), std::string::npos) << w.reports.back();
}

// --- hosts -------------------------------------------------------------------------

TEST(Hosts, OpenSolveAndCloseUnlocksTheDoor) {
  struct Row {
    const char* host;
    const char* solver;
  } rows[] = {{"Symbol1copy126_1179", "T_Solver"}, {"Symbol396_861", "T_Solver"},  {"Symbol427_1013", "T_Solver"},
              {"Symbol436_1196", "T_Solver"},      {"Symbol6copy16_756", "T_Solver2"}, {"Symbol379_788", "T_Solver"}};
  // Symbol436_1196 reads this list from its level. The other hosts run in the same room to keep
  // the rows alike.
  setData(81, "host1", {{"numArr15", {"", 1, 2, 3, 4, 6, 7, 8, 9, 5}}});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.host);
    World w(81);
    // The setting puts a clip named puzzle, of the solver's class, on the host's frame 2 and moves
    // it up by 250.
    Clip* h = w.place(r.host, "host1", 240, 600, {{"holds", std::string("puzzle=") + r.solver + "@2 y=-250"}});
    EXPECT_EQ(h->child("puzzle"), nullptr);
    EXPECT_TRUE(w.tap("host1.m1"));
    EXPECT_EQ(h->currentFrame(), 2);
    ASSERT_NE(h->child("puzzle"), nullptr) << "the puzzle sits on the open view";
    EXPECT_EQ(w.door()->currentFrame(), 1);
    // One click solves the fixture puzzle. The host then goes back to frame 1, which takes the
    // puzzle away, and unlocks the door there.
    EXPECT_TRUE(w.tap("host1.puzzle.m1"));
    EXPECT_EQ(h->currentFrame(), 1);
    EXPECT_EQ(h->child("puzzle"), nullptr);
    EXPECT_EQ(w.door()->currentFrame(), 2);
  }
}

TEST(Hosts, FlagAlreadySetUnlocksAtOnce) {
  {
    World w;
    // Set before placing: the host looks at its flag when frame 1 is shown, so the door is open
    // without a tick or a click.
    w.root()->solve1 = true;
    Clip* h = w.place("Symbol1copy126_1179", "host1", 240, 600);
    EXPECT_EQ(w.door()->currentFrame(), 2);
    EXPECT_EQ(h->currentFrame(), 1);
  }
  {
    // Room 48: the theatre's last frame shows a strongbox whose flag the
    // theatre itself has just set.
    World w;
    Clip* theatre = w.place("Symbol140_691", "board1");
    theatre->gotoAndPlay(2);
    // 108 ticks from frame 2 lead to frame 110. The next tick shows frame 111, where the flag is
    // set and the strongbox appears and finds it, all within one tick.
    w.ticks(108);
    EXPECT_EQ(theatre->child("safe"), nullptr);
    EXPECT_EQ(w.door()->currentFrame(), 1);
    w.ticks(1);
    EXPECT_NE(theatre->child("safe"), nullptr);
    EXPECT_EQ(w.door()->currentFrame(), 2);
  }
  {
    World w;  // a host whose flag is set by a prop before the host is shown again
    w.root()->solve1 = true;
    w.place("Symbol379_788", "host1", 240, 600);
    EXPECT_EQ(w.door()->currentFrame(), 2);
  }
}

// Room 19's hex cabinet opens the door on its own puzzle's win only: the
// slide viewer's flag (set as soon as its clue is seen, and by a solver that
// sets it) leaves the cabinet locked.
TEST(Hosts, TheHexCabinetIsNotOpenedByTheSlideViewersFlag) {
  {
    World w;
    w.data().seen_c19 = true;
    w.place("Symbol379_788", "host1", 240, 600);
    EXPECT_EQ(w.door()->currentFrame(), 1);
  }
  World w(81);
  // This solver closes the host as a win would, but sets the slide viewer's flag. The cabinet
  // returns to frame 1 and the door stays locked.
  Clip* h = w.place("Symbol379_788", "host1", 240, 600, {{"holds", "puzzle=T_SeenSolver@2 y=-250"}});
  EXPECT_TRUE(w.tap("host1.m1"));
  EXPECT_TRUE(w.tap("host1.puzzle.m1"));
  EXPECT_EQ(h->currentFrame(), 1);
  EXPECT_EQ(w.door()->currentFrame(), 1);
  EXPECT_TRUE(w.tap("host1.m1")) << "it opens again";
}

TEST(Hosts, ToyBoxIgnoresItsLidOnceSolvedAndPlaysOnToItsKey) {
  {
    World w;
    w.root()->solve1 = true;
    Clip* box = w.place("Symbol118_1360", "host1", 240, 600);
    // The lid takes the tap, but with the flag set the box stays closed.
    EXPECT_TRUE(w.tap("host1.m1"));
    EXPECT_EQ(box->currentFrame(), 1);
    EXPECT_EQ(w.door()->currentFrame(), 1) << "this host has no solved action";
  }
  {
    World w;
    // Two clips are held on different frames: the tray on frame 2, where the box stands open, and
    // the key on frame 22, where it comes to rest.
    Clip* box = w.place("Symbol118_1360", "host1", 240, 600,
                        {{"holds", "tray=T_Player@2 y=-250; p55=T_Key@22 y=-10"}});
    EXPECT_TRUE(w.tap("host1.m1"));
    EXPECT_EQ(box->currentFrame(), 2);
    // The tray sends its holder on to frame 3, and leaves with it, being held on frame 2 alone.
    EXPECT_TRUE(w.tap("host1.tray.m1"));
    EXPECT_EQ(box->currentFrame(), 3);
    EXPECT_EQ(box->child("tray"), nullptr);
    // The way from frame 3 to 22 takes 19 ticks; the others show that the box stops there.
    w.ticks(25);
    EXPECT_EQ(box->currentFrame(), 22);
    EXPECT_NE(box->child("p55"), nullptr);
  }
}

TEST(Hosts, DialSafeSendsItsLockToFrame2OnceSolved) {
  World w;
  // The range 1-2 keeps a single lock clip through both frames, so what the safe does to it on
  // frame 1 is not lost when the panel lights.
  Clip* safe = w.place("Symbol429_1072", "host1", 240, 300, {{"holds", "m1=T_Lock@1-2"}});
  Clip* lock = safe->child("m1");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(w.tap(lock));
  EXPECT_EQ(safe->currentFrame(), 2) << "the first click on the lock lights the panel";
  EXPECT_EQ(safe->child("m1"), lock) << "the lock spans both frames";
  w.root()->solve1 = true;
  // Showing frame 1 again is what makes the safe look at its flag: it then turns the lock to frame
  // 2 and unlocks the door. Setting the flag alone does not do this.
  safe->gotoAndStop(1);
  EXPECT_EQ(lock->currentFrame(), 2);
  EXPECT_EQ(w.door()->currentFrame(), 2);
}

TEST(Hosts, TileHostReadsItsTargetFromTheLevel) {
  setData(81, "host1", {{"numArr15", {"", 1, 2, 3, 4, 6, 7, 8, 9, 5}}});
  World w(81);
  auto* h = dynamic_cast<props::TileHost*>(w.place("Symbol436_1196", "host1", 240, 600));
  ASSERT_NE(h, nullptr);
  // The empty text of entry 0 becomes 0 in the list of numbers, so tile positions count from 1.
  // The second list holds nothing but this leading 0 and the counter starts at 0, as no tile has
  // been placed yet.
  EXPECT_EQ(h->numArr15, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 5}));
  EXPECT_EQ(h->numArr14, (std::vector<int>{0}));
  EXPECT_EQ(h->counts, 0);
}

// --- the content check ------------------------------------------------------------------

TEST(PropContent, BadTablesAreNamedClearly) {
  // A small class with one thing wrong and a part of the message it must cause. For instance, with
  // 5 frames a locked prop must return input at frame 4, so a lock_off at frame 3 is refused and 4
  // is named.
  struct Case {
    std::map<std::string, std::string> params;
    int frames;
    std::vector<int> stops;
    const char* says;
  } cases[] = {
      {{{"kind", "plain"}, {"steps", "2: lok_on"}}, 5, {1, 5}, "unknown step 'lok_on' (did you mean 'lock_on'?)"},
      {{{"kind", "plain"}, {"steps", "9: set root.solve1"}}, 5, {1, 5}, "only 5 frames"},
      {{{"kind", "plain"}, {"steps", "5: set Data.seen_c3"}}, 5, {1, 5}, "not a progress flag of Data"},
      {{{"kind", "plain"}, {"steps", "5: set solve1"}}, 5, {1, 5}, "as root.solve1 or Data.seen_c19"},
      {{{"kind", "locked"}, {"steps", "2: lock_on"}}, 5, {1, 5}, "with input still locked"},
      {{{"kind", "locked"}, {"steps", "2: lock_on; 3: lock_off"}}, 5, {1, 5}, "frame 4, one before the final frame"},
      {{{"kind", "clik"}}, 5, {1}, "unknown kind 'clik' (did you mean 'click'?)"},
      {{{"kind", "click"}, {"steps", "1: listen m1 go"}}, 2, {1}, "there is no handler on_go"},
      {{{"kind", "click"}, {"steps", "1: listen m2 go"}, {"on_go", "play 2"}}, 2, {1}, "no child named 'm2'"},
      {{{"kind", "click"}, {"steps", "1: listen m1 go"}, {"on_go", "play 2"}, {"on_x", "next"}}, 2, {1},
       "no listen step registers this handler"},
      {{{"kind", "plain"}, {"steps", "1: hide_clicked"}}, 2, {1}, "belongs in a click handler"},
      {{{"kind", "clue_once"}, {"steps", "1: skip_if_seen Data.seen_c18; 2: lock_on; 4: lock_off"}}, 5, {1, 5},
       "needs a label 'end'"},
      {{{"kind", "plain"}}, 5, {5}, "1 must be a stop"},
  };
  for (const Case& c : cases) {
    ClassDef def;
    def.name = "T";
    def.frames = c.frames;
    def.stops = c.stops;
    def.params = c.params;
    // Every case gets this one child, so a step that listens to m1 finds it, and one that listens
    // to m2 must be reported.
    ChildPlacement m;
    m.name = "m1";
    m.className = "T_Pad";
    def.children.push_back(m);
    std::vector<std::string> errors;
    // Reading and checking write into the same list, so a case passes whichever of the two finds
    // the fault. Other messages beside the wanted one do not matter.
    props::PropTable t = props::parseTable(def.params, errors);
    props::checkTable(def, t, errors);
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find(c.says), std::string::npos) << "wanted: " << c.says << "\ngot:\n" << all;
  }
}

TEST(PropContent, LevelDataAndHoldsAreCheckedAgainstTheirClips) {
  content::Content& c = fixtureContent();
  // The library gives out its classes as constant. The test lifts that to add placements to the
  // game screen of the shared content, and so has to undo the change itself.
  ClassDef* screen = const_cast<ClassDef*>(c.library.find(names::kGameScreen));
  // The number of children before the additions. New ones go to the end, so cutting the list back
  // to this length removes exactly them.
  size_t keep = screen->children.size();
  auto add = [&](const std::string& name, const std::string& cls, std::map<std::string, std::string> params) {
    ChildPlacement p;
    p.name = name;
    p.className = cls;
    // The clips are present on the frame of level 90 alone, which is the level the check is asked
    // about.
    p.from = p.to = content::levelFrame(90);
    p.params = std::move(params);
    screen->children.push_back(p);
  };
  add("seqA", "Symbol211_317", {});
  // Two faults in one setting: a class that does not exist, and a hold on frame 5 of a host that
  // has 2 frames. Both must be reported, so the check goes on after the first.
  add("hostA", "Symbol436_1196", {{"holds", "tiles=NoSuchClass@2; more=T_Key@5"}});
  add("safeA", "Symbol429_1072", {});
  add("seqB", "Symbol245_351", {});
  // The first answer is too short and has a 5 where there are four buttons; the tile list repeats
  // its 8 at entry 9; the last answer lacks the empty text in front, so its first note stands at
  // entry 0.
  json data = {{"seqA", {{"ans_arr", {"", 3, 1, 5}}}},
               {"hostA", {{"numArr15", {"", 1, 2, 3, 4, 5, 6, 7, 8, 8}}}},
               {"seqB", {{"ans_arr", {3, 3, 4, 1, 1, 4, 3, 2, 1, 2}}}}};
  std::vector<std::string> problems;
  props::checkPropLevelData(90, data, c.library, problems);
  // Restores the screen before the messages are compared, so that later tests get the shared
  // content as it was.
  screen->children.resize(keep);
  std::string all;
  for (const auto& m : problems) all += m + "\n";
  for (const char* says : {"seqA.ans_arr[3]: 5 is outside 1..4 (Symbol211_317)",
                           "seqA.ans_arr: has 3 entries after entry 0; 4 are needed (Symbol211_317)",
                           "hostA.numArr15[9]: 8 appears twice",
                           "hostA (Symbol436_1196): holds: 'tiles': unknown class 'NoSuchClass'",
                           "holds: 'more' is held up to frame 5; Symbol436_1196 has 2",
                           "safeA (Symbol429_1072): Symbol429_1072 needs a clip named 'm1' in its holds",
                           "seqB.ans_arr[0]: should be the empty text"})
    EXPECT_NE(all.find(says), std::string::npos) << "wanted: " << says << "\ngot:\n" << all;
}

TEST(PropContent, HoldsAreParsedWithTheirSettings) {
  std::vector<std::string> errors;
  // A hold reads name=class@frame or @first-last, followed by settings; a semicolon separates the
  // holds.
  auto hs = props::parseHolds("cards=Tween17_448@2 x=10 y=-40.5 scale=0.8; lock=Symbol10copy9_1073@1-2 start=3", errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  ASSERT_EQ(hs.size(), 2u);
  EXPECT_EQ(hs[0].name, "cards");
  EXPECT_EQ(hs[0].from, 2);
  EXPECT_EQ(hs[0].y, -40.5);
  // The range 1-2 ends at 2. The start is kept as text and not turned into a number.
  EXPECT_EQ(hs[1].to, 2);
  EXPECT_EQ(hs[1].start, "3");
  // In order: no class, a frame below 1, a range that runs backwards, an unknown setting, a
  // position that is no number, and two holds of the same name that overlap on frame 2.
  for (const char* bad : {"cards", "cards=X@0", "a=X@3-2", "a=X@2 z=1", "a=X@2 x=left", "a=X@1-3; a=Y@2"}) {
    // Emptied for each text, otherwise the first error would make all the later ones pass.
    errors.clear();
    props::parseHolds(bad, errors);
    EXPECT_FALSE(errors.empty()) << bad;
  }
}
