// Paints the display tree of a stage through the Painter seam.
//
// The walk is the display list's: a clip draws its own art for the frame it
// shows, then its text field, then its children in stacking order, all under
// its transform; an invisible clip, or one faded to nothing, draws nothing
// and hides its subtree. A clip that is translucent or glows is composed as
// one group, so overlapping children fade together rather than showing
// through each other.
#pragma once

#include <cstdint>

#include "runtime/art.h"
#include "runtime/painter.h"

namespace lk {

class Clip;
class Stage;

// The colour behind everything, where no art covers the stage.
inline constexpr Color kStageBackground{0, 0, 0, 1};

// What the device draws over the game (an advert), in stage units.
class StageOverlay {
 public:
  virtual ~StageOverlay() = default;
  virtual void paint(Painter& p) const = 0;
  // Changes whenever the overlay's picture changes.
  virtual uint64_t overlayRevision() const = 0;
  // Whether a tap at the stage point would work a button of the overlay.
  virtual bool wantsHandCursor(double x, double y) const {
    (void)x;
    (void)y;
    return false;
  }
};

// One full picture of the stage (480 x 800 authored units), with the overlay on top.
void renderStage(const Stage& st, Painter& p, Color background = kStageBackground,
                 const StageOverlay* overlay = nullptr);

// One clip and its subtree under the painter's current transform; the clip's
// own transform is applied here. Used by renderStage and by anything that
// pictures a single clip (a drag proxy, a test).
void renderClip(const Clip& c, Painter& p);

// Box of a clip's own art on its current frame (no children, no text field),
// in the clip's space, padded for strokes and antialiasing. The renderer
// gives it to the painter's cache of static art.
Rect ownArtBounds(const Clip& c);

}  // namespace lk
