#include "runtime/render.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/timeline.h"

namespace lk {

namespace {

// A transform that squashes the plane to a line (a scale of 0) draws nothing;
// skipping it spares the painter a matrix it cannot invert.
bool degenerate(const Matrix& m) {
  double det = m.a * m.d - m.b * m.c;
  return !std::isfinite(det) || std::fabs(det) < 1e-12 || !std::isfinite(m.tx) || !std::isfinite(m.ty);
}

void drawShape(const Shape& s, Painter& p, double alpha) {
  if (alpha <= 0) return;
  if (s.kind == Shape::Kind::Text) {
    if (!s.text.empty()) p.drawText(s.text, s.x, s.y, s.style, alpha);
    return;
  }
  if (s.path.empty()) return;
  if (!s.fill.none()) p.fillPath(s.path, s.fill, alpha);
  if (!s.stroke.none() && s.lineWidth > 0) p.strokePath(s.path, s.stroke, s.lineWidth, alpha);
}

// The art layers of the clip's class that cover its current frame, each under
// its pose for that frame.
void drawOwnArt(const Clip& c, Painter& p) {
  const ClassDef* d = c.def();
  if (!d) return;
  int f = c.currentFrame();
  for (const ArtLayer& layer : d->art) {
    if (!layer.covers(f) || layer.shapes.empty()) continue;
    LayerPose pose = layer.poseAt(f);
    if (pose.alpha <= 0) continue;
    Matrix m = pose.matrix();
    bool moved = !m.isIdentity();
    if (moved && degenerate(m)) continue;
    if (moved) {
      p.save();
      p.transform(m);
    }
    for (const Shape& s : layer.shapes) drawShape(s, p, pose.alpha * s.alpha);
    if (moved) p.restore();
  }
}

void drawTextField(const TextField& t, Painter& p) {
  if (t.text.empty()) return;
  double lh = t.lineAdvance();
  double y = t.y;
  size_t start = 0;
  for (;;) {
    size_t nl = t.text.find('\n', start);
    std::string line = t.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty()) p.drawText(line, t.x, y, t.style, 1.0);
    if (nl == std::string::npos) break;
    start = nl + 1;
    y += lh;
  }
}

uint64_t fnv1a(uint64_t h, const void* data, size_t n) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Static art is the same picture for a class and frame; the class's
// definition takes part too, so a library loaded afresh never reuses
// pictures of the one it replaced.
uint64_t cacheKey(const Clip& c) {
  uint64_t h = 14695981039346656037ull;
  const std::string& cls = c.className();
  h = fnv1a(h, cls.data(), cls.size());
  int f = c.currentFrame();
  h = fnv1a(h, &f, sizeof f);
  const ClassDef* d = c.def();
  h = fnv1a(h, &d, sizeof d);
  return h;
}

Rect shapeBox(const Shape& s) {
  if (s.kind == Shape::Kind::Text) {
    if (s.text.empty()) return Rect{};
    // The estimate ignores ascenders, descenders and the outline: pad it so
    // a cached picture never cuts a glyph.
    Rect r = approxTextBounds(s.text, s.style, s.x, s.y);
    double pad = std::fabs(s.style.size) * 0.35 + std::fabs(s.style.outlineWidth);
    return Rect{r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
  }
  if (s.path.empty()) return Rect{};
  Rect r = s.path.bounds();
  double h = (!s.stroke.none() && s.lineWidth > 0) ? s.lineWidth / 2 : 0;
  return Rect{r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
}

}  // namespace

Rect ownArtBounds(const Clip& c) {
  Rect box;
  const ClassDef* d = c.def();
  if (!d) return box;
  int f = c.currentFrame();
  for (const ArtLayer& layer : d->art) {
    if (!layer.covers(f)) continue;
    Matrix m = layer.poseAt(f).matrix();
    for (const Shape& s : layer.shapes) {
      Rect b = shapeBox(s);
      if (!b.empty()) box = box.united(b.transformed(m));
    }
  }
  if (box.empty()) return box;
  // One unit of room for antialiasing at the edges.
  return Rect{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
}

void renderClip(const Clip& c, Painter& p) {
  if (!c.visible() || !(c.alpha() > 0)) return;
  Matrix m = c.localMatrix();
  if (degenerate(m)) return;
  const std::optional<Glow>& glow = c.glow();
  bool glows = glow && glow->alpha > 0 && glow->strength > 0;
  bool layered = c.alpha() < 1 || glows;

  p.save();
  p.transform(m);
  if (layered) p.beginLayer();

  const ClassDef* d = c.def();
  if (d && d->staticArt) {
    uint64_t key = cacheKey(c);
    Rect box = ownArtBounds(c);
    if (!p.drawCached(key, box)) {
      if (p.beginCache(key, box)) {
        drawOwnArt(c, p);
        p.endCache(key);
      } else {
        drawOwnArt(c, p);
      }
    }
  } else {
    drawOwnArt(c, p);
  }
  if (const TextField* t = c.textField()) drawTextField(*t, p);
  // Drawing runs no script, so the tree holds still while it is walked.
  for (const auto& child : c.children()) renderClip(*child, p);

  if (layered) p.endLayer(c.alpha(), glows ? &*glow : nullptr);
  p.restore();
}

void renderStage(const Stage& st, Painter& p, Color background, const StageOverlay* overlay) {
  p.beginFrame(kStageWidth, kStageHeight, background);
  if (const Clip* root = st.root()) renderClip(*root, p);
  if (overlay) overlay->paint(p);
  p.endFrame();
}

}  // namespace lk
