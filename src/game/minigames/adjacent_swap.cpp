// The adjacent-swap boards: pieces stand on slots joined by lines; pressing
// two pieces on joined slots slides them into each other's places. Three
// boards share the rules and differ in their lines, their win test and what
// the win does.
#include <algorithm>
#include <set>

#include "content/class_names.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/level.h"
#include "game/core/level_data.h"
#include "game/core/numbered_table.h"
#include "game/core/refused.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_b.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {
// game() attaches the press handler under this key and remfun() takes it off by the same key, so
// both must go on using this one constant.
const char* const kPressKey = "swap:swapfun_7";

// The groups of the 12-piece board: pieces 1-2 belong to h1, 3-5 to h2, 6-9
// to h3 and 10-12 to h4.
int zoneOfPiece(int i) { return i <= 2 ? 1 : i <= 5 ? 2 : i <= 9 ? 3 : 4; }

// The portrait's level data: chArr, the face each of its eight pieces shows
// (a frame of the piece), and hitArr, the target slot of pieces 1..6, one
// piece a slot. The gems' chArr: the target slots of gems 1..3.
game::TableShape portraitFaces(int frames) { return {8, 1, frames, false, nullptr}; }
// Pieces 7 and 8 have no target, so they may finish on whichever slots are left over.
const game::TableShape kPortraitTargets{6, 1, 8, true, nullptr};
const game::TableShape kGemTargets{3, 1, 15, true, nullptr};
}  // namespace

// Entry n lists the slots a piece standing on slot n may move to. Slots count from 1, so entry 0
// is an empty filler, and each table must hold one entry more than pieceCount() gives for its
// board.
const std::vector<std::vector<int>>& SwapBoard::slotLists(Kind k) {
  static const std::vector<std::vector<int>> portrait = {
      {}, {2, 3, 4}, {1, 3, 5, 8}, {1, 2, 4}, {1, 3, 6, 7}, {2, 6}, {4, 5}, {4}, {2}};
  // Slots 1..3 name the grid slots they hang off, but those do not name
  // them back: a hook's piece swaps only when it is pressed first.
  static const std::vector<std::vector<int>> hooks = {
      {},        {5},          {6},          {4},        {5, 7},  {4, 6, 8}, {5, 9}, {4, 8, 10},
      {5, 7, 9, 11}, {6, 8, 12}, {7, 11, 13}, {8, 10, 12, 15}, {9, 11, 14}, {10},   {12},   {11}};
  static const std::vector<std::vector<int>> zones = {
      {},           {2, 3, 4},        {1, 4, 9},     {1, 4, 6, 7},       {1, 2, 3, 7, 9, 12}, {8, 9, 12}, {3, 7, 10},
      {3, 4, 6, 10, 11, 12}, {5, 11, 12}, {2, 4, 5, 12}, {6, 7, 11}, {7, 8, 10, 12}, {4, 5, 7, 8, 9, 11}};
  switch (k) {
    case Kind::Portrait8: return portrait;
    case Kind::Hooks15: return hooks;
    case Kind::Zones12: break;
  }
  return zones;
}

int SwapBoard::pieceCount(Kind k) { return k == Kind::Portrait8 ? 8 : k == Kind::Hooks15 ? 15 : 12; }

const char* SwapBoard::className(Kind k) {
  return k == Kind::Portrait8 ? names::kPortraitSwap : k == Kind::Hooks15 ? names::kHookSwap : names::kZoneSwap;
}

SwapBoard::SwapBoard(Kind k) : kind(k), pieces(pieceCount(k)), Arr(slotLists(k)) {
  glow1.color = Color{0xCC / 255.0, 0x99 / 255.0, 1.0, 1.0};
  glow1.alpha = 1;
  glow1.blurX = glow1.blurY = 3;
  glow1.strength = 10;
  glow1.quality = 10;
  glow1.inner = false;
  glow1.knockout = false;
}

