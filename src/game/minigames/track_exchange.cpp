// The three-armed track: twelve pieces on fourteen slots. Two clicked pieces
// (or a piece the finger slides onto another) slide towards each other along the track, slot by slot, pass and end on
// each other's slots. When every piece stands in its zone the door unlocks.
#include <algorithm>
#include <map>

#include "game/core/level.h"
#include "game/core/level_data.h"
#include "game/core/numbered_table.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_b.h"
#include "runtime/geometry.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {
const char* const kClickKey = "track:b_click_func";
const char* const kDragKey = "track:drag";

// aansArr: the zone (1..4, 0 for none) of each slot; ansArr: the zone each
// piece belongs in.
const game::TableShape kSlotZones{TrackExchange::kSlots, 0, 4, false, nullptr};
const game::TableShape kPieceZones{TrackExchange::kPieces, 1, 4, false, nullptr};

// A merge sort that tolerates a comparison answering at random: it never
// reads outside the list, whatever the answers are.
template <typename Before>
void mergeSort(std::vector<int>& v, Before before) {
  if (v.size() < 2) return;
  std::vector<int> left(v.begin(), v.begin() + static_cast<long>(v.size() / 2));
  std::vector<int> right(v.begin() + static_cast<long>(v.size() / 2), v.end());
  mergeSort(left, before);
  mergeSort(right, before);
  size_t i = 0, j = 0, k = 0;
  while (i < left.size() && j < right.size()) v[k++] = before(right[j], left[i]) ? right[j++] : left[i++];
  while (i < left.size()) v[k++] = left[i++];
  while (j < right.size()) v[k++] = right[j++];
}
}  // namespace

const std::array<std::vector<int>, 4>& TrackExchange::paths() {
  static const std::array<std::vector<int>, 4> p = {{
      {},
      {1, 2, 3, 4, 5, 6, 11, 12, 13, 14},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {10, 9, 8, 7, 6, 11, 12, 13, 14},
  }};
  return p;
}

void TrackExchange::readZones() {
  aansArr.assign(kSlots + 1, 0);
  // Without data no arrangement wins: a target of -1 matches no zone.
  ansArr.assign(kPieces + 1, -1);
  const nlohmann::json* d = game::LevelContext(*this).data();
  if (!d) return;
  std::vector<std::string> ignored;  // checked when the content was loaded
  std::vector<int> a, b;
  if (game::readNumberedTable(d, "", "aansArr", kSlotZones, a, ignored)) aansArr = a;
  if (game::readNumberedTable(d, "", "ansArr", kPieceZones, b, ignored)) ansArr = b;
}

void TrackExchange::shuffle() {
  Random& r = stage()->random();
  mergeSort(numArr, [&r](int, int) { return r.below(2) == 0; });
}

void TrackExchange::frameScript(int frame) {
  if (frame != 1) return;
  stop();
  glow.color = Color{1.0, 0xFC / 255.0, 0x07 / 255.0, 1.0};
  glow.alpha = 1;
  glow.blurX = glow.blurY = 20;
  glow.strength = 1;
  glow.quality = 1;
  glow.inner = false;
  clickcount = 0;
  placed = false;
  movArr = paths();
  readZones();
  numArr = {1, 2, 3, 4, 13, 14, 7, 8, 9, 10, 11, 12};
  shuffle();
  for (int j = 1; j <= kPieces; ++j) {
    Clip* p = piece(j);
    Clip* s = slot(numArr[static_cast<size_t>(j - 1)]);
    if (p && s) stage()->tween(p, TweenTo{.x = s->x(), .y = s->y()}, 0.3, Ease::Out);
  }
  ClipHandle self = handle();
  after(305, [self] {
    if (auto* me = dynamic_cast<TrackExchange*>(self.get())) me->hitFunc();
  });
  slotPos.assign(kSlots + 1, 0);
  slotAns.assign(kSlots + 1, 0);
  for (int k = 1; k <= kSlots; ++k) {
    slotPos[static_cast<size_t>(k)] = k;
    slotAns[static_cast<size_t>(k)] = aansArr[static_cast<size_t>(k)];
  }
  piecePos.assign(kPieces + 1, 0);
  pieceAns.assign(kPieces + 1, 0);
  for (int j = 1; j <= kPieces; ++j) {
    Clip* p = piece(j);
    if (!p) continue;
    p->setHandCursor(true);
    ClipHandle h = p->handle();
    p->on(PointerEventType::Click, kClickKey, [self, h](const PointerEvent&) {
      auto* me = dynamic_cast<TrackExchange*>(self.get());
      if (me && h.get()) me->b_click_func(h.get());
    });
    // Sliding the finger from a piece onto another exchanges the two, as
    // clicking the first (unless it is chosen already) and then the other
    // does. A press alone changes nothing.
    p->on(PointerEventType::Press, kDragKey, [self, h](const PointerEvent&) {
      auto* me = dynamic_cast<TrackExchange*>(self.get());
      Clip* from = h.get();
      if (!me || !from || !me->placed || (me->clickcount == 1 && me->mc1.get() != from)) return;
      me->followDrag(*from);
    });
  }
}

