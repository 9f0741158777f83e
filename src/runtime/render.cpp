#include "runtime/render.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/clip.h"
#include "runtime/picture_key.h"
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
    if (s.text && !s.text->line.empty()) p.drawText(s.text->line, s.text->x, s.text->y, s.text->style, alpha);
    return;
  }
  if (s.path.empty()) return;
  if (!s.fill.none()) p.fillPath(s.path, s.fill, alpha);
  if (!s.stroke.none() && s.lineWidth > 0) p.strokePath(s.path, s.stroke, s.lineWidth, alpha);
}

// The art layers of the clip's class that cover its current frame, each under
// its pose for that frame; only those from index `first` up to `last` when
// given.
void drawOwnArt(const Clip& c, Painter& p, size_t first = 0, size_t last = SIZE_MAX) {
  const ClassDef* d = c.def();
  if (!d) return;
  int f = c.currentFrame();
  last = std::min(last, d->art.size());
  for (size_t i = first; i < last; ++i) {
    const ArtLayer& layer = d->art[i];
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
    std::string_view line = std::string_view(t.text).substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty()) p.drawText(line, t.x, y, t.style, 1.0);
    if (nl == std::string::npos) break;
    start = nl + 1;
    y += lh;
  }
}


// Static art is the same picture for a class and frame; the class's
// definition takes part too, so a library loaded afresh never reuses
// pictures of the one it replaced.
uint64_t cacheKey(const Clip& c) {
  uint64_t h = kKeySeed;
  const std::string& cls = c.className();
  h = keyBytes(h, cls.data(), cls.size());
  int f = c.currentFrame();
  h = keyBytes(h, &f, sizeof f);
  const ClassDef* d = c.def();
  h = keyBytes(h, &d, sizeof d);
  return h;
}

}  // namespace

