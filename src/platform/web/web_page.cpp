/*
 * Runs the game inside a browser page. Page events enter through the exported C functions at the
 * end and go to the one current page, which passes pointer input to the stage and marks the canvas
 * stale where needed. Each animation frame then advances the stage and paints if the stale mark or
 * a changed revision number calls for it. Input therefore shows up at the next frame, not inside
 * the event itself.
 */
#include "platform/web/web_page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "runtime/render.h"
#include "runtime/stage.h"

extern "C" {
int lkw_install();
void lkw_cursor(int hand);
double lkw_now();
void lkw_drawn(double n);
void lkw_place(double x, double y, double w, double h);
int lkc_size(int id, int which);
}

namespace lk {

WebPage* WebPage::current_ = nullptr;

WebPage::WebPage(Stage& stage) : stage_(stage), painter_(0) {
  // The first page keeps the input until it is destroyed; a later one does not take over then, so
  // events are dropped until another page is constructed.
  if (!current_) current_ = this;
}

WebPage::~WebPage() {
  if (current_ == this) current_ = nullptr;
}

bool WebPage::run() {
  if (!lkw_install()) return false;
  // The loop holds a bare pointer to this page and the callback always asks for another frame, so
  // the page must outlive the loop.
  emscripten_request_animation_frame_loop(
      [](double now, void* self) -> EM_BOOL {
        static_cast<WebPage*>(self)->frame(now);
        return EM_TRUE;
      },
      this);
  return true;
}

void WebPage::layout(double w, double h) {
  Rect v = stageViewIn(fit_, w, h);
  lkw_place(v.x, v.y, v.w, v.h);
  dirty_ = true;
}

void WebPage::mouse(int kind, double fx, double fy) {
  double sx = fx * kStageWidth, sy = fy * kStageHeight;
  switch (kind) {
    case 0: input_.mouseDown(stage_, sx, sy); break;
    case 1: input_.mouseMove(stage_, sx, sy); break;
    case 2: input_.mouseUp(stage_, sx, sy); break;
    default: input_.mouseLeftWindow(stage_); break;
  }
  bool hand = !input_.usedTouch() && stage_.wantsHandCursor();
  // The page is called only when the cursor changes, not on every mouse move.
  if (hand != hand_) {
    hand_ = hand;
    lkw_cursor(hand ? 1 : 0);
  }
}

void WebPage::touch(int kind, int64_t id, double fx, double fy) {
  double sx = fx * kStageWidth, sy = fy * kStageHeight;
  switch (kind) {
    case 0: input_.fingerDown(stage_, id, sx, sy); break;
    case 1: input_.fingerMove(stage_, id, sx, sy); break;
    case 2: input_.fingerUp(stage_, id, sx, sy); break;
    default: input_.fingerCancel(stage_, id); break;
  }
}

void WebPage::redraw() {
  damage_.invalidate();
  dirty_ = true;
}

void WebPage::contextRestored() {
  painter_.dropPictures();
  redraw();
}

void WebPage::focus(bool gained) {
  // Repeated reports of the same state stop here, so the input and the handler hear of each change
  // once.
  if (gained == focused_) return;
  focused_ = gained;
  if (!gained) input_.focusLost(stage_);
  // A page shown again may come back with its canvas wiped.
  if (gained) damage_.invalidate();
  dirty_ = true;
  if (onFocus_) onFocus_(gained);
}

bool WebPage::paint() {
  // The size is read anew for each paint and kept at 1 or more, even for a collapsed canvas.
  int w = std::max(1, lkc_size(painter_.canvas(), 0)), h = std::max(1, lkc_size(painter_.canvas(), 1));
  return !damage_.render(stage_, painter_, w, h, kStageBackground, overlay_).empty();
}

bool WebPage::frame(double nowMs) {
  // The negative start value makes the first frame advance by 0 ms; later, a gap of 5000 ms counts
  // as 250 and a clock running backwards as 0.
  double ms = lastMs_ < 0 ? 0 : nowMs - lastMs_;
  lastMs_ = nowMs;
  // After a stall (a hidden tab, a suspended phone) the game goes on from
  // where it was instead of racing through the missed time.
  stage_.advance(std::clamp(ms, 0.0, 250.0));
  uint64_t overlayRev = overlay_ ? overlay_->overlayRevision() : 0;
  if (!dirty_ && stage_.revision() == lastRevision_ && overlayRev == lastOverlayRevision_) return false;
  double t0 = lkw_now();
  bool drew = paint();
  // Recorded even when nothing was drawn, or the same change would be compared again on every
  // frame.
  lastRevision_ = stage_.revision();
  lastOverlayRevision_ = overlayRev;
  dirty_ = false;
  // Changes that undid each other (a ball pushed into a wall and back)
  // leave every pixel as it was.
  if (!drew) return false;
  lastDrawMs_ = lkw_now() - t0;
  lkw_drawn(static_cast<double>(++framesDrawn_));
  if (framesDrawn_ == 1 && firstDrawn_) firstDrawn_();
  return true;
}

}  // namespace lk

// Called by the page's handlers (page.js).
extern "C" {
EMSCRIPTEN_KEEPALIVE void lkw_mouse(int kind, double fx, double fy) {
  if (lk::WebPage* p = lk::WebPage::current()) p->mouse(kind, fx, fy);
}
EMSCRIPTEN_KEEPALIVE void lkw_touch(int kind, int id, double fx, double fy) {
  if (lk::WebPage* p = lk::WebPage::current()) p->touch(kind, id, fx, fy);
}
EMSCRIPTEN_KEEPALIVE void lkw_focus(int gained) {
  if (lk::WebPage* p = lk::WebPage::current()) p->focus(gained != 0);
}
EMSCRIPTEN_KEEPALIVE void lkw_layout(double w, double h) {
  if (lk::WebPage* p = lk::WebPage::current()) p->layout(w, h);
}
EMSCRIPTEN_KEEPALIVE void lkw_redraw() {
  if (lk::WebPage* p = lk::WebPage::current()) p->redraw();
}
EMSCRIPTEN_KEEPALIVE void lkw_context_restored() {
  if (lk::WebPage* p = lk::WebPage::current()) p->contextRestored();
}
}
