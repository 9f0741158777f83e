// Neighbour swap row (Symbol15copy6_1159): seven tiles in a row. Pressing a
// tile lights the tiles next to it; pressing a lit tile (or sliding the
// finger on to it) trades it with the tile chosen before. When every tile stands on its target position
// (`ans1Array`, level data) the door unlocks.
#include <memory>
#include <string>
#include <vector>

#include "content/class_names.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_c.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

constexpr int kTiles = 7;

class NeighbourRow : public Clip {
 public:
  // Per tile (entries 1..7): the position it stands on and that position's value.
  std::vector<int> num, ans;
  std::vector<int> ans1Array;
  std::vector<std::vector<int>> posArray;
  ClipHandle tempMc1, tempMc2;
  int str1 = 0, str2 = 0;
  std::vector<int> tempArr;  // the lit tiles (tile numbers)

  void a_click_func(int i) {
    tempclear();
    markChosen(tempMc1.get(), false);
    tempMc1 = tile(i) ? tile(i)->handle() : ClipHandle{};
    markChosen(tempMc1.get(), true);
    str1 = num[size_t(i)];
    for (int p : posArray[size_t(str1)]) {
      int j = tileAt(p);
      Clip* t = tile(j);
      if (!t) continue;
      t->setGlow(light());
      t->setHandCursor(true);
      lit_[size_t(j)] = true;
      tempArr.push_back(j);
    }
  }

  void moveFunc(int j) {
    Clip* a = tempMc1.get();
    Clip* b = tile(j);
    if (!a || !b) return;
    setMouseEnabled(false);
    setMouseChildren(false);
    tempclear();
    markChosen(a, false);  // after a trade no tile is chosen
    tempMc2 = b->handle();
    str2 = num[size_t(j)];
    int i = numberOf(a);
    TweenTo toA, toB;
    toA.x = b->x();
    toA.y = b->y();
    toB.x = a->x();
    toB.y = a->y();
    stage()->tween(a, toA, 0.5, Ease::Out);
    stage()->tween(b, toB, 0.5, Ease::Out);
    after(501, [this, i, j] { resetFunc(i, j); });
  }

  void resetFunc(int i, int j) {
    setMouseEnabled(true);
    setMouseChildren(true);
    std::swap(num[size_t(i)], num[size_t(j)]);
    std::swap(ans[size_t(i)], ans[size_t(j)]);
    checkFunc();
    tempclear();
  }

  void checkFunc() {
    for (int i = 1; i <= kTiles; ++i)
      if (ans[size_t(i)] != ans1Array[size_t(i)]) return;
    unlockDoor(*this);
  }

  void tempclear() {
    for (int j : tempArr)
      if (Clip* t = tile(j)) t->setGlow(std::nullopt);
    for (int j : tempArr) lit_[size_t(j)] = false;
    tempArr.clear();
  }

  bool isLit(int i) const { return lit_[size_t(i)]; }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    num.assign(kTiles + 1, 0);
    ans.assign(kTiles + 1, 0);
    lit_.assign(kTiles + 1, false);
    posArray.assign(kTiles + 1, {});
    for (int p = 1; p <= kTiles; ++p) {
      if (p > 1) posArray[size_t(p)].push_back(p - 1);
      if (p < kTiles) posArray[size_t(p)].push_back(p + 1);
    }
    if (!shared::readTables(this, {{"ans1Array", game::TableShape::entries(kTiles)}}, {&ans1Array})) return;
    for (int i = 1; i <= kTiles; ++i) {
      Clip* t = tile(i);
      if (!t) continue;
      num[size_t(i)] = i;
      ans[size_t(i)] = i - 1;
      // One press handler; a lit tile's press is the trade (moveFunc).
      t->on(PointerEventType::Press, "a_click_func", [this, i](const PointerEvent&) {
        if (isLit(i)) {
          moveFunc(i);
          return;
        }
        a_click_func(i);
        // Sliding the finger on to a lit tile trades the two, as pressing
        // that tile does.
        ClipHandle from = tile(i)->handle();
        onLiftOverAnotherPiece(
            *this, *tile(i),
            [this](Clip& c) {
              int j = numberOf(&c);
              return j && isLit(j);
            },
            [this, from](Clip& onto) {
              int j = numberOf(&onto);
              if (j && isLit(j) && tempMc1.get() == from.get()) moveFunc(j);
            });
      });
    }
  }

 private:
  Clip* tile(int i) const { return i >= 1 && i <= kTiles ? child("b" + std::to_string(i)) : nullptr; }
  int tileAt(int pos) const {
    for (int i = 1; i <= kTiles; ++i)
      if (num[size_t(i)] == pos) return i;
    return 0;
  }
  int numberOf(const Clip* c) const {
    for (int i = 1; i <= kTiles; ++i)
      if (tile(i) == c) return i;
    return 0;
  }
  static Glow light() { return softGlow(Color{1, 1, 1, 1}, 2, false); }
  std::vector<bool> lit_;
};

}  // namespace

void registerNeighbourRow(ClassRegistry& reg, game::LevelDataChecks& checks) {
  reg.add(names::kNeighbourRow, [] { return std::make_unique<NeighbourRow>(); });
  shared::addTableCheck(checks, names::kNeighbourRow, {{"ans1Array", shared::wholeNumbers(kTiles, 0, kTiles - 1)}});
}

}  // namespace lk::minigames