namespace {

// The box of the layers from `first` up to `last` on the clip's frame.
Rect artBounds(const Clip& c, size_t first, size_t last) {
  Rect box;
  const ClassDef* d = c.def();
  if (!d) return box;
  int f = c.currentFrame();
  last = std::min(last, d->art.size());
  for (size_t i = first; i < last; ++i) {
    const ArtLayer& layer = d->art[i];
    if (!layer.covers(f)) continue;
    Matrix m = layer.poseAt(f).matrix();
    if (m.b == 0 && m.c == 0) {
      // Scaled and moved, not turned: the layer's box moves with its shapes.
      Rect b = layer.ink();
      if (!b.empty()) box = box.united(b.transformed(m));
      continue;
    }
    for (const Shape& s : layer.shapes) {
      Rect b = s.inkBox();
      if (!b.empty()) box = box.united(b.transformed(m));
    }
  }
  if (box.empty()) return box;
  // One unit of room for antialiasing at the edges.
  return Rect{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
}

}  // namespace

Rect ownArtBounds(const Clip& c) { return artBounds(c, 0, SIZE_MAX); }

namespace {

// A class's art is the same picture for each of its frames, so any of it
// may be kept as a picture; art of a shape or two is cheaper to draw again.
bool worthCaching(const ClassDef& d) {
  if (d.staticArt) return true;
  size_t shapes = 0;
  for (const ArtLayer& layer : d.art) shapes += layer.shapes.size();
  return shapes >= 3;
}

// A layer that looks the same on every frame it covers.
bool stillLayer(const ArtLayer& l) { return !l.animated || l.to <= l.from; }

bool movesOn(const ClassDef& d, int frame) {
  for (const ArtLayer& l : d.art)
    if (l.covers(frame) && !l.shapes.empty() && !stillLayer(l)) return true;
  return false;
}

// Names the picture of the layers from `first` up to `last` that cover the
// clip's frame: layers that hold still make the same picture on every
// frame that shows them all, a moving one a picture for each frame.
uint64_t pieceKey(const Clip& c, size_t first, size_t last, bool still) {
  uint64_t h = keyBytes(kKeySeed, "piece", 5);
  const std::string& cls = c.className();
  h = keyBytes(h, cls.data(), cls.size());
  const ClassDef* d = c.def();
  h = keyBytes(h, &d, sizeof d);
  int f = c.currentFrame();
  if (!still) h = keyBytes(h, &f, sizeof f);
  for (size_t i = first; i < last; ++i)
    if (d->art[i].covers(f)) h = keyBytes(h, &i, sizeof i);
  return h;
}

void drawPiece(const Clip& c, Painter& p, size_t first, size_t last, bool still) {
  const ClassDef& d = *c.def();
  int f = c.currentFrame();
  size_t shapes = 0;
  for (size_t i = first; i < last; ++i)
    if (d.art[i].covers(f)) shapes += d.art[i].shapes.size();
  if (!d.staticArt && shapes < 3) {  // cheaper drawn again than kept
    drawOwnArt(c, p, first, last);
    return;
  }
  uint64_t key = pieceKey(c, first, last, still);
  if (p.drawCached(key, Rect{})) return;
  if (p.beginCache(key, artBounds(c, first, last))) {
    drawOwnArt(c, p, first, last);
    p.endCache(key);
  } else {
    drawOwnArt(c, p, first, last);
  }
}

// A frame on which layers move is kept in pieces: each run of layers that
// hold still is one picture for every frame it shows on, and each moving
// layer a picture of its own, so a tween across a big still picture makes
// only small pictures, one a frame.
void drawInPieces(const Clip& c, Painter& p) {
  const ClassDef& d = *c.def();
  int f = c.currentFrame();
  size_t n = d.art.size();
  auto draws = [&](size_t i) { return d.art[i].covers(f) && !d.art[i].shapes.empty(); };
  for (size_t i = 0; i < n;) {
    if (!draws(i)) {
      ++i;
      continue;
    }
    bool still = stillLayer(d.art[i]);
    size_t j = i + 1;
    if (still)
      while (j < n && (!draws(j) || stillLayer(d.art[j]))) ++j;
    drawPiece(c, p, i, j, still);
    i = j;
  }
}

// A clip's own text field, line by line, in its space.
Rect textFieldBox(const TextField& t) {
  Rect box;
  if (t.text.empty()) return box;
  double lh = t.lineHeight > 0 ? t.lineHeight : t.style.size * 1.25;
  double y = t.y;
  size_t start = 0;
  for (;;) {
    size_t nl = t.text.find('\n', start);
    size_t len = (nl == std::string::npos ? t.text.size() : nl) - start;
    if (len > 0) box = box.united(textInkBox(std::string_view(t.text).substr(start, len), t.style, t.x, y));
    if (nl == std::string::npos) break;
    start = nl + 1;
    y += lh;
  }
  return box;
}

bool glows(const Clip& c) {
  const std::optional<Glow>& g = c.glow();
  return g && g->alpha > 0 && g->strength > 0;
}

// Would the walk draw this clip (and its subtree) at all?
bool shows(const Clip& c) { return c.visible() && c.alpha() > 0 && !degenerate(c.localMatrix()); }

// Widens a group's extent by what the clip and its subtree draw; toGroup
// takes the clip's units to the group's, and the halos are those of the
// glows from the group down to the clip.
void extendBy(const Clip& c, const Matrix& toGroup, double haloX, double haloY, int glowsAbove, LayerExtent& e) {
  if (glows(c)) {
    const Glow& g = *c.glow();
    int passes = glowPasses(g);
    haloX += (std::isfinite(g.blurX) ? std::fabs(g.blurX) : 0) / 2 * passes;
    haloY += (std::isfinite(g.blurY) ? std::fabs(g.blurY) : 0) / 2 * passes;
    ++glowsAbove;
  }
  Rect own = ownArtBounds(c);
  if (const TextField* t = c.textField()) {
    Rect tb = textFieldBox(*t);
    if (!tb.empty()) own = own.united(Rect{tb.x - 1, tb.y - 1, tb.w + 2, tb.h + 2});
  }
  if (!own.empty()) {
    e.box = e.box.united(own.transformed(toGroup));
    e.haloX = std::max(e.haloX, haloX);
    e.haloY = std::max(e.haloY, haloY);
    e.glows = std::max(e.glows, glowsAbove);
  }
  for (const auto& child : c.children())
    if (shows(*child)) extendBy(*child, toGroup * child->localMatrix(), haloX, haloY, glowsAbove, e);
}

// What a redraw of some regions needs from the list of drawn items: where
// each item is (in the walk's order) and which stage boxes are redrawn.
struct Cull {
  const std::vector<DamageRenderer::Item>& items;
  const std::vector<Rect>& boxes;
  size_t next = 0;
  bool hits(const Rect& r) const {
    if (r.empty()) return false;
    for (const Rect& b : boxes)
      if (r.intersects(b)) return true;
    return false;
  }
};

// The one walk that paints: everything when cull is null, else only the
// items that reach a redrawn box (the painter clips to the boxes).
void paintClip(const Clip& c, Painter& p, Cull* cull) {
  if (!shows(c)) return;
  const DamageRenderer::Item* item = nullptr;
  if (cull) {
    if (cull->next >= cull->items.size() || cull->items[cull->next].clip != &c) {
      cull = nullptr;  // the list is not this tree's: draw it all
    } else {
      item = &cull->items[cull->next];
      if (!cull->hits(item->tree)) {
        cull->next = item->end;
        return;
      }
      ++cull->next;
    }
  }
  bool glowing = glows(c);
  bool layered = c.alpha() < 1 || glowing;

  p.save();
  p.transform(c.localMatrix());
  if (layered) {
    // The group is sized by the whole subtree, whatever this walk redraws
    // of it, so every path makes the same group.
    LayerExtent extent;
    extendBy(c, Matrix{}, 0, 0, 0, extent);
    p.beginLayer(glowing ? &*c.glow() : nullptr, extent);
  }

  const ClassDef* d = c.def();
  if (item && !cull->hits(item->own)) {
    // Its own art and text lie outside every redrawn box.
  } else {
    if (d && worthCaching(*d) && movesOn(*d, c.currentFrame())) {
      drawInPieces(c, p);
    } else if (d && worthCaching(*d)) {
      uint64_t key = cacheKey(c);
      // The painter finds a kept picture by its key alone; the art's box is
      // only worked out to make one.
      if (!p.drawCached(key, Rect{})) {
        if (p.beginCache(key, ownArtBounds(c))) {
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
  }
  // Drawing runs no script, so the tree holds still while it is walked.
  for (const auto& child : c.children()) paintClip(*child, p, cull);

  if (layered) p.endLayer(c.alpha(), glowing ? &*c.glow() : nullptr);
  p.restore();
}

uint64_t mixI(uint64_t h, int64_t v) { return keyBytes(h, &v, sizeof v); }

uint64_t mixColor(uint64_t h, const Color& c) { return keyDouble(keyDouble(keyDouble(keyDouble(h, c.r), c.g), c.b), c.a); }

uint64_t mixPaint(uint64_t h, const Paint& p) {
  h = mixI(h, static_cast<int>(p.kind));
  if (p.none()) return h;
  h = mixColor(h, p.color);
  if (p.kind == Paint::Kind::Solid) return h;
  for (double v : {p.x0, p.y0, p.r0, p.x1, p.y1, p.r1}) h = keyDouble(h, v);
  for (const GradientStop& st : p.stops) h = mixColor(keyDouble(h, st.offset), st.color);
  return mixI(h, static_cast<int64_t>(p.stops.size()));
}

uint64_t mixText(uint64_t h, const TextField& t) {
  h = keyBytes(h, t.text.data(), t.text.size());
  h = mixI(h, static_cast<int64_t>(t.text.size()));
  for (double v : {t.x, t.y, t.lineHeight, t.style.size, t.style.outlineWidth}) h = keyDouble(h, v);
  h = mixI(h, (t.style.bold ? 1 : 0) + 2 * static_cast<int>(t.style.align));
  return mixPaint(mixPaint(h, t.style.fill), t.style.outline);
}

uint64_t mixGlow(uint64_t h, const Glow& g) {
  h = mixColor(h, g.color);
  for (double v : {g.alpha, g.blurX, g.blurY, g.strength}) h = keyDouble(h, v);
  return mixI(h, g.quality + 4 * (g.inner ? 1 : 0) + 8 * (g.knockout ? 1 : 0));
}

Rect grown(const Rect& r, double dx, double dy) {
  if (r.empty()) return r;
  return Rect{r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy};
}

}  // namespace

void renderClip(const Clip& c, Painter& p) { paintClip(c, p, nullptr); }

void renderStage(const Stage& st, Painter& p, Color background, const StageOverlay* overlay) {
  p.beginFrame(kStageWidth, kStageHeight, background);
  if (const Clip* root = st.root()) renderClip(*root, p);
  if (overlay) overlay->paint(p);
  p.endFrame();
}

// --- damage ------------------------------------------------------------------

namespace {

// Builds the list of drawn items in the walk's order. An item's box is
// taken from the last picture when its digest is unchanged, so a still
// scene costs no bounds.
struct Collector {
  std::vector<DamageRenderer::Item>& out;
  const std::vector<DamageRenderer::Item>& last;
  const std::vector<std::pair<const Clip*, uint32_t>>& lastByClip;
  std::vector<int32_t>& matched;
  double scaleX, scaleY;
  double maxReach = 0;  // device pixels, the furthest any glow's halo reaches

  int32_t findLast(const Clip* c) const {
    auto it = std::lower_bound(lastByClip.begin(), lastByClip.end(), std::make_pair(c, uint32_t{0}));
    return it != lastByClip.end() && it->first == c ? static_cast<int32_t>(it->second) : -1;
  }

  void walk(const Clip& c, const Matrix& parent, uint64_t group, double reachX, double reachY) {
    if (!shows(c)) return;
    Matrix m = parent * c.localMatrix();
    bool glowing = glows(c);
    if (c.alpha() < 1 || glowing) {
      // Its own art and everything inside are composed as one group.
      const Clip* self = &c;
      group = keyBytes(group, &self, sizeof self);
      group = keyDouble(group, c.alpha());
      if (glowing) {
        const Glow& g = *c.glow();
        group = mixGlow(group, g);
        reachX += glowReach(g, g.blurX, scaleX) / scaleX;
        reachY += glowReach(g, g.blurY, scaleY) / scaleY;
        maxReach = std::max({maxReach, reachX * scaleX, reachY * scaleY});
      }
    }
    uint64_t h = group;
    const ClassDef* d = c.def();
    h = keyBytes(h, &d, sizeof d);
    h = mixI(h, c.currentFrame());
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = keyDouble(h, v);
    const TextField* t = c.textField();
    if (t) h = mixText(h, *t);
    h = keyDouble(keyDouble(h, reachX), reachY);

    uint32_t index = static_cast<uint32_t>(out.size());
    int32_t old = findLast(&c);
    matched.push_back(old);
    DamageRenderer::Item item;
    item.clip = &c;
    item.digest = h;
    if (old >= 0 && last[old].digest == h) {
      item.own = last[old].own;
    } else {
      Rect own = ownArtBounds(c);
      if (t) {
        Rect tb = textFieldBox(*t);
        if (!tb.empty()) own = own.united(Rect{tb.x - 1, tb.y - 1, tb.w + 2, tb.h + 2});
      }
      item.own = grown(own.transformed(m), reachX, reachY);
    }
    out.push_back(item);
    Rect tree = item.own;
    for (const auto& child : c.children()) {
      size_t first = out.size();
      walk(*child, m, group, reachX, reachY);
      if (out.size() > first) tree = tree.united(out[first].tree);
    }
    out[index].tree = tree;
    out[index].end = static_cast<uint32_t>(out.size());
  }
};

PixelBox united(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes that overlap or touch are better drawn as one.
bool touches(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

void DamageRenderer::damage(const Rect& r) {
  if (r.empty()) return;
  // One pixel more on every side for the antialiased edge.
  auto px = [](double v, int limit) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit))); };
  PixelBox b;
  b.x0 = px(std::floor(r.x * scaleX_) - 1, pixelW_);
  b.y0 = px(std::floor(r.y * scaleY_) - 1, pixelH_);
  b.x1 = px(std::ceil(r.right() * scaleX_) + 1, pixelW_);
  b.y1 = px(std::ceil(r.bottom() * scaleY_) + 1, pixelH_);
  addBox(b);
}

void DamageRenderer::addBox(PixelBox b) {
  if (b.empty()) return;
  // Folded into a box it touches, and the result again into any other it
  // now touches; past the limit, the pair that wastes least is merged.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes_.size(); ++i) {
      if (touches(boxes_[i], b)) {
        b = united(boxes_[i], b);
        boxes_[i] = boxes_.back();
        boxes_.pop_back();
        merged = true;
        break;
      }
    }
  }
  boxes_.push_back(b);
  if (boxes_.size() <= kMaxBoxes) return;
  size_t bi = 0, bj = 1;
  long long best = -1;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    for (size_t j = i + 1; j < boxes_.size(); ++j) {
      long long waste = united(boxes_[i], boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
      if (best < 0 || waste < best) {
        best = waste;
        bi = i;
        bj = j;
      }
    }
  }
  PixelBox u = united(boxes_[bi], boxes_[bj]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bj));  // bj > bi
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bi));
  addBox(u);
}

