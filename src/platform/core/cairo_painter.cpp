#include "platform/core/cairo_painter.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/core/glow.h"
#include "platform/core/picture_bands.h"
#include "runtime/picture_key.h"
#include "runtime/text_checks.h"

namespace lk {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

bool finite(double v) { return std::isfinite(v); }

}  // namespace

CairoPainter::CairoPainter(int pixelWidth, int pixelHeight)
    : width_(std::max(1, pixelWidth)), height_(std::max(1, pixelHeight)) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cr_ = cairo_create(surface_);
  regular_ = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  bold_ = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  levels_.push_back({Level::Base, false});
  record_ = std::make_unique<PictureRecord>();
  bandWorkers_ = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, BandWorkers::kMaxWorkers);
  // Pictures of art may take up to eight pictures of the stage, and never
  // more than 96 MB.
  size_t frame = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  cacheLimit_ = std::min(size_t{96} << 20, std::max(size_t{8} << 20, frame * 8));
}

CairoPainter::~CairoPainter() {
  dropRecordings();
  workers_.reset();  // the threads stop and are joined
  clearCache();
  clearGradients();
  if (surfaceImage_) pixman_image_unref(surfaceImage_);
  if (scratchImage_) pixman_image_unref(scratchImage_);
  if (scratch_) cairo_surface_destroy(scratch_);
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  cairo_font_face_destroy(regular_);
  cairo_font_face_destroy(bold_);
}

const uint32_t* CairoPainter::pixels() const {
  cairo_surface_flush(surface_);
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

int CairoPainter::stride() const { return cairo_image_surface_get_stride(surface_); }

uint32_t CairoPainter::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint32_t* p = pixels();
  if (!p) return 0;
  return p[static_cast<size_t>(y) * (stride() / 4) + x];
}

bool CairoPainter::writePng(const std::string& path, std::string* error) const {
  cairo_surface_flush(surface_);
  cairo_status_t st = cairo_surface_write_to_png(surface_, path.c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write the picture to " + path + ": " + cairo_status_to_string(st);
    return false;
  }
  return true;
}

void CairoPainter::setCacheLimitBytes(size_t bytes) {
  cacheLimit_ = bytes;
  evictTo(cacheLimit_);
}

void CairoPainter::clearCache() { evictTo(0); }

void CairoPainter::setBandWorkers(int workers) {
  workers = std::clamp(workers, 0, BandWorkers::kMaxWorkers);
  if (workers == bandWorkers_) return;
  bandWorkers_ = workers;
  workers_.reset();
}

void CairoPainter::evictTo(size_t limit) {
  while (cacheBytes_ > limit && !lru_.empty()) {
    auto it = cache_.find(lru_.back());
    lru_.pop_back();
    if (it == cache_.end()) continue;
    cacheBytes_ -= it->second.bytes;
    dropPicture(it->second);
    cache_.erase(it);
  }
  if (limit == 0) {
    for (auto& [k, e] : cache_) dropPicture(e);
    cache_.clear();
    lru_.clear();
    cacheBytes_ = 0;
  }
}

void CairoPainter::dropPicture(CacheEntry& e) {
  if (e.image) pixman_image_unref(e.image);
  e.image = nullptr;
  cairo_surface_destroy(e.surface);
  e.surface = nullptr;
}

void CairoPainter::dropRecordings() {
  while (!recording_.empty()) {
    // The recording's own save levels die with its context.
    while (levels_.size() > 1 && levels_.back().kind != Level::Cache) {
      if (levels_.back().kind == Level::Layer) --openLayers_;
      levels_.pop_back();
    }
    if (levels_.size() > 1) levels_.pop_back();
    if (recording_.back().inBands) record_->clear();
    cairo_destroy(cr_);
    cairo_surface_destroy(recording_.back().entry.surface);
    cr_ = recording_.back().outer;
    recording_.pop_back();
  }
}

// --- frame and state -------------------------------------------------------

void CairoPainter::beginFrame(double stageW, double stageH, Color background) {
  regions_.clear();
  startPicture(surface_, stageW, stageH, background);
}

// Cairo picks its way of rasterising a shape by the part of the picture the
// shape covers, and the pixels it yields differ a little between ways, so a
// shape drawn under a clip or into a smaller picture is not quite the shape
// drawn whole. Regions are therefore drawn into a scratch picture of the
// full size, unclipped, leaving out only what cannot reach them, and just
// the regions are copied back. Outside them the scratch picture holds
// whatever was left there; it is never shown.
void CairoPainter::beginRegions(double stageW, double stageH, Color background, const std::vector<PixelBox>& boxes,
                                int reach) {
  // The scratch picture has the full size, so every halo fits; the reach
  // still bounds what a copy inside a layer must bring.
  regionReach_ = std::max(0, reach);
  regions_.clear();
  for (const PixelBox& b : boxes) {
    PixelBox c{std::max(0, b.x0), std::max(0, b.y0), std::min(width_, b.x1), std::min(height_, b.y1)};
    if (!c.empty()) regions_.push_back(c);
  }
  if (!scratch_) scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  startPicture(scratch_, stageW, stageH, background);
}

// Adds the regions, grown by so many pixels, to the clip (device space).
void CairoPainter::clipToRegions(int grow) {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  cairo_new_path(cr_);
  for (const PixelBox& b : regions_)
    cairo_rectangle(cr_, b.x0 - grow, b.y0 - grow, b.x1 - b.x0 + 2 * grow, b.y1 - b.y0 + 2 * grow);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &m);
}

