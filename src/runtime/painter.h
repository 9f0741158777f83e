// The drawing seam. The renderer walks the display tree and speaks only to
// this interface, so a second backend (a browser canvas, say) can follow the
// cairo one without touching the runtime.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/art.h"

namespace lk {

class Painter {
 public:
  virtual ~Painter() = default;

  // Start and end one picture of the whole stage (authored units).
  virtual void beginFrame(double stageW, double stageH, Color background) = 0;
  virtual void endFrame() = 0;

  virtual void save() = 0;
  virtual void restore() = 0;
  // Multiplies the current transform by m (m is applied first).
  virtual void transform(const Matrix& m) = 0;

  virtual void fillPath(const Path& path, const Paint& paint, double alpha) = 0;
  virtual void strokePath(const Path& path, const Paint& paint, double lineWidth, double alpha) = 0;
  virtual void drawText(const std::string& text, double x, double y, const TextStyle& style, double alpha) = 0;

  // Everything drawn between beginLayer and endLayer is composed as one group:
  // faded by alpha as a whole and, when glow is given, surrounded (or filled,
  // for an inner glow) by a soft halo of the group's shape.
  virtual void beginLayer() = 0;
  virtual void endLayer(double alpha, const Glow* glow) = 0;

  // Static art (a room's backdrop) may be cached by the backend under `key`,
  // which names one class and frame. Returns true when the cached picture was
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
