// Rotating tiles, ball mazes, empty-spot balls, picture swap, neighbour row,
// sliding blocks and linked sliders, played through the driver on fixture
// levels (the shipped games placed in a copy of room 7, with the plan's data).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/data.h"
#include "app/finger.h"
#include "app/game.h"
#include "game/shell/root.h"
#include "content/loader.h"
#include "runtime/headless.h"
#include "runtime/stage.h"
#include "game/screen/game_screen.h"
#include "test_support.h"

namespace {

using nlohmann::json;
using lk::testing::ContentCopy;
using lk::testing::runScript;

// A level file: the bare shipped room 7 (its walls, door, bar and buttons,
// none of its furniture) with the given clips placed above its door, as
// level n, with the given data.
std::string level(int n, const json& clips, const json& data) {
  std::ifstream in(lk::testing::shippedContent() + "/levels/level_007.json");
  json lv = json::parse(in);
  lv["level"] = n;
  json kids = json::array();
  const std::set<std::string> bare = {"door", "inv1", "inv2", "inv3", "reset", "hintbtn", "menu"};
  for (const auto& c : lv["children"]) {
    bool backdrop = c.value("class", "").rfind("G_Room_", 0) == 0;
    if (!backdrop && !bare.count(c.value("name", ""))) continue;
    kids.push_back(c);
    if (c.value("name", "") == "door")
      for (const auto& x : clips) kids.push_back(x);
  }
  lv["children"] = kids;
  lv["data"] = data;
  return lv.dump();
}

// Stand-in hosts: plain clips resting at frames 1, 2 and 22, each holding
// one game on frame 2 (the game returns its host to frame 1, or plays it
// on from frame 3).
std::string hosts() {
  json classes = json::array();
  for (auto [cls, inst] : std::vector<std::pair<std::string, std::string>>{
           {"Symbol378copy_789", "tiles"}, {"bfdbSymbol10_1212", "maze"}, {"fssg_1108", "maze"},
           {"Symbol64copy2_885", "ring"}, {"cfghfgh_901", "balls"}, {"Symbol22copy4_1240", "picture"},
           {"Symbol1copy29_1361", "tray"}})
    classes.push_back({{"name", "G_TestHost_" + cls},
                       {"frames", 22},
                       {"stops", {1, 2, 22}},
                       {"children", {{{"name", inst}, {"class", cls}, {"frames", {2, 2}}}}}});
  return json{{"classes", classes}}.dump();
}

json host(const std::string& cls) {
  return {{"name", "host1"}, {"class", "G_TestHost_" + cls}, {"x", 240}, {"y", 360}, {"start", 2}};
}

json table(std::vector<int> v) {
  json t = json::array({""});
  for (int x : v) t.push_back(x);
  return t;
}

void expectOk(const lk::tools::DriverResult& r) { EXPECT_EQ(r.status, 0) << r.message; }

double printed(const lk::tools::DriverResult& r, const std::string& path) {
  for (const auto& line : r.printed)
    if (line.rfind(path + " = ", 0) == 0) return std::stod(line.substr(path.size() + 3));
  ADD_FAILURE() << "nothing printed for " << path;
  return NAN;
}

// The number the i-th print line shows.
double value(const lk::tools::DriverResult& r, size_t i) {
  if (i >= r.printed.size()) return NAN;
  const std::string& line = r.printed[i];
  return std::stod(line.substr(line.find('=') + 2));
}

std::string repeat(const std::string& lines, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += lines;
  return s;
}

// A game run straight from the test, for what the driver cannot see.
struct LiveGame {
  lk::content::Content content;
  lk::RecordingAudio audio;
  lk::MemoryStore store;
  lk::RecordingLinks links;
  lk::RecordingDevice device;
  std::unique_ptr<lk::game::Game> game;