void CairoPainter::startPicture(cairo_surface_t* target, double stageW, double stageH, Color background) {
  // Each frame starts from the state the context had when it was set up:
  // the context is kept from frame to frame (a fresh one, its font options
  // and its state cost allocations every frame), unless the last frame left
  // something open or cairo fell into an error state, in which case a fresh
  // one is made.
  dropRecordings();
  bool reuse = cr_ && cairo_status(cr_) == CAIRO_STATUS_SUCCESS && cairo_get_target(cr_) == target &&
               levels_.size() == 1 && openLayers_ == 0 && frameBaseSaved_;
  if (reuse) {
    cairo_restore(cr_);  // back to the state as set up
  } else {
    cairo_destroy(cr_);
    cr_ = cairo_create(target);
    // Unhinted outlines and metrics: text keeps its authored shape and width
    // at every scale, as the hit tests expect.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, fo);
    cairo_font_options_destroy(fo);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  }
  cairo_save(cr_);
  frameBaseSaved_ = true;
  levels_.assign(1, {Level::Base, false});
  openLayers_ = 0;

  double sx = stageW > 0 && finite(stageW) ? width_ / stageW : 1;
  double sy = stageH > 0 && finite(stageH) ? height_ / stageH : 1;
  scaleX_ = sx;
  scaleY_ = sy;

  background_ = background;
  clearPending_ = true;
  cairo_scale(cr_, sx, sy);
  cairo_new_path(cr_);
}

void CairoPainter::clearIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  // Only ever the frame's own picture: a layer or a picture being made
  // starts after the clear.
  cairo_t* base = recording_.empty() ? cr_ : recording_.front().outer;
  cairo_save(base);
  cairo_identity_matrix(base);
  cairo_reset_clip(base);
  // Filling pixel-aligned boxes with one colour is exact under a clip.
  if (!regions_.empty()) {
    cairo_new_path(base);
    for (const PixelBox& b : regions_) cairo_rectangle(base, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    cairo_clip(base);
  }
  cairo_set_operator(base, CAIRO_OPERATOR_SOURCE);
  const Color& c = background_;
  cairo_set_source_rgba(base, clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a));
  cairo_paint(base);
  cairo_restore(base);
}

void CairoPainter::endFrame() {
  dropRecordings();
  while (levels_.size() > 1) {
    if (levels_.back().kind == Level::Layer) {
      cairo_pattern_destroy(cairo_pop_group(cr_));
      if (levels_.back().boxed) cairo_restore(cr_);
      --openLayers_;
    } else {
      cairo_restore(cr_);
    }
    levels_.pop_back();
  }
  clearIfPending();  // nothing at all was drawn
  if (!regions_.empty()) {
    cairo_surface_flush(scratch_);
    cairo_surface_flush(surface_);
    const unsigned char* src = cairo_image_surface_get_data(scratch_);
    unsigned char* dst = cairo_image_surface_get_data(surface_);
    size_t sstride = static_cast<size_t>(cairo_image_surface_get_stride(scratch_));
    size_t dstride = static_cast<size_t>(cairo_image_surface_get_stride(surface_));
    if (src && dst) {
      for (const PixelBox& r : regions_) {
        size_t bytes = static_cast<size_t>(r.x1 - r.x0) * 4;
        for (int y = r.y0; y < r.y1; ++y) {
          size_t at = static_cast<size_t>(r.x0) * 4;
          std::memcpy(dst + static_cast<size_t>(y) * dstride + at, src + static_cast<size_t>(y) * sstride + at, bytes);
        }
        cairo_surface_mark_dirty_rectangle(surface_, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
      }
    }
    regions_.clear();
  }
  cairo_surface_flush(surface_);
}

void CairoPainter::save() {
  cairo_save(cr_);
  if (recordingBands()) record_->save();
  levels_.push_back({Level::Save, levels_.back().skip});
}

void CairoPainter::restore() {
  if (levels_.back().kind != Level::Save) return;  // unbalanced: ignore
  cairo_restore(cr_);
  if (recordingBands()) record_->restore();
  levels_.pop_back();
}

void CairoPainter::unwindSaves() {
  while (levels_.size() > 1 && levels_.back().kind == Level::Save) {
    cairo_restore(cr_);
    levels_.pop_back();
  }
}

void CairoPainter::transform(const Matrix& m) {
  if (!drawable()) return;
  double det = m.a * m.d - m.b * m.c;
  if (!finite(det) || std::fabs(det) < 1e-12 || !finite(m.tx) || !finite(m.ty)) {
    levels_.back().skip = true;
    return;
  }
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_transform(cr_, &cm);
  if (recordingBands()) record_->transform(cm);
}

// --- paths and paint -------------------------------------------------------

bool CairoPainter::setPaint(const Paint& paint, double alpha) {
  alpha = clamp01(alpha);
  auto solid = [&](const Color& c) {
    cairo_set_source_rgba(cr_, clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a) * alpha);
  };
  switch (paint.kind) {
    case Paint::Kind::None:
      return false;
    case Paint::Kind::Solid:
      solid(paint.color);
      return true;
    case Paint::Kind::Linear:
    case Paint::Kind::Radial: {
      if (paint.stops.empty()) {
        solid(paint.color);
        return true;
      }
      for (double v : {paint.x0, paint.y0, paint.x1, paint.y1, paint.r0, paint.r1})
        if (!finite(v)) return false;
      cairo_pattern_t* pat = gradient(paint, alpha);
      if (!pat) return false;
      cairo_set_source(cr_, pat);
      return true;
    }
  }
  return false;
}

