#include "platform/web/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/glow.h"
#include "runtime/picture_key.h"
#include "runtime/text_checks.h"

extern "C" {
int lkc_new_canvas(int w, int h);
void lkc_free_canvas(int id);
int lkc_size(int id, int which);
void lkc_resize(int id, int w, int h);
void lkc_clear(int id, double r, double g, double b, double a);
void lkc_clear_box(int id, int x, int y, int w, int h);
void lkc_path(int id, int stroke, const double* buf);
void lkc_text(int id, const double* buf, const char* text);
void lkc_compose(int from, int to, int x, int y, int w, int h, double alpha);
int lkc_read_pixels(int id, int x, int y, int w, int h, uint32_t* out);
void lkc_paint_pixels(int id, const uint32_t* px, int x, int y, int w, int h, double alpha);
void lkc_blit(int from, int to, int sx, int sy, int w, int h, int x, int y);
void lkc_fill_boxes(int id, const int* boxes, int n, double r, double g, double b, double a);
void lkc_copy_boxes(int from, int to, const int* boxes, int n);
}

namespace lk {

namespace {

double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
bool finite(double v) { return std::isfinite(v); }

}  // namespace

CanvasPainter::CanvasPainter(int canvas) : canvas_(canvas) {
  levels_.push_back({Kind::Base, Matrix{}, false, canvas_, 1, 1});
}

CanvasPainter::~CanvasPainter() {
  for (const Making& m : making_) lkc_free_canvas(m.picture.canvas);
  dropPictures();
  for (int id : layerCanvases_) lkc_free_canvas(id);
  if (scratch_) lkc_free_canvas(scratch_);
}

void CanvasPainter::setPictureLimitBytes(size_t bytes) {
  limitSet_ = true;
  pictureLimit_ = bytes;
  evictTo(pictureLimit_);
}

void CanvasPainter::dropPictures() { evictTo(0); }

void CanvasPainter::evictTo(size_t limit) {
  while (pictureBytes_ > limit && !lru_.empty()) {
    auto it = pictures_.find(lru_.back());
    lru_.pop_back();
    if (it == pictures_.end()) continue;
    pictureBytes_ -= it->second.bytes;
    lkc_free_canvas(it->second.canvas);
    pictures_.erase(it);
  }
  if (limit == 0) {
    for (auto& [k, pic] : pictures_) lkc_free_canvas(pic.canvas);
    pictures_.clear();
    lru_.clear();
    pictureBytes_ = 0;
  }
}

void CanvasPainter::startPicture(double stageW, double stageH) {
  // Pictures left unfinished by the last frame are thrown away.
  for (const Making& m : making_) lkc_free_canvas(m.picture.canvas);
  making_.clear();
  int w = std::max(1, lkc_size(canvas_, 0)), h = std::max(1, lkc_size(canvas_, 1));
  if (w != width_ || h != height_) {
    // Pictures made for another size would only be kept for nothing.
    dropPictures();
    width_ = w;
    height_ = h;
    if (!limitSet_) {
      size_t frame = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
      pictureLimit_ = std::min(size_t{96} << 20, std::max(size_t{8} << 20, frame * 8));
    }
  }
  scaleX_ = stageW > 0 && finite(stageW) ? width_ / stageW : 1;
  scaleY_ = stageH > 0 && finite(stageH) ? height_ / stageH : 1;
  levels_.assign(1, {Kind::Base, Matrix::scale(scaleX_, scaleY_), false, canvas_, width_, height_});
}

void CanvasPainter::beginFrame(double stageW, double stageH, Color background) {
  startPicture(stageW, stageH);
  regions_.clear();
  regionsActive_ = false;
  background_ = background;
  lkc_clear(canvas_, clamp01(background.r), clamp01(background.g), clamp01(background.b), clamp01(background.a));
}

// Canvas 2D draws the edges of shapes a little differently under a clip,
// so the boxes are not drawn through one: the picture is drawn, unclipped,
// into a scratch canvas of the same size, in which only the boxes are made
// right (from the background up), and only they are copied onto the canvas.
// The walk leaves out what lies outside every box, and kept pictures are
// copied only as far as the boxes need them.
void CanvasPainter::beginRegions(double stageW, double stageH, Color background, const std::vector<PixelBox>& boxes,
                                 int reach) {
  startPicture(stageW, stageH);
  background_ = background;
  regionReach_ = std::clamp(reach, 0, 4096);
  regions_.clear();
  for (const PixelBox& b : boxes) {
    PixelBox c{std::max(0, b.x0), std::max(0, b.y0), std::min(width_, b.x1), std::min(height_, b.y1)};
    if (!c.empty()) regions_.insert(regions_.end(), {c.x0, c.y0, c.x1, c.y1});
  }
  regionsActive_ = true;
  if (!scratch_) scratch_ = lkc_new_canvas(width_, height_);
  lkc_resize(scratch_, width_, height_);
  levels_[0].target = scratch_;
  const Color& c = background;
  lkc_fill_boxes(scratch_, regions_.data(), static_cast<int>(regions_.size() / 4), clamp01(c.r), clamp01(c.g),
                 clamp01(c.b), clamp01(c.a));
}

void CanvasPainter::endFrame() {
  // Groups and pictures left open are dropped, as cairo drops them.
  for (const Making& m : making_) lkc_free_canvas(m.picture.canvas);
  making_.clear();
  levels_.resize(1);
  if (regionsActive_) lkc_copy_boxes(scratch_, canvas_, regions_.data(), static_cast<int>(regions_.size() / 4));
  regionsActive_ = false;
  levels_[0].target = canvas_;
}

void CanvasPainter::save() {
  Level l = levels_.back();
  l.kind = Kind::Save;
  levels_.push_back(l);
}

void CanvasPainter::restore() {
  if (levels_.back().kind != Kind::Save) return;  // unbalanced: ignore
  levels_.pop_back();
}

void CanvasPainter::unwindSaves() {
  // Only saves: a layer or a picture being made is closed by its own end.
  while (levels_.size() > 1 && levels_.back().kind == Kind::Save) levels_.pop_back();
}

void CanvasPainter::transform(const Matrix& m) {
  if (!drawable()) return;
  double det = m.a * m.d - m.b * m.c;
  if (!finite(det) || std::fabs(det) < 1e-12 || !finite(m.tx) || !finite(m.ty)) {
    levels_.back().skip = true;
    return;
  }
  levels_.back().m = levels_.back().m * m;
}

void CanvasPainter::markDevice(double x0, double y0, double x1, double y1) {
  for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
    if (it->kind != Kind::Layer) continue;
    it->x0 = std::min(it->x0, x0);
    it->y0 = std::min(it->y0, y0);
    it->x1 = std::max(it->x1, x1);
    it->y1 = std::max(it->y1, y1);
    return;
  }
}

