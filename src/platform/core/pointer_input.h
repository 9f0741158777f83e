// The rules by which a device's mouse and fingers become the stage's one
// pointer, the same for the window and the browser: one pointer at a time
// (the mouse, or the first finger down), no mouse copies of a touch, a press
// outside the stage ignored, a release off the stage counted as leaving it,
// and a press that an advert takes never reaching the game.
//
// A quick tap is never lost to the one-pointer rule: a finger that comes
// down while another is the pointer (two thumbs tapping in turn overlap a
// little) waits, and when it lifts after the pointer has, without having
// slid or rested as long as a long press, it is tapped where it came down.
//
// Positions are in stage units (0..480 x 0..800); each platform maps its own
// coordinates first.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lk {

class Stage;

class PointerInput {
 public:
  // Sees every press first; a press it takes never reaches the stage, nor
  // does the rest of that touch.
  void setPressFilter(std::function<bool(double, double)> f) { pressFilter_ = std::move(f); }

  void mouseMove(Stage& st, double sx, double sy);
  void mouseDown(Stage& st, double sx, double sy);
  void mouseUp(Stage& st, double sx, double sy);
  // The mouse left the window (with no button held: a held drag goes on).
  void mouseLeftWindow(Stage& st);

  void fingerDown(Stage& st, int64_t id, double sx, double sy);
  void fingerMove(Stage& st, int64_t id, double sx, double sy);
  void fingerUp(Stage& st, int64_t id, double sx, double sy);
  // The system took the touch away (a call came in, a gesture of its own).
  void fingerCancel(Stage& st, int64_t id);

  // The game lost focus: a finger or button held now never comes up here.
  void focusLost(Stage& st);

  // Whether the last press came from a finger (the hand cursor then stays off).
  bool usedTouch() const { return usedTouch_; }

  static bool onStageArea(double sx, double sy);

  // A waiting finger held this long is a long press, not a tap.
  static constexpr double kLongPressMs = 500;

 private:
  void pointerAt(Stage& st, double sx, double sy, bool inside);
  void leave(Stage& st);

  // A finger that came down while another pointer was down.
  struct Waiting {
    int64_t id;
    double x, y;  // where it came down
    double downMs;
  };
  void tapWaiting(Stage& st, const Waiting& w);

  std::function<bool(double, double)> pressFilter_;
  std::vector<Waiting> waiting_;
  bool mouseDown_ = false;
  bool fingerActive_ = false;
  int64_t fingerId_ = 0;
  bool pointerInside_ = false;
  bool usedTouch_ = false;
};

}  // namespace lk