namespace {

bool sameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameGradient(const Paint& a, const Paint& b) {
  if (a.kind != b.kind || a.x0 != b.x0 || a.y0 != b.y0 || a.r0 != b.r0 || a.x1 != b.x1 || a.y1 != b.y1 ||
      a.r1 != b.r1 || a.stops.size() != b.stops.size())
    return false;
  for (size_t i = 0; i < a.stops.size(); ++i)
    if (a.stops[i].offset != b.stops[i].offset || !sameColor(a.stops[i].color, b.stops[i].color)) return false;
  return true;
}

}  // namespace

// Gradients are kept by what they are, so the art's gradients are made once
// and every later fill with them (any instance of any class) reuses them.
cairo_pattern_t* CairoPainter::gradient(const Paint& paint, double alpha) {
  uint64_t key = keyBytes(kKeySeed, &paint.kind, sizeof paint.kind);
  for (double v : {paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1, alpha}) key = keyDouble(key, v);
  for (const GradientStop& s : paint.stops)
    for (double v : {s.offset, s.color.r, s.color.g, s.color.b, s.color.a}) key = keyDouble(key, v);
  auto it = gradients_.find(key);
  if (it != gradients_.end() && it->second.alpha == alpha && sameGradient(it->second.paint, paint))
    return it->second.pattern;

  cairo_pattern_t* pat = paint.kind == Paint::Kind::Linear
                             ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
                             : cairo_pattern_create_radial(paint.x0, paint.y0, std::fabs(paint.r0), paint.x1,
                                                           paint.y1, std::fabs(paint.r1));
  for (const GradientStop& s : paint.stops) {
    const Color& c = s.color;
    cairo_pattern_add_color_stop_rgba(pat, clamp01(s.offset), clamp01(c.r), clamp01(c.g), clamp01(c.b),
                                      clamp01(c.a) * alpha);
  }
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
  if (cairo_pattern_status(pat) != CAIRO_STATUS_SUCCESS) {
    cairo_pattern_destroy(pat);
    return nullptr;
  }
  if (it != gradients_.end()) {  // another gradient with the same key: the newer one stays
    cairo_pattern_destroy(it->second.pattern);
    it->second = GradientEntry{paint, alpha, pat};
    return pat;
  }
  // A fade makes a gradient at every step of its alpha; past the bound the
  // kept ones are let go and the art's own are made again as they are used.
  if (gradients_.size() >= kMaxGradients) clearGradients();
  gradients_.emplace(key, GradientEntry{paint, alpha, pat});
  return pat;
}

void CairoPainter::clearGradients() {
  for (auto& [k, g] : gradients_) cairo_pattern_destroy(g.pattern);
  gradients_.clear();
}

bool CairoPainter::buildPath(const Path& path) {
  cairo_new_path(cr_);
  for (const PathCmd& c : path.cmds) {
    int n = c.op == PathCmd::Op::Cubic ? 6 : c.op == PathCmd::Op::Close ? 0 : 2;
    for (int i = 0; i < n; ++i) {
      if (!finite(c.p[i])) {
        cairo_new_path(cr_);
        return false;
      }
    }
    switch (c.op) {
      case PathCmd::Op::Move:
        cairo_move_to(cr_, c.p[0], c.p[1]);
        break;
      case PathCmd::Op::Line:
        cairo_line_to(cr_, c.p[0], c.p[1]);
        break;
      case PathCmd::Op::Cubic:
        cairo_curve_to(cr_, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]);
        break;
      case PathCmd::Op::Close:
        cairo_close_path(cr_);
        break;
    }
  }
  return true;
}

void CairoPainter::fillPath(const Path& path, const Paint& paint, double alpha) {
  if (!drawable() || !(alpha > 0) || paint.none() || path.empty()) return;
  clearIfPending();  // before the path: the clear leaves none behind
  if (recordingBands()) {
    if (!setPaint(paint, alpha)) return;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    record_->fill(path, ctm, cairo_get_source(cr_));
    return;
  }
  if (!buildPath(path)) return;
  if (!setPaint(paint, alpha)) {
    cairo_new_path(cr_);
    return;
  }
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  markPath(false);
  cairo_fill(cr_);
}

void CairoPainter::strokePath(const Path& path, const Paint& paint, double lineWidth, double alpha) {
  if (!drawable() || !(alpha > 0) || paint.none() || path.empty() || !(lineWidth > 0) || !finite(lineWidth))
    return;
  clearIfPending();
  if (recordingBands()) {
    if (!setPaint(paint, alpha)) return;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    record_->stroke(path, ctm, cairo_get_source(cr_), lineWidth);
    return;
  }
  if (!buildPath(path)) return;
  if (!setPaint(paint, alpha)) {
    cairo_new_path(cr_);
    return;
  }
  cairo_set_line_width(cr_, lineWidth);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  markPath(true);
  cairo_stroke(cr_);
}

