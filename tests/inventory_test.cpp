// The inventory and the zoom view, played with the pointer on a few small
// test rooms built over the shipped content: the shipped slots, pickups, drag
// proxy and zoom overlay, with plain boxes as drop targets and panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "app/game.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/geometry.h"
#include "runtime/headless.h"
#include "runtime/stage.h"
#include "test_support.h"

using namespace lk;
using namespace lk::game;

namespace {

// --- the test rooms -------------------------------------------------------------

using nlohmann::json;

json put(const std::string& name, const std::string& cls, double x, double y) {
  return {{"name", name}, {"class", cls}, {"x", x}, {"y", y}};
}

// A class drawn as a plain box of w x h, with the given timeline.
json boxClass(const std::string& name, int frames, std::vector<int> stops, double w, double h, const char* colour,
              json children = json::array()) {
  return {{"name", name},
          {"frames", frames},
          {"stops", stops},
          {"art", {{{"shapes", {{{"rect", {-w / 2, -h / 2, w, h}}, {"fill", colour}}}}}}},
          {"children", children}};
}

// The targets and panels the test rooms place.
std::string fixtureClasses() {
  const char *wood = "#b3804d", *steel = "#99a6b3", *card = "#f2e6cc";
  json small = put("board1", "F_Board", 0, 0);
  small["scale"] = 0.5;  // 20 x 20 until zoomed
  json classes = {
      // A target: plays 2..4 when started from frame 2, then waits on 4.
      boxClass("F_Board", 6, {1, 4, 6}, 40, 40, wood),
      // A clock whose bird m1 is what the winding key starts.
      boxClass("F_Clock", 3, {1, 2, 3}, 60, 80, wood, {put("m1", "F_Board", 0, 0)}),
      // A gear train that stops on every frame.
      boxClass("F_Gears", 5, {1, 2, 3, 4, 5}, 30, 30, steel),
      boxClass("F_Panel120x90", 1, {1}, 120, 90, card, {small}),
      boxClass("F_Panel60x200", 1, {1}, 60, 200, card),
      boxClass("F_Panel450x60", 1, {1}, 450, 60, card),
      boxClass("F_Panel10x10", 1, {1}, 10, 10, card),
      boxClass("F_GearPanel", 1, {1}, 120, 90, card, {put("board1", "F_Gears", 0, 0)}),
      // A hint card: a small picture, then the clue.
      {{"name", "F_Hint"},
       {"frames", 2},
       {"stops", {1, 2}},
       {"art",
        {{{"frames", {1, 1}}, {"shapes", {{{"rect", {-20, -15, 40, 30}}, {"fill", card}}}}},
         {{"frames", {2, 2}}, {"shapes", {{{"rect", {-60, -45, 120, 90}}, {"fill", card}}}}}}}},
  };
  return json{{"classes", classes}}.dump();
}

std::string pickupClass(int id) {
  static const std::vector<PickupClass> pickups = [] {
    content::Content shipped;
    std::vector<content::LoadError> errors;
    content::loadContent(LATCHKEY_CONTENT_DIR, shipped, errors);
    return pickupClasses(shipped.library);
  }();
  for (const auto& p : pickups)
    if (p.id == id) return p.className;
  return "";
}

// Level number -> the test room: the bare shipped room with these clips.
std::map<int, std::string> testRooms() {
  std::map<int, json> rooms;
  auto pickup = [](int id, double x, double y) { return put("p" + std::to_string(id), pickupClass(id), x, y); };
  // Room 1: two targets and four objects (two of which work elsewhere).
  rooms[1] = {put("board1", "F_Board", 300, 200), put("board2", "F_Board", 400, 200), pickup(1, 260, 420),
              pickup(2, 330, 420),                 pickup(3, 400, 420),                 pickup(4, 260, 520)};
  // Room 3: a panel holding a small target, and its object.
  rooms[3] = {put("solve1", "F_Panel120x90", 380, 400), pickup(3, 260, 560)};
  // Room 4: zoomables of several sizes and a hint card.
  rooms[4] = {put("solve1", "F_Panel120x90", 300, 150), put("solve2", "F_Panel60x200", 420, 200),
              put("solve3", "F_Panel450x60", 240, 560), put("solve4", "F_Panel10x10", 300, 330),
              put("hint1", "F_Hint", 400, 400)};
  rooms[9] = {put("board1", "F_Board", 350, 200), pickup(9, 260, 480), pickup(10, 360, 480)};
  rooms[11] = json::array({put("board1", "F_Clock", 350, 200), pickup(11, 300, 480)});
  rooms[29] = json::array({put("board1", "F_Board", 350, 200), pickup(30, 300, 480)});
  rooms[30] = json::array({put("board1", "F_Board", 350, 200), pickup(30, 300, 480)});
  rooms[99] = {put("solve1", "F_GearPanel", 350, 250), pickup(57, 260, 500), pickup(58, 330, 500),
               pickup(59, 400, 500)};
  // The rooms keep their shipped drop rows, which name these targets.
  std::map<int, std::string> out;
  for (const auto& [level, clips] : rooms) {
    char name[40];
    std::snprintf(name, sizeof name, "/levels/level_%03d.json", level);
    std::ifstream in(lk::testing::shippedContent() + name);
    json data = json::parse(in)["data"];
    out[level] = lk::testing::bareRoom(level, clips, {{"drops", data.value("drops", json::array())}});
  }
  return out;
}

// The shipped content with the test rooms in place of the rooms of those levels.
const lk::testing::RoomsContent& testRoomsContent() {
  static lk::testing::RoomsContent c(testRooms(), {{"inventory_test.json", fixtureClasses()}});
  return c;
}
const content::Content& testContent() {
  EXPECT_TRUE(testRoomsContent().loaded) << testRoomsContent().errors;
  return testRoomsContent().content;
}

// --- playing with the pointer ---------------------------------------------------

class Play : public lk::testing::RoomsGame {
 public:
  Play() : RoomsGame(testRoomsContent()) {}