void CanvasPainter::markBox(const Rect& box, double pad) {
  Rect b{box.x - pad, box.y - pad, box.w + 2 * pad, box.h + 2 * pad};
  Rect d = b.transformed(levels_.back().m);
  markDevice(d.x - 1, d.y - 1, d.right() + 1, d.bottom() + 1);  // antialiased edges
}

void CanvasPainter::putMatrix() {
  const Matrix& m = levels_.back().m;
  buf_.insert(buf_.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

bool CanvasPainter::putPaint(const Paint& paint) {
  double kind = paint.kind == Paint::Kind::Solid ? 1 : paint.kind == Paint::Kind::Linear ? 2
                : paint.kind == Paint::Kind::Radial ? 3 : 0;
  for (double v : {paint.x0, paint.y0, paint.x1, paint.y1, paint.r0, paint.r1})
    if (!finite(v)) return false;
  const Color& c = paint.color;
  bool gradient = kind >= 2 && !paint.stops.empty();
  buf_.insert(buf_.end(), {kind, clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a), paint.x0, paint.y0, paint.r0,
                           paint.x1, paint.y1, paint.r1, gradient ? static_cast<double>(paint.stops.size()) : 0.0});
  if (gradient) {
    for (const GradientStop& s : paint.stops)
      buf_.insert(buf_.end(), {clamp01(s.offset), clamp01(s.color.r), clamp01(s.color.g), clamp01(s.color.b),
                               clamp01(s.color.a)});
  }
  return kind != 0;
}

bool CanvasPainter::putPath(const Path& path) {
  buf_.push_back(static_cast<double>(path.cmds.size()));
  for (const PathCmd& c : path.cmds) {
    int n = c.op == PathCmd::Op::Cubic ? 6 : c.op == PathCmd::Op::Close ? 0 : 2;
    for (int i = 0; i < n; ++i)
      if (!finite(c.p[i])) return false;
    double op = c.op == PathCmd::Op::Move ? 0 : c.op == PathCmd::Op::Line ? 1 : c.op == PathCmd::Op::Cubic ? 2 : 3;
    buf_.insert(buf_.end(), {op, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]});
  }
  return true;
}