// A line of text standing still on the screen is kept as a picture: its
// glyph outlines (and the stroke around them) are the dearest thing the
// game draws, and a number on a tile or a label under a moving ball is
// drawn again on every frame that reaches it. Faded text, and text inside
// a picture being made, is drawn as outlines.
void CairoPainter::drawText(std::string_view text, double x, double y, const TextStyle& style, double alpha) {
  if (!drawable() || !(alpha > 0) || text.empty()) return;
  if (!(style.size > 0) || !finite(style.size) || !finite(x) || !finite(y)) return;
  double ox, oy;
  if (alpha >= 1 && recording_.empty() && translationOnly(ox, oy)) {
    uint64_t key = keptTextKey(text, x, y, style);
    if (drawCached(key, Rect{})) return;
    std::string s = drawableText(text);
    Rect ink;
    double dx = measureText(s, style, &ink);
    bool outlined = !style.outline.none() && style.outlineWidth > 0 && finite(style.outlineWidth);
    double pad = (outlined ? style.outlineWidth : 0) + 2;  // the outline's outer half, and antialiasing
    Rect box{x + dx + ink.x - pad, y + ink.y - pad, ink.w + 2 * pad, ink.h + 2 * pad};
    if (!ink.empty() && beginCache(key, box)) {
      drawTextOutlines(s, x, y, style, alpha);
      endCache(key);
      return;
    }
    drawTextOutlines(s, x, y, style, alpha);
    return;
  }
  drawTextOutlines(drawableText(text), x, y, style, alpha);
}

double CairoPainter::measureText(const std::string& s, const TextStyle& style, Rect* ink) {
  cairo_set_font_face(cr_, style.bold ? bold_ : regular_);
  cairo_set_font_size(cr_, style.size);
  if (style.align == TextAlign::Left && !ink) return 0;
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  if (ink) *ink = Rect{ext.x_bearing, ext.y_bearing, ext.width, ext.height};
  return style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? -ext.x_advance / 2 : -ext.x_advance;
}

void CairoPainter::drawTextOutlines(const std::string& s, double x, double y, const TextStyle& style, double alpha) {
  clearIfPending();
  if (recordingBands()) {
    Rect ink;
    double dx = measureText(s, style, &ink);
    if (ink.empty()) return;  // spaces alone
    bool outlined = !style.outline.none() && style.outlineWidth > 0 && finite(style.outlineWidth);
    cairo_pattern_t* outline = nullptr;
    if (outlined && setPaint(style.outline, alpha)) outline = cairo_pattern_reference(cairo_get_source(cr_));
    cairo_pattern_t* fill = setPaint(style.fill, alpha) ? cairo_get_source(cr_) : nullptr;
    double pad = (outlined ? style.outlineWidth : 0) + 1;  // the outline's outer half, and a margin
    double x0 = x + dx + ink.x - pad, y0 = y + ink.y - pad;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    if (outline || fill)
      record_->text(s, x + dx, y, style.bold ? bold_ : regular_, style.size, ctm, x0, y0, x0 + ink.w + 2 * pad,
                    y0 + ink.h + 2 * pad, outline, outlined ? style.outlineWidth * 2 : 0, fill);
    if (outline) cairo_pattern_destroy(outline);
    return;
  }
  cairo_new_path(cr_);
  double dx = measureText(s, style, nullptr);
  cairo_move_to(cr_, x + dx, y);
  cairo_text_path(cr_, s.c_str());
  bool outlined = !style.outline.none() && style.outlineWidth > 0 && finite(style.outlineWidth);
  if (outlined) cairo_set_line_width(cr_, style.outlineWidth * 2);
  markPath(outlined);
  // The outline goes under the fill, so its inner half is covered and the
  // glyphs keep their weight.
  if (outlined && setPaint(style.outline, alpha)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr_);
  }
  if (setPaint(style.fill, alpha)) {
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
  }
  // A text draw leaves a current point behind; the next path starts clean.
  cairo_new_path(cr_);
}

// --- layers and glow -------------------------------------------------------

void CairoPainter::beginLayer(const Glow* glow) {
  (void)glow;  // the halo is worked out from the group when it ends
  clearIfPending();
  ++counters_.groups;
  if (recordingBands()) makeInPlaceFromHere();  // a layer's halo reaches across bands
  cairo_push_group_with_content(cr_, CAIRO_CONTENT_COLOR_ALPHA);
  levels_.push_back({Level::Layer, levels_.back().skip});
  ++openLayers_;
}

void CairoPainter::beginLayer(const Glow* glow, const LayerExtent& extent) {
  const Rect& b = extent.box;
  bool known = !b.empty() && finite(b.x) && finite(b.y) && finite(b.w) && finite(b.h) && finite(extent.haloX) &&
               finite(extent.haloY) && drawable();
  if (!known) {
    beginLayer(glow);
    return;
  }
  // A clip on the context of a picture made in bands would not survive
  // its making in place, so that comes first.
  if (recordingBands()) makeInPlaceFromHere();
  double x0, y0, x1, y1;
  deviceBox(b.x, b.y, b.right(), b.bottom(), x0, y0, x1, y1);
  // Each glow's halo is its blur radius at this scale, rounded, times its
  // passes, and two pixels more (see glowReach); half a pixel of rounding
  // for each of at most three passes is counted on top.
  double glows = std::clamp(extent.glows, 0, 64);
  double gx = std::fabs(extent.haloX) * scaleX_ + glows * 3.5, gy = std::fabs(extent.haloY) * scaleY_ + glows * 3.5;
  // One pixel more for antialiasing, then whole pixels, within the target.
  double left = std::floor(std::max(x0 - gx - 1, -1e7)), top = std::floor(std::max(y0 - gy - 1, -1e7));
  double right = std::ceil(std::min(x1 + gx + 1, 1e7)), bottom = std::ceil(std::min(y1 + gy + 1, 1e7));
  if (!(right > left && bottom > top)) {
    beginLayer(glow);
    return;
  }
  clearIfPending();
  cairo_save(cr_);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, left, top, right - left, bottom - top);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &m);
  beginLayer(glow);
  levels_.back().boxed = true;
}

