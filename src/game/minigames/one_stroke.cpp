// The one-stroke floor: thirteen squares to be walked one after another, each
// once, from the star (square 6) to the exit (square 13). A dead end starts
// the floor over at once. This unit also holds the helpers the other boards
// of this family share, and their registration.
#include <algorithm>
#include <functional>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/level_data.h"
#include "game/core/refused.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_b.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

// --- shared helpers -------------------------------------------------------

// --- one-stroke path --------------------------------------------------------

const std::array<std::vector<int>, OneStroke::kSquares + 1>& OneStroke::neighbourTable() {
  static const std::array<std::vector<int>, kSquares + 1> t = {{
      {},
      {2, 5},
      {1, 6, 3},
      {2, 7, 4},
      {3, 8},
      {1, 6, 9},
      {2, 5, 7, 10},
      {3, 6, 8, 11},
      {4, 7, 12},
      {5, 10},
      {9, 6, 11, 13},
      {10, 7, 12},
      {8, 11},
      {10},
  }};
  return t;
}

namespace {
const char* const kStepKey = "oneStroke:onclk1";
const char* const kRefuseKey = "oneStroke:refuse";
}

void OneStroke::frameScript(int frame) {
  if (frame == 1) {
    stop();
    arr = neighbourTable();
    // Only the star takes the first step; it shows no hand, as the floor
    // gives nothing away.
    if (Clip* b6 = square(6)) listen(b6);
    // A square out of reach (or walked already) takes no click; the floor
    // sees the press on it and refuses it visibly. The press comes before
    // the click, so it is judged on the floor as it was before the step.
    ClipHandle self = handle();
    on(PointerEventType::Press, kRefuseKey, [self](const PointerEvent& e) {
      auto* me = dynamic_cast<OneStroke*>(self.get());
      if (!me) return;
      Clip* sq = pieceTapped(*me, e);
      int s = sq ? game::numberAfterFirstChar(sq->name()) : 0;
      if (s >= 1 && s <= kSquares && sq == me->square(s) && !sq->hasListener(PointerEventType::Click, kStepKey))
        game::showRefused(*sq);
    });
  } else if (frame == 2) {
    // Showing frame 2 is how the floor starts over: frame 1 builds every
    // square afresh, unvisited.
    gotoAndStop(1);
  }
}

void OneStroke::listen(Clip* sq) {
  ClipHandle self = handle();
  ClipHandle h = sq->handle();
  sq->on(PointerEventType::Click, kStepKey, [self, h](const PointerEvent&) {
    auto* me = dynamic_cast<OneStroke*>(self.get());
    if (me && h.get()) me->onclk1(h.get());
  });
}

void OneStroke::onclk1(Clip* c) {
  if (!c || c->currentFrame() != 1) return;
  int s = game::numberAfterFirstChar(c->name());
  if (s < 1 || s > kSquares) return;
  for (int i = 1; i <= kSquares; ++i)
    if (Clip* b = square(i)) {
      b->setHandCursor(false);
      b->off(PointerEventType::Click, kStepKey);
    }
  c->gotoAndStop(2);
  int count = 0;
  for (int n : arr[static_cast<size_t>(s)]) {
    Clip* b = square(n);
    if (!b || b->currentFrame() != 1) continue;
    b->setHandCursor(true);
    listen(b);
    ++count;
  }
  if (count > 0) return;
  if (s == kSquares) {
    int visited = 0;
    for (int i = 1; i <= kSquares; ++i)
      if (Clip* b = square(i); b && b->currentFrame() == 2) ++visited;
    if (visited == kSquares) {
      off(PointerEventType::Press, kRefuseKey);
      game::contextOf(*this).data.enablefalse();
      unlockDoor(*this);
      return;
    }
  }
  // A dead end: the floor starts over within this click.
  gotoAndStop(2);
}

std::vector<int> OneStroke::clickable() const {
  std::vector<int> out;
  for (int i = 1; i <= kSquares; ++i)
    if (Clip* b = square(i); b && b->hasListener(PointerEventType::Click, kStepKey)) out.push_back(i);
  return out;
}

void registerOneStroke(ClassRegistry& reg) {
  reg.add(names::kOneStroke, [] { return std::make_unique<OneStroke>(); });
}

void registerMiniGamesB(ClassRegistry& reg, game::LevelDataChecks& checks) {
  registerOneStroke(reg);
  registerAdjacentSwap(reg, checks);
  registerMemoryPairs(reg);
  registerTrackExchange(reg, checks);
}

}  // namespace lk::minigames