// Both tables are emptied first, so a board without level data keeps them empty. The size tests in
// game() and chfuns() then skip every entry, and the Portrait8 and Hooks15 win counts stay at 0.
void SwapBoard::readWinData() {
  chArr.clear();
  hitArr.clear();
  const nlohmann::json* d = game::LevelContext(*this).data();
  std::vector<std::string> ignored;  // the data was checked when the content was loaded
  if (kind == Kind::Portrait8 && d) {
    // The limit of 1000 can be loose here because checkBoards() holds the faces to the real frame
    // count of piece b1 when it finds that class.
    game::readNumberedTable(d, "", "chArr", portraitFaces(1000), chArr, ignored);
    game::readNumberedTable(d, "", "hitArr", kPortraitTargets, hitArr, ignored);
  } else if (kind == Kind::Hooks15 && d) {
    game::readNumberedTable(d, "", "chArr", kGemTargets, chArr, ignored);
  }
}

void SwapBoard::frameScript(int frame) {
  // Frame 1 must start from a clean selection: a leftover clickVar would have every press refused,
  // and a leftover dump would make the next press count as the second of a pair.
  auto initialise = [this] {
    dump = dummy = ClipHandle{};
    st = st1 = 0;
    clickVar = false;
    readWinData();
  };
  switch (kind) {
    case Kind::Portrait8:
      if (frame == 1) {
        stop();
        initialise();
        // chfuns() sets this flag on a win, so a later visit to frame 1 goes straight to the end
        // and never deals the pieces again through game().
        if (rootFlag(*this, "solve1")) {
          gotoAndStop("end");
          return;
        }
        game();
      } else if (frame == 2) {
        game::contextOf(*this).data.enablefalse();
      } else if (frame == 9) {
        game::contextOf(*this).data.enabletrue();
      } else if (frame == 10) {
        stop();
      }
      break;
    case Kind::Hooks15:
      if (frame == 1) {
        stop();
        initialise();
        game();
      }
      break;
    case Kind::Zones12:
      if (frame == 1) {
        stop();
        initialise();
        if (game::contextOf(*this).data.seen_c16) {
          gotoAndStop("s1");
          return;
        }
        game();
      } else if (frame == 2 || frame == 11) {
        // The win plays frames 2 to 9 and the click on m1 plays 11 to 44. Each stretch opens with
        // enablefalse() and closes with enabletrue(), so a jump out of the middle would leave the
        // first call without its partner.
        game::contextOf(*this).data.enablefalse();
      } else if (frame == 9 || frame == 44) {
        game::contextOf(*this).data.enabletrue();
      } else if (frame == 10) {
        stop();
        // onclk() sets door16, so once m1 has been clicked this frame no longer waits for it.
        if (game::contextOf(*this).data.door16) {
          gotoAndStop("end");
          return;
        }
        if (Clip* m1 = child("m1")) {
          ClipHandle self = handle();
          m1->setHandCursor(true);
          m1->on(PointerEventType::Click, "swap:onclk", [self](const PointerEvent&) {
            if (auto* me = dynamic_cast<SwapBoard*>(self.get())) me->onclk();
          });
        }
      } else if (frame == 45) {
        stop();
      }
      break;
  }
}

// Sets up pro, the board's real state: pro[i] is the slot that piece i stands on, at first its own
// number. A piece the art lacks keeps 0, which leads to the empty slot list.
void SwapBoard::game() {
  pro.assign(static_cast<size_t>(pieces) + 1, 0);
  slotX.assign(static_cast<size_t>(pieces) + 1, 0);
  slotY.assign(static_cast<size_t>(pieces) + 1, 0);
  ClipHandle self = handle();
  for (int i = 1; i <= pieces; ++i) {
    Clip* p = piece(i);
    if (!p) continue;
    pro[static_cast<size_t>(i)] = i;
    slotX[static_cast<size_t>(i)] = p->x();
    slotY[static_cast<size_t>(i)] = p->y();
    p->setHandCursor(true);
    ClipHandle h = p->handle();
    p->on(PointerEventType::Press, kPressKey, [self, h](const PointerEvent&) {
      auto* me = dynamic_cast<SwapBoard*>(self.get());
      if (me && h.get()) me->swapfun_7(h.get());
    });
    if (kind == Kind::Portrait8 && static_cast<size_t>(i) < chArr.size() && chArr[static_cast<size_t>(i)] > 0)
      p->gotoAndStop(chArr[static_cast<size_t>(i)]);
  }
}

