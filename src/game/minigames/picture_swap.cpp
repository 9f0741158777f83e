// Picture swap (Symbol22copy4_1240): a picture cut into sixteen pieces is
// dealt out shuffled over its own cells. Any two selected pieces trade
// places; when every piece is back on its home cell (its box overlaps its
// marker m1..m16) the puzzle sets root solve1, returns the host to frame 1
// and unlocks the door.
#include <memory>
#include <string>
#include <vector>

#include "content/class_names.h"
#include "game/core/refused.h"
#include "game/minigames/minigames_c.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

constexpr int kPieces = 16;

class PictureSwap : public Clip {
 public:
  std::vector<int> numArr;  // 1..16, positions from 0
  std::vector<bool> select;
  int temp = 0;  // the first selected piece, 0: none
  bool moved = false;

  // Puts numArr in random order the way a sort with a coin-toss comparison
  // does. A merge sort keeps such a comparison harmless: it ends after a
  // bounded number of tosses and always yields a permutation.
  void shuffle() {
    std::vector<int> tmp(numArr.size());
    mergeSort(0, numArr.size(), tmp);
  }

  void fun1(int k) {
    Clip* p = piece(k);
    if (!p) return;
    if (moved || select[size_t(k)]) {
      game::showRefused(*p);  // a trade is under way, or the piece is chosen already
      return;
    }
    select[size_t(k)] = true;
    add_glow_fun(p);
    if (temp == 0) {
      temp = k;
      return;
    }
    check_fun(temp, k);
  }

  void check_fun(int a, int b) {
    Clip* pa = piece(a);
    Clip* pb = piece(b);
    if (!pa || !pb) return;
    moved = true;
    TweenTo toA, toB;
    toA.x = pb->x();
    toA.y = pb->y();
    toB.x = pa->x();
    toB.y = pa->y();
    stage()->tween(pa, toA, 0.3, Ease::Out);
    stage()->tween(pb, toB, 0.3, Ease::Out);
    after(301, [this, a, b] { tween_end_fun(a, b); });
  }

  void tween_end_fun(int a, int b) {
    for (int k : {a, b}) {
      select[size_t(k)] = false;
      if (Clip* p = piece(k)) remov_glow_fun(p);
    }
    temp = 0;
    moved = false;
    tween_end_fun2();
  }

  void tween_end_fun2() {
    for (int k = 1; k <= kPieces; ++k) {
      Clip* p = piece(k);
      Clip* m = child("m" + std::to_string(k));
      if (!p || !m || !p->hitTestObject(m)) return;
    }
    setRootFlag(*this, "solve1");
    if (Clip* host = hostOf(*this)) closeHost(*host);
    unlockDoor(*this);
  }

  static void add_glow_fun(Clip* p) { p->setGlow(softGlow(Color{1, 1, 0, 1}, 3, true)); }
  static void remov_glow_fun(Clip* p) { p->setGlow(std::nullopt); }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    moved = false;
    temp = 0;
    select.assign(kPieces + 1, false);
    numArr.clear();
    for (int k = 1; k <= kPieces; ++k) numArr.push_back(k);
    shuffle();
    if (rootFlag(*this, "solve1")) return;
    // Every target place is read before any piece moves.
    std::vector<std::pair<double, double>> places(kPieces + 1);
    for (int k = 1; k <= kPieces; ++k)
      if (Clip* p = piece(k)) places[size_t(k)] = {p->x(), p->y()};
    // Until the deal has landed the pieces are still on their way: a trade
    // read now would take places that the deal then overwrites, leaving two
    // pieces on one cell. Presses wait for the deal.
    moved = true;
    after(11, [this] { moved = false; });
    for (int j = 1; j <= kPieces; ++j) {
      Clip* p = piece(j);
      if (!p) continue;
      int from = numArr[size_t(j - 1)];
      if (piece(from)) {
        TweenTo to;
        to.x = places[size_t(from)].first;
        to.y = places[size_t(from)].second;
        stage()->tween(p, to, 0.01, Ease::Linear);
      }
      p->setHandCursor(true);
      p->on(PointerEventType::Press, "fun1", [this, j](const PointerEvent&) { fun1(j); });
    }
  }

 private:
  Clip* piece(int k) const { return k >= 1 && k <= kPieces ? child("b" + std::to_string(k)) : nullptr; }

  void mergeSort(size_t lo, size_t hi, std::vector<int>& tmp) {
    if (hi - lo < 2) return;
    size_t mid = lo + (hi - lo) / 2;
    mergeSort(lo, mid, tmp);
    mergeSort(mid, hi, tmp);
    size_t i = lo, j = mid, k = lo;
    while (i < mid && j < hi) tmp[k++] = stage()->random().next() < 0.5 ? numArr[i++] : numArr[j++];
    while (i < mid) tmp[k++] = numArr[i++];
    while (j < hi) tmp[k++] = numArr[j++];
    for (size_t x = lo; x < hi; ++x) numArr[x] = tmp[x];
  }
};

}  // namespace

void registerPictureSwap(ClassRegistry& reg) {
  reg.add(names::kPictureSwap, [] { return std::make_unique<PictureSwap>(); });
}

}  // namespace lk::minigames
