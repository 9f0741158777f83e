// The one-stroke floor, the adjacent-swap boards, the memory cards and the
// track, played with the pointer in small test rooms over a copy of the
// shipped content. Each plan puzzle is checked solvable by a small solver,
// and its solution is replayed through the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <queue>
#include <set>
#include <sstream>

#include "app/game.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/level_data.h"
#include "game/minigames/minigames_b.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/geometry.h"
#include "runtime/headless.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "test_support.h"

using namespace lk;
using namespace lk::game;
using namespace lk::minigames;

namespace {

// --- test rooms -------------------------------------------------------------

// A test room: the bare shipped room with one clip and its level data.
std::string room(int level, const std::string& clipJson, const std::string& dataJson = "{}") {
  return lk::testing::bareRoom(level, nlohmann::json::array({nlohmann::json::parse(clipJson)}),
                               nlohmann::json::parse(dataJson));
}

// A plain two-frame host: the puzzle sits on its frame 2, where it starts.
const char* kHostLibrary = R"({"classes": [
 {"name": "MBT_Host12", "frames": 2, "stops": [1, 2], "art": [{"shapes": [{"rect": [-20, -20, 40, 40], "fill": "#884422"}]}],
  "children": [{"name": "cards", "class": "Tween17_448", "frames": [2, 2]}]},
 {"name": "MBT_Host20", "frames": 2, "stops": [1, 2], "art": [{"shapes": [{"rect": [-20, -20, 40, 40], "fill": "#884422"}]}],
  "children": [{"name": "game", "class": "Symbol1copy62_1014", "frames": [2, 2]}]}
]})";

const char* kPortraitData = R"({"board": {"chArr": ["", 1, 2, 3, 4, 5, 6, 7, 7], "hitArr": ["", 6, 5, 4, 3, 2, 1]}})";
const char* kHooksData = R"({"board": {"chArr": ["", 13, 14, 15]}})";
const char* kTrackData =
    R"({"track": {"aansArr": ["", 1, 1, 1, 4, 0, 0, 4, 2, 2, 2, 4, 3, 3, 3], "ansArr": ["", 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4]}})";

std::map<int, std::string> planRooms() {
  return {
      {27, room(27, R"({"name": "path1", "class": "Symbol60_783", "x": 160, "y": 330})")},
      {54, room(54, R"({"name": "board", "class": "Symbol171_567", "x": 160, "y": 330})", kPortraitData)},
      {58, room(58, R"({"name": "board", "class": "Symbol39_209", "x": 130, "y": 360})", kHooksData)},
      {16, room(16, R"({"name": "board", "class": "Symbol90_341", "x": 200, "y": 360})")},
      {8, room(8, R"({"name": "host1", "class": "MBT_Host12", "x": 240, "y": 360, "start": 2})")},
      {45, room(45, R"({"name": "host1", "class": "MBT_Host20", "x": 240, "y": 340, "start": 2})")},
      {72, room(72, R"({"name": "track", "class": "Puzzle02_1313", "x": 240, "y": 370})", kTrackData)},
  };
}

// --- playing with the pointer -----------------------------------------------

// The plan's rooms with the stand-in hosts, or other rooms of a test.
lk::testing::RoomsContent withHosts(const std::map<int, std::string>& levels) {
  return lk::testing::RoomsContent(levels, {{"mbt_hosts.json", kHostLibrary}});
}
const lk::testing::RoomsContent& planContent() {
  static lk::testing::RoomsContent c = withHosts(planRooms());
  return c;
}

class Play : public lk::testing::RoomsGame {
 public:
  explicit Play(const lk::testing::RoomsContent& rooms = planContent()) : RoomsGame(rooms) {}
};

// Whether the game itself registers these classes (then the driver plays them).
bool wiredIntoGame() {
  ClassRegistry r;
  LevelDataChecks checks;
  registerGameClasses(r, checks, Library{});
  return r.has(names::kOneStroke);
}

// --- one-stroke floor ---------------------------------------------------------

// Every path from square 6 through all thirteen squares (each once) to 13.
std::vector<std::vector<int>> strokeSolutions() {
  const auto& nb = OneStroke::neighbourTable();
  std::vector<std::vector<int>> out;
  std::vector<int> path = {6};
  std::array<bool, 14> seen{};
  seen[6] = true;
  std::function<void()> dfs = [&] {
    if (path.size() == 13) {
      if (path.back() == 13) out.push_back(path);
      return;
    }
    for (int n : nb[static_cast<size_t>(path.back())])
      if (!seen[static_cast<size_t>(n)]) {
        seen[static_cast<size_t>(n)] = true;
        path.push_back(n);
        dfs();
        path.pop_back();
        seen[static_cast<size_t>(n)] = false;
      }
  };
  dfs();
  return out;
}

