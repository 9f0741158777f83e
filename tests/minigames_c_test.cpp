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
using lk::testing::fixtureScript;
using lk::testing::runScript;

// A test room: the bare shipped room n with the given clips placed above its
// door, and the given data.
std::string level(int n, const json& clips, const json& data) { return lk::testing::bareRoom(n, clips, data); }

// Stand-in hosts: plain clips resting at frames 1, 2 and 22, each holding
// one game on frame 2 (the game returns its host to frame 1, or plays it
// on from frame 3).
std::string hosts() {
  json classes = json::array();
  for (auto [cls, inst] : std::vector<std::pair<std::string, std::string>>{
           {"Symbol378copy_789", "tiles"}, {"bfdbSymbol10_1212", "maze"}, {"fssg_1108", "maze"},
           {"Symbol64copy2_885", "ring"}, {"cfghfgh_901", "balls"}, {"Symbol22copy4_1240", "picture"},
           {"Symbol1copy29_1361", "tray"}}) {
    json held = {{"name", inst}, {"class", cls}, {"frames", {2, 2}}};
    // The held-button maze is drawn at half the size its room's box shows it at.
    if (cls == "fssg_1108") held["scale"] = 2;
    classes.push_back({{"name", "G_TestHost_" + cls}, {"frames", 22}, {"stops", {1, 2, 22}}, {"children", json::array({held})}});
  }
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

// ------------------------------------------------------------ rotating tiles

TEST(RotatingTiles, ArrowTilesTurnReturnWinAndStayInertOnReplay) {
  ContentCopy copy({{7, level(7, {{{"name", "tiles"}, {"class", "Symbol55_251"}, {"x", 150}, {"y", 360}}},
                                 {{"tiles", {{"arr", table({300, 60, 180, 240, 0, 120})},
                                             {"AnsArr1", table({0, 120, 240, 0, 120, 240})}}}})},
                    {8, level(8, json::array(), json::object())}});
  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/arrow_tiles.lk")));
}

TEST(RotatingTiles, HexTilesTestOnlyTwelveAndReturnTheHost) {
  ContentCopy copy({{19, level(19, json::array({host("Symbol378copy_789")}),
                                   {{"host1.tiles",
                                     {{"AnsArr1", table({180, 300, 240, 120, 60, 300, 120, 300, 300, 120, 0, 180})}}}})}},
                   {{"zz_hosts.json", hosts()}});
  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/hex_tiles.lk")));
}

TEST(RotatingTiles, HoverGlowOnlyWhileNoTileTurns) {
  lk::testing::RoomsContent rooms({{7, level(7, {{{"name", "tiles"}, {"class", "Symbol55_251"}, {"x", 150}, {"y", 360}}},
                                             {{"tiles", {{"arr", table({300, 60, 180, 240, 0, 120})},
                                                         {"AnsArr1", table({0, 120, 240, 0, 120, 240})}}}})}});
  lk::testing::RoomsGame live(rooms);
  live.enter(7);
  lk::Clip* tiles = live.at("tiles");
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
  ASSERT_TRUE(live.tap(b2, lk::tools::Reach::Press));
  live.moveTo(b1);
  EXPECT_TRUE(b2->glow().has_value());
  EXPECT_FALSE(b1->glow().has_value());
  live.wait(700);
  live.moveTo(b2);
  EXPECT_TRUE(b2->glow().has_value());
  EXPECT_FALSE(b1->glow().has_value());
}

// ------------------------------------------------------------ ball mazes

TEST(BallMaze, PitMazeRollsStopsAtWallsFallsAndReachesHome) {
  ContentCopy copy({{52, level(52, {{{"name", "maze"}, {"class", "Tween51_1181"}, {"x", 240}, {"y", 340}}},
                                   json::object())}});
  // Left from the start the ball stops with its edge on the wall's, at x = -105.
  auto r = runScript(copy.dir(), fixtureScript("minigames_c/pit_maze_walls.lk"));
  expectOk(r);
  ASSERT_EQ(r.printed.size(), 3u);
  double x = value(r, 0), half = value(r, 1) / 2;
  EXPECT_LE(std::abs(x - half - -105), 0.5);
  EXPECT_LE(std::abs(value(r, 2) - x), 0.5);

  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/pit_maze_fall.lk")));

  r = runScript(copy.dir(), fixtureScript("minigames_c/pit_maze_solution.lk"));
  expectOk(r);
  EXPECT_EQ(printed(r, "gameMc.maze.home.x"), printed(r, "gameMc.maze.ball.x"));
}

TEST(BallMaze, TrapMazeReturnsToStartAndSolvesIntoTheHost) {
  ContentCopy copy({{61, level(61, json::array({host("bfdbSymbol10_1212")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  auto r = runScript(copy.dir(), fixtureScript("minigames_c/trap_maze.lk"));
  expectOk(r);
  ASSERT_EQ(r.printed.size(), 2u);
  EXPECT_EQ(r.printed[0], r.printed[1]);
}

TEST(BallMaze, HeldButtonMovesOnlyWhileHeld) {
  ContentCopy copy({{56, level(56, json::array({host("fssg_1108")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  auto r = runScript(copy.dir(), fixtureScript("minigames_c/held_maze_buttons.lk"));
  expectOk(r);
  ASSERT_EQ(r.printed.size(), 3u);
  EXPECT_EQ(r.printed[0], r.printed[1]);
  EXPECT_NEAR(value(r, 0) - value(r, 2), 12, 1.01);  // 12 frames of 1 px to the left, then still

  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/held_maze_solution.lk")));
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
  auto r = runScript(copy.dir(), fixtureScript("minigames_c/empty_spot_ring.lk"));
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
  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/empty_spot_triangles.lk")));
}

// ------------------------------------------------------------ picture swap

// A trade pressed before the deal has landed would leave two pieces on one
// cell; presses wait for the deal instead.
TEST(PictureSwap, PressesDuringTheDealChangeNothing) {
  ContentCopy copy({{63, level(63, json::array({host("Symbol22copy4_1240")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  auto r = runScript(copy.dir(), fixtureScript("minigames_c/picture_swap_deal.lk"));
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
  // The trades depend on the deal, so they follow the script that reads it.
  const std::string head = fixtureScript("minigames_c/picture_swap_cells.lk");
  auto r = runScript(copy.dir(), head);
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
  std::string s = head;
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
  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/neighbour_row.lk")));
}

// ------------------------------------------------------------ sliding blocks

TEST(SlidingBlocks, PushesStopShortOfOverlapAndBlocksKeepTheirAxis) {
  lk::testing::RoomsContent rooms({{83, level(83, json::array({host("Symbol1copy29_1361")}), json::object())}},
                                  {{"zz_hosts.json", hosts()}});
  lk::testing::RoomsGame live(rooms);
  live.enter(83);
  lk::Clip* tray = live.at("host1.tray");
  ASSERT_NE(tray, nullptr);
  lk::Clip* b6 = tray->child("b6");
  lk::Clip* b3 = tray->child("b3");
  lk::Clip* b7 = tray->child("b7");
  // b3 touches the left wall: nothing moves; b6 has a free cell on its left.
  double x3 = b3->x();
  ASSERT_TRUE(live.tap(b3->child("a1"), lk::tools::Reach::Press));
  EXPECT_EQ(b3->x(), x3);
  double x6 = b6->x(), y6 = b6->y();
  b6->setX(x6 - 46);  // 4 px of room left
  ASSERT_TRUE(live.tap(b6->child("a1"), lk::tools::Reach::Press));
  EXPECT_EQ(b6->x(), x6 - 50);
  ASSERT_TRUE(live.tap(b6->child("a1"), lk::tools::Reach::Press));
  EXPECT_EQ(b6->x(), x6 - 50);
  EXPECT_EQ(b6->y(), y6);
  // b7 now has 50 px above it: ten pixels a press, only along y.
  double x7 = b7->x(), y7 = b7->y();
  ASSERT_TRUE(live.tap(b7->child("a1"), lk::tools::Reach::Press));
  EXPECT_EQ(b7->y(), y7 - 10);
  EXPECT_EQ(b7->x(), x7);
}

// How far a tap pushes comes from the tray's param, the same that spaces
// the notches on its walls; a nudge the tray cannot use is named and no
// block moves.
TEST(SlidingBlocks, TheNudgeComesFromTheTrayAndABrokenOneIsNamed) {
  struct Case {
    const char* nudge;
    double moved;  // by one tap on b6's left arrow (a free cell on its left)
  } cases[] = {{"20", 20}, {"twelve", 0}, {"0", 0}, {"51", 0}, {"10.5", 0}};
  // One room for each case.
  std::map<int, std::string> levels;
  int first = 81;
  for (int i = 0; i < int(std::size(cases)); ++i) {
    json tray = {{"name", "tray"}, {"class", "Symbol1copy29_1361"}, {"x", 240}, {"y", 360},
                 {"params", {{"nudge", cases[i].nudge}}}};
    levels[first + i] = level(first + i, json::array({tray}), json::object());
  }
  lk::testing::RoomsContent rooms(levels);
  lk::testing::RoomsGame live(rooms);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case& c = cases[i];
    live.enter(first + i);
    lk::Clip* b6 = live.at("tray.b6");
    ASSERT_NE(b6, nullptr) << c.nudge;
    double x6 = b6->x();
    ASSERT_TRUE(live.tap(b6->child("a1"), lk::tools::Reach::Press)) << c.nudge;
    EXPECT_EQ(x6 - b6->x(), c.moved) << c.nudge;
    bool named = false;
    for (const auto& n : live.notes) named = named || n.find("params.nudge '" + std::string(c.nudge) + "'") != std::string::npos;
    EXPECT_EQ(named, c.moved == 0) << c.nudge;
  }
}

TEST(SlidingBlocks, PlanSolutionPlaysTheHostOnFromFrame3) {
  ContentCopy copy({{83, level(83, json::array({host("Symbol1copy29_1361")}), json::object())}}, {{"zz_hosts.json", hosts()}});
  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/sliding_blocks.lk")));
}

// ------------------------------------------------------------ linked sliders

TEST(LinkedSliders, LinksMirrorClampComeBackAndReleaseAnywhereTests) {
  ContentCopy copy({{41, level(41, {{{"name", "sliders"}, {"class", "Tween2copy2_1287"}, {"x", 240}, {"y", 380}}},
                                   json::object())}});
  expectOk(runScript(copy.dir(), fixtureScript("minigames_c/linked_sliders.lk")));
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
