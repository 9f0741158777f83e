// The game's page in the browser: a canvas filling the viewport, pointer
// and touch input with the window's rules, focus from the page being hidden
// or blurred, and the tick driven by requestAnimationFrame on the virtual
// clock, drawing only when the picture changed, and then only the boxes
// that changed: the canvas keeps its pixels between frames. A resize, a
// lost context or the page shown again draws it whole.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/pointer_input.h"
#include "platform/core/stage_fit.h"
#include "platform/web/canvas_painter.h"
#include "runtime/art.h"
#include "runtime/render.h"

namespace lk {

class Stage;
class StageOverlay;

class WebPage {
 public:
  // One page holds one game: the first WebPage made takes the page's input.
  explicit WebPage(Stage& stage);
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  void setOverlay(const StageOverlay* o) { overlay_ = o; }
  void setPressFilter(std::function<bool(double, double)> f) { input_.setPressFilter(std::move(f)); }
  // How the stage fills the page (as in the window: stretched on an upright
  // page, letterboxed on a wider one, unless told).
  void setFit(Fit f) { fit_ = f; }
  // The page is w x h CSS pixels: places the canvas on it.
  void layout(double w, double h);
  void setFocusHandler(std::function<void(bool gained)> f) { onFocus_ = std::move(f); }
  // Called once after the first picture was drawn.
  void setFirstDrawn(std::function<void()> f) { firstDrawn_ = std::move(f); }

  // Sizes the canvas and starts the animation-frame loop.
  bool run();

  // Input and page events, in fractions of the canvas (0..1 each way).
  void mouse(int kind, double fx, double fy);
  void touch(int kind, int64_t id, double fx, double fy);
  void focus(bool gained);
  // The canvas's pixels cannot be trusted (resized, shown again): the next
  // frame draws it whole.
  void redraw();
  // The canvas lost its context and got it back: its pixels and those of
  // every kept picture are gone.
  void contextRestored();

  // One animation frame at `nowMs` of the page's clock: advance, then draw
  // when something changed. Returns whether it drew.
  bool frame(double nowMs);
  // Brings the canvas up to date with the stage, as a frame does; returns
  // whether any pixel was drawn.
  bool paint();
  uint64_t framesDrawn() const { return framesDrawn_; }
  double lastDrawMs() const { return lastDrawMs_; }

  static WebPage* current() { return current_; }

 private:
  static WebPage* current_;
  Stage& stage_;
  CanvasPainter painter_;
  DamageRenderer damage_;
  PointerInput input_;
  const StageOverlay* overlay_ = nullptr;
  std::function<void(bool)> onFocus_;
  std::function<void()> firstDrawn_;
  Fit fit_ = Fit::Auto;
  bool focused_ = true;
  bool dirty_ = true;
  bool hand_ = false;
  double lastMs_ = -1;
  uint64_t lastRevision_ = 0, lastOverlayRevision_ = 0;
  uint64_t framesDrawn_ = 0;
  double lastDrawMs_ = 0;
};

}  // namespace lk