  void centre(Clip* c, double& x, double& y) {
    Rect b = c->stageBounds();
    x = b.x + b.w / 2;
    y = b.y + b.h / 2;
  }

  void moveTo(double x, double y) {
    double x0 = stage->pointerX(), y0 = stage->pointerY();
    for (int i = 1; i <= 8; ++i) stage->pointerMove(x0 + (x - x0) * i / 8, y0 + (y - y0) * i / 8);
  }
  // Drags the item of a slot and lets go at the point.
  ::testing::AssertionResult dragTo(const std::string& slot, double x, double y) {
    auto r = press(slot);
    if (!r) return r;
    moveTo(x, y);
    stage->pointerUp(x, y);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult drag(const std::string& slot, const std::string& target) {
    Clip* t = at(target);
    if (!t) return ::testing::AssertionFailure() << "no " << target;
    double x, y;
    centre(t, x, y);
    return dragTo(slot, x, y);
  }
  bool slotEmpty(int n) {
    Clip* s = at("inv" + std::to_string(n));
    return s && s->currentFrame() == s->frameOfLabel("end");
  }
  Clip* proxy() { return g()->childOfClass("tweenMc"); }
};

// --- the drop table and the content it relies on ---------------------------------

TEST(DropTable, EveryItemHasOneRowOnePickupAndItsPictures) {
  const content::Content& c = testContent();
  std::set<int> pickupIds;
  for (const auto& p : pickupClasses(c.library)) {
    EXPECT_TRUE(GameScreen::isItemId(c.library, p.id)) << p.id;
    EXPECT_TRUE(pickupIds.insert(p.id).second) << "item " << p.id << " has two pickup classes";
    const ClassDef* def = c.library.find(p.className);
    ASSERT_NE(def, nullptr) << p.className;
    EXPECT_TRUE(std::any_of(def->children.begin(), def->children.end(),
                            [](const ChildPlacement& ch) { return ch.name == "ob"; }))
        << p.className << " has no child 'ob'";
  }
  EXPECT_EQ(pickupIds.size(), 54u);
  std::map<int, int> rows;
  for (const auto& [level, data] : c.levelData)
    for (const auto& row : GameScreen::readDrops(data, nullptr))
      for (int id : row.ids) ++rows[id];
  for (int id = 0; id <= 60; ++id) {
    bool item = GameScreen::isItemId(c.library, id);
    // The generator crank (30) lies in rooms 29 and 30, and works in both.
    EXPECT_EQ(rows[id], !item ? 0 : id == 30 ? 2 : 1) << "item " << id;
    EXPECT_EQ(pickupIds.count(id), item ? 1u : 0u) << "item " << id;
  }
  // The proxy and the slots show item n on frame n.
  const ClassDef* proxy = c.library.find("tweenMc");
  ASSERT_NE(proxy, nullptr);
  EXPECT_GE(proxy->frames, 59);
  const ClassDef* slot = c.library.find("G_Slot");
  ASSERT_NE(slot, nullptr);
  EXPECT_GT(slot->labelFrame("end"), 59);
}

TEST(DropTable, APickupClassIsCheckedAtLoad) {
  const std::string bad = R"({"classes": [{"name": "G_NoItem", "params": {"pickup": "24"}},
                                           {"name": "G_Words", "params": {"pickup": "key"}}]})";
  lk::testing::ContentCopy copy({}, {{"zz_pickups.json", bad}});
  content::Content c;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(copy.dir(), c, errors)) << content::describe(errors);
  std::vector<std::string> says = checkPickupClasses(c.library);
  auto has = [&](const std::string& part) {
    return std::any_of(says.begin(), says.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has("library/zz_pickups.json: class G_NoItem: params.pickup: '24' is not an item id"))
      << ::testing::PrintToString(says);
  EXPECT_TRUE(has("class G_NoItem: a pickup needs its object"));
  EXPECT_TRUE(has("class G_Words: params.pickup: 'key' is not an item id"));
  lk::testing::LiveGame live;
  EXPECT_FALSE(live.start(c)) << "the game refuses content with a broken pickup";
}

