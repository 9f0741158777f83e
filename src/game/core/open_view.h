// Open views: a prop that opens out over its room, as a host showing its
// puzzle does. The view is drawn above every clip of the room and below the
// screen's own clips (the slot bar and its buttons, the zoom overlay, the
// drag proxy), and it closes with the zoom view's close button, in the same
// place and at the same size.
#pragma once

#include "content/class_names.h"

#include <string>

namespace lk {
class Clip;
class Library;
}  // namespace lk

namespace lk::game {

inline constexpr double kCloseButtonSize = 60;

// The game screen's own clips of a room, which stay above open views.
bool isScreenChrome(const Clip& c);
// Raises the open view (or the room clip that holds it) above the room.
void raiseOpenView(Clip& view);
// Where an open view's close button stands, in stage units: the place the
// library's open-view close holder gives it (clear of every room's open
// view). False when the library holds no such place.
bool closeButtonPlace(const Library& lib, double& x, double& y);

// A prop with an open view, as mini-games on it see it.
class OpenViewHost {
 public:
  virtual ~OpenViewHost() = default;
  // The puzzle on the open view is done: the closed view, frame 1, is shown
  // and its steps run (again, when the player had closed the view already).
  virtual void returnToClosedView() = 0;
};

// A solved puzzle sends its host back to the closed view, frame 1.
void returnToClosedView(Clip& host);

}  // namespace lk::game
