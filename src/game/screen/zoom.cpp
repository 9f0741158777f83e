// The zoom view: hint pictures and puzzle panels of a level grow to the
// middle of the screen and back.
//
// Zoom in (1 s, input locked): the overlay comes up, the clip moves to the
// middle (0.5 s), then grows by thirds of its size while the close button
// grows from nothing to 60 x 60 (0.5 s). Zoom out (1 s, input locked): the
// clip and the close button shrink back (0.5 s), the overlay goes, the clip
// moves back to its place (0.5 s). Data.kull is 1 from the press that starts
// a zoom until the clip has shrunk back.
#include <algorithm>
#include <cmath>

#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/open_view.h"
#include "game/screen/game_screen.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::game {

namespace {

constexpr double kMoveSeconds = 0.5;
constexpr double kSizeSeconds = 0.5;
constexpr double kCloseSize = kCloseButtonSize;
constexpr double kMaxWidth = 420;
constexpr double kMaxHeight = 550;
constexpr int kMaxSteps = 100;
constexpr int kZoomables = 10;

// Tween targets that give the clip a displayed size. Sizes are reached
// through the scale, worked out from the clip's unscaled bounds, so that a
// clip shrunk to nothing can grow again.
TweenTo sizeTo(const Clip& c, double w, double h) {
  TweenTo to;
  Rect natural = c.localBounds();
  double r = std::fmod(std::fabs(c.rotation()), 180.0);
  bool upright = r < 1e-6 || std::fabs(r - 180.0) < 1e-6;
  bool quarter = std::fabs(r - 90.0) < 1e-6;
  if (natural.w <= 0 || natural.h <= 0) return to;  // draws nothing: no size to set
  if (upright || quarter) {
    double nw = upright ? natural.w : natural.h;
    double nh = upright ? natural.h : natural.w;
    to.scaleX = w / nw;
    to.scaleY = h / nh;
  } else {
    to.width = w;
    to.height = h;
  }
  return to;
}

// The close button of the zoom view: its child back_btn starts the zoom-out.
class CloseButton : public Clip {
 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 1) return;
    Clip* b = child("back_btn");
    if (!b) return;
    b->setHandCursor(true);
    ClipHandle self = handle();
    b->on(PointerEventType::Click, "zoom_out", [self](const PointerEvent&) {
      // On a prop's open view the prop handles the click itself.
      Clip* me = self.get();
      Clip* holder = me ? me->parent() : nullptr;
      if (holder && holder->name() == "back_mc")
        if (GameScreen* g = gameScreenOf(*me)) g->zoom_out();
    });
  }
};

}  // namespace

void registerZoomClasses(ClassRegistry& reg) {
  reg.add(names::kCloseButton, [] { return std::make_unique<CloseButton>(); });
}

std::pair<double, double> GameScreen::zoomSize(double sw, double sh) {
  double w = sw, h = sh;
  for (int i = 0; i < kMaxSteps; ++i) {
    if (!(w < kMaxWidth && h < kMaxHeight)) break;
    w += sw / 3;
    h += sh / 3;
  }
  return {w, h};
}

void GameScreen::zoom_listener() {
  // A level is entered afresh: whatever was zoomed in the level before is
  // gone with it, so the view starts idle here.
  contextOf(*this).data.kull = 0;
  mclip = ClipHandle{};
  zoomPhase = ZoomPhase::Idle;
  for (int n = 1; n <= kZoomables; ++n) {
    for (const char* prefix : {"hint", "solve"}) {
      Clip* c = child(prefix + std::to_string(n));
      if (!c) continue;
      if (prefix[0] == 'h') props.set(c, "hnt", 1);
      ClipHandle h = c->handle();
      c->on(PointerEventType::Press, "on_down", [this, h](const PointerEvent&) {
        if (Clip* z = h.get()) on_down(z);
      });
    }
  }
}