// A broken row of a room's drop table keeps the game from starting, and the
// message names the level's file and the row's key.
TEST(DropTable, ARoomsDropRowsAreCheckedAtLoad) {
  struct Case {
    const char* what;
    const char* drops;
    const char* says;
  } cases[] = {
      {"an unknown action", R"([{"items": [9], "target": "board1", "cases": [{"do": "jump", "frame": 2}]}])",
       "data.drops[0].cases[0].do: 'jump' is not an action (play_from, stop_at, play_on, advance)"},
      {"an item no pickup gives", R"([{"items": [24], "target": "board1", "cases": [{"do": "play_on"}]}])",
       "data.drops[0].items[0]: no pickup class gives item 24"},
      {"a target the room lacks", R"([{"items": [9], "target": "solve1.board1", "cases": [{"do": "play_on"}]}])",
       "data.drops[0].target: 'solve1.board1' is not a clip of the room"},
      {"a child the target lacks",
       R"([{"items": [9], "target": "board1", "cases": [{"do": "play_on", "child": "m7"}]}])",
       "data.drops[0].cases[0].child: 'm7' is not a child of board1"},
      {"a frame past the target's end",
       R"([{"items": [9], "target": "board1", "cases": [{"do": "stop_at", "frame": 900}]}])",
       "data.drops[0].cases[0].frame: 900 is past the"},
      {"a frame missing", R"([{"items": [9], "target": "board1", "cases": [{"do": "play_from"}]}])",
       "data.drops[0].cases[0].frame: play_from needs the frame"},
      {"an item with two rows",
       R"([{"items": [9], "target": "board1", "cases": [{"do": "play_on"}]},
           {"items": [10, 9], "target": "board1", "cases": [{"do": "advance"}]}])",
       "data.drops[1].items[1]: item 9 already has its row, drops[0]"},
      {"a misspelt key", R"([{"items": [9], "target": "board1", "case": []}])", "data.drops[0].case: unknown key"},
      {"not a list", R"({"items": [9]})", "data.drops: expected a list of rows"},
  };
  content::Content shipped;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(LATCHKEY_CONTENT_DIR, shipped, errors)) << content::describe(errors);
  EXPECT_EQ(lk::testing::loadProblems(shipped), std::vector<std::string>{});
  const nlohmann::json room9 = shipped.levelData[9];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shipped.levelData[9] = room9;
    shipped.levelData[9]["drops"] = nlohmann::json::parse(c.drops);
    std::vector<std::string> says = lk::testing::loadProblems(shipped);
    EXPECT_TRUE(std::any_of(says.begin(), says.end(), [&](const std::string& m) {
      return m.find("levels/level_009.json: " + std::string(c.says)) != std::string::npos;
    })) << ::testing::PrintToString(says);
  }
}

