// The box pushing puzzle: four direction buttons walk the player's piece one
// grid step of 56 px; a box in the way is pushed along. Each piece carries a
// probe on each side, one step out, and every test is a pixel-exact overlap
// of a probe with the walls, a box or a target, so the walls are exactly
// what the board draws. A box pushed onto a target is fixed there for good.
#include <memory>
#include <string>

#include "content/class_names.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_a.h"
#include "runtime/geometry.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

constexpr double kStep = 56;
const int xArr[] = {0, 1, -1, 0, 0};
const int yArr[] = {0, 0, 0, -1, 1};

class BoxPuzzle : public Clip {
 public:
  int fixsArr[3] = {0, 0, 0};
  bool puzzcompleted = false;
  bool movedd = false;
  int dds = 0, ddc = 0, dddff = 0;
  ClipHandle temp;

  void dddfuncc(int k);
  void Resefunc() { gotoAndStop(2); }

 protected:
  void frameScript(int frame) override;

 private:
  void initfunc();
  void movefunc(Clip* box);
  void tweenEnd();
  void checkfunc();
  static bool touches(const Clip* piece, int k, const Clip* other) {
    const Clip* probe = piece ? piece->child("t" + std::to_string(k)) : nullptr;
    return probe && other && geom::pixelOverlap(*probe, *other);
  }
};

void BoxPuzzle::frameScript(int frame) {
  if (frame == 2) {
    // The restart: frame 1's pieces are built afresh in their starting places.
    gotoAndStop(1);
    return;
  }
  if (frame != 1) return;
  stop();
  fixsArr[1] = fixsArr[2] = 0;
  puzzcompleted = false;
  movedd = false;
  initfunc();
}

void BoxPuzzle::initfunc() {
  ClipHandle me = handle();
  for (int k = 1; k <= 4; ++k) {
    if (Clip* b = child("btn" + std::to_string(k))) {
      b->setHandCursor(true);
      b->on(PointerEventType::Press, "dddfuncc", [me, k](const PointerEvent&) {
        if (auto* self = dynamic_cast<BoxPuzzle*>(me.get())) self->dddfuncc(k);
      });
    }
  }
  if (Clip* r = child("Reset")) {
    r->setHandCursor(true);
    r->on(PointerEventType::Press, "Resefunc", [me](const PointerEvent&) {
      if (auto* self = dynamic_cast<BoxPuzzle*>(me.get())) self->Resefunc();
    });
  }
}

void BoxPuzzle::dddfuncc(int k) {
  if (puzzcompleted || movedd || k < 1 || k > 4) return;
  Clip* balls = child("balls");
  Clip* ground = child("ground");
  if (!balls) return;
  dds = k;
  ddc = 0;
  if (touches(balls, k, ground)) return;  // walled
  Clip* boxes[3] = {nullptr, child("dd1"), child("dd2")};
  for (int i = 1; i <= 2; ++i) {
    if (!touches(balls, k, boxes[i])) {
      ++ddc;
    } else {
      temp = boxes[i] ? boxes[i]->handle() : ClipHandle{};
      dddff = i;
    }
  }
  if (ddc == 1) {
    Clip* box = temp.get();
    Clip* other = boxes[3 - dddff];
    if (!box || touches(box, k, ground) || touches(box, k, other) || fixsArr[dddff] != 0) return;
    movedd = true;
    movefunc(box);
  } else {
    movedd = true;
    movefunc(nullptr);
  }
}

void BoxPuzzle::movefunc(Clip* box) {
  double dx = xArr[dds] * kStep, dy = yArr[dds] * kStep;
  if (!box) dddff = 0;
  if (box) stage()->tween(box, TweenTo{.x = box->x() + dx, .y = box->y() + dy}, 0.3, Ease::Linear);
  Clip* balls = child("balls");
  ClipHandle me = handle();
  stage()->tween(balls, TweenTo{.x = balls->x() + dx, .y = balls->y() + dy}, 0.3, Ease::Linear, [me] {
    if (auto* self = dynamic_cast<BoxPuzzle*>(me.get())) self->tweenEnd();
  });
}

void BoxPuzzle::tweenEnd() {
  if (dddff) {
    Clip* box = child("dd" + std::to_string(dddff));
    for (const char* t : {"h1", "h2"}) {
      Clip* target = child(t);
      Clip* hits = target ? target->child("hits") : nullptr;
      if (box && hits && geom::pixelOverlap(*box, *hits)) {
        fixsArr[dddff] = 1;
        // A fixed box shows it: its second frame is the lit crate.
        if (box->totalFrames() >= 2) box->gotoAndStop(2);
        break;
      }
    }
  }
  checkfunc();
}

void BoxPuzzle::checkfunc() {
  if (fixsArr[1] == 1 && fixsArr[2] == 1 && !puzzcompleted) {
    puzzcompleted = true;
    if (Clip* b = child("balls")) b->setVisible(false);
    if (Clip* r = child("Reset")) r->setVisible(false);
    after(100, [this] { unlockDoor(*this); });
  }
  movedd = false;
}

}  // namespace

void registerBoxPuzzle(ClassRegistry& reg) {
  reg.add(names::kBoxPuzzle, [] { return std::make_unique<BoxPuzzle>(); });
}

}  // namespace lk::minigames
