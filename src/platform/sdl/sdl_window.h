// The game's window on SDL2: touch and mouse input mapped to the stage,
// focus changes, and presenting the picture only when it changed.
//
// The authored 480 x 800 stage is stretched to fill the window, separately
// in width and height, as the game asks; the picture is rendered at the
// window's own pixel size, so it stays crisp at any size.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/pointer_input.h"
#include "runtime/art.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace lk {

class Stage;
class CairoPainter;
class StageOverlay;

class SdlWindow {
 public:
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // A resizable window of w x h (480 x 800 when either is 0 or less),
  // shrunk to 432 x 720, or further, when the display is smaller.
  bool open(const std::string& title, int w, int h, std::string* err);
  bool isOpen() const { return window_ != nullptr; }

  // Handles every pending event: pointer input goes to the stage in authored
  // units, focus changes go to onFocus (once per change). Returns false when
  // the player closes the window.
  bool pump(Stage& st, const std::function<void(bool gained)>& onFocus);
  // Sleeps until an event arrives or timeoutMs pass, leaving the event queued.
  void waitEvents(int timeoutMs);

  // Draws the stage when its picture changed since the last draw, or the
  // window was resized or uncovered. Returns whether it drew.
  bool present(const Stage& st);
  // Drawn over the stage (the adverts); null for none.
  void setOverlay(const StageOverlay* o) { overlay_ = o; }
  // Sees every press first (stage units); a press it takes never reaches the
  // stage, nor does the rest of that touch.
  void setPressFilter(std::function<bool(double, double)> f) { input_.setPressFilter(std::move(f)); }
  uint64_t framesDrawn() const { return framesDrawn_; }

  void setCursorHand(bool hand);
  void setBackground(Color c) { background_ = c; }
  bool focused() const { return focused_; }

  // Window size in screen points (what mouse positions are measured in) and
  // the size of the drawn picture in pixels.
  void windowSize(int& w, int& h) const;
  void pixelSize(int& w, int& h) const;

  // One event, as pump sees it (exposed so input mapping can be exercised
  // with synthetic events).
  bool handleEvent(const SDL_Event& e, Stage& st, const std::function<void(bool gained)>& onFocus);

 private:
  void stagePoint(double wx, double wy, double& sx, double& sy) const;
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
  uint64_t lastRevision_ = 0;
  const StageOverlay* overlay_ = nullptr;
  uint64_t lastOverlayRevision_ = 0;
  bool dirty_ = true;
  uint64_t framesDrawn_ = 0;
  bool focused_ = true;

  PointerInput input_;
};

}  // namespace lk