void DamageRenderer::compare() {
  keep_.assign(last_.size(), 0);
  // Items drawn in both pictures with the same digest: those whose order
  // among the others holds (the longest run of rising old positions) need
  // nothing; the rest moved in the stacking and are redrawn.
  lisTail_.clear();
  lisPrev_.assign(now_.size(), -1);
  for (size_t i = 0; i < now_.size(); ++i) {
    int32_t j = matchedOld_[i];
    if (j < 0) {
      damage(now_[i].own);
      continue;
    }
    keep_[j] = 1;
    if (last_[j].digest != now_[i].digest) {
      damage(last_[j].own);
      damage(now_[i].own);
      continue;
    }
    if (now_[i].own.empty()) continue;
    // Patience sorting on old positions: lisTail_ holds, for each run
    // length, the new index of the smallest old position ending one.
    auto pos = std::lower_bound(lisTail_.begin(), lisTail_.end(), j,
                                [&](int32_t newIdx, int32_t oldPos) { return matchedOld_[newIdx] < oldPos; });
    if (pos != lisTail_.begin()) lisPrev_[i] = *(pos - 1);
    if (pos == lisTail_.end())
      lisTail_.push_back(static_cast<int32_t>(i));
    else
      *pos = static_cast<int32_t>(i);
  }
  for (size_t j = 0; j < last_.size(); ++j)
    if (!keep_[j]) damage(last_[j].own);
  // Walk the longest run back; the other unchanged items moved.
  std::vector<uint8_t>& inRun = keep_;
  inRun.assign(now_.size(), 0);
  for (int32_t i = lisTail_.empty() ? -1 : lisTail_.back(); i >= 0; i = lisPrev_[i]) inRun[i] = 1;
  for (size_t i = 0; i < now_.size(); ++i) {
    int32_t j = matchedOld_[i];
    if (j >= 0 && !inRun[i] && last_[j].digest == now_[i].digest && !now_[i].own.empty()) damage(now_[i].own);
  }
}