void CanvasPainter::fillPath(const Path& path, const Paint& paint, double alpha) {
  if (!drawable() || !(alpha > 0) || paint.none() || path.empty()) return;
  buf_.clear();
  putMatrix();
  buf_.insert(buf_.end(), {clamp01(alpha), 0.0});
  if (!putPaint(paint) || !putPath(path)) return;
  markBox(path.bounds(), 0);
  lkc_path(target(), 0, buf_.data());
}

void CanvasPainter::strokePath(const Path& path, const Paint& paint, double lineWidth, double alpha) {
  if (!drawable() || !(alpha > 0) || paint.none() || path.empty() || !(lineWidth > 0) || !finite(lineWidth))
    return;
  buf_.clear();
  putMatrix();
  buf_.insert(buf_.end(), {clamp01(alpha), lineWidth});
  if (!putPaint(paint) || !putPath(path)) return;
  markBox(path.bounds(), lineWidth / 2);
  lkc_path(target(), 1, buf_.data());
}

// A line of text standing still on the screen is kept as a picture, as
// class art is: an outlined line costs the canvas about as much as a
// panel's paths, and a label under a moving ball or the numbers of a
// sliding page would be drawn again on every frame that reaches them.
// Faded text, and text inside a picture being made, is drawn as it is.
void CanvasPainter::drawText(std::string_view text, double x, double y, const TextStyle& style, double alpha) {
  if (!drawable() || !(alpha > 0) || text.empty()) return;
  if (!(style.size > 0) || !finite(style.size) || !finite(x) || !finite(y)) return;
  std::string s = drawableText(text);
  double ox, oy;
  if (alpha >= 1 && making_.empty() && translationOnly(ox, oy)) {
    uint64_t key = keptTextKey(s, x, y, style);
    if (drawCached(key, Rect{})) return;
    if (beginCache(key, textInkBox(s, style, x, y))) {
      drawLine(s, x, y, style, alpha);
      endCache(key);
      return;
    }
  }
  drawLine(s, x, y, style, alpha);
}

void CanvasPainter::drawLine(const std::string& s, double x, double y, const TextStyle& style, double alpha) {
  bool outlined = !style.outline.none() && style.outlineWidth > 0 && finite(style.outlineWidth);
  buf_.clear();
  putMatrix();
  double align = style.align == TextAlign::Center ? 1 : style.align == TextAlign::Right ? 2 : 0;
  buf_.insert(buf_.end(), {clamp01(alpha), x, y, style.size, style.bold ? 1.0 : 0.0, align,
                           outlined ? style.outlineWidth : 0.0});
  putPaint(style.fill);
  putPaint(outlined ? style.outline : Paint{});
  // A box sure to hold every glyph, so a group or a picture keeps them all.
  markBox(textInkBox(s, style, x, y), 0);
  lkc_text(target(), buf_.data(), s.c_str());
}