// The device box around a box of the current space (its four corners
// through the current transform).
void CairoPainter::deviceBox(double ux0, double uy0, double ux1, double uy1, double& x0, double& y0, double& x1,
                             double& y1) const {
  double xs[4] = {ux0, ux1, ux0, ux1}, ys[4] = {uy0, uy0, uy1, uy1};
  x0 = y0 = 1e300;
  x1 = y1 = -1e300;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr_, &xs[i], &ys[i]);
    x0 = std::min(x0, xs[i]);
    y0 = std::min(y0, ys[i]);
    x1 = std::max(x1, xs[i]);
    y1 = std::max(y1, ys[i]);
  }
}

void CairoPainter::markDrawn(double x0, double y0, double x1, double y1) {
  if (openLayers_ == 0) return;
  for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
    if (it->kind == Level::Cache) return;  // drawn into a picture, not the layer
    if (it->kind != Level::Layer) continue;
    it->x0 = std::min(it->x0, x0);
    it->y0 = std::min(it->y0, y0);
    it->x1 = std::max(it->x1, x1);
    it->y1 = std::max(it->y1, y1);
    return;
  }
}

void CairoPainter::markPath(bool stroke) {
  if (openLayers_ == 0) return;
  double ux0, uy0, ux1, uy1;
  if (stroke)
    cairo_stroke_extents(cr_, &ux0, &uy0, &ux1, &uy1);
  else
    cairo_fill_extents(cr_, &ux0, &uy0, &ux1, &uy1);
  if (!(ux1 > ux0) && !(uy1 > uy0)) return;
  double x0, y0, x1, y1;
  deviceBox(ux0, uy0, ux1, uy1, x0, y0, x1, y1);
  markDrawn(x0 - 1, y0 - 1, x1 + 1, y1 + 1);  // antialiased edges
}

void CairoPainter::endLayer(double alpha, const Glow* glow) {
  unwindSaves();
  if (levels_.back().kind != Level::Layer) return;  // unbalanced: ignore
  cairo_pattern_t* group = cairo_pop_group(cr_);
  if (levels_.back().boxed) cairo_restore(cr_);
  LevelState layer = levels_.back();
  levels_.pop_back();
  --openLayers_;
  alpha = clamp01(alpha);
  if (drawable() && alpha > 0 && layer.x1 >= layer.x0) {
    cairo_surface_t* gs = nullptr;
    bool glows = glow && glow->alpha > 0 && glow->strength > 0;
    if (glows && cairo_pattern_get_surface(group, &gs) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(gs) == CAIRO_SURFACE_TYPE_IMAGE) {
      composeGlow(gs, layer, alpha, *glow);
    } else {
      // Only the box that was drawn into can hold anything: composing the
      // group at whole pixels inside it is the same, and spares the rest.
      // (The group is set as the source under the transform it was made
      // under, which places it.)
      cairo_set_source(cr_, group);
      cairo_save(cr_);
      cairo_identity_matrix(cr_);
      double x0 = std::floor(std::max(layer.x0, -1e7)), y0 = std::floor(std::max(layer.y0, -1e7));
      double x1 = std::ceil(std::min(layer.x1, 1e7)), y1 = std::ceil(std::min(layer.y1, 1e7));
      cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
      cairo_clip(cr_);
      cairo_paint_with_alpha(cr_, alpha);
      cairo_restore(cr_);
      markDrawn(layer.x0, layer.y0, layer.x1, layer.y1);
    }
  }
  cairo_pattern_destroy(group);
}

// The glow itself is worked out on the group's pixels by composeGlow, the
// same for every backend; here the result is painted back, faded by the
// layer's alpha as a whole.
void CairoPainter::composeGlow(cairo_surface_t* group, const LevelState& layer, double alpha, const Glow& glow) {
  cairo_surface_flush(group);
  const unsigned char* data = cairo_image_surface_get_data(group);
  GroupPixels gp;
  gp.pixels = reinterpret_cast<const uint32_t*>(data);
  gp.width = cairo_image_surface_get_width(group);
  gp.height = cairo_image_surface_get_height(group);
  gp.stride = cairo_image_surface_get_stride(group) / 4;
  if (!data || gp.width <= 0 || gp.height <= 0) return;
  double offX = 0, offY = 0;  // surface pixel = device position + offset
  cairo_surface_get_device_offset(group, &offX, &offY);

  // Only the part of the group that was drawn into needs a look.
  int sx0 = static_cast<int>(std::floor(std::max(layer.x0 + offX, -1.0)));
  int sy0 = static_cast<int>(std::floor(std::max(layer.y0 + offY, -1.0)));
  int sx1 = static_cast<int>(std::ceil(std::min(layer.x1 + offX, 1e9)));
  int sy1 = static_cast<int>(std::ceil(std::min(layer.y1 + offY, 1e9)));
  GlowPicture& pic = glowPicture_;
  if (!lk::composeGlow(gp, sx0, sy0, sx1, sy1, scaleX_, scaleY_, glow, pic)) return;

  // Rows of w pixels are a stride cairo takes as it is.
  cairo_surface_t* out = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pic.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, pic.w, pic.h, pic.w * 4);
  if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(out);
    return;
  }

  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, out, pic.x - offX, pic.y - offY);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
  cairo_surface_destroy(out);
  markDrawn(pic.x - offX, pic.y - offY, pic.x - offX + pic.w, pic.y - offY + pic.h);
}

// --- static art cache ------------------------------------------------------
//
// A kept picture is drawn with its origin on a whole device pixel (the
// nearest one), so one picture serves its art wherever it moves: a rolling
// ball or a sliding page is copied, not drawn again. Art that can be kept
// is always shown through its picture, made on first use, so the pixels
// never depend on what happened to be kept.