// The first press only selects a piece; the second either deselects it, starts a swap or is
// refused. A swap changes pro at once, while the pictures follow in movefun() and the win test
// waits for resfun().
void SwapBoard::swapfun_7(Clip* p) {
  if (!p) return;
  if (clickVar) {
    game::showRefused(*p);  // a swap is under way
    return;
  }
  int n = game::numberAfterFirstChar(p->name());
  // The size test fails until game() has filled pro, so the lookups below stay in range.
  if (n < 1 || n > pieces || pro.size() <= static_cast<size_t>(pieces)) return;
  if (!dump.get()) {
    dump = p->handle();
    st = n;
    p->setGlow(glow1);
    followDrag(p);
    return;
  }
  Clip* first = dump.get();
  dummy = p->handle();
  st1 = n;
  p->setGlow(glow1);
  if (st == st1) {
    p->setGlow(std::nullopt);
  } else {
    // The lookup goes by slot, not by piece number. On a new Portrait8 board, pressing 2 then 5
    // finds 5 in list 2 and leaves pro[2] = 5 and pro[5] = 2. Piece 5 may then trade with piece 8,
    // because slot 2 joins slot 8, although list 5 does not name it.
    const std::vector<int>& list = Arr[static_cast<size_t>(pro[static_cast<size_t>(st)])];
    if (std::find(list.begin(), list.end(), pro[static_cast<size_t>(st1)]) != list.end()) {
      // Stays set until resfun(), so no press can change st, st1 or pro during the slide.
      clickVar = true;
      std::swap(pro[static_cast<size_t>(st)], pro[static_cast<size_t>(st1)]);
      movefun(p, first);
    } else {
      glow_rem_fun();
      game::showRefused(*p);  // not joined to the first piece
    }
  }
  // Every second press ends the selection, whatever came of it. st and st1 keep their values
  // because resfun() still needs them to find the two glowing pieces.
  dump = dummy = ClipHandle{};
}

// A finger that presses a piece and slides onto another before it lifts
// means the same as tapping the two: the press selected the first, and
// lifting over the second presses that one.
void SwapBoard::followDrag(Clip* first) {
  ClipHandle self = handle(), from = first->handle();
  onLiftOverAnotherPiece(
      *this, *first,
      [self](Clip& c) {
        auto* me = dynamic_cast<SwapBoard*>(self.get());
        // A number in the name is not enough, since a zone such as h2 has one too; the clip must
        // be the very piece of that number.
        int n = game::numberAfterFirstChar(c.name());
        return me && n >= 1 && n <= me->pieces && &c == me->piece(n);
      },
      [self, from](Clip& onto) {
        // If the first piece is no longer the selected one, swapfun_7() would take this lift as a
        // new first press, so it is dropped.
        auto* me = dynamic_cast<SwapBoard*>(self.get());
        if (me && me->dump.get() == from.get() && !me->clickVar) me->swapfun_7(&onto);
      });
}

void SwapBoard::movefun(Clip* a, Clip* b) {
  // Both places are read before either tween starts, so each piece lands exactly where the other
  // stood.
  double ax = a->x(), ay = a->y(), bx = b->x(), by = b->y();
  // The sliding pair passes over the other pieces, the first pressed on top.
  bringToFront(a);
  bringToFront(b);
  ClipHandle self = handle();
  stage()->tween(a, TweenTo{.x = bx, .y = by}, 0.5, Ease::InOut);
  // Both slides last 0.5 s, so one callback, on the second, is enough to end the swap.
  stage()->tween(b, TweenTo{.x = ax, .y = ay}, 0.5, Ease::InOut, [self] {
    if (auto* me = dynamic_cast<SwapBoard*>(self.get())) me->resfun();
  });
}

void SwapBoard::resfun() {
  clickVar = false;
  if (Clip* a = piece(st)) a->setGlow(std::nullopt);
  if (Clip* b = piece(st1)) b->setGlow(std::nullopt);
  ClipHandle self = handle();
  after(100, [self] {
    if (auto* me = dynamic_cast<SwapBoard*>(self.get())) me->chfuns();
  });
}