const std::vector<int> kStrokePlan = {6, 7, 11, 12, 8, 4, 3, 2, 1, 5, 9, 10, 13};

TEST(OneStroke, PlanPathIsAFullPathAndWinsWithInputLocked) {
  auto sols = strokeSolutions();
  ASSERT_FALSE(sols.empty());
  EXPECT_NE(std::find(sols.begin(), sols.end(), kStrokePlan), sols.end());

  Play p;
  p.enter(27);
  auto* f = p.as<OneStroke>("path1");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->clickable(), std::vector<int>{6});
  EXPECT_FALSE(f->square(6)->handCursor());
  for (size_t i = 0; i < kStrokePlan.size(); ++i) {
    ASSERT_TRUE(p.click("path1.b" + std::to_string(kStrokePlan[i])));
    if (i + 1 < kStrokePlan.size()) {
      // The clickable squares are exactly the unvisited neighbours of the last one.
      std::vector<int> want;
      for (int n : OneStroke::neighbourTable()[static_cast<size_t>(kStrokePlan[i])])
        if (std::find(kStrokePlan.begin(), kStrokePlan.begin() + static_cast<long>(i) + 1, n) ==
            kStrokePlan.begin() + static_cast<long>(i) + 1)
          want.push_back(n);
      std::sort(want.begin(), want.end());
      EXPECT_EQ(f->clickable(), want) << "after " << kStrokePlan[i];
    }
  }
  EXPECT_TRUE(p.doorUnlocked());
  EXPECT_FALSE(p.g()->mouseEnabled() && p.g()->mouseChildren());
}

TEST(OneStroke, DeadEndsAndAnEarlyExitStartOver) {
  Play p;
  p.enter(27);
  // Reaching 13 early: 6, 10, 13 leaves ten squares unvisited.
  for (int s : {6, 10, 13}) ASSERT_TRUE(p.click("path1.b" + std::to_string(s)));
  auto* f = p.as<OneStroke>("path1");
  EXPECT_EQ(f->clickable(), std::vector<int>{6});
  for (int s = 1; s <= 13; ++s) EXPECT_EQ(p.frame("path1.b" + std::to_string(s)), 1) << s;
  EXPECT_FALSE(p.doorUnlocked());
  // A dead end elsewhere: 6, 2, 1, 5, 9, 10, 11, 7, 3, 4, 8, 12 ends with nowhere to go.
  for (int s : {6, 2, 1, 5, 9, 10, 11, 7, 3, 4, 8, 12}) ASSERT_TRUE(p.click("path1.b" + std::to_string(s)));
  EXPECT_EQ(f->clickable(), std::vector<int>{6});
  EXPECT_EQ(p.frame("path1.b12"), 1);
  // Squares not next to the last one take no clicks.
  ASSERT_TRUE(p.click("path1.b6"));
  ASSERT_TRUE(p.click("path1.b12"));
  EXPECT_EQ(p.frame("path1.b12"), 1);
  EXPECT_EQ(p.frame("path1.b6"), 2);
}

// --- adjacent-swap boards -----------------------------------------------------

// Breadth-first search over arrangements; a move swaps the pieces on slots a
// and b when b is in the list of a (the piece on a pressed first). The state
// keeps only what the win test reads (labels of pieces, 0 for free ones).
int swapDistance(const std::vector<std::vector<int>>& lists, std::vector<int> start, const std::vector<int>& goal) {
  std::map<std::vector<int>, int> dist{{start, 0}};
  std::queue<std::vector<int>> q;
  q.push(start);
  while (!q.empty()) {
    auto s = q.front();
    q.pop();
    if (s == goal) return dist[s];
    for (size_t a = 1; a < lists.size(); ++a)
      for (int b : lists[a]) {
        auto t = s;
        std::swap(t[a], t[static_cast<size_t>(b)]);
        if (dist.emplace(t, dist[s] + 1).second) q.push(t);
      }
  }
  return -1;
}