// --- picking up ---------------------------------------------------------------------

TEST(Inventory, ObjectsGoIntoTheFirstFreeSlotAndWaitWhenAllAreFull) {
  Play p;
  p.enter(1);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(p.slotEmpty(n));
  ASSERT_TRUE(p.click("p1.ob"));
  EXPECT_EQ(p.frame("inv1"), 1);
  EXPECT_FALSE(p.at("p1.ob")->visible());
  EXPECT_EQ(p.audio.played, std::vector<std::string>{"click_snd"});
  ASSERT_TRUE(p.click("p2.ob"));
  ASSERT_TRUE(p.click("p3.ob"));
  EXPECT_EQ(p.frame("inv2"), 2);
  EXPECT_EQ(p.frame("inv3"), 3);
  // All three slots are full: the fourth object stays where it lies.
  ASSERT_TRUE(p.click("p4.ob"));
  EXPECT_TRUE(p.at("p4.ob")->visible());
  EXPECT_EQ(p.audio.played.size(), 3u);
  // Using the first item frees inv1, and the waiting object goes there.
  ASSERT_TRUE(p.drag("inv1", "board1"));
  EXPECT_TRUE(p.slotEmpty(1));
  ASSERT_TRUE(p.click("p4.ob"));
  EXPECT_EQ(p.frame("inv1"), 4);
  EXPECT_FALSE(p.at("p4.ob")->visible());
  // A taken object cannot be clicked again.
  EXPECT_FALSE(p.click("p1.ob"));

  // Rebuilding the room puts the objects back and empties the slots.
  ASSERT_TRUE(p.click("reset.m1"));
  EXPECT_EQ(p.g()->currentLabel(), "s1");
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(p.slotEmpty(n));
  EXPECT_TRUE(p.at("p1.ob")->visible());
  EXPECT_EQ(p.frame("board1"), 1);
}

// --- dropping ------------------------------------------------------------------------