namespace {

// The box of a picture's pixels that are all wholly opaque: the edge with
// the largest share of other pixels is peeled off, one line at a time,
// until every edge is opaque. Empty when what is left has a hole.
PixelBox opaqueBox(const uint32_t* px, int stride, int w, int h) {
  if (!px || w <= 0 || h <= 0) return {};
  auto clear = [&](int x, int y) { return (px[static_cast<size_t>(y) * stride + x] >> 24) != 255 ? 1 : 0; };
  PixelBox b{0, 0, w, h};
  auto row = [&](int y) {
    int n = 0;
    for (int x = b.x0; x < b.x1; ++x) n += clear(x, y);
    return n;
  };
  auto col = [&](int x) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y) n += clear(x, y);
    return n;
  };
  int top = row(0), bottom = row(h - 1), left = col(0), right = col(w - 1);
  while (!b.empty() && (top || bottom || left || right)) {
    double bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    double shares[4] = {top / bw, bottom / bw, left / bh, right / bh};
    int side = static_cast<int>(std::max_element(shares, shares + 4) - shares);
    if (side == 0) {
      left -= clear(b.x0, b.y0);
      right -= clear(b.x1 - 1, b.y0);
      if (++b.y0 < b.y1) top = row(b.y0);
    } else if (side == 1) {
      left -= clear(b.x0, b.y1 - 1);
      right -= clear(b.x1 - 1, b.y1 - 1);
      if (--b.y1 > b.y0) bottom = row(b.y1 - 1);
    } else if (side == 2) {
      top -= clear(b.x0, b.y0);
      bottom -= clear(b.x0, b.y1 - 1);
      if (++b.x0 < b.x1) left = col(b.x0);
    } else {
      top -= clear(b.x1 - 1, b.y0);
      bottom -= clear(b.x1 - 1, b.y1 - 1);
      if (--b.x1 > b.x0) right = col(b.x1 - 1);
    }
  }
  if (b.empty()) return {};
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      if (clear(x, y)) return {};
  return b;
}

}  // namespace

bool CairoPainter::translationOnly(double& ox, double& oy) const {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  const double eps = 1e-9;
  if (std::fabs(m.xx - scaleX_) > eps * scaleX_ || std::fabs(m.yy - scaleY_) > eps * scaleY_ ||
      std::fabs(m.xy) > eps || std::fabs(m.yx) > eps)
    return false;
  // Floating-point noise is snapped away first, so a place half way
  // between two pixels always goes the same way.
  ox = std::floor(std::round(m.x0 * 1000.0) / 1000.0 + 0.5);
  oy = std::floor(std::round(m.y0 * 1000.0) / 1000.0 + 0.5);
  return finite(ox) && finite(oy) && std::fabs(ox) < 1e9 && std::fabs(oy) < 1e9;
}

void CairoPainter::paintEntry(const CacheEntry& e, double ox, double oy) {
  double x = ox + e.offX, y = oy + e.offY;
  double w = cairo_image_surface_get_width(e.surface), h = cairo_image_surface_get_height(e.surface);
  bool onFrame = openLayers_ == 0 && recording_.empty();
  // Straight onto the frame, the opaque part of a picture is copied: its
  // pixels come out the same as composed over whatever lies below, and
  // when they hide everything to be drawn the background need not go down.
  PixelBox solid;
  if (onFrame && !e.opaque.empty()) {
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    solid = PixelBox{ix + e.opaque.x0, iy + e.opaque.y0, ix + e.opaque.x1, iy + e.opaque.y1};
  }
  if (clearPending_) {
    auto inside = [&](const PixelBox& b) {
      return b.x0 >= solid.x0 && b.y0 >= solid.y0 && b.x1 <= solid.x1 && b.y1 <= solid.y1;
    };
    bool hidden = !solid.empty() && (regions_.empty() ? inside(PixelBox{0, 0, width_, height_})
                                                      : std::all_of(regions_.begin(), regions_.end(), inside));
    if (hidden)
      clearPending_ = false;
    else
      clearIfPending();
  }
  ++counters_.picturesPainted;
  if (onFrame && composeOnFrame(e, static_cast<int>(x), static_cast<int>(y), solid)) return;
  cairo_save(cr_);
  // A picture copied at whole pixels is the same pixels under a clip, and
  // a big backdrop costs only the regions. Inside a layer the pixels as far
  // as a glow reaches around the regions count as well.
  if (!regions_.empty() && recording_.empty()) clipToRegions(openLayers_ > 0 ? regionReach_ : 0);
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, e.surface, x, y);
  cairo_paint(cr_);
  cairo_restore(cr_);
  markDrawn(x, y, x + w, y + h);
}

