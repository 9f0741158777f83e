// Geometry tests on drawn art: does a point lie on a shape, and do the
// pictures of two clips overlap? Both work on the vector art itself, never on
// the renderer's pixels, so the window, the driver and the tests agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/art.h"

namespace lk {
class Clip;
}

namespace lk::geom {

// Does the shape, drawn through `toStage` (its local -> stage matrix), cover
// the stage point? Filled paths use the nonzero rule; strokes cover points
// within half the line width of a segment; text covers its approximate box.
// Shapes that do not take the pointer (hit = false) or paint nothing never do.
// Alpha plays no part: a fully transparent fill still catches the pointer.
bool shapeContains(const Shape& s, const Matrix& toStage, double sx, double sy);

// Coverage of a box of the stage by square cells. Cell (i, j) spans
// [x0 + i*cell, x0 + (i+1)*cell) x [y0 + j*cell, y0 + (j+1)*cell) and counts as
// covered when its centre lies on the art. w and h count cells; bits holds one
// byte per cell (0 or 1), row by row.
struct Mask {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  double cell = 1;
  std::vector<uint8_t> bits;

  // A cleared mask over `box` (in stage px), its origin on whole pixels. An
  // empty, non-finite or absurdly large box (over 64 million cells) gives a
  // mask of no cells, which nothing covers.
  static Mask over(const Rect& box, double cell = 1);
  bool at(int i, int j) const { return i >= 0 && j >= 0 && i < w && j < h && bits[size_t(j) * w + i]; }
  size_t covered() const;
  // Do the two masks share a covered cell? They must have the same layout.
  bool meets(const Mask& o) const;
};

// Adds the coverage of the shape (fill, stroke or text box) to the mask.
// Shapes with alpha 0 count like any other here; callers decide.
void rasterize(const Shape& s, const Matrix& toStage, Mask& m);

// The clip and every ancestor are visible (and the clip is not discarded).
bool visibleOnStage(const Clip& c);

// Pixel-exact overlap of what two clips draw (each with its visible
// descendants), tested on cells of 1/accuracy px over the overlap of their
// boxes: true when some cell centre lies on both pictures, so pictures that
// merely touch along an edge do not overlap. Accuracy is clamped to
// [0.01, 1] (NaN counts as 1); boxes beyond 4 million cells get coarser cells.
// Invisible clips, shapes whose accumulated alpha is 0 and paints that put
// down no colour never overlap anything; `hit` does not matter here (a
// shadow belongs to the picture).
bool pixelOverlap(const Clip& a, const Clip& b, double accuracy = 1.0);

// Does the stage point lie on something the clip or a visible descendant draws?
bool pointOnClip(const Clip& c, double sx, double sy);

}  // namespace lk::geom