TEST(Inventory, ADropStartsItsTargetOnlyInItsLevelOnItsFrame) {
  struct Case {
    const char* what;
    int level, pickup;
    const char* target;
    int targetStart;  // 0: as built
    const char* watch;
    int watchFrame;
    bool playing, used;
  } cases[] = {
      {"item 1 on board1", 1, 1, "board1", 0, "board1", 2, true, true},
      {"item 1 once board1 has left frame 1", 1, 1, "board1", 4, "board1", 4, false, false},
      {"item 1 on the wrong target", 1, 1, "board2", 0, "board2", 1, false, false},
      {"item 2 on board2", 1, 2, "board2", 0, "board2", 2, true, true},
      {"item 3 outside its level", 1, 3, "board1", 0, "board1", 1, false, false},
      {"item 11 starts the bird", 11, 11, "board1", 0, "board1.m1", 2, true, true},
      {"item 11 leaves the clock itself alone", 11, 11, "board1", 0, "board1", 1, false, true},
      {"item 30 in level 29", 29, 30, "board1", 0, "board1", 2, true, true},
      {"item 30 in level 30", 30, 30, "board1", 0, "board1", 2, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Play p;
    p.enter(c.level);
    ASSERT_TRUE(p.click("p" + std::to_string(c.pickup) + ".ob"));
    if (c.targetStart) p.at(c.target)->gotoAndStop(c.targetStart);
    ASSERT_TRUE(p.drag("inv1", c.target));
    EXPECT_EQ(p.frame(c.watch), c.watchFrame);
    EXPECT_EQ(p.at(c.watch)->isPlaying(), c.playing);
    EXPECT_EQ(p.slotEmpty(1), c.used);
    if (!c.used) {
      EXPECT_EQ(p.frame("inv1"), c.pickup);
    }
    EXPECT_EQ(p.proxy(), nullptr);
    EXPECT_EQ(p.g()->dragmc.get(), nullptr);
  }
}

TEST(Inventory, TwoFusesWorkInEitherOrder) {
  for (bool nineFirst : {true, false}) {
    SCOPED_TRACE(nineFirst ? "9 then 10" : "10 then 9");
    Play p;
    p.enter(9);
    ASSERT_TRUE(p.click(nineFirst ? "p9.ob" : "p10.ob"));
    ASSERT_TRUE(p.click(nineFirst ? "p10.ob" : "p9.ob"));
    ASSERT_TRUE(p.drag("inv1", "board1"));
    EXPECT_EQ(p.frame("board1"), 2);
    EXPECT_FALSE(p.at("board1")->isPlaying());
    ASSERT_TRUE(p.drag("inv2", "board1"));
    EXPECT_EQ(p.frame("board1"), 3);
    EXPECT_TRUE(p.at("board1")->isPlaying());
    EXPECT_TRUE(p.slotEmpty(1) && p.slotEmpty(2));
  }
}

TEST(Inventory, EachGearAdvancesTheTrainOneFrame) {
  Play p;
  p.enter(99);
  for (const char* ob : {"p57.ob", "p58.ob", "p59.ob"}) ASSERT_TRUE(p.click(ob));
  // Dropped in the order 59, 57, 58: each one moves the train on by one.
  int expect = 1;
  for (int slot : {3, 1, 2}) {
    ASSERT_TRUE(p.drag("inv" + std::to_string(slot), "solve1.board1"));
    EXPECT_EQ(p.frame("solve1.board1"), ++expect);
    EXPECT_FALSE(p.at("solve1.board1")->isPlaying());
    EXPECT_TRUE(p.slotEmpty(slot));
  }
}

TEST(Inventory, TheItemFollowsTheFingerAndComesBackWhenNothingTakesIt) {
  Play p;
  p.enter(1);
  // A press on an empty slot starts nothing.
  ASSERT_TRUE(p.press("inv1"));
  EXPECT_EQ(p.proxy(), nullptr);
  EXPECT_FALSE(p.g()->clicked);
  p.stage->pointerUp(p.stage->pointerX(), p.stage->pointerY());

  ASSERT_TRUE(p.click("p2.ob"));
  ASSERT_TRUE(p.press("inv1"));
  Clip* proxy = p.proxy();
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->currentFrame(), 2);
  EXPECT_EQ(p.g()->children().back().get(), proxy);
  EXPECT_TRUE(p.slotEmpty(1));  // the slot looks empty while its item is away
  EXPECT_TRUE(p.g()->clicked);
  p.moveTo(250, 300);
  EXPECT_NEAR(proxy->x(), 250, 0.5);
  EXPECT_NEAR(proxy->y(), 300, 0.5);
  p.stage->pointerUp(250, 300);  // over nothing
  EXPECT_EQ(p.proxy(), nullptr);
  EXPECT_EQ(p.frame("inv1"), 2);
  EXPECT_FALSE(p.g()->clicked);

  // Leaving the stage mid-drag also brings the item back; the release that
  // may follow changes nothing.
  ASSERT_TRUE(p.press("inv1"));
  p.moveTo(420, 100);
  p.stage->pointerLeave();
  EXPECT_EQ(p.proxy(), nullptr);
  EXPECT_EQ(p.frame("inv1"), 2);
  EXPECT_FALSE(p.g()->clicked);
  p.stage->pointerUp(400, 200);
  EXPECT_EQ(p.frame("inv1"), 2);
  EXPECT_EQ(p.frame("board2"), 1);
  // And the item still works afterwards.
  ASSERT_TRUE(p.drag("inv1", "board2"));
  EXPECT_EQ(p.frame("board2"), 2);
}

