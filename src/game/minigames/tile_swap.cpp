// The tile swap picture: sixteen tiles on a 4 x 4 grid. A press selects a
// tile, marks it (its child `mark` goes to its "chosen" frame) and lights its
// neighbours above, below, left and right; a click on a lit neighbour (or
// sliding the finger onto it) swaps the two and leaves no tile marked. Tile i shows the piece of the picture that
// belongs on cell ansArr[i] (level data), so the picture is whole when every
// tile stands on its target cell.
#include <memory>
#include <string>

#include "content/class_names.h"
#include "game/core/context.h"
#include "game/core/level.h"
#include "game/core/level_data.h"
#include "game/core/level.h"
#include "game/core/numbered_table.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_a.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

// ansArr: the target cell of each of the sixteen tiles, each cell once.
const game::TableShape kTarget{16, 1, 16, true, nullptr};

class TileSwap : public Clip {
 public:
  const int nameArr[17] = {0, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44};
  const int posnumArr[5] = {0, 1, -1, 10, -10};
  std::vector<int> ansArr{0};
  std::vector<ClipHandle> tempArr{ClipHandle{}};
  ClipHandle clickMc, clickMc1;
  int nam[17] = {};
  int ans[17] = {};

  void b_click_func(int a);
  void b_move_func(int b);

 protected:
  void frameScript(int frame) override;

 private:
  Clip* tile(int i) const { return child("b" + std::to_string(i)); }
  // The tile's frames are its pieces of the picture; its mark is a child.
  static Clip* markOf(Clip* t) { return t ? t->child("mark") : nullptr; }
  int numberOf(const Clip* c) const {
    for (int i = 1; i <= 16; ++i)
      if (tile(i) == c) return i;
    return 0;
  }
  void listenPress(int i);
  void Val_change(int a, int b);
  void reset_func();
  void anscheckFUnc();
  static Glow glow() {
    Glow g;
    g.color = Color{0, 0, 0, 1};
    g.alpha = 1;
    g.blurX = g.blurY = 20;
    g.strength = 1;
    g.quality = 1;
    g.inner = true;
    return g;
  }
};

void TileSwap::frameScript(int frame) {
  if (frame != 1) return;
  stop();
  game::LevelContext level(*this);
  std::vector<std::string> problems;
  game::readNumberedTable(level.data(), level.dataWhere(), "ansArr", kTarget, ansArr, problems, className());
  for (const auto& p : problems) level.game().report(p);
  tempArr.assign(1, ClipHandle{});
  for (int i = 1; i <= 16; ++i) {
    nam[i] = nameArr[i];
    ans[i] = i;
    Clip* b = tile(i);
    if (!b) continue;
    // Each tile shows the piece of the cell it belongs on.
    if (ansArr.size() == 17) b->gotoAndStop(ansArr[size_t(i)]);
    listenPress(i);
  }
}

void TileSwap::listenPress(int i) {
  ClipHandle me = handle();
  if (Clip* b = tile(i))
    b->on(PointerEventType::Press, "b_click_func", [me, i](const PointerEvent&) {
      if (auto* self = dynamic_cast<TileSwap*>(me.get())) self->b_click_func(i);
    });
}

void TileSwap::b_click_func(int a) {
  reset_func();
  Clip* A = tile(a);
  if (!A) return;
  markChosen(markOf(clickMc.get()), false);
  clickMc = A->handle();
  markChosen(markOf(A), true);
  ClipHandle me = handle();
  for (int o = 1; o <= 4; ++o) {
    int code = nam[a] + posnumArr[o];
    for (int j = 1; j <= 16; ++j) {
      if (nam[j] != code) continue;
      Clip* B = tile(j);
      if (!B) break;
      B->setGlow(glow());
      B->off(PointerEventType::Press, "b_click_func");
      B->on(PointerEventType::Click, "b_move_func", [me, j](const PointerEvent&) {
        if (auto* self = dynamic_cast<TileSwap*>(me.get())) self->b_move_func(j);
      });
      tempArr.push_back(B->handle());
      break;
    }
  }
  // Sliding the finger from the chosen tile onto a lit neighbour swaps the
  // two, as tapping the neighbour does.
  ClipHandle from = A->handle();
  onLiftOverAnotherPiece(
      *this, *A, [](Clip& c) { return c.hasListener(PointerEventType::Click, "b_move_func"); },
      [me, from](Clip& onto) {
        auto* self = dynamic_cast<TileSwap*>(me.get());
        int b = self ? self->numberOf(&onto) : 0;
        if (b && self->clickMc.get() == from.get()) self->b_move_func(b);
      });
}

void TileSwap::b_move_func(int b) {
  Clip* A = clickMc.get();
  Clip* B = tile(b);
  int a = numberOf(A);
  if (!A || !B || !a) return;
  clickMc1 = B->handle();
  setMouseEnabled(false);
  setMouseChildren(false);
  reset_func();
  markChosen(markOf(A), false);  // after a swap no tile is chosen
  double ax = A->x(), ay = A->y();
  stage()->tween(A, TweenTo{.x = B->x(), .y = B->y()}, 0.3, Ease::Linear);
  stage()->tween(B, TweenTo{.x = ax, .y = ay}, 0.3, Ease::Linear);
  after(305, [this, a, b] { Val_change(a, b); });
}

void TileSwap::Val_change(int a, int b) {
  setMouseEnabled(true);
  setMouseChildren(true);
  std::swap(nam[a], nam[b]);
  std::swap(ans[a], ans[b]);
  reset_func();
  anscheckFUnc();
}

void TileSwap::reset_func() {
  for (size_t k = 1; k < tempArr.size(); ++k) {
    Clip* t = tempArr[k].get();
    int i = numberOf(t);
    if (!t || !i) continue;
    t->setGlow(std::nullopt);
    t->off(PointerEventType::Click, "b_move_func");
    listenPress(i);
  }
  tempArr.assign(1, ClipHandle{});
}

void TileSwap::anscheckFUnc() {
  if (ansArr.size() != 17) return;
  for (int i = 1; i <= 16; ++i)
    if (ans[i] != ansArr[size_t(i)]) return;
  unlockDoor(*this);
}

// Load-time check: every placement of the puzzle in a level has its target.
void checkLevel(int level, const nlohmann::json& data, const Library& lib, std::vector<std::string>& problems) {
  for (const game::Placed& at : game::placementsInLevel(lib, level, names::kTileSwap)) {
    const nlohmann::json* e = data.is_object() && data.contains(at.path) ? &data[at.path] : nullptr;
    std::vector<int> v;
    game::readNumberedTable(e, at.path, "ansArr", kTarget, v, problems, names::kTileSwap);
  }
}

}  // namespace

void registerTileSwap(ClassRegistry& reg, game::LevelDataChecks& checks) {
  reg.add(names::kTileSwap, [] { return std::make_unique<TileSwap>(); });
  checks.add(checkLevel);
}

}  // namespace lk::minigames