void DamageRenderer::collect(const Stage& st) {
  byClip_.clear();
  for (size_t i = 0; i < last_.size(); ++i) byClip_.emplace_back(last_[i].clip, static_cast<uint32_t>(i));
  std::sort(byClip_.begin(), byClip_.end());
  now_.clear();
  matchedOld_.clear();
  Collector col{now_, last_, byClip_, matchedOld_, scaleX_, scaleY_};
  if (const Clip* root = st.root()) col.walk(*root, Matrix{}, kKeySeed, 0, 0);
  reach_ = static_cast<int>(std::ceil(col.maxReach));
}

const std::vector<PixelBox>& DamageRenderer::render(const Stage& st, Painter& p, int pixelW, int pixelH,
                                                    Color background, const StageOverlay* overlay) {
  boxes_.clear();
  pixelW = std::max(1, pixelW);
  pixelH = std::max(1, pixelH);
  uint64_t overlayRev = overlay ? overlay->overlayRevision() : 0;
  bool whole = !valid_ || stage_ != &st || pixelW != pixelW_ || pixelH != pixelH_ || overlayRev != overlayRevision_ ||
               background.r != background_.r || background.g != background_.g || background.b != background_.b ||
               background.a != background_.a;
  if (!whole && st.revision() == stageRevision_) return boxes_;
  stage_ = &st;
  pixelW_ = pixelW;
  pixelH_ = pixelH;
  scaleX_ = pixelW / kStageWidth;
  scaleY_ = pixelH / kStageHeight;
  background_ = background;
  overlayRevision_ = overlayRev;
  stageRevision_ = st.revision();
  if (whole) last_.clear();

  collect(st);
  if (!whole) {
    compare();
    long long area = 0;
    for (const PixelBox& b : boxes_) area += b.area();
    whole = area > kFullShare * static_cast<double>(pixelW) * pixelH;
  }
  std::swap(last_, now_);
  valid_ = true;
  if (!whole && boxes_.empty()) return boxes_;

  const Clip* root = st.root();
  stageBoxes_.clear();
  if (whole) {
    // Whatever lies wholly off the stage (the other pages of a sliding
    // row) adds no pixel: only the stage itself is drawn.
    boxes_.assign(1, PixelBox{0, 0, pixelW, pixelH});
    stageBoxes_.push_back(Rect{0, 0, kStageWidth, kStageHeight});
    p.beginFrame(kStageWidth, kStageHeight, background);
  } else {
    for (const PixelBox& b : boxes_)
      stageBoxes_.push_back(Rect{b.x0 / scaleX_, b.y0 / scaleY_, (b.x1 - b.x0) / scaleX_, (b.y1 - b.y0) / scaleY_});
    p.beginRegions(kStageWidth, kStageHeight, background, boxes_, reach_);
  }
  Cull cull{last_, stageBoxes_};
  if (root) paintClip(*root, p, &cull);
  if (overlay && cull.hits(grown(overlay->overlayBounds(), 1, 1))) overlay->paint(p);
  p.endFrame();
  return boxes_;
}

}  // namespace lk
