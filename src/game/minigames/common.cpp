/*
 * Helpers the mini-games share for reaching the room around them and for handling touches on their
 * pieces. The room helpers build a level context from the game clip on each call and keep nothing
 * between calls, so a game may use them at any time; a missing flag or screen is passed over
 * quietly. The touch helpers work on a board's direct children, which they take to be its pieces.
 */
#include "game/minigames/common.h"

#include "content/class_names.h"
#include "game/core/context.h"
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace lk::minigames {

bool rootFlag(const Clip& game, const char* name) {
  bool* f = game::LevelContext(game).flag(name);
  return f && *f;
}

void setRootFlag(const Clip& game, const char* name) {
  if (bool* f = game::LevelContext(game).flag(name)) *f = true;
}

Clip* levelDoor(const Clip& game) {
  Clip* g = game::LevelContext(game).screen();
  return g ? g->child("door") : nullptr;
}

void unlockDoor(const Clip& game) { game::LevelContext(game).unlockDoor(); }

Clip* hostOf(const Clip& game) {
  Clip* p = game.parent();
  if (!p || p->className() == names::kGameScreen) {
    game::contextOf(game).report(game.className() + " '" + game.name() +
                                 "': placed without a host, so there is no host to return to frame 1");
    return nullptr;
  }
  return p;
}

// Climbs from the clip that was hit until the parent is the board, so a hit on art nested deep
// inside a piece still yields the piece.
Clip* pieceTapped(const Clip& board, const PointerEvent& e) {
  for (Clip* c = e.target.get(); c && c != &board; c = c->parent())
    if (c->parent() == &board) return c;
  return nullptr;
}

void onLiftOverAnotherPiece(Clip& board, Clip& pressed, std::function<bool(Clip&)> isPiece,
                            std::function<void(Clip&)> onto) {
  Stage* st = board.stage();
  // With the pointer already up, the listener would wait for the release of some later, unrelated
  // press.
  if (!st || !st->pointerIsDown()) return;
  const std::string key = "lift:" + board.name();
  ClipHandle self = board.handle(), from = pressed.handle();
  st->onStage(PointerEventType::StageRelease, self, key,
              [self, from, key, isPiece = std::move(isPiece), onto = std::move(onto)](const PointerEvent& e) {
                Clip* me = self.get();
                if (!me) return;
                // The listener serves one release only, so it goes before the search, whether or
                // not a piece is found.
                me->stage()->offStage(PointerEventType::StageRelease, self, key);
                Clip* target = nullptr;
                // There is no early exit: a later child replaces an earlier match, which is how
                // the topmost one wins.
                for (const auto& c : me->children())
                  if (c.get() != from.get() && c->hitTestPoint(e.stageX, e.stageY) && isPiece(*c)) target = c.get();
                if (target && from.get()) onto(*target);
              });
}

void markChosen(Clip* piece, bool chosen) {
  // frameOfLabel() gives 0 when the label does not exist.
  if (!piece || piece->frameOfLabel("chosen") == 0) return;
  if (chosen) piece->gotoAndStop("chosen");
  else piece->gotoAndStop(1);
}

Glow softGlow(Color color, double strength, bool inner) {
  Glow g;
  g.color = color;
  g.alpha = 1;
  g.blurX = g.blurY = 10;
  g.strength = strength;
  g.quality = 2;
  g.inner = inner;
  return g;
}

}  // namespace lk::minigames
