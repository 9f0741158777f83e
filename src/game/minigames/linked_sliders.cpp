// Linked sliders (Tween2copy2_1287): five vertical sliders b1..b5, each with
// a marker a1. A dragged slider closes half the gap to the finger every
// frame; the sliders it is linked to (one way, movArr) mirror its travel
// since the drag began. Every slider stays within -110..110. When all five
// markers lie on the band a3 at a release, the door unlocks.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/class_names.h"
#include "game/minigames/minigames_c.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

constexpr int kSliders = 5;
constexpr double kMin = -110, kMax = 110;

class LinkedSliders : public Clip {
 public:
  // movArr[k]: slider k and the sliders dragging k moves the opposite way.
  const std::vector<std::vector<int>> movArr{{}, {1, 2, 5}, {2}, {5, 3}, {4}, {5, 4, 1}};
  std::vector<int> mval;
  std::vector<double> sx, sy;
  int temp = 0;  // the slider being dragged, 0: none
  bool bmove = false;

  void b_click_func(int k) {
    if (!slider(k)) return;
    temp = k;
    stage()->onStage(PointerEventType::StageRelease, handle(), "b_rele_func",
                     [this](const PointerEvent&) { b_rele_func(); });
    everyFrame("move_func", [this] { move_func(); });
    bmove = true;
  }

  void move_func() {
    Clip* t = slider(temp);
    if (!t) return;
    double lx = 0, ly = 0;
    stageToLocal(stage()->pointerX(), stage()->pointerY(), lx, ly);
    double distance = ly - t->y();
    for (int k : movArr[size_t(temp)]) mval[size_t(k)] = 0;
    t->setY(std::clamp(t->y() + distance / 2, kMin, kMax));
    double travel = t->y() - sy[size_t(temp)];
    for (int k = 1; k <= kSliders; ++k) {
      if (k == temp || mval[size_t(k)] != 0) continue;
      if (Clip* s = slider(k)) s->setY(std::clamp(sy[size_t(k)] - travel, kMin, kMax));
    }
  }

  void b_rele_func() {
    bmove = false;
    for (int k = 1; k <= kSliders; ++k) {
      mval[size_t(k)] = 1;
      if (Clip* s = slider(k)) {
        sx[size_t(k)] = s->x();
        sy[size_t(k)] = s->y();
      }
    }
    stage()->offStage(PointerEventType::StageRelease, handle(), "b_rele_func");
    stopEveryFrame("move_func");
    checkFUnc();
  }

  void checkFUnc() {
    Clip* band = child("a3");
    if (!band) return;
    int on = 0;
    for (int k = 1; k <= kSliders; ++k) {
      Clip* s = slider(k);
      Clip* marker = s ? s->child("a1") : nullptr;
      if (marker && marker->hitTestObject(band)) ++on;
    }
    if (on == kSliders) unlockDoor(*this);
  }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    temp = 0;
    bmove = false;
    mval.assign(kSliders + 1, 1);
    sx.assign(kSliders + 1, 0);
    sy.assign(kSliders + 1, 0);
    for (int k = 1; k <= kSliders; ++k) {
      Clip* s = slider(k);
      if (!s) continue;
      sx[size_t(k)] = s->x();
      sy[size_t(k)] = s->y();
      s->setHandCursor(true);
      s->on(PointerEventType::Press, "b_click_func", [this, k](const PointerEvent&) { b_click_func(k); });
    }
  }

 private:
  Clip* slider(int k) const { return k >= 1 && k <= kSliders ? child("b" + std::to_string(k)) : nullptr; }
};

}  // namespace

void registerLinkedSliders(ClassRegistry& reg) {
  reg.add(names::kLinkedSliders, [] { return std::make_unique<LinkedSliders>(); });
}

}  // namespace lk::minigames
