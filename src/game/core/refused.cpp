#include "game/core/refused.h"

#include <algorithm>
#include <string>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace lk::game {

void showRefused(Clip& piece) {
  Clip* holder = piece.parent();
  Stage* st = piece.stage();
  if (!holder || !st) return;
  const std::string name = "refused_" + piece.name();
  // A second refusal of the same piece starts the cue again.
  if (Clip* old = holder->child(name)) holder->discardChild(old);
  auto made = st->create(names::kRefusedCue);
  if (!made) return;  // no cue in this library: the refusal stays silent
  Clip* cue = holder->addChild(std::move(made));
  cue->setName(name);
  cue->setMouseEnabled(false);
  cue->setMouseChildren(false);
  // Over the piece, inside its box, so that the holder's own bounds do not change.
  Rect b = piece.boundsIn(holder);
  Rect art = cue->localBounds();
  if (b.w <= 0 || b.h <= 0 || art.w <= 0 || art.h <= 0) {
    holder->discardChild(cue);
    return;
  }
  double s = std::min(b.w / art.w, b.h / art.h) * 0.9;
  cue->setScaleX(s);
  cue->setScaleY(s);
  double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  cue->setPosition(cx - (art.x + art.w / 2) * s, cy - (art.y + art.h / 2) * s);
  st->activate(cue);
  // A quick shake, then the cue fades with its last step.
  double x = cue->x(), d = std::max(2.0, b.w * 0.06);
  ClipHandle h = cue->handle();
  st->tween(cue, TweenTo{.x = x + d}, 0.05, Ease::Linear, [h, x, d] {
    Clip* c = h.get();
    if (!c || !c->stage()) return;
    c->stage()->tween(c, TweenTo{.x = x - d}, 0.08, Ease::Linear, [h, x] {
      Clip* c2 = h.get();
      if (c2 && c2->stage()) c2->stage()->tween(c2, TweenTo{.x = x, .alpha = 0.4}, 0.08, Ease::Linear);
    });
  });
  cue->after(kRefusedMs, [h] {
    Clip* c = h.get();
    if (c && c->parent()) c->parent()->discardChild(c);
  });
}

}  // namespace lk::game