void SwapBoard::chfuns() {
  // The check comes after a delay, and by then the board may have left frame 1; without this test
  // a win could be counted again.
  if (currentFrame() != 1) return;
  int count = 0;
  switch (kind) {
    case Kind::Portrait8:
      for (int i = 1; i <= 6; ++i)
        if (static_cast<size_t>(i) < hitArr.size() && pro[static_cast<size_t>(i)] == hitArr[static_cast<size_t>(i)])
          ++count;
      if (count == 6) {
        setRootFlag(*this, "solve1");
        gotoAndPlay(2);
      }
      break;
    case Kind::Hooks15:
      // Only the three gems count; the other twelve pieces may stand anywhere.
      for (int i = 1; i <= 3; ++i)
        if (static_cast<size_t>(i) < chArr.size() && pro[static_cast<size_t>(i)] == chArr[static_cast<size_t>(i)])
          ++count;
      if (count == 3) {
        unlockDoor(*this);
        remfun();
      }
      break;
    case Kind::Zones12:
      // This win reads the picture, not pro: each piece must touch the zone of its group, in any
      // order within it. Piece 4, for example, has to touch h2.
      for (int i = 1; i <= pieces; ++i) {
        Clip* p = piece(i);
        Clip* h = child("h" + std::to_string(zoneOfPiece(i)));
        if (p && h && p->hitTestObject(h)) ++count;
      }
      if (count == pieces) {
        // Set before the board plays on, so a return to frame 1 jumps to "s1" instead of dealing
        // the pieces again.
        game::contextOf(*this).data.seen_c16 = true;
        remfun();
        gotoAndPlay(2);
      }
      break;
  }
}

// Ends play by taking the press handlers off. Hooks15 depends on this, since its win leaves the
// board on frame 1.
void SwapBoard::remfun() {
  for (int i = 1; i <= pieces; ++i)
    if (Clip* p = piece(i)) {
      p->off(PointerEventType::Press, kPressKey);
      p->setHandCursor(false);
    }
}

void SwapBoard::glow_rem_fun() {
  for (int i = 1; i <= pieces; ++i)
    if (Clip* p = piece(i)) p->setGlow(std::nullopt);
}

void SwapBoard::onclk() {
  game::contextOf(*this).data.door16 = true;
  play();
}

namespace {

// Zones12 is left out because its win test uses no level data. The values read into t are thrown
// away; only the problems found matter.
void checkBoards(int level, const nlohmann::json& data, const Library& lib, std::vector<std::string>& problems) {
  for (SwapBoard::Kind k : {SwapBoard::Kind::Portrait8, SwapBoard::Kind::Hooks15}) {
    const char* cls = SwapBoard::className(k);
    for (const game::Placed& at : game::placementsInLevel(lib, level, cls)) {
      const std::string& path = at.path;
      const nlohmann::json* e = data.is_object() && data.contains(path) ? &data[path] : nullptr;
      std::vector<int> t;
      if (k == SwapBoard::Kind::Portrait8) {
        // Stands in when the board's class, its child b1 or the class of b1 is not found.
        int frames = 1000;
        if (const ClassDef* d = lib.find(cls))
          for (const ChildPlacement& p : d->children)
            if (p.name == "b1")
              if (const ClassDef* pd = lib.find(p.className)) frames = pd->frames;
        game::readNumberedTable(e, path, "chArr", portraitFaces(frames), t, problems, cls);
        game::readNumberedTable(e, path, "hitArr", kPortraitTargets, t, problems, cls);
      } else {
        game::readNumberedTable(e, path, "chArr", kGemTargets, t, problems, cls);
      }
    }
  }
}

}  // namespace

void registerAdjacentSwap(ClassRegistry& reg, game::LevelDataChecks& checks) {
  for (SwapBoard::Kind k : {SwapBoard::Kind::Portrait8, SwapBoard::Kind::Hooks15, SwapBoard::Kind::Zones12})
    reg.add(SwapBoard::className(k), [k] { return std::make_unique<SwapBoard>(k); });
  checks.add(checkBoards);
}

}  // namespace lk::minigames