// Presses the pieces standing on two slots, first then second, and waits the swap out.
::testing::AssertionResult swapSlots(Play& p, const std::string& board, int a, int b) {
  auto* sb = p.as<SwapBoard>(board);
  if (!sb) return ::testing::AssertionFailure() << "no board";
  int pa = 0, pb = 0;
  for (int i = 1; i <= sb->pieces; ++i) {
    if (sb->pro[static_cast<size_t>(i)] == a) pa = i;
    if (sb->pro[static_cast<size_t>(i)] == b) pb = i;
  }
  auto r = p.click(board + ".b" + std::to_string(pa));
  if (!r) return r;
  r = p.click(board + ".b" + std::to_string(pb));
  if (!r) return r;
  p.wait(650);
  return ::testing::AssertionSuccess();
}

struct Plan {
  int level;
  std::vector<std::pair<int, int>> swaps;
};

TEST(AdjacentSwap, PlanBoardsAreSolvableInFewSwaps) {
  // The portrait: pieces 1..6 to the slots of hitArr; 7 and 8 are alike.
  std::vector<int> hit = {0, 6, 5, 4, 3, 2, 1};
  std::vector<int> goal8(9, 7), start8 = {0, 1, 2, 3, 4, 5, 6, 7, 7};
  goal8[0] = 0;
  for (int i = 1; i <= 6; ++i) goal8[static_cast<size_t>(hit[static_cast<size_t>(i)])] = i;
  int d8 = swapDistance(SwapBoard::slotLists(SwapBoard::Kind::Portrait8), start8, goal8);
  EXPECT_GT(d8, 0);
  EXPECT_LE(d8, 5);
  // The gems: pieces 1..3 to slots 13, 14, 15; the rest are free.
  std::vector<int> start15(16, 0), goal15(16, 0);
  start15[1] = 1, start15[2] = 2, start15[3] = 3, goal15[13] = 1, goal15[14] = 2, goal15[15] = 3;
  int d15 = swapDistance(SwapBoard::slotLists(SwapBoard::Kind::Hooks15), start15, goal15);
  EXPECT_GT(d15, 0);
  EXPECT_LE(d15, 13);
  // The zones: pieces of a group are alike.
  auto group = [](int i) { return i <= 2 ? 1 : i <= 5 ? 2 : i <= 9 ? 3 : 4; };
  std::vector<int> start12 = {0}, goal12(13, 0);
  for (int i = 1; i <= 12; ++i) start12.push_back(group(i));
  for (auto [z, slots] : std::map<int, std::vector<int>>{{1, {9, 12}}, {2, {3, 4, 7}}, {3, {1, 2, 5, 8}}, {4, {6, 10, 11}}})
    for (int s : slots) goal12[static_cast<size_t>(s)] = z;
  int d12 = swapDistance(SwapBoard::slotLists(SwapBoard::Kind::Zones12), start12, goal12);
  EXPECT_GT(d12, 0);
  EXPECT_LE(d12, 7);
}

TEST(AdjacentSwap, PortraitPlanSolutionWinsAndStaysSolved) {
  Play p;
  // Level 54: five swaps; the board plays its solved animation to "end" under the lock.
  p.enter(54);
  for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 3}, {2, 5}, {3, 4}, {4, 6}, {1, 4}})
    ASSERT_TRUE(swapSlots(p, "board", a, b));
  EXPECT_TRUE(p.root()->solve1);
  EXPECT_FALSE(p.g()->mouseChildren());
  p.wait(400);
  EXPECT_EQ(p.frame("board"), 10);
  EXPECT_TRUE(p.g()->mouseChildren());
  // Shown again while solve1 holds: the solved picture, no pieces.
  p.at("board")->gotoAndStop(2);
  p.at("board")->gotoAndStop(1);
  EXPECT_EQ(p.frame("board"), 10);
  EXPECT_EQ(p.at("board.b1"), nullptr);
}

TEST(AdjacentSwap, GemsPlanSolutionUnlocksTheDoor) {
  Play p;
  // Level 58: thirteen swaps, each with the first slot's piece pressed first.
  p.enter(58);
  std::vector<std::pair<int, int>> gems = {{1, 5}, {2, 6}, {3, 4}, {4, 5}, {4, 7}, {5, 8}, {6, 9},
                                           {7, 10}, {8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 14}};
  for (size_t i = 0; i < gems.size(); ++i) {
    EXPECT_FALSE(p.doorUnlocked()) << "before swap " << i;
    ASSERT_TRUE(swapSlots(p, "board", gems[i].first, gems[i].second));
  }
  EXPECT_TRUE(p.doorUnlocked());
  EXPECT_FALSE(p.at("board.b4")->hasListeners(PointerEventType::Press));
}

