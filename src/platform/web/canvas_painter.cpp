#include "platform/web/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/glow.h"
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
}

namespace lk {

namespace {

double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
bool finite(double v) { return std::isfinite(v); }

}  // namespace

CanvasPainter::CanvasPainter(int canvas) : canvas_(canvas) {
  levels_.push_back({Kind::Base, Matrix{}, false, canvas_});
}

CanvasPainter::~CanvasPainter() {
  for (int id : layerCanvases_) lkc_free_canvas(id);
}

void CanvasPainter::beginFrame(double stageW, double stageH, Color background) {
  width_ = std::max(1, lkc_size(canvas_, 0));
  height_ = std::max(1, lkc_size(canvas_, 1));
  scaleX_ = stageW > 0 && finite(stageW) ? width_ / stageW : 1;
  scaleY_ = stageH > 0 && finite(stageH) ? height_ / stageH : 1;
  levels_.assign(1, {Kind::Base, Matrix::scale(scaleX_, scaleY_), false, canvas_});
  lkc_clear(canvas_, clamp01(background.r), clamp01(background.g), clamp01(background.b), clamp01(background.a));
}

void CanvasPainter::endFrame() {
  // Groups left open are dropped, as cairo drops them.
  levels_.resize(1);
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

void CanvasPainter::drawText(std::string_view text, double x, double y, const TextStyle& style, double alpha) {
  if (!drawable() || !(alpha > 0) || text.empty()) return;
  if (!(style.size > 0) || !finite(style.size) || !finite(x) || !finite(y)) return;
  bool outlined = !style.outline.none() && style.outlineWidth > 0 && finite(style.outlineWidth);
  buf_.clear();
  putMatrix();
  double align = style.align == TextAlign::Center ? 1 : style.align == TextAlign::Right ? 2 : 0;
  buf_.insert(buf_.end(), {clamp01(alpha), x, y, style.size, style.bold ? 1.0 : 0.0, align,
                           outlined ? style.outlineWidth : 0.0});
  putPaint(style.fill);
  putPaint(outlined ? style.outline : Paint{});
  std::string s = drawableText(text);
  // Room for glyphs that reach past the approximate box.
  markBox(approxTextBounds(s, style, x, y), style.size * 0.25 + (outlined ? style.outlineWidth : 0));
  lkc_text(target(), buf_.data(), s.c_str());
}

int CanvasPainter::layerCanvas(size_t depth) {
  while (layerCanvases_.size() <= depth) layerCanvases_.push_back(lkc_new_canvas(width_, height_));
  int id = layerCanvases_[depth];
  lkc_resize(id, width_, height_);
  lkc_clear_box(id, 0, 0, width_, height_);
  return id;
}

void CanvasPainter::beginLayer(const Glow* glow) {
  (void)glow;  // the halo is read back from the group itself at its end
  size_t depth = 0;
  for (const Level& l : levels_)
    if (l.kind == Kind::Layer) ++depth;
  Level l = levels_.back();
  l.kind = Kind::Layer;
  l.target = layerCanvas(depth);
  l.x0 = l.y0 = 1e300;
  l.x1 = l.y1 = -1e300;
  levels_.push_back(l);
}

void CanvasPainter::endLayer(double alpha, const Glow* glow) {
  unwindSaves();
  if (levels_.back().kind != Kind::Layer) return;  // unbalanced: ignore
  Level layer = levels_.back();
  levels_.pop_back();
  alpha = clamp01(alpha);
  if (!drawable() || !(alpha > 0) || !(layer.x1 >= layer.x0)) return;
  int x0 = std::max(0, static_cast<int>(std::floor(layer.x0)));
  int y0 = std::max(0, static_cast<int>(std::floor(layer.y0)));
  int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(layer.x1)));
  int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(layer.y1)));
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
  int rx1 = std::min(width_ - 1, x1 + padX), ry1 = std::min(height_ - 1, y1 + padY);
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
