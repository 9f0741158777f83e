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
#include <vector>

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
  // The stage box the overlay may paint (nothing outside it); a redraw that
  // stays clear of it leaves the overlay's pixels as they were.
  virtual Rect overlayBounds() const { return Rect{0, 0, 480, 800}; }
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

// Keeps one painter's picture of a stage up to date by drawing only what
// changed since the last picture it made.
//
// Each picture is compared with the last one as a list of what is drawn, in
// drawing order: every clip that shows, with the box its own art and text
// cover on the stage and a digest of everything that decides their pixels
// (class, frame, the full transform, the faded or glowing groups it is
// drawn inside, its text). A clip that appeared, went, changed, or moved in
// the drawing order damages its old and new boxes; the damage is redrawn,
// clipped, from the background up, and everything else is left as it was.
// A tick whose changes undo each other (a ball pushed into a wall and back)
// draws nothing.
class DamageRenderer {
 public:
  // Brings the painter's picture (pixelW x pixelH device pixels) up to date
  // with the stage and the overlay. Returns the boxes it redrew, merged
  // (empty when nothing changed). The first picture, and the first after
  // invalidate(), is drawn whole.
  const std::vector<PixelBox>& render(const Stage& st, Painter& p, int pixelW, int pixelH,
                                      Color background = kStageBackground, const StageOverlay* overlay = nullptr);
  // The painter's picture was lost or replaced: draw the next one whole.
  void invalidate() { valid_ = false; }

  // Boxes merged into at most this many; damage covering more than
  // kFullShare of the stage is drawn as a whole picture.
  static constexpr size_t kMaxBoxes = 12;
  static constexpr double kFullShare = 0.6;

  struct Item {
    const Clip* clip = nullptr;
    uint64_t digest = 0;
    Rect own;       // stage box of the clip's own art and text, grown by the halos around it
    Rect tree;      // the same for the clip and everything drawn inside it
    uint32_t end = 0;  // index after the last item of its subtree
  };

 private:
  void collect(const Stage& st);
  void damage(const Rect& r);
  void addBox(PixelBox b);
  void compare();
  void mergeBoxes();

  bool valid_ = false;
  const Stage* stage_ = nullptr;
  int pixelW_ = 0, pixelH_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  int reach_ = 0;  // device pixels around a redrawn box its pixels depend on
  Color background_;
  uint64_t overlayRevision_ = 0;
  uint64_t stageRevision_ = 0;
  std::vector<Item> last_, now_;
  // Scratch kept between pictures so a steady frame allocates nothing.
  std::vector<std::pair<const Clip*, uint32_t>> byClip_;
  std::vector<int32_t> matchedOld_;
  std::vector<int32_t> lisTail_;
  std::vector<int32_t> lisPrev_;
  std::vector<uint8_t> keep_;
  std::vector<PixelBox> boxes_;
  std::vector<Rect> stageBoxes_;
};

}  // namespace lk
