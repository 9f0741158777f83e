// Open views of hosts: the way out of them, and their place above the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/loader.h"
#include "game/core/data.h"
#include "game/core/open_view.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/stage.h"
#include "test_support.h"

using namespace lk;
using game::GameScreen;

namespace {

const content::Content& shipped() {
  static content::Content c = [] {
    content::Content out;
    std::vector<content::LoadError> errors;
    content::loadContent(LATCHKEY_CONTENT_DIR, out, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.str();
    return out;
  }();
  return c;
}

// The rooms whose host1 has an open view, found from the content.
std::vector<int> panelRooms() {
  std::vector<int> out;
  const Library& lib = shipped().library;
  const ClassDef* screen = lib.find(names::kGameScreen);
  if (!screen) return out;
  for (int level = 1; level <= content::kLevelCount; ++level) {
    int frame = content::levelFrame(level);
    for (const auto& p : screen->children) {
      if (!p.covers(frame) || p.name != "host1") continue;
      const ClassDef* def = lib.find(p.className);
      if (def && def->params.count("panel")) out.push_back(level);
    }
  }
  return out;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr int kDialSafeRoom = 90;

class Room : public lk::testing::LiveGame {
 public:
  explicit Room(int level) {
    start(shipped());
    data().game_level = 100;
    enter(level);
  }
  Clip* host() { return at("host1"); }
};

}  // namespace

TEST(Panels, SomeRoomsHaveThem) { EXPECT_GE(panelRooms().size(), 10u); }

// Each host room's walkthrough, with the host opened and closed by the finger
// first: the walkthrough then opens it again and must still solve the room.
// One case a room, so that the rooms play side by side.
class PanelRoom : public ::testing::TestWithParam<int> {};

TEST_P(PanelRoom, OpenViewClosesAndOpensAgainAndTheRoomIsStillSolved) {
  const std::string detour =
      "click gameMc.host1.m1\nwait 300\nexpect gameMc.host1.frame 2\n"
      "expect gameMc.host1.close_btn.width 60\n"
      "click gameMc.host1.close_btn\nwait 300\nexpect gameMc.host1.frame 1\n"
      "expect missing gameMc.host1.close_btn\n"
      "expect gameMc.host1.m1.visible true\n";
  int level = GetParam();
  char path[256];
  std::snprintf(path, sizeof path, "%s/scenarios/walkthroughs/level_%03d.lk", LATCHKEY_TEST_DIR, level);
  std::string script = readFile(path);
  ASSERT_NE(script.find("click gameMc.host1.m1\n"), std::string::npos) << path << " never opens host1";
  // Straight after entering the room, before anything is done in it (a
  // gate flag set by the room's other props would, rightly, let the closed
  // view unlock the door).
  std::string entered = "expect gameMc.label s" + std::to_string(level) + "\n";
  size_t at = script.find(entered);
  ASSERT_NE(at, std::string::npos) << path << " never checks that room " << level << " is shown";
  script.insert(at + entered.size(), detour);
  tools::DriverResult r = lk::testing::runScript(LATCHKEY_CONTENT_DIR, script);
  EXPECT_EQ(r.status, 0) << "room " << level << ": line " << r.line << ": " << r.message;
}

// Room 90's safe is opened by turning a dial: its own test below.
static std::vector<int> roomsOpenedByTheirBox() {
  std::vector<int> out = panelRooms();
  out.erase(std::remove(out.begin(), out.end(), kDialSafeRoom), out.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelRoom, ::testing::ValuesIn(roomsOpenedByTheirBox()),
                         [](const ::testing::TestParamInfo<int>& room) { return "room" + std::to_string(room.param); });

// Room 90's safe lights its panel with the first turn of a dial, so the
// walkthrough takes the detour there: open, close (the dials keep their
// turns), open again with the same dial, one turn fewer later on.
TEST(Panels, TheDialSafeClosesAndOpensAgainAndTheRoomIsStillSolved) {
  char path[256];
  std::snprintf(path, sizeof path, "%s/scenarios/walkthroughs/level_%03d.lk", LATCHKEY_TEST_DIR, kDialSafeRoom);
  std::string script = readFile(path);
  const std::string open = "click gameMc.host1.m1.b1\nexpect gameMc.host1.frame 2\n";
  size_t at = script.find(open);
  ASSERT_NE(at, std::string::npos) << path;
  script.insert(at + open.size(),
                "click gameMc.host1.close_btn\nwait 300\n"
                "expect gameMc.host1.frame 1\nexpect gameMc.host1.m1.b1.frame 2\nexpect missing gameMc.host1.close_btn\n"
                "click gameMc.host1.m1.b1\nexpect gameMc.host1.frame 2\nexpect gameMc.host1.m1.b1.frame 3\n");
  size_t turn = script.find("click gameMc.host1.m1.b1\n", script.find("m1.b1.frame 3\n"));
  ASSERT_NE(turn, std::string::npos);
  script.erase(turn, std::string("click gameMc.host1.m1.b1\n").size());
  tools::DriverResult r = lk::testing::runScript(LATCHKEY_CONTENT_DIR, script);
  EXPECT_EQ(r.status, 0) << "line " << r.line << ": " << r.message;
}

TEST(Panels, AnOpenViewIsAboveEveryClipOfTheRoom) {
  for (int level : panelRooms()) {
    Room p(level);
    ASSERT_TRUE(p.click("host1.m1")) << "room " << level;
    p.wait(300);
    Clip* host = p.host();
    ASSERT_EQ(host->currentFrame(), 2) << "room " << level;
    GameScreen* g = p.g();
    int hostAt = g->childIndex(host);
    for (const auto& k : g->children()) {
      if (k.get() == host || game::isScreenChrome(*k)) continue;
      EXPECT_LT(g->childIndex(k.get()), hostAt) << "room " << level << ": '" << k->name() << "' ("
                                                << k->className() << ") is above the open view";
    }
    // Wherever the open view draws, what the player sees there is the view
    // itself or the screen's own bar and buttons.
    Rect b = host->stageBounds();
    int seen = 0;
    for (double y = b.y + 2; y < b.y + b.h; y += 9) {
      for (double x = b.x + 2; x < b.x + b.w; x += 9) {
        if (!host->hitTestPoint(x, y)) continue;
        ++seen;
        Clip* top = p.stage->topDrawnAt(x, y);
        ASSERT_NE(top, nullptr);
        Clip* under = top;
        while (under && under->parent() != g) under = under->parent();
        ASSERT_TRUE(under == host || (under && game::isScreenChrome(*under)))
            << "room " << level << ": '" << (under ? under->name() : "?") << "' covers the open view at " << x
            << ", " << y;
      }
    }
    EXPECT_GT(seen, 100) << "room " << level;
  }
}

// The stage box of a box drawn through the matrix.
Rect onStage(const Matrix& m, const Rect& r) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (double x : {r.x, r.x + r.w}) {
    for (double y : {r.y, r.y + r.h}) {
      double sx = 0, sy = 0;
      m.apply(x, y, sx, sy);
      x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
    }
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool meet(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The first shown clip, of this one and its shown children, that paints a
// visible shape into the box, and where that shape lies.
const Clip* paintsOver(const Clip& c, const Rect& box, Rect& ink) {
  if (!c.visible() || c.alpha() <= 0) return nullptr;
  for (const ArtLayer& l : c.def() ? c.def()->art : std::vector<ArtLayer>{}) {
    if (!l.covers(c.currentFrame())) continue;
    const Matrix m = c.concatenatedMatrix() * l.poseAt(c.currentFrame()).matrix();
    for (const Shape& s : l.shapes) {
      if (s.alpha <= 0 || (s.fill.none() && s.stroke.none() && !s.text)) continue;
      ink = onStage(m, s.inkBox());
      if (meet(ink, box)) return &c;
    }
  }
  for (const auto& k : c.children())
    if (const Clip* found = paintsOver(*k, box, ink)) return found;
  return nullptr;
}

// An open view's title (the words its own art writes on the lid) is
// painted over by nothing the view holds: the puzzle and its rule strip lie
// below it.
TEST(Panels, NothingTheOpenViewHoldsCoversItsTitle) {
  for (int level : panelRooms()) {
    Room p(level);
    ASSERT_TRUE(p.click("host1.m1")) << "room " << level;
    p.wait(300);
    Clip* host = p.host();
    ASSERT_EQ(host->currentFrame(), 2) << "room " << level;
    for (const ArtLayer& l : host->def()->art) {
      if (!l.covers(2)) continue;
      for (const Shape& s : l.shapes) {
        if (!s.text) continue;
        Rect title = onStage(host->concatenatedMatrix(), approxTextBounds(s.text->line, s.text->style, s.text->x, s.text->y));
        for (const auto& k : host->children()) {
          if (k->className() == names::kCloseButton) continue;
          Rect ink;
          if (const Clip* over = paintsOver(*k, title, ink))
            ADD_FAILURE() << "room " << level << ": '" << over->name() << "' (" << over->className()
                          << ") paints y " << ink.y << ".." << ink.y + ink.h << " over the title '" << s.text->line
                          << "' (y " << title.y << ".." << title.y + title.h << ")";
        }
      }
    }
  }
}

// The open view's close button is the zoom view's button at the zoom view's
// size, at the open views' place, and it covers no part of the open view.
TEST(Panels, TheCloseButtonIsTheZoomViewsInSizeAndClearOfTheOpenView) {
  double zx = 0, zy = 0;
  for (int level : panelRooms()) {
    Room p(level);
    ASSERT_TRUE(game::closeButtonPlace(shipped().library, zx, zy));
    ASSERT_TRUE(p.click("host1.m1"));
    Clip* close = p.at("host1.close_btn");
    ASSERT_NE(close, nullptr) << "room " << level;
    EXPECT_EQ(close->className(), names::kCloseButton);
    Rect b = close->stageBounds();
    EXPECT_NEAR(b.w, 60, 0.5) << "room " << level;
    EXPECT_NEAR(b.h, 60, 0.5) << "room " << level;
    double sx = 0, sy = 0;
    close->localToStage(0, 0, sx, sy);
    EXPECT_NEAR(sx, zx, 0.5) << "room " << level;
    EXPECT_NEAR(sy, zy, 0.5) << "room " << level;
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= kStageWidth && b.y + b.h <= kStageHeight) << "room " << level;
    close->setVisible(false);
    Rect view = p.host()->stageBounds();
    close->setVisible(true);
    EXPECT_FALSE(view.intersects(b)) << "room " << level << ": the close button (x " << b.x << "..." << b.x + b.w
                                     << ", y " << b.y << "...) lies over the open view (y from " << view.y << ")";
  }
}

TEST(Panels, ClosingRunsTheClosedViewsStepsAndWaitsForTheInputLock) {
  Room p(8);
  ASSERT_TRUE(p.click("host1.m1"));
  // With input locked the finger cannot close the view.
  p.data().enablefalse();
  EXPECT_FALSE(p.click("host1.close_btn"));
  EXPECT_EQ(p.host()->currentFrame(), 2);
  p.data().enabletrue();
  ASSERT_TRUE(p.click("host1.close_btn"));
  EXPECT_EQ(p.host()->currentFrame(), 1);
  EXPECT_EQ(p.frame("door"), 1);
  // The gate flag is read again when the closed view shows: once it is set,
  // closing the view unlocks the door.
  ASSERT_TRUE(p.click("host1.m1"));
  EXPECT_EQ(p.host()->currentFrame(), 2);
  p.root()->solve1 = true;
  ASSERT_TRUE(p.click("host1.close_btn"));
  EXPECT_EQ(p.host()->currentFrame(), 1);
  EXPECT_EQ(p.frame("door"), 2);
}

// Reopening shows the puzzle as it was left, a move under way included: it
// ends while the view is closed, as the puzzle's rules say.
TEST(Panels, ReopeningKeepsThePiecesWhereThePlayerLeftThem) {
  Room p(24);
  ASSERT_TRUE(p.click("host1.m1"));
  Clip* ring = p.at("host1.ring");
  ASSERT_NE(ring, nullptr);
  ClipHandle ringHandle = ring->handle();
  double ringX = ring->x(), ballX = p.at("host1.ring.b1")->x(), ballY = p.at("host1.ring.b1")->y();
  ASSERT_TRUE(p.click("host1.ring.b1"));
  ASSERT_TRUE(p.click("host1.close_btn"));
  EXPECT_EQ(p.host()->currentFrame(), 1);
  p.wait(400);
  ASSERT_TRUE(p.click("host1.m1"));
  ASSERT_EQ(p.at("host1.ring"), ringHandle.get()) << "the same puzzle, not a new one";
  EXPECT_DOUBLE_EQ(p.at("host1.ring")->x(), ringX);
  Clip* b1 = p.at("host1.ring.b1");
  EXPECT_TRUE(std::fabs(b1->x() - ballX) > 1 || std::fabs(b1->y() - ballY) > 1) << "the ball's move was lost";
  EXPECT_TRUE(p.at("host1.ring")->mouseChildren()) << "the ring takes presses again";
  // Leaving the room forgets it: the room is built afresh.
  p.enter(25);
  p.enter(24);
  ASSERT_TRUE(p.click("host1.m1"));
  EXPECT_DOUBLE_EQ(p.at("host1.ring.b1")->x(), ballX);
}

// The last move of a puzzle, made just before the player closes its view,
// still solves it: the closed view sees its flag set and unlocks the door.
TEST(Panels, APuzzleSolvedWhileItsViewIsClosedStillOpensTheDoor) {
  for (int level : {24, 49}) {
    char path[256];
    std::snprintf(path, sizeof path, "%s/scenarios/walkthroughs/level_%03d.lk", LATCHKEY_TEST_DIR, level);
    std::string script = readFile(path);
    size_t last = script.rfind("click gameMc.host1.");
    ASSERT_NE(last, std::string::npos);
    size_t eol = script.find('\n', last);
    script.insert(eol + 1, "click gameMc.host1.close_btn\nexpect gameMc.host1.frame 1\nexpect gameMc.door.frame 1\n");
    tools::DriverResult r = lk::testing::runScript(LATCHKEY_CONTENT_DIR, script);
    EXPECT_EQ(r.status, 0) << "room " << level << ": line " << r.line << ": " << r.message;
  }
}

namespace {
// What the rules of a game can read of its pieces.
std::string piecesState(const Clip& game) {
  std::ostringstream s;
  int pieces = 0;
  for (const auto& k : game.children()) {
    if (k->name().rfind("refused_", 0) == 0) continue;
    ++pieces;
    s << k->name() << ' ' << k->x() << ' ' << k->y() << ' ' << k->currentFrame() << ' ' << k->rotation() << ' '
      << k->scaleX() << ' ' << k->alpha() << ' ' << k->visible() << ' ' << k->glow().has_value() << ' '
      << k->mouseEnabled() << k->mouseChildren() << k->handCursor() << ' ' << k->listeners().size() << '\n';
  }
  s << pieces << ' ' << game.mouseEnabled() << game.mouseChildren();
  return s.str();
}
}  // namespace

TEST(RefusedTaps, ShowABriefCueOnThePieceAndChangeNothing) {
  struct Row {
    int level;
    const char* game;
    const char* piece;
  } rows[] = {
      {22, "stones", "dd3"},      // a stone not next to the free spot
      {22, "stones", "dd7"},      // the free spot itself
      {27, "path1", "b1"},        // a floor square out of reach of the star
      {28, "door.tokens", "b8"},  // the hole itself
      {81, "host1.tiles", "b1"},  // a tile not next to the empty square
      {81, "host1.tiles", "b5"},  // the empty square itself
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.level) + " " + r.game + "." + r.piece);
    Room p(r.level);
    if (p.at("host1") && p.at("host1")->param("panel") == "2") {
      ASSERT_TRUE(p.click("host1.m1"));
    }
    Clip* game = p.at(r.game);
    ASSERT_NE(game, nullptr);
    std::string before = piecesState(*game);
    ASSERT_TRUE(p.click(std::string(r.game) + "." + r.piece));
    Clip* cue = game->child(std::string("refused_") + r.piece);
    ASSERT_NE(cue, nullptr) << "no cue";
    EXPECT_FALSE(cue->mouseEnabled());
    // Drawn over the piece, inside its box.
    Rect pb = p.at(std::string(r.game) + "." + r.piece)->stageBounds(), cb = cue->stageBounds();
    EXPECT_GE(cb.x, pb.x - 8);
    EXPECT_LE(cb.x + cb.w, pb.x + pb.w + 8);
    EXPECT_EQ(piecesState(*game), before);
    p.wait(299);
    EXPECT_EQ(game->child(std::string("refused_") + r.piece), nullptr) << "the cue lasts under 300 ms";
    EXPECT_EQ(piecesState(*game), before);
  }
}

// The one-stroke floor judges a press on the floor as it was before the
// step: the square stepped on is not refused, and refused once walked.
TEST(RefusedTaps, TheFloorRefusesOnlySquaresOutOfReach) {
  Room p(27);
  ASSERT_TRUE(p.click("path1.b6"));
  EXPECT_EQ(p.frame("path1.b6"), 2);
  EXPECT_EQ(p.at("path1.refused_b6"), nullptr);
  ASSERT_TRUE(p.click("path1.b6"));
  EXPECT_NE(p.at("path1.refused_b6"), nullptr) << "a square walked already";
  ASSERT_TRUE(p.click("path1.b2"));
  EXPECT_EQ(p.frame("path1.b2"), 2);
  EXPECT_EQ(p.at("path1.refused_b2"), nullptr);
}

// On the gem board a finger that presses one gem and lifts over a joined one
// swaps them, as tapping the two does.
TEST(RefusedTaps, ADragOnTheGemBoardWorksAsTwoTaps) {
  Room p(58);
  Clip* b1 = p.at("board.b1");
  Clip* b5 = p.at("board.b5");
  double x1 = b1->x(), y1 = b1->y(), x5 = b5->x(), y5 = b5->y();
  double sx = 0, sy = 0, ex = 0, ey = 0;
  ASSERT_TRUE(p.touchPoint(b1, sx, sy));
  ASSERT_TRUE(p.touchPoint(b5, ex, ey));
  p.stage->pointerDown(sx, sy);
  p.stage->pointerMove((sx + ex) / 2, (sy + ey) / 2);
  p.stage->pointerMove(ex, ey);
  p.stage->pointerUp(ex, ey);
  p.wait(700);
  EXPECT_NEAR(b1->x(), x5, 0.5);
  EXPECT_NEAR(b1->y(), y5, 0.5);
  EXPECT_NEAR(b5->x(), x1, 0.5);
  EXPECT_NEAR(b5->y(), y1, 0.5);
  // Lifting where it was pressed is a plain tap: it selects, nothing moves.
  ASSERT_TRUE(p.click("board.b2"));
  p.wait(700);
  EXPECT_TRUE(p.at("board.b2")->glow().has_value());
}

// Room 19: once the slide viewer has shown its clue, opening and closing the
// hex cabinet leaves the door locked; solving the tiles still opens it.
TEST(Panels, TheHexCabinetStaysLockedAfterTheClueIsSeen) {
  char path[256];
  std::snprintf(path, sizeof path, "%s/scenarios/walkthroughs/level_019.lk", LATCHKEY_TEST_DIR);
  std::string script = readFile(path);
  const std::string seen = "expect gameMc.solve1.m1.frame 30\nclick gameMc.back_mc.close_btn\nwait 1100\n";
  size_t at = script.find(seen);
  ASSERT_NE(at, std::string::npos);
  script.insert(at + seen.size(),
                "expect Data.seen_c19 true\nclick gameMc.host1.m1\nwait 300\nclick gameMc.host1.close_btn\n"
                "wait 300\nexpect gameMc.host1.frame 1\nwait 2000\nexpect gameMc.door.frame 1\n");
  tools::DriverResult r = lk::testing::runScript(LATCHKEY_CONTENT_DIR, script);
  EXPECT_EQ(r.status, 0) << "line " << r.line << ": " << r.message;
}

// On the tile boards worked by two taps, a finger that presses one piece and
// lifts over the piece it may trade with trades them, as the two taps do; a
// finger that lifts over a piece it may not trade with moves nothing.
TEST(RefusedTaps, ADragOnTheTileBoardsWorksAsTheTwoTaps) {
  struct Row {
    int level;
    const char* zoom;
    const char* board;
    const char* from;
    const char* onto;
    bool trades;
    int settleMs;
  } rows[] = {
      {68, nullptr, "tiles", "b15", "b11", true, 400},        // tile swap: a lit neighbour
      {68, nullptr, "tiles", "b15", "b6", false, 400},        // not a neighbour
      {14, nullptr, "row1", "b1", "b2", true, 600},           // neighbour row: the tile next to it
      {14, nullptr, "row1", "b1", "b3", false, 600},          // two along
      {72, "solve1", "solve1.track", "b1", "b9", true, 2500},  // track: two pieces on one arm
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.level) + " " + r.board + " " + r.from + " onto " + r.onto);
    Room p(r.level);
    p.wait(500);
    if (r.zoom) {
      ASSERT_TRUE(p.click(r.zoom));
      p.wait(1100);
    }
    Clip* a = p.at(std::string(r.board) + "." + r.from);
    Clip* b = p.at(std::string(r.board) + "." + r.onto);
    ASSERT_TRUE(a && b);
    double ax = a->x(), ay = a->y(), bx = b->x(), by = b->y();
    double sx = 0, sy = 0, ex = 0, ey = 0;
    ASSERT_TRUE(p.touchPoint(a, sx, sy));
    ASSERT_TRUE(p.touchPoint(b, ex, ey));
    p.stage->pointerDown(sx, sy);
    p.stage->pointerMove((sx + ex) / 2, (sy + ey) / 2);
    p.stage->pointerMove(ex, ey);
    p.stage->pointerUp(ex, ey);
    p.wait(r.settleMs);
    if (r.trades) {
      EXPECT_NEAR(a->x(), bx, 0.5);
      EXPECT_NEAR(a->y(), by, 0.5);
      EXPECT_NEAR(b->x(), ax, 0.5);
      EXPECT_NEAR(b->y(), ay, 0.5);
    } else {
      EXPECT_DOUBLE_EQ(a->x(), ax);
      EXPECT_DOUBLE_EQ(b->x(), bx);
      EXPECT_DOUBLE_EQ(b->y(), by);
    }
  }
}