// Cairo composes a picture at whole pixels onto an image with pixman's
// OVER, box by box; doing that here spares the pattern and the images it
// makes for every paint, and gives the same pixels.
bool CairoPainter::composeOnFrame(const CacheEntry& e, int px, int py, const PixelBox& solid) {
  cairo_surface_t* target = cairo_get_target(cr_);
  if (target != surface_ && target != scratch_) return false;
  pixman_image_t*& frame = target == surface_ ? surfaceImage_ : scratchImage_;
  unsigned char* dst = cairo_image_surface_get_data(target);
  unsigned char* src = cairo_image_surface_get_data(e.surface);
  if (!dst || !src) return false;
  int dstride = cairo_image_surface_get_stride(target), sstride = cairo_image_surface_get_stride(e.surface);
  int w = cairo_image_surface_get_width(e.surface), h = cairo_image_surface_get_height(e.surface);
  if (!frame)
    frame = pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, reinterpret_cast<uint32_t*>(dst), dstride);
  if (!e.image)
    e.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, reinterpret_cast<uint32_t*>(src), sstride);
  if (!frame || !e.image) return false;
  cairo_surface_flush(target);

  auto composite = [&](int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    pixman_image_composite32(PIXMAN_OP_OVER, e.image, nullptr, frame, x0 - px, y0 - py, 0, 0, x0, y0, x1 - x0,
                             y1 - y0);
  };
  // Wholly clear pixels composed over leave the frame as it was: only the
  // runs of blocks holding something are composed.
  auto over = [&](int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    if (e.clearBlocks.empty()) {
      composite(x0, y0, x1, y1);
      return;
    }
    for (int b = (y0 - py) / kBlock; py + b * kBlock < y1; ++b) {
      int top = std::max(y0, py + b * kBlock), bottom = std::min(y1, py + (b + 1) * kBlock);
      const uint8_t* clear = e.clearBlocks.data() + static_cast<size_t>(b) * e.blocksX;
      int first = (x0 - px) / kBlock, last = (x1 - 1 - px) / kBlock;
      for (int i = first; i <= last;) {
        if (clear[i]) {
          ++i;
          continue;
        }
        int j = i;
        while (j + 1 <= last && !clear[j + 1]) ++j;
        composite(std::max(x0, px + i * kBlock), top, std::min(x1, px + (j + 1) * kBlock), bottom);
        i = j + 1;
      }
    }
  };
  const PixelBox picture{px, py, px + w, py + h};
  auto within = [&](const PixelBox& clip) {
    PixelBox b{std::max({picture.x0, clip.x0, 0}), std::max({picture.y0, clip.y0, 0}),
               std::min({picture.x1, clip.x1, width_}), std::min({picture.y1, clip.y1, height_})};
    if (b.empty()) return;
    PixelBox s{std::max(b.x0, solid.x0), std::max(b.y0, solid.y0), std::min(b.x1, solid.x1),
               std::min(b.y1, solid.y1)};
    if (solid.empty() || s.empty()) {
      over(b.x0, b.y0, b.x1, b.y1);
    } else {
      size_t bytes = static_cast<size_t>(s.x1 - s.x0) * 4;
      for (int y = s.y0; y < s.y1; ++y)
        std::memcpy(dst + static_cast<size_t>(y) * dstride + static_cast<size_t>(s.x0) * 4,
                    src + static_cast<size_t>(y - py) * sstride + static_cast<size_t>(s.x0 - px) * 4, bytes);
      over(b.x0, b.y0, b.x1, s.y0);  // above, below, left and right of the copy
      over(b.x0, s.y1, b.x1, b.y1);
      over(b.x0, s.y0, s.x0, s.y1);
      over(s.x1, s.y0, b.x1, s.y1);
    }
    cairo_surface_mark_dirty_rectangle(target, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  };
  if (regions_.empty())
    within(PixelBox{0, 0, width_, height_});
  else
    for (const PixelBox& r : regions_) within(r);
  return true;
}

bool CairoPainter::placement(double& ox, double& oy, double& sx, double& sy) const {
  if (translationOnly(ox, oy)) {
    sx = scaleX_;
    sy = scaleY_;
    return true;
  }
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  const double eps = 1e-9;
  if (std::fabs(m.xy) > eps || std::fabs(m.yx) > eps || !(m.xx > 0) || !(m.yy > 0) || !finite(m.xx) ||
      !finite(m.yy))
    return false;
  const double grid = 16777216.0;
  sx = std::round(m.xx * grid) / grid;
  sy = std::round(m.yy * grid) / grid;
  if (!(sx > 0 && sy > 0)) return false;
  ox = std::floor(std::round(m.x0 * 1000.0) / 1000.0 + 0.5);
  oy = std::floor(std::round(m.y0 * 1000.0) / 1000.0 + 0.5);
  return finite(ox) && finite(oy) && std::fabs(ox) < 1e9 && std::fabs(oy) < 1e9;
}

uint64_t CairoPainter::keyAtScale(uint64_t key, double sx, double sy) const {
  if (sx == scaleX_ && sy == scaleY_) return key;
  return keyDouble(keyDouble(keyBytes(key, "scaled", 6), sx), sy);
}

bool CairoPainter::drawCached(uint64_t key, const Rect& localBounds) {
  (void)localBounds;
  if (!drawable()) return true;  // nothing of it could show
  if (!recording_.empty()) return false;
  double ox, oy, sx, sy;
  if (!placement(ox, oy, sx, sy)) return false;
  auto it = cache_.find(keyAtScale(key, sx, sy));
  if (it == cache_.end()) return false;
  const CacheEntry& e = it->second;
  if (e.scaleX != sx || e.scaleY != sy) return false;
  paintEntry(e, ox, oy);
  lru_.splice(lru_.begin(), lru_, e.lru);
  return true;
}