// --- zooming --------------------------------------------------------------------------

TEST(ZoomView, GrowsByThirdsUpToTheLimit) {
  struct Case {
    double sw, sh, w, h;
  } cases[] = {
      {120, 90, 440, 330},  // 8 steps
      {60, 200, 180, 600},  // 6 steps
      {450, 60, 450, 60},   // already wide enough
      {300, 550, 300, 550}, // already high enough
      {419, 10, 558.67, 13.33},
      {12, 12, 12 + 100 * 4.0, 12 + 100 * 4.0},  // all 100 steps, still small
  };
  for (const auto& c : cases) {
    auto [w, h] = GameScreen::zoomSize(c.sw, c.sh);
    EXPECT_NEAR(w, c.w, 0.01) << c.sw << " x " << c.sh;
    EXPECT_NEAR(h, c.h, 0.01) << c.sw << " x " << c.sh;
  }
}

TEST(ZoomView, ZoomsToTheMiddleAndBackInOneSecondEach) {
  struct Case {
    const char* clip;
    double w, h;
  } cases[] = {{"solve1", 440, 330}, {"solve2", 180, 600}, {"solve3", 450, 60}, {"solve4", 343.33, 343.33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    Play p;
    p.enter(4);
    Clip* z = p.at(c.clip);
    double x0 = z->x(), y0 = z->y(), w0 = z->width(), h0 = z->height();
    ASSERT_TRUE(p.press(c.clip));
    EXPECT_EQ(p.data().kull, 1);
    EXPECT_FALSE(p.inputOn());
    EXPECT_EQ(p.frame("black_mc"), 2);
    EXPECT_EQ(p.frame("back_mc"), 2);
    // From the top down: the slots, the bar, the close panel, the clip, the overlay.
    const auto& ch = p.g()->children();
    std::vector<std::string> top;
    for (size_t i = ch.size() - 7; i < ch.size(); ++i) top.push_back(ch[i]->name());
    EXPECT_EQ(top, (std::vector<std::string>{"black_mc", c.clip, "back_mc", "clip1", "inv1", "inv2", "inv3"}));
    p.stage->pointerUp(p.stage->pointerX(), p.stage->pointerY());
    p.wait(500);
    EXPECT_NEAR(z->x(), 240, 0.01);
    EXPECT_NEAR(z->y(), 300, 0.01);
    EXPECT_NEAR(z->width(), w0, 0.01);
    p.wait(490);
    EXPECT_FALSE(p.inputOn());
    p.wait(10);  // one second after the press
    EXPECT_TRUE(p.inputOn());
    EXPECT_NEAR(z->width(), c.w, 0.05);
    EXPECT_NEAR(z->height(), c.h, 0.05);
    Clip* close = p.at("back_mc.close_btn");
    EXPECT_NEAR(close->width(), 60, 0.01);
    EXPECT_NEAR(close->height(), 60, 0.01);
    EXPECT_EQ(p.data().kull, 1);

    ASSERT_TRUE(p.click("back_mc.close_btn.back_btn"));
    EXPECT_FALSE(p.inputOn());
    p.wait(500);
    EXPECT_NEAR(z->width(), w0, 0.01);
    EXPECT_NEAR(z->height(), h0, 0.01);
    EXPECT_EQ(p.data().kull, 0);
    EXPECT_EQ(p.frame("black_mc"), 1);
    EXPECT_EQ(p.frame("back_mc"), 1);
    p.wait(490);
    EXPECT_FALSE(p.inputOn());
    p.wait(10);
    EXPECT_TRUE(p.inputOn());
    EXPECT_NEAR(z->x(), x0, 0.01);
    EXPECT_NEAR(z->y(), y0, 0.01);
  }
}

TEST(ZoomView, AHintShowsItsClueAndKeepsIt) {
  Play p;
  p.enter(4);
  ASSERT_TRUE(p.press("hint1"));
  EXPECT_EQ(p.frame("hint1"), 2);
  p.stage->pointerUp(p.stage->pointerX(), p.stage->pointerY());
  p.wait(1010);
  // Measured on its clue frame: 120 x 90 grows to 440 x 330.
  EXPECT_NEAR(p.at("hint1")->width(), 440, 0.05);
  // Nothing else zooms while it is shown: the overlay takes the press.
  ASSERT_FALSE(p.press("solve1"));
  double x, y;
  p.centre(p.at("solve2"), x, y);
  p.stage->pointerDown(x, y);
  p.stage->pointerUp(x, y);
  EXPECT_EQ(p.g()->mclip.get(), p.at("hint1"));
  ASSERT_TRUE(p.click("back_mc.close_btn.back_btn"));
  p.wait(1010);
  EXPECT_EQ(p.frame("hint1"), 2);
  EXPECT_NEAR(p.at("hint1")->width(), 120, 0.05);
  EXPECT_TRUE(p.inputOn());
  // A second look works the same way.
  ASSERT_TRUE(p.click("hint1"));
  p.wait(1010);
  EXPECT_EQ(p.data().kull, 1);
  EXPECT_NEAR(p.at("hint1")->width(), 440, 0.05);
}

TEST(ZoomView, ADropInsideAZoomedPanelCountsAtTheZoomedSize) {
  Play p;
  p.enter(3);
  ASSERT_TRUE(p.click("p3.ob"));
  ASSERT_TRUE(p.click("solve1"));
  p.wait(1010);
  ASSERT_TRUE(p.inputOn());
  Rect b = p.at("solve1.board1")->stageBounds();
  EXPECT_NEAR(b.w, 20 * 440 / 120.0, 0.05);
  // The item is dragged above the overlay.
  ASSERT_TRUE(p.press("inv1"));
  EXPECT_EQ(p.g()->children().back().get(), p.proxy());
  // Let go where the proxy only meets the board as it is shown, zoomed: the
  // proxy's box starts 30 units right of the board's centre line.
  double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  double px = cx + 30 + p.proxy()->width() / 2;
  ASSERT_GT(px - p.proxy()->width() / 2, cx + 10);  // beyond the unzoomed 20 x 20 board
  p.moveTo(px, cy);
  p.stage->pointerUp(px, cy);
  EXPECT_EQ(p.frame("solve1.board1"), 2);
  EXPECT_TRUE(p.slotEmpty(1));
}

TEST(ZoomView, TheDoorClosesTheZoomAndANewLevelStartsIdle) {
  Play p;
  p.enter(3);
  ASSERT_TRUE(p.click("solve1"));
  p.wait(1010);
  p.at("door")->gotoAndStop(2);  // the level is solved while its panel is zoomed
  EXPECT_FALSE(p.inputOn());
  p.wait(1010);
  EXPECT_EQ(p.data().kull, 0);
  EXPECT_TRUE(p.inputOn());
  EXPECT_NEAR(p.at("solve1")->x(), 380, 0.01);
  p.wait(2000);  // the door opens 1.5 s after unlocking, the next room 1.5 s later
  EXPECT_EQ(p.g()->currentLabel(), "s3");
  EXPECT_EQ(p.frame("door"), 3);
  p.wait(100);
  EXPECT_EQ(p.g()->currentLabel(), "s4");

  // Leaving a level while a clip is zoomed leaves nothing stale behind.
  ASSERT_TRUE(p.click("solve4"));
  p.wait(1010);  // too small to reach the limit, and still unlocked at the end
  EXPECT_TRUE(p.inputOn());
  EXPECT_EQ(p.data().kull, 1);
  p.g()->gotoAndStop("reset");
  EXPECT_EQ(p.g()->currentLabel(), "s4");
  EXPECT_EQ(p.data().kull, 0);
  EXPECT_EQ(p.frame("black_mc"), 1);
  ASSERT_TRUE(p.press("solve1"));
  EXPECT_EQ(p.data().kull, 1);
  EXPECT_EQ(p.g()->mclip.get(), p.at("solve1"));
  p.stage->pointerUp(p.stage->pointerX(), p.stage->pointerY());
  p.wait(1010);
  EXPECT_NEAR(p.at("solve1")->width(), 440, 0.05);
}

}  // namespace