void TrackExchange::followDrag(Clip& from) {
  ClipHandle self = handle(), fromHandle = from.handle();
  onLiftOverAnotherPiece(
      *this, from, [](Clip& c) { return c.hasListener(PointerEventType::Click, kClickKey); },
      [self, fromHandle](Clip& onto) {
        auto* me = dynamic_cast<TrackExchange*>(self.get());
        Clip* first = fromHandle.get();
        if (!me || !first || !me->placed || !me->mouseChildren()) return;
        if (me->clickcount == 0) me->b_click_func(first);
        if (me->clickcount == 1 && me->mc1.get() == first) me->b_click_func(&onto);
      });
}

void TrackExchange::b_click_func(Clip* p) {
  // Until the first placement check the pieces have no slot.
  if (!placed || !p) return;
  if (clickcount == 0) {
    moved = moved1 = false;
    mc1 = p->handle();
    p->setGlow(glow);
    clickcount = 1;
    return;
  }
  Clip* first = mc1.get();
  if (!first) {
    clickcount = 0;
    return;
  }
  mc2 = p->handle();
  path_check();
  clickcount = 0;
  p->setGlow(glow);
  // The pair moves over every other piece and slot, the first on top.
  bringToFront(p);
  bringToFront(first);
  setMouseEnabled(false);
  setMouseChildren(false);
  step = 0;
  Move_func();
}

void TrackExchange::path_check() {
  int n1 = game::numberAfterFirstChar(mc1.get() ? mc1.get()->name() : "");
  int n2 = game::numberAfterFirstChar(mc2.get() ? mc2.get()->name() : "");
  int s1 = n1 >= 1 && n1 <= kPieces ? piecePos[static_cast<size_t>(n1)] : 0;
  int s2 = n2 >= 1 && n2 <= kPieces ? piecePos[static_cast<size_t>(n2)] : 0;
  path = 0;
  for (int pth = 1; pth <= 3 && path == 0; ++pth) {
    const auto& list = movArr[static_cast<size_t>(pth)];
    auto a = std::find(list.begin(), list.end(), s1);
    auto b = std::find(list.begin(), list.end(), s2);
    if (a != list.end() && b != list.end()) {
      path = pth;
      k1 = static_cast<int>(a - list.begin());
      k2 = static_cast<int>(b - list.begin());
    }
  }
  lcount = k1;
  lcount1 = k2;
  if (path == 0) k1 = k2 = 0;
  // Stepping forward moves the first piece up the list; backward, down it.
  moved = k1 >= k2;
  moved1 = k1 <= k2;
}

void TrackExchange::Move_func() {
  if (path == 0) {
    // Neither piece has a slot on a common path: nothing moves.
    if (Clip* a = mc1.get()) a->setGlow(std::nullopt);
    if (Clip* b = mc2.get()) b->setGlow(std::nullopt);
    hitFunc();
    return;
  }
  if (k1 <= k2)
    anim();
  else
    anim1();
}

