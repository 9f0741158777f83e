#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/cairo_painter.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace lk {

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const std::string& title, int w, int h, std::string* err) {
  auto fail = [&](const std::string& what) {
    if (err) *err = what + ": " + SDL_GetError();
    return false;
  };
  if (window_) return true;
  // Touch is the primary input and arrives as finger events; the mouse
  // copies SDL would make of them (and touch copies of the mouse) would
  // press everything twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
    ownsVideo_ = true;
  }

  if (w <= 0 || h <= 0) {
    w = static_cast<int>(kStageWidth);
    h = static_cast<int>(kStageHeight);
  }
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const int decoration = 40;  // room for a title bar
    int roomH = std::max(1, usable.h - decoration);
    if (w > usable.w || h > roomH) {
      w = w * 9 / 10;
      h = h * 9 / 10;
    }
    if (w > usable.w || h > roomH) {
      double f = std::min(static_cast<double>(usable.w) / w, static_cast<double>(roomH) / h);
      w = std::max(1, static_cast<int>(w * f));
      h = std::max(1, static_cast<int>(h * f));
    }
  }

  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail("cannot open the window");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    bool r = fail("cannot draw into the window");
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return r;
  }
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  dirty_ = true;
  focused_ = true;
  return true;
}

void SdlWindow::windowSize(int& w, int& h) const {
  w = h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void SdlWindow::pixelSize(int& w, int& h) const {
  w = h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) return;
  windowSize(w, h);
}

// Stretch-to-fit: width and height are scaled separately.
void SdlWindow::stagePoint(double wx, double wy, double& sx, double& sy) const {
  int w, h;
  windowSize(w, h);
  sx = w > 0 ? wx * kStageWidth / w : wx;
  sy = h > 0 ? wy * kStageHeight / h : wy;
}

void SdlWindow::focusChanged(bool gained, const std::function<void(bool)>& onFocus) {
  if (gained == focused_) return;
  focused_ = gained;
  if (onFocus) onFocus(gained);
}

bool SdlWindow::handleEvent(const SDL_Event& e, Stage& st, const std::function<void(bool gained)>& onFocus) {
  double sx = 0, sy = 0;
  switch (e.type) {
    case SDL_QUIT:
      return false;

    case SDL_APP_WILLENTERBACKGROUND:
      focusChanged(false, onFocus);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      focusChanged(true, onFocus);
      dirty_ = true;
      break;

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          input_.focusLost(st);
          focusChanged(false, onFocus);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focusChanged(true, onFocus);
          dirty_ = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          input_.mouseLeftWindow(st);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          dirty_ = true;
          break;
        default:
          break;
      }
      break;

    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      stagePoint(e.motion.x, e.motion.y, sx, sy);
      input_.mouseMove(st, sx, sy);
      if (!input_.usedTouch()) setCursorHand(st.wantsHandCursor());
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      stagePoint(e.button.x, e.button.y, sx, sy);
      input_.mouseDown(st, sx, sy);
      if (!input_.usedTouch()) setCursorHand(st.wantsHandCursor());
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      stagePoint(e.button.x, e.button.y, sx, sy);
      input_.mouseUp(st, sx, sy);
      if (!input_.usedTouch()) setCursorHand(st.wantsHandCursor());
      break;

    case SDL_FINGERDOWN:
      input_.fingerDown(st, e.tfinger.fingerId, e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight);
      break;
    case SDL_FINGERMOTION:
      input_.fingerMove(st, e.tfinger.fingerId, e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight);
      break;
    case SDL_FINGERUP:
      input_.fingerUp(st, e.tfinger.fingerId, e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight);
      break;

    default:
      break;
  }
  return true;
}

bool SdlWindow::pump(Stage& st, const std::function<void(bool gained)>& onFocus) {
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (!handleEvent(e, st, onFocus)) running = false;
  }
  return running;
}

void SdlWindow::waitEvents(int timeoutMs) {
  if (timeoutMs <= 0) return;
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool SdlWindow::present(const Stage& st) {
  if (!renderer_) return false;
  int pw, ph;
  pixelSize(pw, ph);
  if (pw <= 0 || ph <= 0) return false;  // minimised: nothing to show
  if (pw != texW_ || ph != texH_ || !texture_) {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is SDL's ARGB8888: both are native-endian 32-bit words.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    texW_ = pw;
    texH_ = ph;
    painter_ = std::make_unique<CairoPainter>(pw, ph);
    dirty_ = true;
  }
  uint64_t overlayRev = overlay_ ? overlay_->overlayRevision() : 0;
  if (!dirty_ && st.revision() == lastRevision_ && overlayRev == lastOverlayRevision_) return false;

  renderStage(st, *painter_, background_, overlay_);
  lastOverlayRevision_ = overlayRev;
  SDL_UpdateTexture(texture_, nullptr, painter_->pixels(), painter_->stride());
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  lastRevision_ = st.revision();
  dirty_ = false;
  ++framesDrawn_;
  return true;
}

void SdlWindow::setCursorHand(bool hand) {
  if (hand == handShown_ || !window_) return;
  SDL_Cursor* c = hand ? hand_ : arrow_;
  if (!c) return;
  SDL_SetCursor(c);
  handShown_ = hand;
}

}  // namespace lk
