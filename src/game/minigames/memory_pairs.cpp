// The memory cards: face-down cards hide pictures, two of each. A matching
// pair stays face up; a pair that does not match turns back and the two cards
// trade places, so remembering places alone does not win. Two games share
// the rules: 20 cards inside a child `drw` that trade places face up, and 12
// cards that turn back first, meet at the marker `mc` and then part.
#include "content/class_names.h"
#include "game/core/data.h"
#include "game/core/refused.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_b.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {
const char* const kPressKey = "memory:press";

// Wraps a step for a tween or timer so that it holds a handle instead of a bare pointer. The clip
// is looked up when the step runs, and the step is dropped if the handle no longer gives a
// MemoryPairs.
template <typename F>
std::function<void()> bound(const Clip* c, F f) {
  ClipHandle self = c->handle();
  return [self, f] {
    if (auto* me = dynamic_cast<MemoryPairs*>(self.get())) f(me);
  };
}
}  // namespace

MemoryPairs::MemoryPairs(Kind k) : kind(k), no(k == Kind::Big20 ? 20 : 12), no1(k == Kind::Big20 ? 10 : 6) {}

// Draws without repeats: each round takes one of the first k pool entries, then moves entry k into
// the gap. With n = 3 and j = 1, out[2] becomes 1 and the pool's live part becomes 3, 2 for the
// next round.
std::vector<int> MemoryPairs::getRandomNumbers(int n) {
  std::vector<int> pool(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) pool[static_cast<size_t>(i)] = i;
  std::vector<int> out(static_cast<size_t>(n));
  for (int k = n; k >= 1; --k) {
    int j = 1 + stage()->random().below(k);
    out[static_cast<size_t>(k - 1)] = pool[static_cast<size_t>(j)];
    pool[static_cast<size_t>(j)] = pool[static_cast<size_t>(k)];
  }
  return out;
}

Clip* MemoryPairs::cards() const {
  return kind == Kind::Big20 ? child("drw") : const_cast<MemoryPairs*>(this);
}

Clip* MemoryPairs::card(int i) const {
  Clip* holder = cards();
  return holder ? holder->child("a" + std::to_string(i)) : nullptr;
}

// Folds the dealt values 1..no on to the pictures 1..no1, so two cards share each one. With 20
// cards, values 3 and 13 both give picture 3. A number outside the deal gives 0.
int MemoryPairs::pictureOf(int i) const {
  if (i < 1 || static_cast<size_t>(i) >= check1.size()) return 0;
  int v = check1[static_cast<size_t>(i)];
  return v > no1 ? v - no1 : v;
}

void MemoryPairs::frameScript(int frame) {
  if (frame != 1) return;
  stop();
  dummy = dum = ClipHandle{};
  str = str1 = 0;
  ClickVar = false;
  count = 0;
  // The filler at entry 0 lets card numbers, which start at 1, index the deal directly.
  check1 = {0};
  for (int v : getRandomNumbers(no)) check1.push_back(v);
  // Each card carries its picture from the deal; its back covers it until
  // the card is turned.
  for (int i = 1; i <= no; ++i)
    if (Clip* c = card(i))
      if (Clip* b = c->child("b1")) b->gotoAndStop(pictureOf(i));
  // A solved Big20 board is still dealt but gets no press handlers; Small12 can be played again
  // whatever the flag says.
  if (kind == Kind::Small12 || !rootFlag(*this, "solve1")) game();
}

void MemoryPairs::game() {
  ClipHandle self = handle();
  for (int i = 1; i <= no; ++i) {
    Clip* c = card(i);
    if (!c) continue;
    c->setHandCursor(true);
    ClipHandle h = c->handle();
    c->on(PointerEventType::Press, kPressKey, [self, h](const PointerEvent&) {
      auto* me = dynamic_cast<MemoryPairs*>(self.get());
      if (me && h.get()) me->press(h.get());
    });
  }
}

void MemoryPairs::press(Clip* c) {
  if (!c) return;
  if (ClickVar || c->currentFrame() != 1) {
    // A card turning or a miss being put back, or a card already face up.
    game::showRefused(*c);
    return;
  }
  int n = game::numberAfterFirstChar(c->name());
  if (!dummy.get()) {
    // Locks the board until fun1 has turned the card to frame 2. Until then the card is still on
    // frame 1, so the frame test alone would let it be pressed again.
    ClickVar = true;
    dummy = c->handle();
    str = n;
    clipx = c->x();
    clipy = c->y();
    stage()->tween(c, TweenTo{.scaleX = -1}, 0.5, Ease::InOut, bound(this, [](MemoryPairs* m) { m->fun1(); }));
  } else if (!dum.get()) {
    if (c == dummy.get()) return;
    ClickVar = true;
    dum = c->handle();
    str1 = n;
    vclipx = c->x();
    vclipy = c->y();
    stage()->tween(c, TweenTo{.scaleX = -1}, 0.5, Ease::InOut, bound(this, [](MemoryPairs* m) { m->fun2(); }));
  }
}

void MemoryPairs::showFace(Clip* c) {
  if (!c) return;
  c->gotoAndStop(2);
  if (Clip* b = c->child("b1")) b->gotoAndStop(pictureOf(game::numberAfterFirstChar(c->name())));
}

void MemoryPairs::fun1() {
  ClickVar = false;
  showFace(dummy.get());
}