bool CairoPainter::beginCache(uint64_t key, const Rect& b) {
  if (!drawable() || !recording_.empty() || b.empty()) return false;
  clearIfPending();
  for (double v : {b.x, b.y, b.w, b.h})
    if (!finite(v)) return false;
  double ox, oy, sx, sy;
  if (!placement(ox, oy, sx, sy)) return false;
  double left = std::floor(b.x * sx), top = std::floor(b.y * sy);
  double right = std::ceil(b.right() * sx), bottom = std::ceil(b.bottom() * sy);
  double w = right - left, h = bottom - top;
  // Art far larger than the picture is cheaper to draw than to keep.
  if (!(w >= 1 && h >= 1) || w > 8192 || h > 8192 || w * h > 4.0 * width_ * height_) return false;

  Recording rec;
  rec.key = key;
  rec.cacheKey = keyAtScale(key, sx, sy);
  rec.outer = cr_;
  rec.originX = ox;
  rec.originY = oy;
  rec.entry.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
  if (cairo_surface_status(rec.entry.surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(rec.entry.surface);
    return false;
  }
  rec.entry.scaleX = sx;
  rec.entry.scaleY = sy;
  rec.entry.offX = static_cast<int>(left);
  rec.entry.offY = static_cast<int>(top);
  rec.entry.bytes = static_cast<size_t>(cairo_image_surface_get_stride(rec.entry.surface)) * static_cast<size_t>(h);
  // The art is drawn about the origin of the picture's own space, never at
  // the place it was first needed: placed far off, the rounding of its
  // coordinates would differ a little, and so would its pixels.
  cairo_surface_set_device_offset(rec.entry.surface, -left, -top);

  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  m.x0 = 0;
  m.y0 = 0;
  if (sx != scaleX_ || sy != scaleY_) {  // drawn at the snapped scale, whatever the noise
    m.xx = sx;
    m.yy = sy;
    m.xy = m.yx = 0;
  }
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_get_font_options(cr_, fo);
  cairo_t* inner = createPictureContext(rec.entry.surface, m, fo);
  // A big picture is made in bands at its end: until then its drawing calls
  // are recorded, and its context only keeps their state.
  rec.inBands = bandWorkers_ > 0 && PictureRecord::worthBanding(w, h);
  if (rec.inBands) record_->begin(m, fo);
  cairo_font_options_destroy(fo);
  cairo_set_line_join(inner, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(inner, CAIRO_LINE_CAP_ROUND);
  ++counters_.picturesMade;
  counters_.pictureBytes += rec.entry.bytes;
  recording_.push_back(rec);
  cr_ = inner;
  levels_.push_back({Level::Cache, false});
  return true;
}

void CairoPainter::makeInPlaceFromHere() {
  cairo_t* drawn = record_->playInPlace(recording_.back().entry.surface);
  cairo_destroy(cr_);
  cr_ = drawn;
  record_->clear();
  recording_.back().inBands = false;
}

void CairoPainter::endCache(uint64_t key) {
  if (recording_.empty() || recording_.back().key != key) return;
  unwindSaves();
  if (levels_.back().kind != Level::Cache) return;  // a layer left open inside: leave it
  levels_.pop_back();
  Recording rec = recording_.back();
  recording_.pop_back();
  cairo_destroy(cr_);
  cr_ = rec.outer;
  int w = cairo_image_surface_get_width(rec.entry.surface), h = cairo_image_surface_get_height(rec.entry.surface);
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(rec.entry.surface));
  int stride = cairo_image_surface_get_stride(rec.entry.surface) / 4;
  bool blocks = px && w * h >= 16 * kBlock * kBlock;  // skipping a small picture's clear parts saves nothing
  int bx = (w + kBlock - 1) / kBlock, by = (h + kBlock - 1) / kBlock;
  if (blocks) {
    rec.entry.blocksX = bx;
    rec.entry.clearBlocks.assign(static_cast<size_t>(bx) * by, 1);
  }
  // Marks the blocks of rows y0 to y1 that hold a pixel that is not clear.
  auto markBlocks = [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const uint32_t* row = px + static_cast<size_t>(y) * stride;
      uint8_t* b = rec.entry.clearBlocks.data() + static_cast<size_t>(y / kBlock) * bx;
      for (int x = 0; x < w; ++x)
        if (row[x] >> 24) b[x / kBlock] = 0;
    }
  };
  bool blocksMarked = false;
  if (rec.inBands) {
    if (!record_->drawsNothing()) {
      if (!workers_) workers_ = std::make_unique<BandWorkers>(bandWorkers_);
      // Each band looks at its own rows' blocks as soon as it is made.
      static_assert(PictureRecord::kBandRows % kBlock == 0, "bands share no row of blocks");
      std::function<void(int, int)> afterBand;
      if (blocks) afterBand = [&](int row, int rows) { markBlocks(row, row + rows); };
      record_->playInBands(rec.entry.surface, rec.entry.offX, rec.entry.offY, *workers_, afterBand);
      blocksMarked = true;
      ++counters_.picturesBanded;
    }
    record_->clear();
  }
  cairo_surface_flush(rec.entry.surface);
  // Painted by explicit position from here on.
  cairo_surface_set_device_offset(rec.entry.surface, 0, 0);
  if (w * h >= 4096)  // a copy of a small picture saves nothing
    rec.entry.opaque = opaqueBox(px, stride, w, h);
  if (blocks && !blocksMarked) markBlocks(0, h);

  auto old = cache_.find(rec.cacheKey);
  if (old != cache_.end()) {
    cacheBytes_ -= old->second.bytes;
    dropPicture(old->second);
    lru_.erase(old->second.lru);
    cache_.erase(old);
  }
  lru_.push_front(rec.cacheKey);
  rec.entry.lru = lru_.begin();
  cacheBytes_ += rec.entry.bytes;
  CacheEntry& e = cache_[rec.cacheKey] = rec.entry;
  paintEntry(e, rec.originX, rec.originY);
  evictTo(cacheLimit_);
}

}  // namespace lk
