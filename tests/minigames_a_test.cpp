// The board mini-games played with the pointer in small test rooms built over
// the shipped content: each plan puzzle is first solved by a small model of
// its rules (breadth-first search where the state space is small, the plan's
// own solution where it is not), and the solution is then replayed through
// the game with presses and releases, as a finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/level_data.h"
#include "game/minigames/minigames_a.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/geometry.h"
#include "runtime/headless.h"
#include "runtime/stage.h"
#include "test_support.h"

using namespace lk;
using namespace lk::game;

namespace {

// --- the puzzles' rules, as a model -------------------------------------------------

using Adj = std::vector<std::vector<int>>;

const Adj kTray = {{},         {10, 20, 5, 21}, {18, 21, 15, 3}, {2, 12, 7},   {18, 19, 16}, {1, 6, 8},
                   {5, 18, 19, 21}, {3, 18, 16}, {5, 19},        {10, 13},     {1, 9, 11},   {10, 13, 15, 21},
                   {3, 15, 17},     {9, 11, 14}, {13, 15, 17},   {2, 11, 12, 14}, {7, 4},    {12, 14},
                   {2, 4, 6, 7},    {4, 6, 8},   {10, 1, 5},     {1, 2, 6, 11}};
const Adj kDoor = {{}, {6, 8, 5}, {3, 8, 5}, {4, 8, 2}, {7, 8, 3}, {2, 1}, {1, 7}, {6, 4, 8}, {7, 2, 1, 4, 3}};
const Adj kGarden = {{}, {5, 7}, {4, 7}, {4, 5}, {2, 3, 6}, {1, 3, 6}, {4, 5, 7}, {1, 2, 6}};

// at[node] = token standing there; the hole is token N.
struct Tokens {
  const Adj* adj;
  std::vector<int> at;
  explicit Tokens(const Adj& a) : adj(&a), at(a.size()) {
    for (size_t i = 0; i < at.size(); ++i) at[i] = int(i);
  }
  int n() const { return int(at.size()) - 1; }
  int nodeOf(int token) const { return int(std::find(at.begin(), at.end(), token) - at.begin()); }
  // Presses the token; true when it slid.
  bool press(int token) {
    int i1 = nodeOf(token), i2 = nodeOf(n());
    for (int k : (*adj)[size_t(i1)])
      if (k == i2) {
        std::swap(at[size_t(i1)], at[size_t(i2)]);
        return true;
      }
    return false;
  }
};

// Shortest list of tokens to press from the start to a goal.
std::vector<int> bfsTokens(const Adj& adj, const std::function<bool(const std::vector<int>&)>& goal) {
  Tokens start(adj);
  std::map<std::vector<int>, std::pair<std::vector<int>, int>> from;
  std::deque<std::vector<int>> q{start.at};
  from[start.at] = {{}, 0};
  while (!q.empty()) {
    auto s = q.front();
    q.pop_front();
    if (goal(s)) {
      std::vector<int> path;
      for (auto cur = s; cur != start.at; cur = from[cur].first) path.push_back(from[cur].second);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int t = 1; t < int(s.size()) - 1; ++t) {
      Tokens m(adj);
      m.at = s;
      if (m.press(t) && !from.count(m.at)) {
        from[m.at] = {s, t};
        q.push_back(m.at);
      }
    }
  }
  return {};
}

// The warehouse of level 86, rows top to bottom.
const std::vector<std::string> kSoko = {"#######", "#  #  #", "#.$#$@#", "#   . #", "# ## ##", "#    ##", "#######"};
const int kDx[] = {0, 1, -1, 0, 0}, kDy[] = {0, 0, 0, -1, 1};

struct Soko {
  int px = 0, py = 0;
  int bx[3] = {}, by[3] = {};
  bool fixed[3] = {};
  Soko() {
    int b = 1;
    for (int r = 0; r < int(kSoko.size()); ++r)
      for (int c = 0; c < int(kSoko[size_t(r)].size()); ++c) {
        char ch = kSoko[size_t(r)][size_t(c)];
        if (ch == '@') px = c, py = r;
        if (ch == '$') bx[b] = c, by[b] = r, ++b;
      }
  }
  static bool wall(int c, int r) { return kSoko[size_t(r)][size_t(c)] == '#'; }
  static bool target(int c, int r) { return kSoko[size_t(r)][size_t(c)] == '.'; }
  int boxAt(int c, int r) const {
    for (int i = 1; i <= 2; ++i)
      if (bx[i] == c && by[i] == r) return i;
    return 0;
  }
  enum Result { Walked, Pushed, Wall, BoxWall, BoxBox, BoxFixed };
  Result move(int k) {
    int nx = px + kDx[k], ny = py + kDy[k];
    if (wall(nx, ny)) return Wall;
    if (int i = boxAt(nx, ny)) {
      int bx2 = nx + kDx[k], by2 = ny + kDy[k];
      if (wall(bx2, by2)) return BoxWall;
      if (boxAt(bx2, by2)) return BoxBox;
      if (fixed[i]) return BoxFixed;
      bx[i] = bx2, by[i] = by2;
      if (target(bx2, by2)) fixed[i] = true;
      px = nx, py = ny;
      return Pushed;
    }
    px = nx, py = ny;
    return Walked;
  }
  std::vector<int> key() const { return {px, py, bx[1], by[1], bx[2], by[2], fixed[1], fixed[2]}; }
  bool solved() const { return fixed[1] && fixed[2]; }
};

// Shortest button presses from the start to a state the goal accepts.
std::vector<int> bfsSoko(const std::function<bool(const Soko&)>& goal) {
  Soko s0;
  std::map<std::vector<int>, std::pair<std::vector<int>, int>> from;
  std::map<std::vector<int>, Soko> states;
  std::deque<Soko> q{s0};
  from[s0.key()] = {{}, 0};
  while (!q.empty()) {
    Soko s = q.front();
    q.pop_front();
    if (goal(s)) {
      std::vector<int> path;
      for (auto cur = s.key(); cur != s0.key(); cur = from[cur].first) path.push_back(from[cur].second);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int k = 1; k <= 4; ++k) {
      Soko t = s;
      auto r = t.move(k);
      if ((r == Soko::Walked || r == Soko::Pushed) && !from.count(t.key())) {
        from[t.key()] = {s.key(), k};
        q.push_back(t);
      }
    }
  }
  return {};
}

// The 3 x 3 sliding picture: faces of squares 1..9, face 5 empty.
const Adj kSquares = {{}, {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {5, 3, 9}, {4, 8}, {7, 9, 5}, {6, 8}};

std::vector<int> bfsSquares(const std::vector<int>& target) {
  std::vector<int> s0 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::map<std::vector<int>, std::pair<std::vector<int>, int>> from;
  std::deque<std::vector<int>> q{s0};
  from[s0] = {{}, 0};
  while (!q.empty()) {
    auto s = q.front();
    q.pop_front();
    if (s == target && s != s0) {
      std::vector<int> path;
      for (auto cur = s; cur != s0; cur = from[cur].first) path.push_back(from[cur].second);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int c = 1; c <= 9; ++c)
      for (int k : kSquares[size_t(c)])
        if (s[size_t(k)] == 5) {
          auto t = s;
          std::swap(t[size_t(c)], t[size_t(k)]);
          if (!from.count(t)) {
            from[t] = {s, c};
            q.push_back(t);
          }
        }
  }
  return {};
}

// --- the test rooms -----------------------------------------------------------------

ChildPlacement put(const std::string& name, const std::string& cls, double x, double y, int from = 1,
                   int to = INT_MAX) {
  ChildPlacement p;
  p.name = name;
  p.className = cls;
  p.x = x;
  p.y = y;
  p.from = from;
  p.to = to;
  return p;
}

const std::vector<int> kTileTarget = {0, 1, 2, 3, 4, 6, 7, 8, 9, 5};
const std::vector<int> kShipTarget = {0, 1, 2, 8, 4, 9, 5, 11, 7, 6, 10, 16, 12, 14, 13, 3, 15};

nlohmann::json table(const std::vector<int>& v) {
  nlohmann::json j = nlohmann::json::array({""});
  for (size_t i = 1; i < v.size(); ++i) j.push_back(v[i]);
  return j;
}

// Stand-in holders: a host (closed 1, open 2) holding a tray (for the
// 21-node board) or the tiles, and a panel that plays 2..31 once its token
// board is solved.
std::string holders() {
  auto holder = [](const std::string& name, int frames, std::vector<int> stops, nlohmann::json children,
                   nlohmann::json labels = nlohmann::json::object()) {
    return nlohmann::json{{"name", name},
                          {"frames", frames},
                          {"stops", stops},
                          {"labels", labels},
                          {"art", {{{"frames", {1, 1}}, {"shapes", {{{"rect", {-20, -20, 40, 40}}, {"fill", "#808080"}}}}}}},
                          {"children", children}};
  };
  auto child = [](const std::string& name, const std::string& cls, int from, int to) {
    return nlohmann::json{{"name", name}, {"class", cls}, {"frames", {from, to}}};
  };
  return nlohmann::json{{"classes",
                         {holder("T_Tray", 1, {1}, {child("board", "Symbol3copy17_866", 1, 1)}),
                          holder("T_Host96", 2, {1, 2}, {child("tray", "T_Tray", 2, 2)}),
                          holder("T_Host81", 2, {1, 2}, {child("tiles", "Symbol4copy20_1197", 2, 2)}),
                          holder("T_Panel28", 31, {1, 31}, {child("tokens", "Tween115_698", 1, 1)}, {{"end", 31}})}}}
      .dump();
}

nlohmann::json placed(const std::string& name, const std::string& cls, double x, double y) {
  return {{"name", name}, {"class", cls}, {"x", x}, {"y", y}};
}

const lk::testing::RoomsContent& testRooms() {
  static lk::testing::RoomsContent c(
      {
          {22, lk::testing::bareRoom(22, nlohmann::json::array({placed("stones", "Tween30_1340", 240, 330)}))},
          {28, lk::testing::bareRoom(28, nlohmann::json::array({placed("panel", "T_Panel28", 240, 330)}))},
          {96, lk::testing::bareRoom(96, nlohmann::json::array({placed("host1", "T_Host96", 240, 330)}))},
          {86, lk::testing::bareRoom(86, nlohmann::json::array({placed("soko", "Symbol13copy_1120", 44, 90)}))},
          {81, lk::testing::bareRoom(81, nlohmann::json::array({placed("host1", "T_Host81", 240, 330)}),
                                     {{"host1.tiles", {{"numArr15", table(kTileTarget)}}}})},
          {68, lk::testing::bareRoom(68, nlohmann::json::array({placed("tiles", "xcvv_472", 240, 330)}), {{"tiles", {{"ansArr", table(kShipTarget)}}}})},
      },
      {{"minigames_a_test.json", holders()}});
  return c;
}
const content::Content& testContent() { return testRooms().content; }

class Play : public lk::testing::RoomsGame {
 public:
  Play() : RoomsGame(testRooms()) {}
  bool solve1() { return root()->solve1; }
};

struct Pos {
  double x, y;
  bool operator==(const Pos& o) const { return std::abs(x - o.x) < 0.01 && std::abs(y - o.y) < 0.01; }
};
Pos pos(Clip* c) { return c ? Pos{c->x(), c->y()} : Pos{-1e9, -1e9}; }

TEST(MiniGamesA, ContentLoads) {
  EXPECT_TRUE(testRooms().loaded) << testRooms().errors;
  EXPECT_EQ(lk::testing::loadProblems(testContent()), std::vector<std::string>{});
}

// --- sliding tokens -------------------------------------------------------------------

// Garden (level 22): zone k lies on the node listed; BFS finds the plan's 10 slides.
TEST(MiniGamesA, GardenStonesSolveOnceAndUnlockTheDoor) {
  const std::vector<int> zone = {0, 6, 4, 5, 3, 2, 1};
  auto goal = [&](const std::vector<int>& at) {
    for (int k = 1; k <= 6; ++k)
      if (at[size_t(zone[size_t(k)])] != k) return false;
    return true;
  };
  auto path = bfsTokens(kGarden, goal);
  ASSERT_EQ(path.size(), 10u);
  Tokens plan(kGarden);
  for (int t : {1, 5, 6, 1, 5, 6, 3, 4, 2, 5}) ASSERT_TRUE(plan.press(t));
  EXPECT_TRUE(goal(plan.at));

  Play p;
  p.enter(22);
  // A press during a slide is ignored: dd5 would be next to the hole once dd1 has moved.
  ASSERT_TRUE(p.click("stones.dd1"));
  Pos dd5 = pos(p.at("stones.dd5"));
  ASSERT_TRUE(p.click("stones.dd5"));
  p.wait(600);
  EXPECT_EQ(pos(p.at("stones.dd5")), dd5);
  // A token not next to the hole stays put.
  Pos dd4 = pos(p.at("stones.dd4"));
  ASSERT_TRUE(p.click("stones.dd4"));
  p.wait(600);
  EXPECT_EQ(pos(p.at("stones.dd4")), dd4);
  // Back to the start, then the solution found.
  ASSERT_TRUE(p.click("stones.dd1"));
  p.wait(600);
  for (size_t i = 0; i < path.size(); ++i) {
    ASSERT_TRUE(p.click("stones.dd" + std::to_string(path[i])));
    p.wait(600);
  }
  // The test runs 10 ms after the slide, the door follows 250 ms later.
  EXPECT_TRUE(p.solve1());
  EXPECT_EQ(p.frame("door"), 1);
  p.wait(250);
  EXPECT_EQ(p.frame("door"), 2);
}

// Door panel (level 28): a press on the hole is taken but moves nothing; the
// solved board sets solve1 at once and plays its parent 150 ms later.
TEST(MiniGamesA, DoorDiscsAndTheBlankHub) {
  const std::vector<int> zone = {0, 6, 5, 2, 3, 1, 7, 4, 8};
  auto goal = [&](const std::vector<int>& at) {
    for (int k = 1; k <= 8; ++k)
      if (at[size_t(zone[size_t(k)])] != k) return false;
    return true;
  };
  auto path = bfsTokens(kDoor, goal);
  ASSERT_EQ(path.size(), 8u);
  Tokens plan(kDoor);
  for (int t : {3, 4, 7, 6, 1, 5, 2, 3}) ASSERT_TRUE(plan.press(t));
  EXPECT_TRUE(goal(plan.at));

  Play p;
  p.enter(28);
  Pos hub = pos(p.at("panel.tokens.b8"));
  ASSERT_TRUE(p.click("panel.tokens.b8"));
  p.wait(600);
  EXPECT_EQ(pos(p.at("panel.tokens.b8")), hub);
  for (size_t i = 0; i < path.size(); ++i) {
    ASSERT_TRUE(p.click("panel.tokens.b" + std::to_string(path[i])));
    p.wait(i + 1 < path.size() ? 600 : 540);
    if (i + 1 < path.size()) {
      ASSERT_FALSE(p.solve1()) << "solved early after " << i + 1;
    }
  }
  EXPECT_TRUE(p.solve1());
  EXPECT_EQ(p.frame("panel"), 1);
  p.wait(170);
  EXPECT_GE(p.frame("panel"), 2);
}

// The games table (level 96): 21 nodes, node 20 one-way.
TEST(MiniGamesA, TrayNodeTwentyIsOneWay) {
  Play p;
  p.enter(96);
  p.at("host1")->gotoAndStop(2);
  auto tok = [&](int k) { return "host1.tray.board.dd" + std::to_string(k); };
  auto slide = [&](int k) {
    EXPECT_TRUE(p.click(tok(k)));
    p.wait(600);
  };
  Pos n10 = pos(p.at(tok(10))), n20 = pos(p.at(tok(20)));
  slide(1);   // into the hole on 21
  slide(20);  // 20 -> 1: the hole is on node 20
  Pos start10 = pos(p.at(tok(10)));
  slide(10);  // 10 may not slide into 20
  EXPECT_EQ(pos(p.at(tok(10))), start10);
  slide(20);  // back: 1 -> 20
  EXPECT_EQ(pos(p.at(tok(20))), n20);
  slide(10);  // 10 -> 1: the hole is on node 10
  slide(20);  // 20 may slide into 10
  EXPECT_EQ(pos(p.at(tok(20))), n10);
}

TEST(MiniGamesA, TrayPlanSolutionClosesTheHost) {
  const std::vector<std::vector<int>> zones = {{}, {1, 2, 20, 21}, {5, 6, 8, 19}, {9, 10, 11, 13}, {4, 7, 16, 18},
                                               {12, 14, 15, 17}};
  const std::vector<int> nodes = {2,  18, 4,  19, 6,  18, 7,  3,  2,  15, 14, 13, 11, 10, 20, 1, 21, 6, 18,
                                  2,  15, 12, 3,  7,  18, 2,  21, 11, 10, 9,  13, 11, 15, 14, 13, 11, 21, 2,
                                  18, 4,  16, 7,  3,  2,  18, 7,  3,  2,  15, 12, 3,  2,  18, 7,  3};
  ASSERT_EQ(nodes.size(), 55u);
  Tokens m(kTray);
  std::vector<int> tokens;
  for (int node : nodes) {
    tokens.push_back(m.at[size_t(node)]);
    ASSERT_TRUE(m.press(tokens.back())) << "node " << node;
  }
  for (int k = 1; k <= 20; ++k) {
    const auto& z = zones[size_t((k - 1) / 4 + 1)];
    EXPECT_TRUE(std::count(z.begin(), z.end(), m.nodeOf(k))) << "token " << k;
  }

  Play p;
  p.enter(96);
  p.at("host1")->gotoAndStop(2);
  for (size_t i = 0; i < tokens.size(); ++i) {
    ASSERT_TRUE(p.click("host1.tray.board.dd" + std::to_string(tokens[i])));
    p.wait(520);
    ASSERT_EQ(p.frame("host1"), 2) << "closed early after " << i + 1;
  }
  // Solved: tokens take no more presses; 150 ms later solve1 and the host closes.
  EXPECT_FALSE(p.at("host1.tray.board.dd1")->hasListener(PointerEventType::Press, "getbut"));
  EXPECT_FALSE(p.solve1());
  p.wait(160);
  EXPECT_TRUE(p.solve1());
  EXPECT_EQ(p.frame("host1"), 1);
}

// --- box pushing ------------------------------------------------------------------------

std::string button(int k) { return "soko.btn" + std::to_string(k); }

// Pixel positions of the model's cells, as the board draws them.
Pos cellPos(int c, int r) { return {c * 56.0 + 28, r * 56.0 + 28}; }

void pushAll(Play& p, const std::vector<int>& path) {
  for (int k : path) {
    ASSERT_TRUE(p.click(button(k)));
    p.wait(350);
  }
}

TEST(MiniGamesA, WarehouseRefusesWallsBoxesAndFixedBoxes) {
  // Into a wall, a box into a wall, a box into the other box, a fixed box:
  // each first reached by a shortest path, then refused by the game.
  for (auto refusal : {Soko::Wall, Soko::BoxWall, Soko::BoxBox, Soko::BoxFixed}) {
    int dir = 0;
    auto path = bfsSoko([&](const Soko& s) {
      for (int k = 1; k <= 4; ++k) {
        Soko t = s;
        if (t.move(k) == refusal) {
          dir = k;
          return true;
        }
      }
      return false;
    });
    ASSERT_TRUE(dir) << "refusal " << refusal;
    Soko m;
    for (int k : path) m.move(k);
    Play p;
    p.enter(86);
    pushAll(p, path);
    ASSERT_EQ(pos(p.at("soko.balls")), cellPos(m.px, m.py));
    Pos b1 = pos(p.at("soko.dd1")), b2 = pos(p.at("soko.dd2"));
    ASSERT_TRUE(p.click(button(dir)));
    p.wait(350);
    EXPECT_EQ(pos(p.at("soko.balls")), cellPos(m.px, m.py)) << "refusal " << refusal;
    EXPECT_EQ(pos(p.at("soko.dd1")), b1);
    EXPECT_EQ(pos(p.at("soko.dd2")), b2);
  }
}

TEST(MiniGamesA, WarehouseSolvesInThirtySevenAndResets) {
  auto path = bfsSoko([](const Soko& s) { return s.solved(); });
  ASSERT_EQ(path.size(), 37u);
  // The plan's own solution (D L L L L U U R ...) solves the model too.
  const std::string plan = "DLLLLUURDLDDDRRRUULLRRDDLLLUURRRRUULD";
  Soko m;
  for (char ch : plan) m.move(ch == 'R' ? 1 : ch == 'L' ? 2 : ch == 'U' ? 3 : 4);
  EXPECT_TRUE(m.solved());

  Play p;
  p.enter(86);
  // A press while a move runs is not queued; Reset restores the start.
  Pos start = pos(p.at("soko.balls"));
  ASSERT_TRUE(p.click(button(4)));
  ASSERT_TRUE(p.click(button(3)));
  p.wait(350);
  EXPECT_EQ(pos(p.at("soko.balls")), (Pos{start.x, start.y + 56}));
  ASSERT_TRUE(p.click("soko.Reset"));
  EXPECT_EQ(pos(p.at("soko.balls")), start);

  pushAll(p, std::vector<int>(path.begin(), path.end() - 1));
  EXPECT_TRUE(p.at("soko.balls")->visible());
  ASSERT_TRUE(p.click(button(path.back())));
  p.wait(340);
  EXPECT_FALSE(p.at("soko.balls")->visible());
  EXPECT_FALSE(p.at("soko.Reset")->visible());
  EXPECT_EQ(p.at("soko.dd1")->currentFrame(), 2);  // both crates show they are fixed
  EXPECT_EQ(p.at("soko.dd2")->currentFrame(), 2);
  EXPECT_EQ(p.frame("door"), 1);
  p.wait(100);
  EXPECT_EQ(p.frame("door"), 2);
}

// --- sliding tile picture -----------------------------------------------------------------

TEST(MiniGamesA, SlidingPictureNeedsTheEmptyCornerToo) {
  auto path = bfsSquares(kTileTarget);
  ASSERT_EQ(path.size(), 14u);
  Play p;
  p.enter(81);
  p.at("host1")->gotoAndStop(2);
  auto sq = [&](int i) { return "host1.tiles.b" + std::to_string(i); };
  // Presses on the empty square and on a square away from it do nothing.
  for (int i : {5, 1}) {
    ASSERT_TRUE(p.click(sq(i)));
    p.wait(350);
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(p.frame(sq(j)), j);
  }
  // While a tile slides the puzzle takes no input at all.
  ASSERT_TRUE(p.click(sq(2)));
  EXPECT_FALSE(p.at("host1.tiles")->mouseChildren());
  EXPECT_TRUE(p.at("host1.tiles.mc")->visible());
  EXPECT_TRUE(p.at("host1.tiles.mc")->glow().has_value());
  p.wait(350);
  EXPECT_FALSE(p.at("host1.tiles.mc")->visible());
  EXPECT_EQ(p.frame(sq(5)), 2);
  EXPECT_EQ(p.frame(sq(2)), 5);
  ASSERT_TRUE(p.click(sq(5)));  // back to the start, which is not the target
  p.wait(350);
  for (size_t i = 0; i < path.size(); ++i) {
    ASSERT_TRUE(p.click(sq(path[i])));
    p.wait(350);
    if (i + 1 < path.size()) {
      ASSERT_EQ(p.frame("host1"), 2);
    }
  }
  EXPECT_EQ(p.frame("host1"), 1);
  EXPECT_EQ(p.frame("door"), 2);
}

// --- tile swap ----------------------------------------------------------------------------

TEST(MiniGamesA, ShipTilesLightNeighboursAndSwap) {
  Play p;
  p.enter(68);
  auto tile = [&](int i) { return p.at("tiles.b" + std::to_string(i)); };
  auto lit = [&] {
    std::set<int> s;
    for (int i = 1; i <= 16; ++i)
      if (tile(i)->glow()) s.insert(i);
    return s;
  };
  // The tiles wearing the chosen mark.
  auto marked = [&] {
    std::set<int> s;
    for (int i = 1; i <= 16; ++i)
      if (Clip* m = tile(i)->child("mark"); m && m->currentFrame() == m->frameOfLabel("chosen")) s.insert(i);
    return s;
  };
  // Tile i shows the piece of its target cell.
  std::vector<Pos> home(17, Pos{0, 0});
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(tile(i)->currentFrame(), kShipTarget[size_t(i)]);
    home[size_t(i)] = pos(tile(i));
  }
  EXPECT_TRUE(marked().empty());
  ASSERT_TRUE(p.click("tiles.b1"));
  EXPECT_EQ(lit(), (std::set<int>{2, 5}));
  EXPECT_EQ(marked(), std::set<int>{1});
  ASSERT_TRUE(p.click("tiles.b2"));  // a lit tile is clicked: swap
  ASSERT_TRUE(lit().empty());
  EXPECT_TRUE(marked().empty());
  p.wait(340);
  Pos b1 = pos(tile(1)), b2 = pos(tile(2));
  ASSERT_TRUE(p.click("tiles.b1"));  // b1 now stands on cell 2, an edge
  EXPECT_EQ(lit(), (std::set<int>{2, 3, 6}));
  ASSERT_TRUE(p.click("tiles.b1"));  // pressed again: the same neighbours
  EXPECT_EQ(lit(), (std::set<int>{2, 3, 6}));
  ASSERT_TRUE(p.click("tiles.b7"));  // an inner cell
  EXPECT_EQ(lit(), (std::set<int>{3, 6, 8, 11}));
  EXPECT_EQ(marked(), std::set<int>{7});  // choosing another moves the mark
  // A press on a lit tile released elsewhere does nothing.
  ASSERT_TRUE(p.press("tiles.b8"));
  p.stage->pointerMove(5, 790);
  p.stage->pointerUp(5, 790);
  EXPECT_EQ(lit(), (std::set<int>{3, 6, 8, 11}));
  EXPECT_EQ(pos(tile(1)), b1);
  EXPECT_EQ(pos(tile(2)), b2);
  // Swap b7 and b3, then undo both swaps: every tile is home again.
  ASSERT_TRUE(p.click("tiles.b7"));
  ASSERT_TRUE(p.click("tiles.b3"));
  p.wait(340);
  ASSERT_TRUE(p.click("tiles.b3"));
  ASSERT_TRUE(p.click("tiles.b7"));
  p.wait(340);
  ASSERT_TRUE(p.click("tiles.b1"));
  ASSERT_TRUE(p.click("tiles.b2"));
  p.wait(340);
  for (int i = 1; i <= 16; ++i) ASSERT_EQ(pos(tile(i)), home[size_t(i)]) << i;

  // The plan's swaps, by cell; the model says which tile stands on each cell.
  std::vector<int> onCell(17);
  for (int i = 1; i <= 16; ++i) onCell[size_t(i)] = i;
  const std::vector<std::pair<int, int>> swaps = {{15, 11}, {11, 7}, {7, 3}, {6, 5},   {9, 10},
                                                  {10, 6},  {8, 7},  {10, 9}, {14, 13}, {16, 15}};
  for (size_t s = 0; s < swaps.size(); ++s) {
    auto [a, b] = swaps[s];
    ASSERT_TRUE(p.click("tiles.b" + std::to_string(onCell[size_t(a)])));
    ASSERT_TRUE(p.click("tiles.b" + std::to_string(onCell[size_t(b)])));
    std::swap(onCell[size_t(a)], onCell[size_t(b)]);
    p.wait(s + 1 < swaps.size() ? 340 : 300);
    ASSERT_EQ(p.frame("door"), 1) << "solved early after swap " << s + 1;
  }
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(kShipTarget[size_t(onCell[size_t(c)])], c);
  p.wait(40);
  EXPECT_EQ(p.frame("door"), 2);
}

// --- level data ---------------------------------------------------------------------------

TEST(MiniGamesA, PictureTargetsMustBePermutations) {
  content::Content c;
  std::vector<content::LoadError> errors;
  content::loadContent(LATCHKEY_CONTENT_DIR, c, errors);
  ClassDef screen = *c.library.find(names::kGameScreen);
  screen.children.push_back(put("tiles", "xcvv_472", 240, 330, content::levelFrame(68), content::levelFrame(68)));
  // A sliding picture outside its tile host carries its own target.
  screen.children.push_back(put("slide", "Symbol4copy20_1197", 240, 330, content::levelFrame(68), content::levelFrame(68)));
  c.library.add(screen);
  struct Case {
    nlohmann::json data;
    std::string says;
  };
  std::vector<int> twice = kShipTarget;
  twice[3] = 1;
  std::vector<int> high = kShipTarget;
  high[16] = 17;
  std::vector<int> noEmpty = kTileTarget;
  noEmpty[9] = 1;
  const nlohmann::json slide = {{"numArr15", table(kTileTarget)}};
  std::vector<Case> cases = {
      {{{"slide", slide}}, "data.tiles.ansArr: missing"},
      {{{"slide", slide}, {"tiles", {{"ansArr", table(twice)}}}}, "data.tiles.ansArr[3]: 1 appears twice"},
      {{{"slide", slide}, {"tiles", {{"ansArr", table(high)}}}}, "data.tiles.ansArr[16]: 17 is outside 1..16"},
      {{{"slide", slide}, {"tiles", {{"ansArr", table({0, 1, 2})}}}}, "data.tiles.ansArr: has 2 entries"},
      {{{"tiles", {{"ansArr", table(kShipTarget)}}}}, "data.slide.numArr15: missing"},
      {{{"tiles", {{"ansArr", table(kShipTarget)}}}, {"slide", {{"numArr15", table(noEmpty)}}}},
       "data.slide.numArr15[9]: 1 appears twice"},
      {{{"slide", slide}, {"tiles", {{"ansArr", table(kShipTarget)}}}}, ""},
  };
  for (const auto& cs : cases) {
    c.levelData[68] = cs.data;
    auto problems = lk::testing::loadProblems(c);
    std::string all;
    for (const auto& pr : problems)
      if (pr.find("level_068") != std::string::npos) all += pr + "\n";
    if (cs.says.empty()) {
      EXPECT_EQ(all, "");
    } else {
      EXPECT_NE(all.find("levels/level_068.json: " + cs.says), std::string::npos) << all;
    }
  }
}

}  // namespace