TEST(AdjacentSwap, ZonesPlanSolutionSetsTheFlagsAndStaysSolved) {
  // Level 16: seven swaps; seen_c16, the solved frames, then the ring sets door16.
  Play q;
  q.enter(16);
  for (auto [a, b] : std::vector<std::pair<int, int>>{{2, 9}, {7, 12}, {5, 12}, {6, 7}, {4, 7}, {1, 4}, {4, 12}})
    ASSERT_TRUE(swapSlots(q, "board", a, b));
  EXPECT_TRUE(q.data().seen_c16);
  q.wait(400);
  EXPECT_EQ(q.frame("board"), 10);
  ASSERT_TRUE(q.click("board.m1"));
  EXPECT_TRUE(q.data().door16);
  q.wait(1500);
  EXPECT_EQ(q.frame("board"), 45);
  EXPECT_TRUE(q.g()->mouseChildren());
  // Replayed in the same run: the board is solved at once.
  q.enter(15);
  q.enter(16);
  EXPECT_EQ(q.frame("board"), 45);
}

TEST(AdjacentSwap, SelectionHighlightsAndOneWayHooks) {
  Play p;
  p.enter(58);
  auto* b = p.as<SwapBoard>("board");
  ASSERT_TRUE(b);
  auto xy = [&](int i) { return std::pair{p.at("board.b" + std::to_string(i))->x(), p.at("board.b" + std::to_string(i))->y()}; };
  auto before = xy(5);
  // The same piece twice: its highlight goes, nothing moves.
  ASSERT_TRUE(p.click("board.b5"));
  EXPECT_TRUE(p.at("board.b5")->glow().has_value());
  ASSERT_TRUE(p.click("board.b5"));
  EXPECT_FALSE(p.at("board.b5")->glow().has_value());
  EXPECT_FALSE(b->dump.get());
  // Slot 5 then slot 1: 5's list does not name 1.
  ASSERT_TRUE(p.click("board.b5"));
  ASSERT_TRUE(p.click("board.b1"));
  p.wait(650);
  EXPECT_EQ(xy(5), before);
  EXPECT_FALSE(p.at("board.b1")->glow().has_value());
  EXPECT_FALSE(p.at("board.b5")->glow().has_value());
  // A far piece clears every highlight.
  ASSERT_TRUE(p.click("board.b4"));
  ASSERT_TRUE(p.click("board.b12"));
  EXPECT_FALSE(p.at("board.b4")->glow().has_value());
  EXPECT_EQ(b->pro[4], 4);
  // Slots 12 and 14 swap in either order.
  ASSERT_TRUE(p.click("board.b14"));
  ASSERT_TRUE(p.click("board.b12"));
  EXPECT_TRUE(b->clickVar);
  EXPECT_EQ(b->pro[12], 14);
  // The pair keeps its highlight while it slides; presses then are ignored.
  EXPECT_TRUE(p.at("board.b12")->glow().has_value());
  p.wait(200);
  ASSERT_TRUE(p.click("board.b7"));
  EXPECT_FALSE(b->dump.get());
  p.wait(320);  // the slide is over; the win test is 100 ms away
  EXPECT_FALSE(b->clickVar);
  EXPECT_FALSE(p.at("board.b12")->glow().has_value());
  ASSERT_TRUE(p.click("board.b7"));
  EXPECT_EQ(b->dump.get(), p.at("board.b7"));
  // Slot 1 pressed first swaps with slot 5.
  ASSERT_TRUE(p.click("board.b7"));
  ASSERT_TRUE(p.click("board.b1"));
  ASSERT_TRUE(p.click("board.b5"));
  p.wait(650);
  EXPECT_EQ(b->pro[1], 5);
  EXPECT_EQ(b->pro[5], 1);
  EXPECT_EQ(xy(1), before);
}