int CanvasPainter::layerCanvas(size_t depth, int w, int h) {
  while (layerCanvases_.size() <= depth) {
    layerCanvases_.push_back(lkc_new_canvas(w, h));
    layerDrawn_.push_back(PixelBox{});  // a new canvas is clear
  }
  int id = layerCanvases_[depth];
  if (lkc_size(id, 0) != w || lkc_size(id, 1) != h) {
    lkc_resize(id, w, h);  // cleared by the new size
  } else {
    // Only what the group drew last time needs clearing.
    const PixelBox& b = layerDrawn_[depth];
    if (!b.empty()) lkc_clear_box(id, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  }
  // Until the group ends, what it draws is not known.
  layerDrawn_[depth] = PixelBox{0, 0, w, h};
  return id;
}

void CanvasPainter::beginLayer(const Glow* glow) {
  (void)glow;  // the halo is read back from the group itself at its end
  size_t depth = 0;
  for (const Level& l : levels_)
    if (l.kind == Kind::Layer) ++depth;
  Level l = levels_.back();
  l.kind = Kind::Layer;
  l.target = layerCanvas(depth, l.targetW, l.targetH);
  l.x0 = l.y0 = 1e300;
  l.x1 = l.y1 = -1e300;
  levels_.push_back(l);
}

void CanvasPainter::endLayer(double alpha, const Glow* glow) {
  unwindSaves();
  if (levels_.back().kind != Kind::Layer) return;  // unbalanced: ignore
  Level layer = levels_.back();
  levels_.pop_back();
  size_t depth = 0;
  for (const Level& l : levels_)
    if (l.kind == Kind::Layer) ++depth;
  if (depth < layerDrawn_.size()) {
    if (layer.x1 >= layer.x0) {
      layerDrawn_[depth] = PixelBox{std::max(0, static_cast<int>(std::floor(layer.x0)) - 2),
                                    std::max(0, static_cast<int>(std::floor(layer.y0)) - 2),
                                    std::min(layer.targetW, static_cast<int>(std::ceil(layer.x1)) + 2),
                                    std::min(layer.targetH, static_cast<int>(std::ceil(layer.y1)) + 2)};
    } else {
      layerDrawn_[depth] = PixelBox{};
    }
  }
  alpha = clamp01(alpha);
  if (!drawable() || !(alpha > 0) || !(layer.x1 >= layer.x0)) return;
  int x0 = std::max(0, static_cast<int>(std::floor(layer.x0)));
  int y0 = std::max(0, static_cast<int>(std::floor(layer.y0)));
  int x1 = std::min(layer.targetW - 1, static_cast<int>(std::ceil(layer.x1)));
  int y1 = std::min(layer.targetH - 1, static_cast<int>(std::ceil(layer.y1)));
  bool glows = glow && glow->alpha > 0 && glow->strength > 0;
  if (!glows) {
    if (x1 < x0 || y1 < y0) return;
    lkc_compose(layer.target, target(), x0, y0, x1 - x0 + 1, y1 - y0 + 1, alpha);
    markDevice(x0, y0, x1 + 1, y1 + 1);
    return;
  }
  // The glow reaches out past the drawn box: read that much of the group.
  int passes = std::clamp(glow->quality, 1, 3);
  int padX = glow->inner ? 0 : static_cast<int>(std::ceil(std::fabs(glow->blurX) * scaleX_ / 2)) * passes + 2;
  int padY = glow->inner ? 0 : static_cast<int>(std::ceil(std::fabs(glow->blurY) * scaleY_ / 2)) * passes + 2;
  if (!finite(glow->blurX) || !finite(glow->blurY)) padX = padY = 0;
  int rx0 = std::max(0, x0 - padX), ry0 = std::max(0, y0 - padY);
  int rx1 = std::min(layer.targetW - 1, x1 + padX), ry1 = std::min(layer.targetH - 1, y1 + padY);
  int w = rx1 - rx0 + 1, h = ry1 - ry0 + 1;
  if (w <= 0 || h <= 0) return;
  pixels_.assign(static_cast<size_t>(w) * h, 0);
  if (!lkc_read_pixels(layer.target, rx0, ry0, w, h, pixels_.data())) return;
  GroupPixels gp{pixels_.data(), w, h, w};
  GlowPicture pic;
  if (!composeGlow(gp, x0 - rx0, y0 - ry0, x1 - rx0, y1 - ry0, scaleX_, scaleY_, *glow, pic)) return;
  lkc_paint_pixels(target(), pic.pixels.data(), rx0 + pic.x, ry0 + pic.y, pic.w, pic.h, alpha);
  markDevice(rx0 + pic.x, ry0 + pic.y, rx0 + pic.x + pic.w, ry0 + pic.y + pic.h);
}

}  // namespace lk

// --- kept pictures -----------------------------------------------------------
//
// A kept picture is drawn with its origin on a whole device pixel (the
// nearest one), so one picture serves its art wherever it moves: a rolling
// ball or a sliding page is copied, not drawn again. Art that can be kept
// is always shown through its picture, made on first use, so the pixels
// never depend on what happened to be kept.

