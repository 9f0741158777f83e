// The game's window on SDL2: touch and mouse input mapped to the stage,
// focus changes, and presenting the picture only when it changed.
//
// The authored 480 x 800 stage is stretched to fill an upright window,
// separately in width and height, as on a phone; a window or screen that is
// wider than that (or any window, when asked) shows it letterboxed instead,
// whole and undistorted, centred between black bars. The picture is
// rendered at the window's own pixel size, so it stays crisp at any size.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/pointer_input.h"
#include "platform/core/stage_fit.h"
#include "runtime/art.h"
#include "runtime/render.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace lk {

class Stage;
class CairoPainter;

// What a key asks of the game (the window handles fullscreen itself).
enum class KeyAction {
  Back,     // Escape, or a phone's or a browser's back key
  Confirm,  // Enter or Space
};

class SdlWindow {
 public:
  // The smallest window the player can make, in screen points.
  static constexpr int kMinWidth = 240, kMinHeight = 400;
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // A resizable window of w x h (480 x 800 when either is 0 or less),
  // shrunk to 432 x 720, or further, when the display is smaller.
  // `hidden`: the window is made but stays off the screen until show()
  // (so that a game that cannot start never flashes a window).
  bool open(const std::string& title, int w, int h, std::string* err, bool hidden = false);
  void show();
  // The window's icon, from premultiplied ARGB pixels (as the cairo painter
  // makes them); rows are `stride` bytes apart.
  void setIcon(const uint32_t* argb, int w, int h, int stride);

  void setFit(Fit f);
  Fit fit() const { return fit_; }
  // Fills the screen (at the desktop's resolution) or goes back to a window.
  bool setFullscreen(bool on);
  bool fullscreen() const;
  // Where the stage is drawn, in window points (x, y, w, h).
  Rect stageView() const;

  // Keys that mean something to the game (F11 and Alt+Enter toggle
  // fullscreen here, and go no further).
  void setKeyHandler(std::function<void(KeyAction)> f) { onKey_ = std::move(f); }
  bool isOpen() const { return window_ != nullptr; }

  // Handles every pending event: pointer input goes to the stage in authored
  // units, focus changes go to onFocus (once per change). Returns false when
  // the player closes the window.
  bool pump(Stage& st, const std::function<void(bool gained)>& onFocus);
  // Sleeps until an event arrives or timeoutMs pass, leaving the event queued.
  void waitEvents(int timeoutMs);

  // Draws what changed in the stage's picture since the last draw, and
  // shows it; shows the picture again when the window was resized or
  // uncovered. Returns whether it showed anything.
  bool present(const Stage& st);
  // Drawn over the stage (the adverts); null for none.
  void setOverlay(const StageOverlay* o) { overlay_ = o; }
  // Sees every press first (stage units); a press it takes never reaches the
  // stage, nor does the rest of that touch.
  void setPressFilter(std::function<bool(double, double)> f) { input_.setPressFilter(std::move(f)); }
  uint64_t framesDrawn() const { return framesDrawn_; }

  void setCursorHand(bool hand);
  // The hand where the stage or the overlay under the pointer offers a tap.
  void updateCursor(const Stage& st);
  // Whether the hand is asked for (where the system has one, it shows).
  bool handCursorShown() const { return handShown_; }
  void setBackground(Color c) { background_ = c; }
  bool focused() const { return focused_; }

  // Window size in screen points (what mouse positions are measured in) and
  // the size of the drawn picture in pixels.
  void windowSize(int& w, int& h) const;
  // Asks for a window of w x h screen points (the system may give less).
  void setWindowSize(int w, int h);
  void pixelSize(int& w, int& h) const;

  // One event, as pump sees it (exposed so input mapping can be exercised
  // with synthetic events).
  bool handleEvent(const SDL_Event& e, Stage& st, const std::function<void(bool gained)>& onFocus);

 private:
  void stagePoint(double wx, double wy, double& sx, double& sy) const;
  void fingerPoint(double nx, double ny, double& sx, double& sy) const;
  bool letterboxed() const;
  void handleKey(const SDL_Event& e);
  void focusChanged(bool gained, const std::function<void(bool)>& onFocus);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  std::unique_ptr<CairoPainter> painter_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  bool ownsVideo_ = false;

  Color background_{0, 0, 0, 1};
  DamageRenderer damage_;
  const StageOverlay* overlay_ = nullptr;
  bool dirty_ = true;
  uint64_t framesDrawn_ = 0;
  bool focused_ = true;

  PointerInput input_;  // one pointer at a time: the mouse, or the first finger down
  double lastX_ = -1, lastY_ = -1;  // the mouse, in stage units

  Fit fit_ = Fit::Auto;
  std::function<void(KeyAction)> onKey_;
};

}  // namespace lk