TEST(AdjacentSwap, ZonesAreBoxedToTheirOwnSlotsAndASolvedStartWaitsForASwap) {
  Play p;
  p.enter(16);
  auto* b = p.as<SwapBoard>("board");
  ASSERT_TRUE(b);
  // A piece on a slot overlaps exactly the zone of that slot.
  std::map<int, int> zoneOfSlot = {{9, 1}, {12, 1}, {3, 2}, {4, 2}, {7, 2}, {1, 3}, {2, 3}, {5, 3}, {8, 3},
                                   {6, 4}, {10, 4}, {11, 4}};
  for (int i = 1; i <= 12; ++i)
    for (int z = 1; z <= 4; ++z)
      EXPECT_EQ(p.at("board.b" + std::to_string(i))->hitTestObject(p.at("board.h" + std::to_string(z))),
                zoneOfSlot[i] == z)
          << "piece " << i << " zone " << z;
  // The portrait board never tests at set-up: with pieces placed solved it waits.
  std::string solvedStart = R"({"board": {"chArr": ["", 1, 2, 3, 4, 5, 6, 7, 7], "hitArr": ["", 1, 2, 3, 4, 5, 6]}})";
  auto solved = withHosts({{54, room(54, R"({"name": "board", "class": "Symbol171_567", "x": 160, "y": 330})", solvedStart)}});
  Play q(solved);
  q.enter(54);
  q.wait(1000);
  EXPECT_FALSE(q.root()->solve1);
  ASSERT_TRUE(swapSlots(q, "board", 7, 4));
  ASSERT_TRUE(swapSlots(q, "board", 7, 4));
  EXPECT_TRUE(q.root()->solve1);
}

// --- memory pairs -------------------------------------------------------------

// The cards of each picture, from the deal.
std::map<int, std::vector<int>> pairsOf(const MemoryPairs& m) {
  std::map<int, std::vector<int>> out;
  for (int i = 1; i <= m.no; ++i) out[m.pictureOf(i)].push_back(i);
  return out;
}

