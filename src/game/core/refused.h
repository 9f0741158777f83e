// The sign that a game's rules refused a tap: a short red flash and shake
// on the tapped piece (a clip of its own, drawn over the piece, that takes
// no input and is gone after kRefusedMs). The piece and the game's state are
// not touched. The cue is the piece's sibling named "refused_" + the piece's
// name, so the driver and tests can tell a refused tap from one not received.
#pragma once

#include "content/class_names.h"

namespace lk {
class Clip;
}

namespace lk::game {

inline constexpr double kRefusedMs = 250;

void showRefused(Clip& piece);

}  // namespace lk::game
