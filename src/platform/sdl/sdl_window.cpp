/*
 * Keeps one SDL window, feeds its events to the stage and shows the stage's picture in it. pump
 * drains the queue through handleEvent, which maps positions to stage units with the same
 * stageView that present draws by, so a press lands where the picture shows. present paints the
 * damage into a cairo picture, copies it to a streaming texture of the same pixel size and puts
 * that on screen. dirty_ links the two halves: events that may have spoiled the screen set it, and
 * present clears it after uploading the whole picture. open has to succeed before anything can be
 * shown.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/core/cairo_painter.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace lk {

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
  // Children go before their parents: the texture belongs to the renderer and the renderer to the
  // window, and all of them need the video subsystem that is shut down last.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const std::string& title, int w, int h, std::string* err, bool hidden) {
  auto fail = [&](const std::string& what) {
    if (err) *err = what + ": " + SDL_GetError();
    return false;
  };
  // A second call keeps the window as it is and ignores the new title, size and hidden flag.
  if (window_) return true;
  // Touch is the primary input and arrives as finger events; the mouse
  // copies SDL would make of them (and touch copies of the mouse) would
  // press everything twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  // A phone's back button is the game's back key, not a way out of the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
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
    // Still too big after the one-tenth cut, so one factor shrinks both sides and keeps the shape.
    // On a wide display with a usable height of 580, roomH is 540; 432 x 720 then takes f = 0.75
    // and becomes 324 x 540.
    if (w > usable.w || h > roomH) {
      double f = std::min(static_cast<double>(usable.w) / w, static_cast<double>(roomH) / h);
      w = std::max(1, static_cast<int>(w * f));
      h = std::max(1, static_cast<int>(h * f));
    }
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  // Index -1 with no flags leaves the choice of driver to SDL; the software renderer is asked for
  // only when that fails.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // The message is built before the window is destroyed, because SDL_GetError reports the latest
    // error and a further SDL call could replace it. Clearing window_ afterwards lets open be
    // tried again.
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

void SdlWindow::show() {
  if (window_) SDL_ShowWindow(window_);
}

void SdlWindow::windowSize(int& w, int& h) const {
  w = h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void SdlWindow::setWindowSize(int w, int h) {
  if (window_) SDL_SetWindowSize(window_, w, h);
}

void SdlWindow::pixelSize(int& w, int& h) const {
  w = h = 0;
  // Without a renderer, or when SDL cannot tell its output size, the size in points stands in for
  // pixels.
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) return;
  windowSize(w, h);
}

void SdlWindow::setIcon(const uint32_t* argb, int w, int h, int stride) {
  if (!window_ || !argb || w <= 0 || h <= 0) return;
  // SDL wants straight alpha; cairo's pixels are premultiplied.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  for (int y = 0; y < h; ++y) {
    // Both row steps are in bytes and may include padding, so each row is found through a byte
    // pointer and not by counting pixels.
    const uint32_t* in = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(argb) + size_t(y) * stride);
    uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < w; ++x) {
      uint32_t p = in[x], a = p >> 24;
      // Divides the alpha back out, rounding to nearest: a channel of 64 under alpha 128 gives
      // (16320 + 64) / 128 = 128. Alpha 0 gives 0 without dividing, and a channel greater than its
      // alpha is held at 255 so it cannot spill into its neighbour.
      auto un = [a](uint32_t c) { return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0; };
      out[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
    }
  }
  // SDL makes its own copy of the icon, so the surface can be freed straight after.
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlWindow::setFit(Fit f) {
  if (f == fit_) return;
  fit_ = f;
  dirty_ = true;
}

bool SdlWindow::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlWindow::setFullscreen(bool on) {
  if (!window_) return false;
  if (on == fullscreen()) return true;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  dirty_ = true;
  return true;
}

bool SdlWindow::letterboxed() const {
  int w, h;
  windowSize(w, h);
  return letterboxedIn(fit_, w, h);
}

Rect SdlWindow::stageView() const {
  int w, h;
  windowSize(w, h);
  return stageViewIn(fit_, w, h);
}

void SdlWindow::stagePoint(double wx, double wy, double& sx, double& sy) const {
  Rect v = stageView();
  // An 800 x 800 window under Fit::Auto is letterboxed with the view at x 160, 480 wide, so wx 400
  // gives sx 240. Points on the black bars come out below 0 or beyond the stage's size and are not
  // clamped here. An empty view passes the position through, avoiding a division by zero.
  sx = v.w > 0 ? (wx - v.x) * kStageWidth / v.w : wx;
  sy = v.h > 0 ? (wy - v.y) * kStageHeight / v.h : wy;
}

// Fingers come in fractions of the window.
void SdlWindow::fingerPoint(double nx, double ny, double& sx, double& sy) const {
  int w, h;
  windowSize(w, h);
  stagePoint(nx * w, ny * h, sx, sy);
}

void SdlWindow::handleKey(const SDL_Event& e) {
  SDL_Keycode k = e.key.keysym.sym;
  bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
  if (k == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
    // Holding the keys must not flip the screen back and forth, yet the repeats are still
    // swallowed so that Alt+Enter never turns into Confirm.
    if (!e.key.repeat) setFullscreen(!fullscreen());
    return;
  }
  // A key held down asks once.
  if (e.key.repeat || !onKey_) return;
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) onKey_(KeyAction::Back);
  else if (enter || k == SDLK_SPACE) onKey_(KeyAction::Confirm);
}

void SdlWindow::focusChanged(bool gained, const std::function<void(bool)>& onFocus) {
  // One change can arrive as several events, such as a focus loss followed by a minimise; only the
  // first gets past here to onFocus.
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
          // The input hears of every such event, even a repeated one, since focusChanged filters
          // only what goes to onFocus.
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

    case SDL_RENDER_DEVICE_RESET:
      // The texture is gone with the device: made afresh at the next present.
      if (texture_) SDL_DestroyTexture(texture_);
      // A null texture sends present through its rebuild branch even at an unchanged size, which
      // replaces the painter too.
      texture_ = nullptr;
      dirty_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      dirty_ = true;
      break;

    case SDL_KEYDOWN:
      handleKey(e);
      break;

    case SDL_MOUSEMOTION:
      // Mouse events that SDL made from a touch are dropped here as well as by the hints in open,
      // since the finger events already carry that touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      stagePoint(e.motion.x, e.motion.y, sx, sy);
      // Only motion refreshes this position; the cursor updates after a press or a release use the
      // last one stored.
      lastX_ = sx;
      lastY_ = sy;
      input_.mouseMove(st, sx, sy);
      if (!input_.usedTouch()) updateCursor(st);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      stagePoint(e.button.x, e.button.y, sx, sy);
      input_.mouseDown(st, sx, sy);
      updateCursor(st);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      stagePoint(e.button.x, e.button.y, sx, sy);
      input_.mouseUp(st, sx, sy);
      updateCursor(st);
      break;

    case SDL_FINGERDOWN:
      fingerPoint(e.tfinger.x, e.tfinger.y, sx, sy);
      input_.fingerDown(st, e.tfinger.fingerId, sx, sy);
      break;
    case SDL_FINGERMOTION:
      fingerPoint(e.tfinger.x, e.tfinger.y, sx, sy);
      input_.fingerMove(st, e.tfinger.fingerId, sx, sy);
      break;
    case SDL_FINGERUP:
      fingerPoint(e.tfinger.x, e.tfinger.y, sx, sy);
      input_.fingerUp(st, e.tfinger.fingerId, sx, sy);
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
    // Quitting does not break the loop: events queued behind it are still handled, and the false
    // result is kept until the queue is empty.
    if (!handleEvent(e, st, onFocus)) running = false;
  }
  return running;
}

void SdlWindow::waitEvents(int timeoutMs) {
  // SDL takes a timeout of -1 as waiting without limit, so zero and negative values return at once
  // instead.
  if (timeoutMs <= 0) return;
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool SdlWindow::present(const Stage& st) {
  if (!renderer_) return false;
  int pw, ph, ww, wh;
  pixelSize(pw, ph);
  windowSize(ww, wh);
  if (pw <= 0 || ph <= 0 || ww <= 0 || wh <= 0) return false;  // minimised: nothing to show
  // The stage's place in pixels (the window may have more pixels than points).
  Rect v = stageView();
  // Pixels per point on each axis: a 480 x 800 window with a 960 x 1600 output gives 2 and 2, and
  // the texture is then made at twice the view's size. The floor of 1 below keeps a very thin view
  // from asking for an empty texture.
  double fx = static_cast<double>(pw) / ww, fy = static_cast<double>(ph) / wh;
  SDL_Rect dst{static_cast<int>(std::lround(v.x * fx)), static_cast<int>(std::lround(v.y * fy)),
               std::max(1, static_cast<int>(std::lround(v.w * fx))), std::max(1, static_cast<int>(std::lround(v.h * fy)))};
  if (dst.w != texW_ || dst.h != texH_ || !texture_) {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is SDL's ARGB8888: both are native-endian 32-bit words.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, dst.w, dst.h);
    if (!texture_) return false;
    // The picture replaces the black beneath it outright, whatever alpha its pixels hold.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    texW_ = dst.w;
    texH_ = dst.h;
    painter_.reset();  // the old picture's memory goes before the new one's comes
#if defined(__GLIBC__)
    // The old size's pictures were freed in pieces the heap would keep (big
    // ones too, once the heap has raised its threshold for mapping them on
    // their own): give those pages back, so a window made big once does not
    // hold its memory after it is made small.
    malloc_trim(0);
#endif
    painter_ = std::make_unique<CairoPainter>(dst.w, dst.h);
    // The new painter holds nothing of the last picture, so the next render cannot build on what
    // was drawn before.
    damage_.invalidate();
    dirty_ = true;
  }
  // Only what changed is drawn and sent to the texture; the texture keeps
  // the rest. A window shown again, uncovered or resized is shown whole.
  const std::vector<PixelBox>& boxes = damage_.render(st, *painter_, dst.w, dst.h, background_, overlay_);
  // Nothing drawn and nothing spoiled: the frame on screen still stands, so no upload or present
  // is spent on it.
  if (boxes.empty() && !dirty_) return false;
  const auto* px = reinterpret_cast<const unsigned char*>(painter_->pixels());
  int stride = painter_->stride();
  // A fresh texture has no defined contents, so it needs the whole picture and not just the boxes.
  if (dirty_) {
    SDL_UpdateTexture(texture_, nullptr, px, stride);
  } else {
    for (const PixelBox& b : boxes) {
      SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
      // The source starts at the box's own corner, at 4 bytes a pixel: x0 = 10, y0 = 2 with a
      // stride of 1920 is 3840 + 40 = 3880 bytes in.
      SDL_UpdateTexture(texture_, &r, px + static_cast<size_t>(b.y0) * stride + static_cast<size_t>(b.x0) * 4,
                        stride);
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // SDL does not promise that the back buffer survives a present, so each shown frame is cleared
  // and copied whole. The clear also paints the black bars around dst.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  dirty_ = false;
  // Counts only frames with newly drawn content; showing the same picture again after an uncover
  // leaves it alone.
  if (!boxes.empty()) ++framesDrawn_;
  return true;
}

void SdlWindow::updateCursor(const Stage& st) {
  bool overOverlay =
      overlay_ && PointerInput::onStageArea(lastX_, lastY_) && overlay_->wantsHandCursor(lastX_, lastY_);
  // The stage is asked without a position, so handleEvent passes the pointer event on before
  // calling this. Once touch is in use the arrow is asked for, whatever lies beneath.
  setCursorHand(!input_.usedTouch() && (st.wantsHandCursor() || overOverlay));
}

void SdlWindow::setCursorHand(bool hand) {
  // A call before the window exists is dropped without being recorded, so the same request still
  // takes effect later.
  if (hand == handShown_ || !window_) return;
  handShown_ = hand;
  // A system without these cursors keeps the one it has.
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

}  // namespace lk