TEST(MemoryPairs, DealsArePermutationsWithTwoCardsAPicture) {
  Play p;
  for (uint64_t seed : {1u, 2u, 99u}) {
    p.enter(45, seed);
    auto* m = p.as<MemoryPairs>("host1.game");
    ASSERT_TRUE(m);
    std::vector<int> d(m->check1.begin() + 1, m->check1.end());
    std::sort(d.begin(), d.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(d[static_cast<size_t>(i)], i + 1);
    for (auto& [pic, cards] : pairsOf(*m)) EXPECT_EQ(cards.size(), 2u) << "picture " << pic;
    EXPECT_EQ(pairsOf(*m).size(), 10u);
    p.enter(44);
  }
  // A seed fixes the deal.
  p.enter(45, 7);
  auto first = p.as<MemoryPairs>("host1.game")->check1;
  p.enter(44);
  p.enter(45, 7);
  EXPECT_EQ(p.as<MemoryPairs>("host1.game")->check1, first);
}

// Turns a mismatched pair and checks the two cards end at each other's places.
void mismatch(Play& p, const std::string& game, double sequenceMs) {
  auto* m = p.as<MemoryPairs>(game);
  ASSERT_TRUE(m);
  auto pairs = pairsOf(*m);
  int a = pairs[1][0], b = pairs[2][0];
  std::string holder = m->kind == MemoryPairs::Kind::Big20 ? game + ".drw" : game;
  std::string ca = holder + ".a" + std::to_string(a), cb = holder + ".a" + std::to_string(b);
  double ax = p.at(ca)->x(), ay = p.at(ca)->y(), bx = p.at(cb)->x(), by = p.at(cb)->y();
  ASSERT_TRUE(p.click(ca));
  ASSERT_TRUE(p.click(cb));  // the first is still turning: ignored
  EXPECT_FALSE(m->dum.get());
  p.wait(550);
  EXPECT_EQ(p.frame(ca), 2);
  EXPECT_DOUBLE_EQ(p.at(ca)->scaleX(), -1);
  ASSERT_TRUE(p.click(ca));  // face up: nothing
  ASSERT_TRUE(p.click(cb));
  p.wait(sequenceMs - 200);
  EXPECT_TRUE(m->ClickVar);
  int other = pairs[3][0];
  ASSERT_TRUE(p.click(holder + ".a" + std::to_string(other)));  // the sequence runs: ignored
  p.wait(400);
  EXPECT_FALSE(m->ClickVar);
  EXPECT_EQ(p.frame(holder + ".a" + std::to_string(other)), 1);
  EXPECT_EQ(p.frame(ca), 1);
  EXPECT_EQ(p.frame(cb), 1);
  EXPECT_NEAR(p.at(ca)->x(), bx, 0.01);
  EXPECT_NEAR(p.at(ca)->y(), by, 0.01);
  EXPECT_NEAR(p.at(cb)->x(), ax, 0.01);
  EXPECT_NEAR(p.at(cb)->y(), ay, 0.01);
}

// Finds every pair, one after the other.
void solveMemory(Play& p, const std::string& game) {
  auto* m = p.as<MemoryPairs>(game);
  ASSERT_TRUE(m);
  std::string holder = m->kind == MemoryPairs::Kind::Big20 ? game + ".drw" : game;
  auto pairs = pairsOf(*m);
  int found = 0;
  for (auto& [pic, cards] : pairs) {
    ASSERT_TRUE(p.click(holder + ".a" + std::to_string(cards[0])));
    p.wait(550);
    ASSERT_TRUE(p.click(holder + ".a" + std::to_string(cards[1])));
    p.wait(550);
    if (++found < static_cast<int>(pairs.size())) {
      EXPECT_EQ(m->count, found);
      EXPECT_EQ(p.frame(holder + ".a" + std::to_string(cards[0])), 2);
      ASSERT_TRUE(p.click(holder + ".a" + std::to_string(cards[0])));  // found pairs never react
      EXPECT_FALSE(m->ClickVar);
    }
  }
}

TEST(MemoryPairs, MismatchedCardsTradePlacesAndTheLastPairWins) {
  Play p;
  p.enter(45, 3);
  mismatch(p, "host1.game", 1500);
  solveMemory(p, "host1.game");
  EXPECT_TRUE(p.root()->solve1);
  EXPECT_EQ(p.frame("host1"), 2);
  EXPECT_FALSE(p.doorUnlocked());
  p.wait(340);
  EXPECT_EQ(p.frame("host1"), 1);
  EXPECT_TRUE(p.doorUnlocked());

  p.enter(8, 5);
  mismatch(p, "host1.cards", 2800);
  solveMemory(p, "host1.cards");
  EXPECT_TRUE(p.root()->solve1);
  EXPECT_EQ(p.frame("host1"), 1);  // at once
}

// --- track exchange -------------------------------------------------------------

TEST(TrackExchange, RoutesStepsAndHighlights) {
  Play p;
  p.enter(72, 11);
  auto* t = p.as<TrackExchange>("track");
  ASSERT_TRUE(t);
  // Clicks before the first placement are ignored.
  ASSERT_TRUE(p.click("track.b1"));
  EXPECT_EQ(t->clickcount, 0);
  p.wait(340);
  ASSERT_TRUE(t->placed);
  std::set<int> full;
  for (int i = 1; i <= 12; ++i) full.insert(t->piecePos[static_cast<size_t>(i)]);
  EXPECT_EQ(full, (std::set<int>{1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14}));
  auto pieceOn = [&](int slot) {
    for (int i = 1; i <= 12; ++i)
      if (t->piecePos[static_cast<size_t>(i)] == slot) return i;
    return 0;
  };
  auto exchange = [&](int s1, int s2) {
    int a = pieceOn(s1), b = pieceOn(s2);
    EXPECT_TRUE(p.click("track.b" + std::to_string(a)));
    EXPECT_TRUE(p.click("track.b" + std::to_string(b)));
    return std::pair{a, b};
  };
  struct Case {
    int s1, s2, path, steps;
  };
  for (Case c : {Case{7, 11, 3, 3}, Case{1, 4, 1, 4}, Case{11, 7, 3, 3}, Case{13, 12, 1, 2}, Case{10, 1, 2, 10}}) {
    p.wait(p.stage->msToNextTick());  // click on a tick, so that the steps fall on known ticks
    auto [a, b] = exchange(c.s1, c.s2);
    EXPECT_EQ(t->path, c.path) << c.s1 << "-" << c.s2;
    EXPECT_FALSE(p.at("track")->mouseChildren());
    // The pair is on top of everything, the first piece uppermost.
    int n = p.at("track")->numChildren();
    EXPECT_EQ(p.at("track")->children()[static_cast<size_t>(n - 1)].get(), p.at("track.b" + std::to_string(a)));
    EXPECT_EQ(p.at("track")->children()[static_cast<size_t>(n - 2)].get(), p.at("track.b" + std::to_string(b)));
    // Each step waits 202 ms, which the 30 fps ticks make 7 frames; the
    // highlight leaves as the last step starts.
    const double stepMs = 7 * 1000.0 / kFrameRate;
    p.wait(stepMs * (c.steps - 1) - 20);
    EXPECT_TRUE(p.at("track.b" + std::to_string(a))->glow().has_value());
    p.wait(40);
    EXPECT_FALSE(p.at("track.b" + std::to_string(a))->glow().has_value());
    EXPECT_FALSE(p.at("track.b" + std::to_string(b))->glow().has_value());
    EXPECT_FALSE(p.at("track")->mouseChildren());
    p.wait(220);
    EXPECT_TRUE(p.at("track")->mouseChildren());
    EXPECT_EQ(t->piecePos[static_cast<size_t>(a)], c.s2);
    EXPECT_EQ(t->piecePos[static_cast<size_t>(b)], c.s1);
  }
  // Slots 1 and 5 lie on paths 1 and 2: the lowest is the route.
  t->mc1 = p.at("track.b" + std::to_string(pieceOn(1)))->handle();
  t->mc2 = p.at("track.b" + std::to_string(pieceOn(2)))->handle();
  t->piecePos[static_cast<size_t>(pieceOn(2))] = 5;
  t->path_check();
  EXPECT_EQ(t->path, 1);
  EXPECT_EQ(t->k2, 4);
}

// Plays the track to its end: each exchange puts at least one piece home.
void solveTrack(Play& p) {
  auto* t = p.as<TrackExchange>("track");
  ASSERT_TRUE(t);
  p.wait(340);
  for (int round = 0; round < 12 && !p.doorUnlocked(); ++round) {
    int a = 0, b = 0;
    for (int i = 1; i <= 12 && !a; ++i)
      if (t->pieceAns[static_cast<size_t>(i)] != t->ansArr[static_cast<size_t>(i)]) a = i;
    ASSERT_NE(a, 0);
    // A piece on a slot of a's zone that does not belong there.
    for (int j = 1; j <= 12 && !b; ++j)
      if (t->pieceAns[static_cast<size_t>(j)] == t->ansArr[static_cast<size_t>(a)] &&
          t->pieceAns[static_cast<size_t>(j)] != t->ansArr[static_cast<size_t>(j)])
        b = j;
    ASSERT_NE(b, 0);
    ASSERT_TRUE(p.click("track.b" + std::to_string(a)));
    ASSERT_TRUE(p.click("track.b" + std::to_string(b)));
    p.wait(202.0 * 11 + 300);
  }
  // The two empty slots stay empty.
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NE(t->piecePos[static_cast<size_t>(i)], 5);
    EXPECT_NE(t->piecePos[static_cast<size_t>(i)], 6);
  }
}