namespace lk {

bool CanvasPainter::translationOnly(double& ox, double& oy) const {
  const Matrix& m = levels_.back().m;
  const double eps = 1e-9;
  if (std::fabs(m.a - scaleX_) > eps * scaleX_ || std::fabs(m.d - scaleY_) > eps * scaleY_ || std::fabs(m.b) > eps ||
      std::fabs(m.c) > eps)
    return false;
  // Floating-point noise is snapped away first, so a place half way
  // between two pixels always goes the same way.
  ox = std::floor(std::round(m.tx * 1000.0) / 1000.0 + 0.5);
  oy = std::floor(std::round(m.ty * 1000.0) / 1000.0 + 0.5);
  return finite(ox) && finite(oy) && std::fabs(ox) < 1e9 && std::fabs(oy) < 1e9;
}

void CanvasPainter::paintPicture(const Picture& pic, double ox, double oy) {
  int x = static_cast<int>(ox) + pic.offX, y = static_cast<int>(oy) + pic.offY;
  const Level& l = levels_.back();
  markDevice(x, y, x + pic.w, y + pic.h);
  auto copy = [&](int x0, int y0, int x1, int y1) {
    x0 = std::max({x0, x, 0});
    y0 = std::max({y0, y, 0});
    x1 = std::min({x1, x + pic.w, l.targetW});
    y1 = std::min({y1, y + pic.h, l.targetH});
    if (x1 > x0 && y1 > y0) lkc_blit(pic.canvas, l.target, x0 - x, y0 - y, x1 - x0, y1 - y0, x0, y0);
  };
  bool inPicture = std::any_of(levels_.begin(), levels_.end(), [](const Level& v) { return v.kind == Kind::Picture; });
  if (!regionsActive_ || inPicture) {
    copy(x, y, x + pic.w, y + pic.h);
    return;
  }
  // Only what the boxes show, and inside a group as far as a glow around
  // them looks. Copied at whole pixels, the parts are the same pixels as
  // the whole.
  bool inLayer = std::any_of(levels_.begin(), levels_.end(), [](const Level& v) { return v.kind == Kind::Layer; });
  int grow = inLayer ? regionReach_ : 0;
  for (size_t i = 0; i + 3 < regions_.size(); i += 4)
    copy(regions_[i] - grow, regions_[i + 1] - grow, regions_[i + 2] + grow, regions_[i + 3] + grow);
}

bool CanvasPainter::drawCached(uint64_t key, const Rect& localBounds) {
  (void)localBounds;
  if (!drawable()) return true;  // nothing of it could show
  if (!making_.empty()) return false;
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return false;
  double ox, oy;
  if (!translationOnly(ox, oy)) return false;
  const Picture& pic = it->second;
  if (pic.scaleX != scaleX_ || pic.scaleY != scaleY_) return false;
  paintPicture(pic, ox, oy);
  lru_.splice(lru_.begin(), lru_, pic.lru);
  return true;
}

bool CanvasPainter::beginCache(uint64_t key, const Rect& b) {
  if (!drawable() || !making_.empty() || b.empty()) return false;
  for (double v : {b.x, b.y, b.w, b.h})
    if (!finite(v)) return false;
  double ox, oy;
  if (!translationOnly(ox, oy)) return false;
  double left = std::floor(b.x * scaleX_), top = std::floor(b.y * scaleY_);
  double right = std::ceil(b.right() * scaleX_), bottom = std::ceil(b.bottom() * scaleY_);
  double w = right - left, h = bottom - top;
  // Art far larger than the canvas is cheaper to draw than to keep.
  if (!(w >= 1 && h >= 1) || w > 8192 || h > 8192 || w * h > 4.0 * width_ * height_) return false;
  if (!finite(left) || !finite(top) || std::fabs(left) > 1e8 || std::fabs(top) > 1e8) return false;
  Making mk;
  mk.key = key;
  mk.originX = ox;
  mk.originY = oy;
  mk.picture.w = static_cast<int>(w);
  mk.picture.h = static_cast<int>(h);
  mk.picture.canvas = lkc_new_canvas(mk.picture.w, mk.picture.h);
  if (mk.picture.canvas <= 0) return false;
  mk.picture.scaleX = scaleX_;
  mk.picture.scaleY = scaleY_;
  mk.picture.offX = static_cast<int>(left);
  mk.picture.offY = static_cast<int>(top);
  mk.picture.bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  making_.push_back(mk);
  // The art is drawn about the origin of the picture's own space, never at
  // the place it was first needed, so its pixels are the same wherever it
  // is first shown.
  Matrix m = levels_.back().m;
  m.tx = -left;
  m.ty = -top;
  levels_.push_back({Kind::Picture, m, false, mk.picture.canvas, mk.picture.w, mk.picture.h});
  ++picturesMade_;
  return true;
}

void CanvasPainter::endCache(uint64_t key) {
  if (making_.empty() || making_.back().key != key) return;
  unwindSaves();
  if (levels_.back().kind != Kind::Picture) return;  // a layer left open inside: leave it
  levels_.pop_back();
  Making mk = making_.back();
  making_.pop_back();
  auto old = pictures_.find(key);
  if (old != pictures_.end()) {
    pictureBytes_ -= old->second.bytes;
    lkc_free_canvas(old->second.canvas);
    lru_.erase(old->second.lru);
    pictures_.erase(old);
  }
  lru_.push_front(key);
  mk.picture.lru = lru_.begin();
  pictureBytes_ += mk.picture.bytes;
  Picture& pic = pictures_[key] = mk.picture;
  paintPicture(pic, mk.originX, mk.originY);
  evictTo(pictureLimit_);
}

}  // namespace lk
