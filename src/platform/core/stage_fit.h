// How the authored 480 x 800 stage fills a device's surface, the same for
// the window and the browser page: stretched to fill an upright surface
// (as on a phone held upright), letterboxed in a wider one.
#pragma once

#include <string>

#include "runtime/art.h"

namespace lk {

enum class Fit {
  Auto,       // stretched while the surface is upright like a phone, else letterboxed
  Stretch,    // always stretched to fill, separately in width and height
  Letterbox,  // always whole, at one scale, centred
};
// "auto", "stretch", "letterbox"; false for anything else.
bool parseFit(const std::string& text, Fit& out);

// A surface at least this many times as tall as wide counts as upright
// (4:3 tablets and phones).
inline constexpr double kUprightRatio = 1.25;

// Whether the stage shows letterboxed in a w x h surface.
bool letterboxedIn(Fit fit, double w, double h);
// Where the stage shows in a w x h surface.
Rect stageViewIn(Fit fit, double w, double h);

}  // namespace lk