TEST(TrackExchange, EveryShuffleIsSolvedByExchanges) {
  Play p;
  for (uint64_t seed : {1u, 4u, 42u}) {
    p.enter(72, seed);
    solveTrack(p);
    EXPECT_TRUE(p.doorUnlocked()) << "seed " << seed;
    p.enter(71);
  }
}

// --- level data ------------------------------------------------------------------

TEST(MiniGamesBData, BrokenTablesAreRefusedNamingThePath) {
  std::map<int, std::string> rooms = planRooms();
  rooms[54] = room(54, R"({"name": "board", "class": "Symbol171_567", "x": 160, "y": 330})",
                   R"({"board": {"chArr": ["", 1, 2, 3, 4, 5, 6, 7, 99], "hitArr": ["", 6, 5, 4, 3, 2, 2]}})");
  rooms[58] = room(58, R"({"name": "board", "class": "Symbol39_209", "x": 130, "y": 360})");
  rooms[72] = room(72, R"({"name": "track", "class": "Puzzle02_1313", "x": 240, "y": 370})",
                   R"({"track": {"aansArr": ["", 1, 1, 1, 4, 0, 0, 4, 2, 2, 2, 4, 3, 3, 3], "ansArr": ["", 1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4]}})");
  auto broken = withHosts(rooms);
  ASSERT_TRUE(broken.loaded) << broken.errors;
  std::vector<std::string> problems = lk::testing::loadProblems(broken.content);
  auto has = [&](const std::string& part) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has("level_054.json: data.board.chArr[8]")) << ::testing::PrintToString(problems);
  EXPECT_TRUE(has("level_054.json: data.board.hitArr[6]: 2 appears twice"));
  EXPECT_TRUE(has("level_058.json: data.board.chArr: missing"));
  EXPECT_TRUE(has("level_072.json: data.track.ansArr: 4 pieces go to zone 1"));
  // The plan's data passes.
  EXPECT_EQ(lk::testing::loadProblems(planContent().content), std::vector<std::string>{});
}

