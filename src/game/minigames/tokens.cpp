// Sliding token puzzles: a board of nodes joined by connections, a token on
// every node but one, and a hole token on the free node. Pressing a token
// next to the hole slides the two past each other; the board is solved when
// every token lies on its zone. Three boards share the rules and differ in
// their tables, win tests and endings.
//
// This unit also holds the small helpers the board games share.
#include <cstdio>
#include <functional>
#include <memory>
#include <set>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/level_data.h"
#include "game/core/refused.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_a.h"
#include "runtime/geometry.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

// --- the token boards ---------------------------------------------------------------

namespace {

enum class Board { Tray21, Door8, Garden7 };

constexpr const char* kRefuseKey = "refuse";

// How one board is laid out: its nodes, the names of its tokens and which
// nodes are joined (arrlist[k]: the neighbours of node k).
struct BoardLayout {
  Board board;
  int nodes;           // the last node is where the hole starts
  const char* prefix;  // of token names
  std::vector<std::vector<int>> arrlist;  // entry 0 empty
};

const BoardLayout& layoutOf(Board b) {
  static const BoardLayout tray{Board::Tray21,
                              21,
                              "dd",
                              {{},
                               {10, 20, 5, 21},
                               {18, 21, 15, 3},
                               {2, 12, 7},
                               {18, 19, 16},
                               {1, 6, 8},
                               {5, 18, 19, 21},
                               {3, 18, 16},
                               {5, 19},
                               {10, 13},
                               {1, 9, 11},
                               {10, 13, 15, 21},
                               {3, 15, 17},
                               {9, 11, 14},
                               {13, 15, 17},
                               {2, 11, 12, 14},
                               {7, 4},
                               {12, 14},
                               {2, 4, 6, 7},
                               {4, 6, 8},
                               {10, 1, 5},  // node 20 is one-way: neither 10 nor 5 lists it
                               {1, 2, 6, 11}}};
  static const BoardLayout door{Board::Door8,
                              8,
                              "b",
                              {{}, {6, 8, 5}, {3, 8, 5}, {4, 8, 2}, {7, 8, 3}, {2, 1}, {1, 7}, {6, 4, 8}, {7, 2, 1, 4, 3}}};
  static const BoardLayout garden{
      Board::Garden7, 7, "dd", {{}, {5, 7}, {4, 7}, {4, 5}, {2, 3, 6}, {1, 3, 6}, {4, 5, 7}, {1, 2, 6}}};
  switch (b) {
    case Board::Tray21:
      return tray;
    case Board::Door8:
      return door;
    case Board::Garden7:
      break;
  }
  return garden;
}

class TokenPuzzle : public Clip {
 public:
  explicit TokenPuzzle(Board b) : layout_(layoutOf(b)) {}

  // The busy flag: true while the board takes a press (boo / pressed).
  bool boo = false;
  std::vector<ClipHandle> nos;  // node -> the token standing on it (entry 0 unused)

  void getbut(Clip* p);

 protected:
  void frameScript(int frame) override;

 private:
  std::string tokenName(int k) const { return layout_.prefix + std::to_string(k); }
  bool pressable(int k) const { return layout_.board == Board::Door8 ? k <= layout_.nodes : k < layout_.nodes; }
  int nodeOf(const Clip* c) const;
  void yessfunc();
  void removeff(int lastToken);
  bool onZone(int token, int zone) const;