void GameScreen::on_down(Clip* c) {
  // While a clip is zoomed, presses belong to its own children.
  if (contextOf(*this).data.kull == 1 || !c || c->parent() != this) return;
  Stage* st = stage();
  if (!st) return;
  contextOf(*this).data.enablefalse();
  mclip = c->handle();
  if (props.get(c, "hnt", 0) == 1) c->gotoAndStop(2);
  props.set(c, "px", c->x());
  props.set(c, "py", c->y());
  double sw = c->width(), sh = c->height();
  props.set(c, "sw", sw);
  props.set(c, "sh", sh);
  mclip_width = sw;
  mclip_height = sh;
  // Where the clip stands in the stacking, to put it back there once it is
  // home again: raised for the zoom, it would otherwise stay drawn over
  // whatever the room laid on top of it.
  props.set(c, "idx", childIndex(c));
  contextOf(*this).data.kull = 1;
  if (Clip* black = child("black_mc")) {
    bringToFront(black);
    black->gotoAndStop(2);
  }
  bringToFront(c);
  for (const char* name : {"back_mc", "clip1", "inv1", "inv2", "inv3"})
    if (Clip* k = child(name)) bringToFront(k);
  // An item being dragged stays above everything.
  if (Clip* p = dragmc.get()) bringToFront(p);
  if (Clip* back = child("back_mc")) {
    back->gotoAndStop(2);
    if (Clip* close = back->child("close_btn")) {
      close->setScaleX(0);
      close->setScaleY(0);
    }
  }
  zoomPhase = ZoomPhase::MovingIn;
  TweenTo to;
  to.x = kStageWidth / 2;
  to.y = kStageHeight / 2 - 100;
  st->tween(c, to, kMoveSeconds, Ease::Out, [this] { on_zoom(); }, this);
}

void GameScreen::on_zoom() {
  Clip* c = mclip.get();
  Stage* st = stage();
  if (!c || !st || zoomPhase != ZoomPhase::MovingIn) return;
  for (const char* name : {"inv1", "inv2", "inv3"})
    if (Clip* k = child(name)) bringToFront(k);
  if (Clip* p = dragmc.get()) bringToFront(p);
  double sw = props.get(c, "sw", 0), sh = props.get(c, "sh", 0);
  auto [w, h] = zoomSize(sw, sh);
  mclip_width = w;
  mclip_height = h;
  zoomPhase = ZoomPhase::Growing;
  if (Clip* back = child("back_mc")) {
    if (Clip* close = back->child("close_btn")) st->tween(close, sizeTo(*close, kCloseSize, kCloseSize), kSizeSeconds);
  }
  // A clip too small to reach the limit in a hundred steps still grows to
  // where the steps took it, and the zoom ends like any other.
  st->tween(c, sizeTo(*c, mclip_width, mclip_height), kSizeSeconds, Ease::Out, [this] { zoom_end(); }, this);
}

void GameScreen::zoom_end() {
  if (zoomPhase == ZoomPhase::Growing) {
    zoomPhase = ZoomPhase::Zoomed;
  } else if (zoomPhase == ZoomPhase::MovingBack) {
    zoomPhase = ZoomPhase::Idle;
    if (Clip* c = mclip.get(); c && c->parent() == this) {
      int idx = static_cast<int>(props.get(c, "idx", childIndex(c)));
      setChildIndex(c, std::clamp(idx, 0, numChildren() - 1));
    }
  }
  contextOf(*this).data.enabletrue();
}

void GameScreen::zoom_out() {
  if (contextOf(*this).data.kull != 1) return;
  Clip* c = mclip.get();
  Stage* st = stage();
  if (!c || !st) {
    // The zoomed clip went with its level: nothing is left to shrink.
    contextOf(*this).data.kull = 0;
    zoomPhase = ZoomPhase::Idle;
    return;
  }
  contextOf(*this).data.enablefalse();
  // A zoom-out may come while the clip is still on its way in (the door
  // opening mid-zoom): the shrink takes the size over from the growth, and
  // a move still under way only ends (its next step checks the phase).
  zoomPhase = ZoomPhase::Shrinking;
  if (Clip* back = child("back_mc")) {
    if (Clip* close = back->child("close_btn")) {
      TweenTo none;
      none.scaleX = 0;
      none.scaleY = 0;
      st->tween(close, none, kSizeSeconds);
    }
  }
  double sw = props.get(c, "sw", c->width()), sh = props.get(c, "sh", c->height());
  st->tween(c, sizeTo(*c, sw, sh), kSizeSeconds, Ease::Out, [this] { off_zoom(); }, this);
}

void GameScreen::off_zoom() {
  Clip* c = mclip.get();
  Stage* st = stage();
  if (Clip* black = child("black_mc")) black->gotoAndStop(1);
  if (Clip* back = child("back_mc")) back->gotoAndStop(1);
  contextOf(*this).data.kull = 0;
  if (!c || !st) {
    zoomPhase = ZoomPhase::Idle;
    contextOf(*this).data.enabletrue();
    return;
  }
  zoomPhase = ZoomPhase::MovingBack;
  TweenTo to;
  to.x = props.get(c, "px", c->x());
  to.y = props.get(c, "py", c->y());
  st->tween(c, to, kMoveSeconds, Ease::Out, [this] { zoom_end(); }, this);
}

}  // namespace lk::game