  explicit LiveGame(const std::string& dir) {
    std::vector<lk::content::LoadError> errors;
    EXPECT_TRUE(lk::content::loadContent(dir, content, errors)) << lk::content::describe(errors);
    lk::game::Services s;
    s.audio = &audio;
    s.store = &store;
    s.links = &links;
    s.device = &device;
    s.report = [](const std::string&) {};
    game = std::make_unique<lk::game::Game>(content, s);
    EXPECT_TRUE(game->start());
  }
  static std::pair<double, double> centre(const lk::Clip* c) {
    lk::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  // The finger the driver and the other tests use.
  void tap(lk::Clip* c) {
    std::string why;
    auto pts = lk::tools::touchPoints(game->stage(), *c, lk::tools::Reach::Press, why);
    ASSERT_FALSE(pts.empty()) << why;
    game->stage().pointerDown(pts.front().first, pts.front().second);
    game->stage().pointerUp(pts.front().first, pts.front().second);
  }
  void moveTo(lk::Clip* c) {
    auto [x, y] = centre(c);
    game->stage().pointerMove(x, y);
  }
};

// ------------------------------------------------------------ rotating tiles

TEST(RotatingTiles, ArrowTilesTurnReturnWinAndStayInertOnReplay) {
  ContentCopy copy({{7, level(7, {{{"name", "tiles"}, {"class", "Symbol55_251"}, {"x", 150}, {"y", 360}}},
                                 {{"tiles", {{"arr", table({300, 60, 180, 240, 0, 120})},
                                             {"AnsArr1", table({0, 120, 240, 0, 120, 240})}}}})},
                    {8, level(8, json::array(), json::object())}});
  std::string s = "start\ngoto gameMc s7\n";
  s += "expect gameMc.tiles.b1.rotation -60\n";
  // Six presses, each after the test of the one before, bring it back.
  s += repeat("click gameMc.tiles.b1\nwait 650\n", 6);
  s += "expect gameMc.tiles.b1.rotation -60\n";
  // A press during the turn, or before the test has run, does nothing.
  s += "click gameMc.tiles.b2\nwait 300\nclick gameMc.tiles.b2\nwait 250\nclick gameMc.tiles.b3\nwait 700\n";
  s += "expect gameMc.tiles.b2.rotation 120\nexpect gameMc.tiles.b3.rotation 180\n";
  // b2 is now right; the rest: b1 x1, b3 x0 more (180 -> 240 needs 1), b4 x2, b5 x2, b6 x2.
  s += "click gameMc.tiles.b1\nwait 650\nclick gameMc.tiles.b3\nwait 650\n";
  s += repeat("click gameMc.tiles.b4\nwait 650\n", 2) + repeat("click gameMc.tiles.b5\nwait 650\n", 2);
  s += "click gameMc.tiles.b6\nwait 650\nexpect Data.door7 false\nexpect gameMc.door.frame 1\n";
  s += "click gameMc.tiles.b6\nwait 650\nexpect Data.door7 true\nexpect gameMc.door.frame 2\n";
  // Solved: the turn flag stays set.
  s += "click gameMc.tiles.b1\nwait 650\nexpect gameMc.tiles.b1.rotation 0\n";
  // Played again in the same run: the tiles keep their art and do not react.
  s += "goto gameMc s8\ngoto gameMc s7\nexpect gameMc.door.frame 1\nexpect gameMc.tiles.b1.rotation 0\n";
  s += "click gameMc.tiles.b1\nwait 700\nexpect gameMc.tiles.b1.rotation 0\nexpect gameMc.door.frame 1\n";
  expectOk(runScript(copy.dir(), s));
}

TEST(RotatingTiles, HexTilesTestOnlyTwelveAndReturnTheHost) {
  ContentCopy copy({{19, level(19, json::array({host("Symbol378copy_789")}),
                                   {{"host1.tiles",
                                     {{"AnsArr1", table({180, 300, 240, 120, 60, 300, 120, 300, 300, 120, 0, 180})}}}})}},
                   {{"zz_hosts.json", hosts()}});
  std::string s = "start\ngoto gameMc s19\nexpect gameMc.host1.tiles.b6.rotation 0\n";
  s += "expect gameMc.host1.tiles.b4.rotation -120\n";
  // Tiles 13..19 may show anything: turn one of them first.
  s += "click gameMc.host1.tiles.b15\nwait 350\n";
  int presses[] = {2, 3, 1, 4, 2, 5, 1, 3, 2, 4, 1, 3};
  for (int i = 0; i < 12; ++i) {
    if (i == 11) s += repeat("click gameMc.host1.tiles.b12\nwait 350\n", 2) + "expect Data.seen_c19 false\nexpect root.solve1 false\n";
    s += repeat("click gameMc.host1.tiles.b" + std::to_string(i + 1) + "\nwait 350\n", i == 11 ? 1 : presses[i]);
  }
  s += "expect Data.seen_c19 true\nexpect root.solve1 true\nexpect gameMc.host1.frame 1\n";
  s += "expect missing gameMc.host1.tiles\n";
  // With root solve1 set the puzzle does not react at all.
  s += "goto gameMc.host1 2\nset root.solve1 true\ngoto gameMc.host1 1\ngoto gameMc.host1 2\n";
  s += "expect gameMc.host1.tiles.b1.rotation 0\nclick gameMc.host1.tiles.b1\nwait 350\n";
  s += "expect gameMc.host1.tiles.b1.rotation 0\n";
  expectOk(runScript(copy.dir(), s));
}

TEST(RotatingTiles, HoverGlowOnlyWhileNoTileTurns) {
  ContentCopy copy({{7, level(7, {{{"name", "tiles"}, {"class", "Symbol55_251"}, {"x", 150}, {"y", 360}}},
                                 {{"tiles", {{"arr", table({300, 60, 180, 240, 0, 120})},
                                             {"AnsArr1", table({0, 120, 240, 0, 120, 240})}}}})}});
  LiveGame live(copy.dir());
  ASSERT_TRUE(live.game->gameMc()->gotoAndStop("s7"));
  lk::Clip* tiles = live.game->gameMc()->child("tiles");
  ASSERT_NE(tiles, nullptr);
  lk::Clip* b1 = tiles->child("b1");
  lk::Clip* b2 = tiles->child("b2");
  live.moveTo(b1);
  ASSERT_TRUE(b1->glow().has_value());
  EXPECT_TRUE(b1->glow()->inner);
  EXPECT_EQ(b1->glow()->blurX, 10);
  EXPECT_EQ(b1->glow()->strength, 2);
  live.moveTo(b2);
  EXPECT_FALSE(b1->glow().has_value());
  EXPECT_TRUE(b2->glow().has_value());
  // During a turn, entering and leaving change nothing: b2 keeps its glow.
  live.tap(b2);
  live.moveTo(b1);
  EXPECT_TRUE(b2->glow().has_value());
  EXPECT_FALSE(b1->glow().has_value());
  live.game->stage().advance(700);
  live.moveTo(b2);
  EXPECT_TRUE(b2->glow().has_value());
  EXPECT_FALSE(b1->glow().has_value());
}

// ------------------------------------------------------------ ball mazes

TEST(BallMaze, PitMazeRollsStopsAtWallsFallsAndReachesHome) {
  ContentCopy copy({{52, level(52, {{{"name", "maze"}, {"class", "Tween51_1181"}, {"x", 240}, {"y", 340}}},
                                   json::object())}});
  // Left from the start: the wall's edge is at x = -105 in the maze.
  std::string s = "start\ngoto gameMc s52\nexpect gameMc.maze.ball.frame 2\nclick gameMc.maze.btn1\nwait 2000\n";
  s += "print gameMc.maze.ball.x\nprint gameMc.maze.ball.width\n";
  // A press towards the wall moves it by half a pixel at most.
  s += "click gameMc.maze.btn1\nwait 200\nprint gameMc.maze.ball.x\n";
  // Rolling up, a press to the right turns the ball at once.
  s += "click gameMc.maze.btn3\nwait 300\nexpect gameMc.maze.ball.y 16.5\nclick gameMc.maze.btn2\nwait 100\n";
  s += "expect gameMc.maze.ball.y 16.5\nexpect gameMc.maze.btn3.frame 1\n";
  auto r = runScript(copy.dir(), s);
  expectOk(r);
  ASSERT_EQ(r.printed.size(), 3u);
  double x = value(r, 0), half = value(r, 1) / 2;
  EXPECT_LE(std::abs(x - half - -105), 0.5);
  EXPECT_LE(std::abs(value(r, 2) - x), 0.5);

  // Right from the start runs into the pit at column 6: the ball falls, the
  // presses during the fall and the return do nothing, it waits at the start.
  s = "start\ngoto gameMc s52\nclick gameMc.maze.btn2\nwait 1850\nexpect gameMc.maze.ball.scaleX < 0.6\n";
  s += "click gameMc.maze.btn1\nwait 300\nclick gameMc.maze.btn3\nwait 700\n";
  s += "expect gameMc.maze.ball.x -60\nexpect gameMc.maze.ball.y 30\nexpect gameMc.maze.ball.scaleX 1\n";
  s += "click gameMc.maze.btn1\nwait 300\nexpect gameMc.maze.ball.x < -60\n";
  expectOk(runScript(copy.dir(), s));

  // The room's solution: left, up, right, down, left, up -> home -> door.
  s = "start\ngoto gameMc s52\n";
  for (int b : {1, 3, 2, 4, 1}) s += "click gameMc.maze.btn" + std::to_string(b) + "\nwait 7000\n";
  s += "click gameMc.maze.btn3\nwait 1500\n";
  s += "expect gameMc.door.frame 2\nprint gameMc.maze.home.x\nprint gameMc.maze.ball.x\n";
  r = runScript(copy.dir(), s);
  expectOk(r);
  EXPECT_EQ(printed(r, "gameMc.maze.home.x"), printed(r, "gameMc.maze.ball.x"));
}

TEST(BallMaze, TrapMazeReturnsToStartAndSolvesIntoTheHost) {
  ContentCopy copy({{61, level(61, json::array({host("bfdbSymbol10_1212")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  std::string s = "start\ngoto gameMc s61\nprint gameMc.host1.maze.ball.x\nclick gameMc.host1.maze.btn2\nwait 150\n";
  s += "click gameMc.host1.maze.btn1\nwait 900\nprint gameMc.host1.maze.ball.x\nexpect gameMc.host1.maze.ball.alpha 1\n";
  for (int b : {4, 2, 3, 2, 3, 1, 3, 1}) s += "click gameMc.host1.maze.btn" + std::to_string(b) + "\nwait 1500\n";
  s += "expect root.solve1 true\nexpect gameMc.host1.frame 1\nexpect gameMc.door.frame 2\n";
  auto r = runScript(copy.dir(), s);
  expectOk(r);
  ASSERT_EQ(r.printed.size(), 2u);
  EXPECT_EQ(r.printed[0], r.printed[1]);
}

TEST(BallMaze, HeldButtonMovesOnlyWhileHeld) {
  ContentCopy copy({{56, level(56, json::array({host("fssg_1108")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  // Buttons (stage): b3 left 132, b1 up 204, b2 down 276, b4 right 348, at y 527.
  std::string s = "start\ngoto gameMc s56\n";
  // Right against the wall: the ball stays put; a second button is ignored.
  s += "press 348 527\nwait 3000\nprint gameMc.host1.maze.ball.x\npress 276 527\nwait 500\n";
  s += "print gameMc.host1.maze.ball.x\nexpect gameMc.host1.maze.ball.y -68\n";
  // Releasing far from the buttons stops the ball.
  s += "release 20 200\nwait 300\npress 132 527\nwait 400\nrelease 470 100\nwait 500\n";
  s += "print gameMc.host1.maze.ball.x\n";
  auto r = runScript(copy.dir(), s);
  expectOk(r);
  ASSERT_EQ(r.printed.size(), 3u);
  EXPECT_EQ(r.printed[0], r.printed[1]);
  EXPECT_NEAR(value(r, 0) - value(r, 2), 12, 1.01);  // 12 frames of 1 px to the left, then still

  // The room's solution, in cells of 34 px.
  s = "start\ngoto gameMc s56\n";
  const std::map<char, std::string> at{{'u', "204 527"}, {'d', "276 527"}, {'l', "132 527"}, {'r', "348 527"}};
  for (auto [dir, cellsToGo] : std::vector<std::pair<char, int>>{
           {'r', 2}, {'d', 2}, {'l', 2}, {'d', 2}, {'r', 4}, {'u', 4}, {'r', 2}, {'d', 4}})
    s += "press " + at.at(dir) + "\nwait " + std::to_string(cellsToGo * 34 * 1000 / 30 + 300) + "\nrelease " +
         at.at(dir) + "\nwait 100\n";
  s += "expect root.solve1 true\nexpect gameMc.host1.frame 1\nexpect gameMc.door.frame 2\n";
  expectOk(runScript(copy.dir(), s));
}

// ------------------------------------------------------------ empty-spot balls

TEST(EmptySpot, RingSolutionAndNeverMovedBallsCountAsGroupZero) {
  ContentCopy copy(
      {{24, level(24, json::array({host("Symbol64copy2_885")}),
                  {{"host1.ring", {{"bnumArr", table({2, 4, 6, 1, 3, 5})},
                                   {"aansArray", table({1, 2, 1, 2, 1, 2, 0})},
                                   {"ansArray", table({1, 1, 1, 2, 2, 2})}}}})},
       // Every ball starts on a spot of its own group, yet only moved balls count.
       {49, level(49, json::array({host("cfghfgh_901")}),
                  {{"host1.balls", {{"aansArr", table({1, 1, 1, 2, 2, 2, 0})}, {"ansArr", table({1, 1, 1, 2, 2, 2})}}}})}},
      {{"zz_hosts.json", hosts()}});
  std::string s = "start\ngoto gameMc s24\n";
  for (int b : {1, 4, 3, 6, 2, 5, 1}) s += "click gameMc.host1.ring.b" + std::to_string(b) + "\nwait 400\n";
  s += "expect root.solve1 true\nexpect gameMc.host1.frame 1\n";
  s += "goto gameMc s49\nprint gameMc.host1.balls.b1.x\nclick gameMc.host1.balls.b1\nwait 400\n";
  s += "print gameMc.host1.balls.b1.x\n";  // spot 1 is not joined to the empty spot 7
  s += "print gameMc.host1.balls.a7.x\nclick gameMc.host1.balls.b3\nwait 400\nprint gameMc.host1.balls.b3.x\n";
  s += "click gameMc.host1.balls.b3\nwait 400\nexpect gameMc.host1.balls.b3.x -45\n";
  s += "expect root.solve1 false\nexpect gameMc.host1.frame 2\n";
  auto r = runScript(copy.dir(), s);
  expectOk(r);
  ASSERT_EQ(r.printed.size(), 4u);
  EXPECT_EQ(r.printed[0], r.printed[1]);
  EXPECT_EQ(r.printed[2].substr(r.printed[2].find('=')), r.printed[3].substr(r.printed[3].find('=')));
}

TEST(EmptySpot, TrianglesSolution) {
  ContentCopy copy({{49, level(49, json::array({host("cfghfgh_901")}),
                                   {{"host1.balls", {{"aansArr", table({1, 1, 1, 2, 2, 2, 0})},
                                                     {"ansArr", table({2, 2, 2, 1, 1, 1})}}}})}},
                   {{"zz_hosts.json", hosts()}});
  std::string s = "start\ngoto gameMc s49\n";
  for (int b : {3, 4, 5, 3, 2, 1, 4, 5, 6, 3, 2, 1, 5, 6, 1})
    s += "click gameMc.host1.balls.b" + std::to_string(b) + "\nwait 200\nexpect gameMc.host1.balls.b" +
         std::to_string(b) + ".scaleX > 1.01\nwait 200\n";
  s += "expect root.solve1 true\nexpect gameMc.host1.frame 1\n";
  expectOk(runScript(copy.dir(), s));
}

// ------------------------------------------------------------ picture swap

// A trade pressed before the deal has landed would leave two pieces on one
// cell; presses wait for the deal instead.
TEST(PictureSwap, PressesDuringTheDealChangeNothing) {
  ContentCopy copy({{63, level(63, json::array({host("Symbol22copy4_1240")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  std::string s = "seed 7\nstart\ngoto gameMc s63\nclick gameMc.host1.picture.b1\nclick gameMc.host1.picture.b2\nwait 400\n";
  for (int k = 1; k <= 16; ++k)
    s += "print gameMc.host1.picture.b" + std::to_string(k) + ".x\nprint gameMc.host1.picture.b" +
         std::to_string(k) + ".y\n";
  auto r = runScript(copy.dir(), s);
  expectOk(r);
  std::set<int> cells;
  for (int k = 1; k <= 16; ++k) {
    double x = printed(r, "gameMc.host1.picture.b" + std::to_string(k) + ".x");
    double y = printed(r, "gameMc.host1.picture.b" + std::to_string(k) + ".y");
    cells.insert(int(std::lround((y + 96) / 64)) * 4 + int(std::lround((x + 96) / 64)) + 1);
  }
  EXPECT_EQ(cells.size(), 16u);
}

TEST(PictureSwap, SamePieceTwiceThenTradesUntilSolved) {
  ContentCopy copy({{63, level(63, json::array({host("Symbol22copy4_1240")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  std::string head = "seed 7\nstart\ngoto gameMc s63\nwait 100\n";
  std::string s = head;
  for (int k = 1; k <= 16; ++k)
    s += "print gameMc.host1.picture.b" + std::to_string(k) + ".x\nprint gameMc.host1.picture.b" +
         std::to_string(k) + ".y\n";
  auto r = runScript(copy.dir(), s);
  expectOk(r);
  // Cell of each piece now, and the piece on each cell.
  std::vector<int> cellOf(17), pieceOn(17);
  for (int k = 1; k <= 16; ++k) {
    double x = printed(r, "gameMc.host1.picture.b" + std::to_string(k) + ".x");
    double y = printed(r, "gameMc.host1.picture.b" + std::to_string(k) + ".y");
    int cell = int(std::lround((y + 96) / 64)) * 4 + int(std::lround((x + 96) / 64)) + 1;
    ASSERT_GE(cell, 1);
    ASSERT_LE(cell, 16);
    cellOf[size_t(k)] = cell;
    pieceOn[size_t(cell)] = k;
  }
  s = head;
  bool first = true;
  for (int cell = 1; cell <= 16; ++cell) {
    int here = pieceOn[size_t(cell)];
    if (here == cell) continue;
    // The piece standing on the cell, then the piece that belongs there.
    s += "click gameMc.host1.picture.b" + std::to_string(here) + "\n";
    if (first) s += "click gameMc.host1.picture.b" + std::to_string(here) + "\nexpect gameMc.host1.picture.b" +
                    std::to_string(here) + ".x " + std::to_string(-96 + 64 * ((cell - 1) % 4)) + "\n";
    s += "click gameMc.host1.picture.b" + std::to_string(cell) + "\n";
    if (first) {  // during the trade a press on any other piece does nothing
      int other = 1;
      while (other == here || other == cell) ++other;
      s += "click gameMc.host1.picture.b" + std::to_string(other) + "\n";
    }
    s += "wait 350\n";
    first = false;
    int from = cellOf[size_t(cell)];
    pieceOn[size_t(from)] = here;
    cellOf[size_t(here)] = from;
    pieceOn[size_t(cell)] = cell;
    cellOf[size_t(cell)] = cell;
  }
  s += "expect root.solve1 true\nexpect gameMc.host1.frame 1\nexpect gameMc.door.frame 2\n";
  expectOk(runScript(copy.dir(), s));
}

// ------------------------------------------------------------ neighbour row

TEST(NeighbourRow, OnlyLitNeighboursTradeAndThePlanSolves) {
  ContentCopy copy({{14, level(14, {{{"name", "row1"}, {"class", "Symbol15copy6_1159"}, {"x", 240}, {"y", 560}}},
                                   {{"row1", {{"ans1Array", table({3, 0, 6, 2, 4, 1, 5})}}}})}});
  auto tap = [](int pos) {
    std::string p = std::to_string(240 - 186 + 62 * (pos - 1)) + " 560";
    return "press " + p + "\nrelease " + p + "\n";
  };
  std::string s = "start\ngoto gameMc s14\n";
  // The end tile 7 lights only 6: pressing 5 then chooses 5 instead.
  s += tap(7) + tap(5) + "wait 600\nexpect gameMc.row1.b5.x 62\nexpect gameMc.row1.b7.x 186\n";
  // 5 lit 4 and 6; 6 trades with 5.
  s += tap(6) + "wait 600\nexpect gameMc.row1.b5.x 124\nexpect gameMc.row1.b6.x 62\n";
  // After a trade nothing is lit: pressing 5's neighbour chooses, not trades.
  s += tap(4) + "wait 600\nexpect gameMc.row1.b4.x 0\n";
  // The end tile 1 lights only 2.
  s += tap(1) + tap(3) + "wait 600\nexpect gameMc.row1.b3.x -62\n";
  s += tap(5) + tap(6) + "wait 600\n";  // trade back: the row is as it started
  for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {2, 3}, {4, 5}, {3, 4}})
    s += tap(a) + tap(b) + "wait 600\n";
  s += "expect gameMc.door.frame 1\n" + tap(2) + tap(3) + "wait 600\nexpect gameMc.door.frame 2\n";
  expectOk(runScript(copy.dir(), s));
}

// ------------------------------------------------------------ sliding blocks

TEST(SlidingBlocks, PushesStopShortOfOverlapAndBlocksKeepTheirAxis) {
  ContentCopy copy({{83, level(83, json::array({host("Symbol1copy29_1361")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  LiveGame live(copy.dir());
  ASSERT_TRUE(live.game->gameMc()->gotoAndStop("s83"));
  lk::Clip* tray = live.game->gameMc()->find("host1.tray");
  ASSERT_NE(tray, nullptr);
  lk::Clip* b6 = tray->child("b6");
  lk::Clip* b3 = tray->child("b3");
  lk::Clip* b7 = tray->child("b7");
  // b3 touches the left wall: nothing moves; b6 has a free cell on its left.
  double x3 = b3->x();
  live.tap(b3->child("a1"));
  EXPECT_EQ(b3->x(), x3);
  double x6 = b6->x(), y6 = b6->y();
  b6->setX(x6 - 46);  // 4 px of room left
  live.tap(b6->child("a1"));
  EXPECT_EQ(b6->x(), x6 - 50);
  live.tap(b6->child("a1"));
  EXPECT_EQ(b6->x(), x6 - 50);
  EXPECT_EQ(b6->y(), y6);
  // b7 now has 50 px above it: ten pixels a press, only along y.
  double x7 = b7->x(), y7 = b7->y();
  live.tap(b7->child("a1"));
  EXPECT_EQ(b7->y(), y7 - 10);
  EXPECT_EQ(b7->x(), x7);
}

TEST(SlidingBlocks, PlanSolutionPlaysTheHostOnFromFrame3) {
  ContentCopy copy({{83, level(83, json::array({host("Symbol1copy29_1361")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  std::string s = "start\ngoto gameMc s83\n";
  for (auto [b, arrow, cells] : std::vector<std::tuple<int, int, int>>{
           {6, 1, 1}, {7, 1, 1}, {5, 2, 1}, {7, 1, 1}, {1, 2, 1}, {9, 2, 1}, {11, 1, 1}, {4, 1, 1}, {11, 1, 1},
           {2, 1, 1}, {9, 2, 2}})
    s += "click gameMc.host1.tray.b" + std::to_string(b) + ".a" + std::to_string(arrow) + " " +
         std::to_string(5 * cells) + "\n";
  s += "expect gameMc.host1.frame 2\nexpect gameMc.host1.tray.b1.y -50\n";
  s += "click gameMc.host1.tray.b1.a2 4\nexpect gameMc.host1.frame 2\nclick gameMc.host1.tray.b1.a2\n";
  s += "expect gameMc.host1.playing true\nwait 1000\nexpect gameMc.host1.frame 22\n";
  expectOk(runScript(copy.dir(), s));
}

// ------------------------------------------------------------ linked sliders

TEST(LinkedSliders, LinksMirrorClampComeBackAndReleaseAnywhereTests) {
  ContentCopy copy({{41, level(41, {{{"name", "sliders"}, {"class", "Tween2copy2_1287"}, {"x", 240}, {"y", 380}}},
                                   json::object())}});
  std::string s = "start\ngoto gameMc s41\n";
  // Slider 3 down to the band: 5 rises to -60; 1, 2 and 4 stay.
  s += "press 240 340\nmove 240 380\nwait 500\nrelease 20 780\n";
  s += "expect gameMc.sliders.b3.y 0\nexpect gameMc.sliders.b5.y -60\nexpect gameMc.sliders.b1.y 60\n";
  s += "expect gameMc.sliders.b4.y -90\nexpect gameMc.door.frame 1\n";
  // Slider 5 down to the band: 1 rises to it, 4 stops at -110, then comes
  // back when the drag reverses, and ends where the mirror puts it.
  s += "press 392 320\nmove 392 380\nwait 500\nexpect gameMc.sliders.b4.y -110\nexpect gameMc.sliders.b1.y 0\n";
  s += "move 392 310\nwait 500\nexpect gameMc.sliders.b4.y -80\nmove 392 380\nwait 500\nrelease 392 380\n";
  s += "expect gameMc.sliders.b4.y -110\nexpect gameMc.sliders.b3.y 0\n";
  // Slider 2 moves nothing else, and never leaves the range.
  s += "press 164 460\nmove 164 0\nwait 500\nexpect gameMc.sliders.b2.y -110\nmove 164 380\nwait 500\n";
  s += "release 164 380\nexpect gameMc.sliders.b1.y 0\nexpect gameMc.sliders.b5.y 0\n";
  // Slider 4 to the band; the release far outside the sliders ends the drag and wins.
  s += "press 316 270\nmove 316 380\nwait 500\nrelease 470 60\nexpect gameMc.sliders.b4.y 0\n";
  s += "expect gameMc.door.frame 2\nmove 316 100\nwait 300\nexpect gameMc.sliders.b4.y 0\n";
  expectOk(runScript(copy.dir(), s));
}

// ------------------------------------------------------------ level data

TEST(MiniGamesCData, BrokenTablesAreRefusedNamingTheFileAndPath) {
  ContentCopy copy({{7, level(7, {{{"name", "tiles"}, {"class", "Symbol55_251"}, {"x", 150}, {"y", 360}}},
                                 {{"tiles", {{"arr", table({300, 60, 180, 240, 0, 125})}}}})},
                    {14, level(14, {{{"name", "row1"}, {"class", "Symbol15copy6_1159"}, {"x", 240}, {"y", 560}}},
                                   json::object())},
                    {24, level(24, json::array({host("Symbol64copy2_885")}),
                               {{"host1.ring", {{"bnumArr", table({2, 4, 6, 1, 3, 3})},
                                                {"aansArray", table({1, 2, 1, 2, 1, 2, 0})},
                                                {"ansArray", table({1, 1, 1, 2, 2})}}}})}},
                   {{"zz_hosts.json", hosts()}});
  auto r = runScript(copy.dir(), "start\n");
  EXPECT_NE(r.status, 0);
  for (const char* part : {"level_007.json: data.tiles.arr[6]: 125", "level_007.json: data.tiles.AnsArr1: missing",
                           "level_014.json: data.row1.ans1Array: missing",
                           "level_024.json: data.host1.ring.bnumArr[6]: 3 appears twice",
                           "level_024.json: data.host1.ring.ansArray: has 5 entries after entry 0; 6 are needed"})
    EXPECT_NE(r.message.find(part), std::string::npos) << part << "\n" << r.message;
}

}  // namespace
