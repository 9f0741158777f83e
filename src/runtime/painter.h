// The drawing seam. The renderer walks the display tree and speaks only to
// this interface, so a second backend (a browser canvas, say) can follow the
// cairo one without touching the runtime.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"

namespace lk {

// A box of device pixels, [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
};

// A glow's blur radius in device pixels along one axis, at that axis's
// stage scale, and how many blur passes it takes.
inline int glowRadius(double blur, double scale) {
  double r = (std::isfinite(blur) ? std::fabs(blur) : 0) * (std::isfinite(scale) ? std::fabs(scale) : 0) / 2;
  return static_cast<int>(std::lround(std::min(r, 256.0)));
}
inline int glowPasses(const Glow& g) { return std::clamp(g.quality, 1, 3); }
// How far, in device pixels, a glow's halo reaches beyond the pixels it
// surrounds, and how far in the pixels that decide it lie.
inline int glowReach(const Glow& g, double blur, double scale) { return glowRadius(blur, scale) * glowPasses(g) + 2; }

// What a faded or glowing group will hold: the box of everything drawn in
// it, in the units the group begins in, and how far the glows in it (its
// own among them) may reach beyond that box, as the blur radius times the
// passes in stage units along the deepest chain of glows, and the number of
// glows on it.
struct LayerExtent {
  Rect box;
  double haloX = 0, haloY = 0;
  int glows = 0;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // Start and end one picture of the whole stage (authored units).
  virtual void beginFrame(double stageW, double stageH, Color background) = 0;
  virtual void endFrame() = 0;
  // Starts a picture that keeps the last one everywhere outside the boxes
  // and paints only inside them, starting from the background. What is
  // drawn inside them may depend on pixels up to `reach` device pixels
  // around them (a glow's halo). A backend that cannot keep its picture
  // redraws it all.
  virtual void beginRegions(double stageW, double stageH, Color background, const std::vector<PixelBox>& boxes,
                            int reach) {
    (void)boxes;
    (void)reach;
    beginFrame(stageW, stageH, background);
  }

  virtual void save() = 0;
  virtual void restore() = 0;
  // Multiplies the current transform by m (m is applied first).
  virtual void transform(const Matrix& m) = 0;

  virtual void fillPath(const Path& path, const Paint& paint, double alpha) = 0;
  virtual void strokePath(const Path& path, const Paint& paint, double lineWidth, double alpha) = 0;
  virtual void drawText(std::string_view text, double x, double y, const TextStyle& style, double alpha) = 0;

  // Everything drawn between beginLayer and endLayer is composed as one group:
  // faded by alpha as a whole and, when glow is given, surrounded (or filled,
  // for an inner glow) by a soft halo of the group's shape. The glow the
  // layer will end with is told at its start, since its halo reaches pixels
  // around what is drawn.
  virtual void beginLayer(const Glow* glow) = 0;
  // The same, told what the group will hold: a backend may then make the
  // group only as big as that, the same on every path that draws it.
  virtual void beginLayer(const Glow* glow, const LayerExtent& extent) {
    (void)extent;
    beginLayer(glow);
  }
  virtual void endLayer(double alpha, const Glow* glow) = 0;

  // A class's art on one frame (a room's backdrop) may be cached by the
  // backend under `key`, which names one class and frame. Returns true when the cached picture was
  // drawn, in which case the caller skips drawing the shapes.
  virtual bool drawCached(uint64_t key, const Rect& localBounds) {
    (void)key;
    (void)localBounds;
    return false;
  }
  // Called after the caller drew the shapes of a cacheable item that was not
  // cached yet, between beginCache and endCache.
  virtual bool beginCache(uint64_t key, const Rect& localBounds) {
    (void)key;
    (void)localBounds;
    return false;
  }
  virtual void endCache(uint64_t key) { (void)key; }
};

}  // namespace lk