void TrackExchange::anim() { animStep(+1); }

// The mirror image: the first piece moves down the list.
void TrackExchange::anim1() { animStep(-1); }

void TrackExchange::animStep(int dir) {
  // Step n takes the first piece to index k1 + dir * n and the second to k2 - dir * n.
  lcount = k1 + dir * step;
  lcount1 = k2 - dir * step;
  bool last = dir > 0 ? lcount >= k2 : lcount <= k2;
  if (last) (dir > 0 ? moved : moved1) = true;
  Clip* a = mc1.get();
  Clip* b = mc2.get();
  const auto& list = movArr[static_cast<size_t>(path)];
  Clip* sa = slot(list[static_cast<size_t>(lcount)]);
  Clip* sb = slot(list[static_cast<size_t>(lcount1)]);
  if (a && sa) stage()->tween(a, TweenTo{.x = sa->x(), .y = sa->y()}, 0.2, Ease::Linear);
  if (b && sb) stage()->tween(b, TweenTo{.x = sb->x(), .y = sb->y()}, 0.2, Ease::Linear);
  ClipHandle self = handle();
  if (last) {
    if (a) a->setGlow(std::nullopt);
    if (b) b->setGlow(std::nullopt);
    after(201, [self] {
      if (auto* me = dynamic_cast<TrackExchange*>(self.get())) me->hitFunc();
    });
    return;
  }
  ++step;
  after(202, [self] {
    if (auto* me = dynamic_cast<TrackExchange*>(self.get())) me->Move_func();
  });
}

void TrackExchange::hitFunc() {
  setMouseEnabled(true);
  setMouseChildren(true);
  for (int i = 1; i <= kPieces; ++i) {
    Clip* p = piece(i);
    if (!p) continue;
    for (int j = 1; j <= kSlots; ++j) {
      Clip* s = slot(j);
      if (s && geom::pixelOverlap(*p, *s)) {
        piecePos[static_cast<size_t>(i)] = slotPos[static_cast<size_t>(j)];
        pieceAns[static_cast<size_t>(i)] = slotAns[static_cast<size_t>(j)];
      }
    }
  }
  placed = true;
  checkFUnc();
}

void TrackExchange::checkFUnc() {
  for (int i = 1; i <= kPieces; ++i)
    if (pieceAns[static_cast<size_t>(i)] != ansArr[static_cast<size_t>(i)]) return;
  unlockDoor(*this);
}

namespace {

void checkTracks(int level, const nlohmann::json& data, const Library& lib, std::vector<std::string>& problems) {
  for (const game::Placed& at : game::placementsInLevel(lib, level, names::kTrackExchange)) {
    const std::string& path = at.path;
    const nlohmann::json* e = data.is_object() && data.contains(path) ? &data[path] : nullptr;
    std::vector<int> zones, targets;
    bool a = game::readNumberedTable(e, path, "aansArr", kSlotZones, zones, problems, names::kTrackExchange);
    bool b = game::readNumberedTable(e, path, "ansArr", kPieceZones, targets, problems, names::kTrackExchange);
    if (!a || !b) continue;
    // Pieces rest only on the twelve slots that start full, so each zone
    // must hold as many of those slots as there are pieces bound for it.
    std::map<int, int> need, room;
    for (int i = 1; i <= TrackExchange::kPieces; ++i) ++need[targets[static_cast<size_t>(i)]];
    for (int k : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14}) ++room[zones[static_cast<size_t>(k)]];
    for (int z = 1; z <= 4; ++z)
      if (need[z] != room[z])
        problems.push_back(path + ".ansArr: " + std::to_string(need[z]) + " pieces go to zone " + std::to_string(z) +
                           ", which has " + std::to_string(room[z]) + " slots they can rest on");
  }
}

}  // namespace

void registerTrackExchange(ClassRegistry& reg, game::LevelDataChecks& checks) {
  reg.add(names::kTrackExchange, [] { return std::make_unique<TrackExchange>(); });
  checks.add(checkTracks);
}

}  // namespace lk::minigames
