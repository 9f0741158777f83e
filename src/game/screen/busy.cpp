// The busy sign. While the input lock holds the game screen (a door opening,
// a zoom or a page turning, a prop's locked animation) a press on it reaches
// nothing, as it must; so that such a tap is not lost without a word, a ring
// of dots turns at the finger until the game takes input again. The player
// sees that the tap came while the game was busy, and when to tap again.
// Nothing of the game changes: the sign takes no input and is drawn above
// the game screen, below the pause overlay and the sound toggle.
#include "content/class_names.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/screen/game_screen.h"
#include "runtime/stage.h"

namespace lk::game {

namespace {

// Shown at least this long, so that a tap just before input returns is seen.
constexpr double kBusyMinMs = 300;
// Never longer than the longest locked sequence, the door's.
constexpr double kBusyMaxMs = 3000;
constexpr double kBusyTurnDegrees = 12;  // each frame: a turn a second

}  // namespace

void GameScreen::watchLockedPresses() {
  Stage* st = stage();
  if (!st) return;
  st->onStage(PointerEventType::StagePress, handle(), "busy_sign", [this](const PointerEvent& e) {
    if (!e.target.get()) showBusy(e.stageX, e.stageY);
  });
}

Clip* GameScreen::busySign() const {
  Clip* holder = parent();
  return holder ? holder->child(kBusySignName) : nullptr;
}

void GameScreen::showBusy(double x, double y) {
  Clip* locked = contextOf(*this).data.stageIns.get();
  Stage* st = stage();
  Clip* holder = locked ? locked->parent() : nullptr;
  if (!st || !holder || locked->mouseChildren()) return;
  // Only a press on what the locked clip shows: the pause overlay and the
  // sound toggle beside it are never locked.
  Clip* drawn = st->topDrawnAt(x, y);
  if (!drawn || !(drawn == locked || locked->isAncestorOf(drawn))) return;
  Clip* sign = holder->child(kBusySignName);
  if (!sign) {
    auto made = st->create(names::kBusySign);
    if (!made) return;  // no sign in this library: the press stays silent
    sign = holder->addChild(std::move(made));
    sign->setName(kBusySignName);
    sign->setMouseEnabled(false);
    sign->setMouseChildren(false);
    st->activate(sign);
  }
  int at = holder->childIndex(locked);
  holder->setChildIndex(sign, holder->childIndex(sign) > at ? at + 1 : at);
  sign->setPosition(x, y);
  sign->setRotation(0);
  busySinceMs_ = st->nowMs();
  everyFrame("busy_sign", [this] { turnBusySign(); });
}

void GameScreen::turnBusySign() {
  Clip* sign = busySign();
  Stage* st = stage();
  Clip* locked = contextOf(*this).data.stageIns.get();
  double shown = st ? st->nowMs() - busySinceMs_ : kBusyMaxMs;
  bool free = !locked || locked->mouseChildren();
  if (!sign || shown >= kBusyMaxMs || (free && shown >= kBusyMinMs)) {
    if (sign && sign->parent()) sign->parent()->discardChild(sign);
    if (st) st->stopEveryFrame(handle(), "busy_sign");
    return;
  }
  sign->setRotation(sign->rotation() + kBusyTurnDegrees);
}

}  // namespace lk::game