  const BoardLayout& layout_;
};

void TokenPuzzle::frameScript(int frame) {
  if (frame != 1) return;
  stop();
  boo = true;
  nos.assign(1, ClipHandle{});
  for (int k = 1; k <= layout_.nodes; ++k) {
    Clip* t = child(tokenName(k));
    nos.push_back(t ? t->handle() : ClipHandle{});
    if (!t) game::contextOf(*this).report(className() + ": the board has no token '" + tokenName(k) + "'");
  }
  if (layout_.board == Board::Door8 && rootFlag(*this, "solve1")) {
    // Solved earlier in this level: the door shows its open state and the
    // board wires nothing.
    if (parent()) parent()->gotoAndStop("end");
    return;
  }
  if (layout_.board == Board::Garden7 && rootFlag(*this, "solve1")) return;
  // A press on a token that takes none (the hole) reaches the board itself,
  // which refuses it visibly; the tokens that do take presses refuse for
  // themselves in getbut.
  ClipHandle board = handle();
  on(PointerEventType::Press, kRefuseKey, [board](const PointerEvent& e) {
    auto* self = dynamic_cast<TokenPuzzle*>(board.get());
    if (!self) return;
    Clip* token = pieceTapped(*self, e);
    if (token && self->nodeOf(token) && !token->hasListener(PointerEventType::Press, "getbut") &&
        !(self->layout_.board == Board::Garden7 && rootFlag(*self, "solve1")))
      game::showRefused(*token);
  });
  for (int k = 1; k <= layout_.nodes; ++k) {
    if (!pressable(k)) continue;
    Clip* t = child(tokenName(k));
    if (!t) continue;
    t->setHandCursor(true);
    ClipHandle me = handle();
    t->on(PointerEventType::Press, "getbut", [me](const PointerEvent& e) {
      auto* self = dynamic_cast<TokenPuzzle*>(me.get());
      Clip* token = e.currentTarget.get();
      if (self && token) self->getbut(token);
    });
  }
}

int TokenPuzzle::nodeOf(const Clip* c) const {
  for (size_t i = 1; i < nos.size(); ++i)
    if (nos[i].get() == c) return int(i);
  return 0;
}

void TokenPuzzle::getbut(Clip* p) {
  if (layout_.board == Board::Garden7 && rootFlag(*this, "solve1")) return;
  if (!boo) {
    game::showRefused(*p);  // a slide is under way
    return;
  }
  Clip* hole = child(tokenName(layout_.nodes));
  int i1 = nodeOf(p), i2 = nodeOf(hole);
  if (!i1 || !i2 || !hole) return;
  for (int k : layout_.arrlist[size_t(i1)]) {
    if (k != i2) continue;
    boo = false;
    nos[size_t(i2)] = p->handle();
    nos[size_t(i1)] = hole->handle();
    double px = p->x(), py = p->y();
    stage()->tween(p, TweenTo{.x = hole->x(), .y = hole->y()}, 0.5);
    ClipHandle me = handle();
    stage()->tween(hole, TweenTo{.x = px, .y = py}, 0.5, Ease::Out, [me] {
      if (auto* self = dynamic_cast<TokenPuzzle*>(me.get())) self->yessfunc();
    });
    return;
  }
  // Not next to the hole, or the hole itself.
  game::showRefused(*p);
}

bool TokenPuzzle::onZone(int token, int zone) const {
  Clip* t = child(tokenName(token));
  Clip* h = child("h" + std::to_string(zone));
  return t && h && geom::pixelOverlap(*t, *h);
}

void TokenPuzzle::removeff(int lastToken) {
  off(PointerEventType::Press, kRefuseKey);
  for (int k = 1; k <= lastToken; ++k)
    if (Clip* t = child(tokenName(k))) {
      t->setHandCursor(false);
      t->off(PointerEventType::Press, "getbut");
    }
}

void TokenPuzzle::yessfunc() {
  switch (layout_.board) {
    case Board::Tray21: {
      // Any token of a group may stand on any node of its zone.
      int count = 0;
      for (int k = 1; k <= 20; ++k)
        if (onZone(k, (k - 1) / 4 + 1)) ++count;
      if (count >= 20) {
        removeff(20);
        after(150, [this] {
          setRootFlag(*this, "solve1");
          if (parent() && parent()->parent()) closeHost(*parent()->parent());
        });
      } else {
        boo = true;
      }
      return;
    }
    case Board::Door8: {
      int count = 0;
      for (int k = 1; k <= 8; ++k)
        if (onZone(k, k)) ++count;
      if (count >= 8) {
        removeff(7);
        setRootFlag(*this, "solve1");
        after(150, [this] {
          if (parent()) parent()->gotoAndPlay(2);
        });
      } else {
        boo = true;
      }
      return;
    }
    case Board::Garden7: {
      int count = 0;
      for (int k = 1; k <= 6; ++k)
        if (onZone(k, k)) ++count;
      after(10, [this, count] {
        if (count == 6) {
          setRootFlag(*this, "solve1");
          after(250, [this] { unlockDoor(*this); });
        } else {
          boo = true;
        }
      });
      return;
    }
  }
}

}  // namespace

void registerBoxPuzzle(ClassRegistry& reg);
void registerSlidingTiles(ClassRegistry& reg, game::LevelDataChecks& checks);
void registerTileSwap(ClassRegistry& reg, game::LevelDataChecks& checks);

void registerMiniGamesA(ClassRegistry& reg, game::LevelDataChecks& checks) {
  reg.add(names::kTokenTray, [] { return std::make_unique<TokenPuzzle>(Board::Tray21); });
  reg.add(names::kTokenDoor, [] { return std::make_unique<TokenPuzzle>(Board::Door8); });
  reg.add(names::kTokenGarden, [] { return std::make_unique<TokenPuzzle>(Board::Garden7); });
  registerBoxPuzzle(reg);
  registerSlidingTiles(reg, checks);
  registerTileSwap(reg, checks);
}

}  // namespace lk::minigames
