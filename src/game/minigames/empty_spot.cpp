// Empty-spot ball puzzles: six balls on seven spots joined by lines, one
// spot empty. A ball next to the empty spot moves there when pressed; the
// puzzle is solved when every ball stands on a spot of its own group.
//
//   Symbol64copy2_885  a ring of six spots around a centre spot 7; ball i
//                      starts on spot bnumArr[i]; a straight 0.3 s move.
//   cfghfgh_901        two triangles joined 3-4 and a spot 7 joined to 2..5;
//                      ball i starts on spot i; the moving ball comes to the
//                      front and blinks (scale 1.4 and back) on its way.
//
// Groups: spots from aansArray / aansArr, balls from ansArray / ansArr
// (level data). A ball that never moved is in group 0 and never matches.
#include <memory>
#include <string>
#include <vector>

#include "content/class_names.h"
#include "game/core/refused.h"
#include "game/minigames/minigames_c.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

constexpr int kSpots = 7, kBalls = 6;

struct SpotRules {
  std::vector<std::vector<int>> sArray;  // entries 1..7: the joined spots, in order
  const char* spotGroups;                // aansArray / aansArr
  const char* ballGroups;                // ansArray / ansArr
  bool startFromTable;                   // bnumArr gives the start spots
  bool blink;
};

const SpotRules kRing{{{}, {2, 6, 7}, {1, 3, 7}, {2, 4, 7}, {3, 5, 7}, {4, 6, 7}, {1, 5, 7}, {1, 2, 3, 4, 5, 6}},
                      "aansArray", "ansArray", true, false};
const SpotRules kTriangles{{{}, {2, 3}, {1, 3, 7}, {1, 2, 4, 7}, {3, 5, 6, 7}, {4, 6, 7}, {4, 5}, {2, 3, 4, 5}},
                           "aansArr", "ansArr", false, true};

class EmptySpot : public Clip {
 public:
  explicit EmptySpot(const SpotRules& r) : rules_(r) {}

  // Spots: val (1 holds a ball) and ans (group); balls: num (spot) and ans
  // (group of that spot as of the ball's last move). Entries from 1.
  std::vector<int> spotVal, spotAns, ballNum, ballAns, target;

  void ballClickFunc(int i) {
    int origin = ballNum[size_t(i)];
    if (origin < 1 || origin > kSpots) return;
    for (int s : rules_.sArray[size_t(origin)]) {
      if (spotVal[size_t(s)] != 0) continue;
      Clip* ball = this->ball(i);
      Clip* dest = spot(s);
      if (!ball || !dest) return;
      setMouseEnabled(false);
      setMouseChildren(false);
      int depth = childIndex(ball);
      if (rules_.blink) {
        bringToFront(ball);
        blink(ball);
      }
      TweenTo to;
      to.x = dest->x();
      to.y = dest->y();
      stage()->tween(ball, to, 0.3, Ease::Out);
      after(301, [this, i, origin, s, depth] { resetFunc(i, origin, s, depth); });
      return;
    }
    // No line from its spot to the empty one.
    if (Clip* b = ball(i)) game::showRefused(*b);
  }

  void blink(Clip* ball) {
    TweenTo big;
    big.scaleX = big.scaleY = 1.4;
    ClipHandle h = ball->handle();
    stage()->tween(ball, big, 0.15, Ease::Out, [this, h] {
      TweenTo back;
      back.scaleX = back.scaleY = 1;
      if (Clip* b = h.get()) stage()->tween(b, back, 0.15, Ease::Out);
    }, this);
  }

  void resetFunc(int i, int origin, int dest, int depth) {
    setMouseEnabled(true);
    setMouseChildren(true);
    ballNum[size_t(i)] = dest;
    ballAns[size_t(i)] = spotAns[size_t(dest)];
    spotVal[size_t(dest)] = 1;
    spotVal[size_t(origin)] = 0;
    if (rules_.blink)
      if (Clip* b = ball(i)) setChildIndex(b, depth);
    checkFunc();
  }

  void checkFunc() {
    for (int i = 1; i <= kBalls; ++i)
      if (ballAns[size_t(i)] != target[size_t(i)]) return;
    setRootFlag(*this, "solve1");
    if (Clip* host = hostOf(*this)) closeHost(*host);
  }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    spotVal.assign(kSpots + 1, 0);
    ballNum.assign(kBalls + 1, 0);
    ballAns.assign(kBalls + 1, 0);
    std::vector<int> start;
    std::vector<shared::TableRule> tables{{rules_.spotGroups, game::TableShape::entries(kSpots)},
                                          {rules_.ballGroups, game::TableShape::entries(kBalls)}};
    std::vector<std::vector<int>*> outs{&spotAns, &target};
    if (rules_.startFromTable) {
      tables.push_back({"bnumArr", game::TableShape::entries(kBalls)});
      outs.push_back(&start);
    }
    if (!shared::readTables(this, tables, outs)) return;
    for (int k = 1; k <= kSpots; ++k) spotVal[size_t(k)] = k <= kBalls ? 1 : 0;
    for (int i = 1; i <= kBalls; ++i) {
      Clip* b = ball(i);
      if (!b) continue;
      int s = rules_.startFromTable ? start[size_t(i)] : i;
      ballNum[size_t(i)] = s;
      // The ball stands on its start spot, whatever the art says.
      if (Clip* at = spot(s)) b->setPosition(at->x(), at->y());
      b->setHandCursor(true);
      b->on(PointerEventType::Press, "ballClickFunc", [this, i](const PointerEvent&) { ballClickFunc(i); });
    }
  }

 private:
  Clip* ball(int i) const { return child("b" + std::to_string(i)); }
  Clip* spot(int k) const { return k >= 1 && k <= kSpots ? child("a" + std::to_string(k)) : nullptr; }
  const SpotRules& rules_;
};

}  // namespace

void registerEmptySpot(ClassRegistry& reg, game::LevelDataChecks& checks) {
  reg.add(names::kEmptySpotRing, [] { return std::make_unique<EmptySpot>(kRing); });
  reg.add(names::kEmptySpotTriangles, [] { return std::make_unique<EmptySpot>(kTriangles); });
  shared::addTableCheck(checks, names::kEmptySpotRing, {{"aansArray", shared::wholeNumbers(kSpots, 0, 2)},
                                                      {"ansArray", shared::wholeNumbers(kBalls, 1, 2)},
                                                      {"bnumArr", shared::wholeNumbers(kBalls, 1, kBalls, true)}});
  shared::addTableCheck(checks, names::kEmptySpotTriangles, {{"aansArr", shared::wholeNumbers(kSpots, 0, 2)},
                                                {"ansArr", shared::wholeNumbers(kBalls, 1, 2)}});
}

}  // namespace lk::minigames