TEST(MiniGamesBArt, PiecesAndCardsAreFingerSized) {
  Play p;
  struct Case {
    int level;
    std::string holder;
    char prefix;
    int count;
  };
  for (const Case& c : {Case{27, "path1", 'b', 13}, Case{54, "board", 'b', 8}, Case{58, "board", 'b', 15},
                        Case{16, "board", 'b', 12}, Case{8, "host1.cards", 'a', 12}, Case{45, "host1.game.drw", 'a', 20},
                        Case{72, "track", 'b', 12}}) {
    p.enter(c.level);
    for (int i = 1; i <= c.count; ++i) {
      std::string path = c.holder + "." + c.prefix + std::to_string(i);
      Clip* k = p.at(path);
      ASSERT_TRUE(k) << path;
      Rect b = k->stageBounds();
      EXPECT_GE(std::min(b.w, b.h), 44) << path;
      EXPECT_TRUE(p.touchPoint(k, b.x, b.y)) << path << " is covered";
    }
  }
}

// --- the game's own driver --------------------------------------------------------

TEST(MiniGamesBDriver, PlanSolutionsReplayWithThePointer) {
  if (!wiredIntoGame()) GTEST_SKIP() << "registerMiniGamesB is not yet called by registerGameClasses";
  const lk::testing::ContentCopy& copy = planContent().copy;
  for (const char* plan : {"one_stroke_plan.lk", "zones_plan.lk", "portrait_plan.lk", "gems_plan.lk"}) {
    auto r = lk::testing::runScript(copy.dir(), lk::testing::fixtureScript(std::string("minigames_b/") + plan));
    EXPECT_EQ(r.status, 0) << plan << ": " << r.message;
  }

  // Level 72 with a fixed shuffle: read where the pieces stand, then exchange.
  const std::string places = lk::testing::fixtureScript("minigames_b/track_places.lk");
  auto r = lk::testing::runScript(copy.dir(), places);
  ASSERT_EQ(r.status, 0) << r.message;
  ASSERT_EQ(r.printed.size(), 52u);
  auto num = [&](size_t i) { return std::stod(r.printed[i].substr(r.printed[i].find('=') + 1)); };
  std::vector<int> slotOf(13);
  for (int j = 1; j <= 12; ++j)
    for (int k = 1; k <= 14; ++k)
      if (std::hypot(num(28 + 2 * (j - 1)) - num(2 * (k - 1)), num(29 + 2 * (j - 1)) - num(2 * (k - 1) + 1)) < 1)
        slotOf[static_cast<size_t>(j)] = k;
  const std::vector<int> zone = {0, 1, 1, 1, 4, 0, 0, 4, 2, 2, 2, 4, 3, 3, 3};
  auto target = [](int j) { return (j - 1) / 3 + 1; };
  std::string s = places;
  for (int round = 0; round < 12; ++round) {
    int a = 0, b = 0;
    for (int j = 1; j <= 12 && !a; ++j)
      if (zone[static_cast<size_t>(slotOf[static_cast<size_t>(j)])] != target(j)) a = j;
    if (!a) break;
    for (int j = 1; j <= 12 && !b; ++j)
      if (zone[static_cast<size_t>(slotOf[static_cast<size_t>(j)])] == target(a) &&
          zone[static_cast<size_t>(slotOf[static_cast<size_t>(j)])] != target(j))
        b = j;
    ASSERT_NE(b, 0);
    s += "click gameMc.track.b" + std::to_string(a) + "\nclick gameMc.track.b" + std::to_string(b) + "\nwait 2600\n";
    std::swap(slotOf[static_cast<size_t>(a)], slotOf[static_cast<size_t>(b)]);
  }
  s += "expect gameMc.door.frame > 1\n";
  r = lk::testing::runScript(copy.dir(), s);
  EXPECT_EQ(r.status, 0) << r.message;

  // Level 45 with a fixed deal: read the pictures, then turn the pairs.
  const std::string pictures = lk::testing::fixtureScript("minigames_b/memory_pictures.lk");
  r = lk::testing::runScript(copy.dir(), pictures);
  ASSERT_EQ(r.status, 0) << r.message;
  std::map<int, std::vector<int>> pics;
  for (size_t i = 0; i < r.printed.size(); ++i)
    pics[std::stoi(r.printed[i].substr(r.printed[i].find('=') + 1))].push_back(static_cast<int>(i) + 1);
  ASSERT_EQ(pics.size(), 10u);
  s = pictures;
  for (auto& [pic, cards] : pics)
    for (int c : cards) s += "click gameMc.host1.game.drw.a" + std::to_string(c) + "\nwait 550\n";
  s += "expect root.solve1 true\nwait 340\nexpect gameMc.door.frame > 1\n";
  r = lk::testing::runScript(copy.dir(), s);
  EXPECT_EQ(r.status, 0) << r.message;
}

}  // namespace