// Judges the pair by the picture frames showing, or by the deal if a card lacks its b1. On a miss
// ClickVar stays set through the whole chain: fun3 releases it for Big20, TweenEnd1 for Small12.
void MemoryPairs::fun2() {
  Clip* a = dummy.get();
  Clip* b = dum.get();
  showFace(b);
  if (!a || !b) return;
  Clip* pa = a->child("b1");
  Clip* pb = b->child("b1");
  bool same = pa && pb ? pa->currentFrame() == pb->currentFrame() : pictureOf(str) == pictureOf(str1);
  if (same) {
    checkfun();
    return;
  }
  // The steps after a miss find the cards by these numbers, since closefun empties the handles for
  // Big20.
  ran = str;
  ran1 = str1;
  if (kind == Kind::Big20) {
    swapFun();
    after(500, bound(this, [](MemoryPairs* m) { m->closefun(); }));
  } else {
    after(500, bound(this, [](MemoryPairs* m) { m->closefun(); }));
  }
}

void MemoryPairs::checkfun() {
  ++count;
  dummy = dum = ClipHandle{};
  ClickVar = false;
  if (count >= no1) win();
}

// Both places are read before either tween starts, so each card heads for the other's old place.
// Only positions change: names, and so the dealt pictures, stay with their cards.
void MemoryPairs::swapFun() {
  Clip* a = card(ran);
  Clip* b = card(ran1);
  if (!a || !b) return;
  double ax = a->x(), ay = a->y(), bx = b->x(), by = b->y();
  stage()->tween(a, TweenTo{.x = bx, .y = by}, 0.5, Ease::InOut);
  stage()->tween(b, TweenTo{.x = ax, .y = ay}, 0.5, Ease::InOut);
}

void MemoryPairs::closefun() {
  if (kind == Kind::Big20) dummy = dum = ClipHandle{};
  Clip* a = card(ran);
  Clip* b = card(ran1);
  if (!a || !b) return;
  stage()->tween(a, TweenTo{.scaleX = 1}, 0.5, Ease::InOut);
  // Both turns start together and last equally long, so one callback serves the two.
  stage()->tween(b, TweenTo{.scaleX = 1}, 0.5, Ease::InOut, bound(this, [](MemoryPairs* m) { m->fun3(); }));
}

void MemoryPairs::fun3() {
  if (Clip* a = card(ran)) a->gotoAndStop(1);
  if (Clip* b = card(ran1)) b->gotoAndStop(1);
  if (kind == Kind::Big20) {
    ClickVar = false;
    return;
  }
  after(300, bound(this, [](MemoryPairs* m) { m->center_fun(); }));
}

void MemoryPairs::center_fun() {
  Clip* a = card(ran);
  Clip* b = card(ran1);
  Clip* mc = child("mc");
  if (!a || !b) return;
  // Without the marker the cards meet halfway between their saved places: x 100 and 300 give 200.
  double mx = mc ? mc->x() : (clipx + vclipx) / 2, my = mc ? mc->y() : (clipy + vclipy) / 2;
  stage()->tween(a, TweenTo{.x = mx, .y = my}, 0.5, Ease::InOut);
  stage()->tween(b, TweenTo{.x = mx, .y = my}, 0.5, Ease::InOut, bound(this, [](MemoryPairs* m) { m->TweenEnd(); }));
}

// Both cards now stand on one point, so their targets come from the places saved in press: the
// second card takes the first one's place and the first takes the second's.
void MemoryPairs::TweenEnd() {
  Clip* a = card(ran);
  Clip* b = card(ran1);
  if (!a || !b) return;
  stage()->tween(b, TweenTo{.x = clipx, .y = clipy}, 0.5, Ease::InOut);
  stage()->tween(a, TweenTo{.x = vclipx, .y = vclipy}, 0.5, Ease::InOut,
                 bound(this, [](MemoryPairs* m) { m->TweenEnd1(); }));
}

void MemoryPairs::TweenEnd1() {
  ClickVar = false;
  dummy = dum = ClipHandle{};
}

void MemoryPairs::removefun() {
  for (int i = 1; i <= no; ++i)
    if (Clip* c = card(i)) {
      c->off(PointerEventType::Press, kPressKey);
      c->setHandCursor(false);
    }
}

void MemoryPairs::win() {
  setRootFlag(*this, "solve1");
  removefun();
  Clip* host = parent();
  // A game placed straight in a room has no host to close.
  if (host && host->className() == names::kGameScreen) host = nullptr;
  if (kind == Kind::Small12) {
    if (host) closeHost(*host);
    return;
  }
  ClipHandle hostH = host ? host->handle() : ClipHandle{};
  after(300, [this, hostH] {
    // The door is looked up before the host closes, while this clip is still inside it. After the
    // close only the local handle is used.
    Clip* door = levelDoor(*this);
    ClipHandle doorH = door ? door->handle() : ClipHandle{};
    if (Clip* h = hostH.get()) closeHost(*h);
    if (Clip* d = doorH.get()) d->gotoAndStop(2);
  });
}

void registerMemoryPairs(ClassRegistry& reg) {
  reg.add(names::kMemoryBig, [] { return std::make_unique<MemoryPairs>(MemoryPairs::Kind::Big20); });
  reg.add(names::kMemorySmall, [] { return std::make_unique<MemoryPairs>(MemoryPairs::Kind::Small12); });
}

}  // namespace lk::minigames
