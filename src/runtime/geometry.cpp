// Hit tests and coverage masks computed from the vector art.
//
// Curves are flattened to polylines (within a quarter of a stage pixel), fills
// follow the nonzero rule, and a stroke covers every point within half its
// line width of the stroked polyline (round caps and joins), measured in the
// shape's own space so that a scaled clip's stroke scales with it, as drawn.
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/clip.h"

namespace lk::geom {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Largest distance, in stage px, between a curve and the polyline standing for it.
constexpr double kStageTolerance = 0.25;
// Pixel overlap: the coarsest accuracy (cells of 100 px), and the most cells
// one test may use (the whole stage at 1 px is 384 000).
constexpr double kMinAccuracy = 0.01;
constexpr double kMaxCells = 4e6;
// Masks larger than this are refused (left empty) rather than allocated.
constexpr double kMaskLimit = 64e6;

using Polyline = std::vector<double>;  // x0, y0, x1, y1, ...

bool singular(const Matrix& m) {
  double det = m.a * m.d - m.b * m.c;
  return !(std::fabs(det) > 1e-12) || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty);
}

// Upper bound of how much the matrix stretches a length.
double stretch(const Matrix& m) {
  return std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
}

double localTolerance(const Matrix& m) {
  double s = stretch(m);
  return s > 0 ? kStageTolerance / s : kStageTolerance;
}

bool hasStroke(const Shape& s) { return !s.stroke.none() && s.lineWidth > 0; }

bool textOutlined(const TextStyle& st) { return !st.outline.none() && st.outlineWidth > 0; }

// Box a text shape covers in its own space.
Rect textBox(const Shape& s) {
  const ShapeText& t = *s.text;
  Rect r = approxTextBounds(t.line, t.style, t.x, t.y);
  if (textOutlined(t.style)) {
    double h = t.style.outlineWidth / 2;
    r = {r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
  }
  return r;
}

// Does the paint put any colour down at all?
bool paintShows(const Paint& p) {
  switch (p.kind) {
    case Paint::Kind::None:
      return false;
    case Paint::Kind::Solid:
      return p.color.a > 0;
    case Paint::Kind::Linear:
    case Paint::Kind::Radial:
      for (const GradientStop& st : p.stops)
        if (st.color.a > 0) return true;
      return p.stops.empty() && p.color.a > 0;
  }
  return false;
}

// Nonzero winding number of the point against polylines taken as closed.
int winding(const std::vector<Polyline>& polys, double px, double py) {
  int wn = 0;
  for (const Polyline& pl : polys) {
    size_t n = pl.size() / 2;
    if (n < 2) continue;
    for (size_t i = 0; i < n; ++i) {
      size_t j = (i + 1) % n;
      double x0 = pl[2 * i], y0 = pl[2 * i + 1], x1 = pl[2 * j], y1 = pl[2 * j + 1];
      double side = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
      if (y0 <= py) {
        if (y1 > py && side > 0) ++wn;
      } else if (y1 <= py && side < 0) {
        --wn;
      }
    }
  }
  return wn;
}

double segmentDistance2(double px, double py, double x0, double y0, double x1, double y1) {
  double dx = x1 - x0, dy = y1 - y0;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
  return ex * ex + ey * ey;
}

bool nearPolylines(const std::vector<Polyline>& polys, double px, double py, double radius) {
  double r2 = radius * radius;
  for (const Polyline& pl : polys) {
    size_t n = pl.size() / 2;
    for (size_t i = 0; i + 1 < n; ++i)
      if (segmentDistance2(px, py, pl[2 * i], pl[2 * i + 1], pl[2 * i + 2], pl[2 * i + 3]) <= r2) return true;
  }
  return false;
}

// ------------------------------------------------------------ coverage

// Running extent of stage points.
struct Extent {
  double l = HUGE_VAL, t = HUGE_VAL, r = -HUGE_VAL, b = -HUGE_VAL;
  bool any() const { return l <= r && t <= b; }
  void add(const Polyline& pl) {
    for (size_t i = 0; i + 1 < pl.size(); i += 2) {
      l = std::min(l, pl[i]);
      r = std::max(r, pl[i]);
      t = std::min(t, pl[i + 1]);
      b = std::max(b, pl[i + 1]);
    }
  }
  void add(const Extent& o) {
    l = std::min(l, o.l);
    r = std::max(r, o.r);
    t = std::min(t, o.t);
    b = std::max(b, o.b);
  }
  Rect rect() const { return any() ? Rect{l, t, r - l, b - t} : Rect{}; }
};

// A shape turned into stage-space polygons, ready to rasterise.
struct Prepared {
  std::vector<Polyline> fill;   // the filled path, under the nonzero rule
  std::vector<Polyline> cover;  // stroke pieces and text boxes, all wound one way, so any overlap unites
  Extent box;                   // of all of it
};

double signedArea(const Polyline& pl) {
  size_t n = pl.size() / 2;
  double a = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    a += pl[2 * i] * pl[2 * j + 1] - pl[2 * j] * pl[2 * i + 1];
  }
  return a / 2;
}

// Transforms a local polygon to the stage and adds it to `cover`, wound positively.
void addCover(Prepared& out, const Matrix& m, const double* xy, size_t points) {
  Polyline pl(points * 2);
  for (size_t i = 0; i < points; ++i) m.apply(xy[2 * i], xy[2 * i + 1], pl[2 * i], pl[2 * i + 1]);
  if (signedArea(pl) < 0) {
    for (size_t i = 0, j = points - 1; i < j; ++i, --j) {
      std::swap(pl[2 * i], pl[2 * j]);
      std::swap(pl[2 * i + 1], pl[2 * j + 1]);
    }
  }
  out.box.add(pl);
  out.cover.push_back(std::move(pl));
}

void addDisc(Prepared& out, const Matrix& m, double cx, double cy, double r, int sides) {
  std::vector<double> xy(size_t(sides) * 2);
  for (int k = 0; k < sides; ++k) {
    double t = 2 * kPi * k / sides;
    xy[2 * k] = cx + r * std::cos(t);
    xy[2 * k + 1] = cy + r * std::sin(t);
  }
  addCover(out, m, xy.data(), size_t(sides));
}

// The region within r of the polylines (in local space): a box along every
// segment, and a disc wherever the boxes leave a visible notch (the ends of
// open polylines and the corners).
void prepareStroke(const std::vector<Polyline>& polys, double r, const Matrix& m, Prepared& out) {
  double sr = r * stretch(m);  // the pen's radius on the stage, at most
  int sides = 8;
  if (sr > kStageTolerance) {
    double step = std::acos(std::max(-1.0, 1 - kStageTolerance / sr));
    sides = std::clamp(static_cast<int>(std::ceil(kPi / step)), 8, 64);
  }
  // A turn leaves a notch of depth r * (1 - cos(turn / 2)) outside the boxes.
  double notchCos = std::clamp(1 - kStageTolerance / std::max(sr, 1e-9), -1.0, 1.0);  // cos(turn / 2) limit
  for (const Polyline& pl : polys) {
    size_t n = pl.size() / 2;
    if (n < 2) continue;
    bool closed = pl[0] == pl[2 * n - 2] && pl[1] == pl[2 * n - 1];
    for (size_t i = 0; i + 1 < n; ++i) {
      double x0 = pl[2 * i], y0 = pl[2 * i + 1], x1 = pl[2 * i + 2], y1 = pl[2 * i + 3];
      double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
      if (!(len > 0)) continue;
      double nx = -dy / len * r, ny = dx / len * r;
      double q[8] = {x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny};
      addCover(out, m, q, 4);
    }
    for (size_t i = 0; i < n; ++i) {
      bool end = !closed && (i == 0 || i == n - 1);
      if (closed && i == n - 1) continue;  // the same point as the first
      bool disc = end;
      if (!end) {
        size_t ip = i == 0 ? n - 2 : i - 1, in = i + 1;
        double ux = pl[2 * i] - pl[2 * ip], uy = pl[2 * i + 1] - pl[2 * ip + 1];
        double vx = pl[2 * in] - pl[2 * i], vy = pl[2 * in + 1] - pl[2 * i + 1];
        double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        if (lu > 0 && lv > 0) {
          double cosTurn = std::clamp((ux * vx + uy * vy) / (lu * lv), -1.0, 1.0);
          disc = std::sqrt((1 + cosTurn) / 2) < notchCos;
        } else {
          disc = true;
        }
      }
      if (disc) addDisc(out, m, pl[2 * i], pl[2 * i + 1], r, sides);
    }
  }
}

// Stage polygons of one shape. With `needsShow`, parts whose paint puts no
// colour down are left out (pixel overlap counts only what is seen).
void prepare(const Shape& s, const Matrix& m, bool needsShow, Prepared& out) {
  if (singular(m)) return;
  if (s.kind == Shape::Kind::Text) {
    if (!s.text) return;
    const TextStyle& st = s.text->style;
    bool painted = needsShow ? (paintShows(st.fill) || (textOutlined(st) && paintShows(st.outline)))
                             : (!st.fill.none() || textOutlined(st));
    if (!painted || s.text->line.empty()) return;
    Rect r = textBox(s);
    if (r.empty()) return;
    double q[8] = {r.x, r.y, r.right(), r.y, r.right(), r.bottom(), r.x, r.bottom()};
    addCover(out, m, q, 4);
    return;
  }
  bool fill = needsShow ? paintShows(s.fill) : !s.fill.none();
  bool stroke = hasStroke(s) && (!needsShow || paintShows(s.stroke));
  if (!fill && !stroke) return;
  std::vector<Polyline> local = s.path.flatten(localTolerance(m));
  if (fill) {
    for (const Polyline& pl : local) {
      if (pl.size() < 6) continue;  // fewer than 3 points enclose nothing
      Polyline sp(pl.size());
      for (size_t i = 0; i + 1 < pl.size(); i += 2) m.apply(pl[i], pl[i + 1], sp[i], sp[i + 1]);
      out.box.add(sp);
      out.fill.push_back(std::move(sp));
    }
  }
  if (stroke) prepareStroke(local, s.lineWidth / 2, m, out);
}

struct Crossing {
  double x;
  int dir;  // +1 where the edge runs down, -1 where it runs up
};

// Reused between scans so that repeated tests allocate nothing.
struct Scratch {
  std::vector<int> rows;         // row of each crossing, in the order found
  std::vector<Crossing> found;   // crossings in the order found
  std::vector<int> rowStart;     // first crossing of each row in `sorted`
  std::vector<int> fillAt;       // next free slot of each row in `sorted`
  std::vector<Crossing> sorted;  // crossings grouped by row
};

// Calls span(row, first, last) for every run of cells, first..last inclusive,
// whose centres lie inside the polygons under the nonzero rule: each row's
// edge crossings are gathered, ordered and walked, so the cost grows with the
// outline, not with the area. A span returning true stops the scan (and the
// scan then returns true).
template <typename SpanFn>
bool scanPolys(const std::vector<Polyline>& polys, const Mask& m, Scratch& sc, SpanFn&& span) {
  if (polys.empty() || m.w <= 0 || m.h <= 0) return false;
  sc.rows.clear();
  sc.found.clear();
  sc.rowStart.assign(size_t(m.h) + 1, 0);
  const double cell = m.cell, ox = m.x0, oy = m.y0;
  const double right = ox + m.w * cell;
  for (const Polyline& pl : polys) {
    size_t n = pl.size() / 2;
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      size_t j = i + 1 == n ? 0 : i + 1;
      double x0 = pl[2 * i], y0 = pl[2 * i + 1], x1 = pl[2 * j], y1 = pl[2 * j + 1];
      if (y0 == y1 || !std::isfinite(x0 + y0 + x1 + y1)) continue;
      // An edge wholly right of the mask changes no cell: a span it would
      // close simply runs to the mask's right side.
      if (x0 >= right && x1 >= right) continue;
      int dir = y1 > y0 ? 1 : -1;
      double ylo = std::min(y0, y1), yhi = std::max(y0, y1);
      // Rows whose centre yc satisfies ylo <= yc < yhi.
      double jlo = std::max(std::ceil((ylo - oy) / cell - 0.5), 0.0);
      double jhi = std::min(std::ceil((yhi - oy) / cell - 0.5) - 1, static_cast<double>(m.h - 1));
      if (jlo > jhi) continue;
      double slope = (x1 - x0) / (y1 - y0);
      if (!std::isfinite(slope)) continue;
      for (int r = static_cast<int>(jlo), last = static_cast<int>(jhi); r <= last; ++r) {
        double yc = oy + (r + 0.5) * cell;
        sc.rows.push_back(r);
        sc.found.push_back({x0 + (yc - y0) * slope, dir});
        ++sc.rowStart[size_t(r) + 1];
      }
    }
  }
  if (sc.found.empty()) return false;
  // Group by row (a counting sort), then order each row's few crossings by x.
  for (int r = 0; r < m.h; ++r) sc.rowStart[size_t(r) + 1] += sc.rowStart[size_t(r)];
  sc.sorted.resize(sc.found.size());
  sc.fillAt.assign(sc.rowStart.begin(), sc.rowStart.end() - 1);
  for (size_t k = 0; k < sc.found.size(); ++k) sc.sorted[size_t(sc.fillAt[size_t(sc.rows[k])]++)] = sc.found[k];
  auto byX = [](const Crossing& p, const Crossing& q) { return p.x < q.x; };
  for (int r = 0; r < m.h; ++r) {
    Crossing* first = sc.sorted.data() + sc.rowStart[size_t(r)];
    Crossing* last = sc.sorted.data() + sc.rowStart[size_t(r) + 1];
    if (first == last) continue;
    if (last - first <= 16) {
      for (Crossing* p = first + 1; p < last; ++p)
        for (Crossing* q = p; q > first && q->x < (q - 1)->x; --q) std::swap(*q, *(q - 1));
    } else {
      std::sort(first, last, byX);
    }
    auto emit = [&](double xa, double xb) {
      // Cells whose centre xc satisfies xa <= xc < xb.
      double ilo = std::max(std::ceil((xa - ox) / cell - 0.5), 0.0);
      double ihi = std::min(std::ceil((xb - ox) / cell - 0.5) - 1, static_cast<double>(m.w - 1));
      return ilo <= ihi && span(r, static_cast<int>(ilo), static_cast<int>(ihi));
    };
    int wn = 0;
    double start = 0;
    for (Crossing* p = first; p < last; ++p) {
      int before = wn;
      wn += p->dir;
      if (before == 0 && wn != 0)
        start = p->x;
      else if (before != 0 && wn == 0 && emit(start, p->x))
        return true;
    }
    if (wn != 0 && emit(start, right + cell)) return true;
  }
  return false;
}

// Cells count by their centres, so art whose box only touches the mask's
// box covers none of them.
bool reaches(const Prepared& p, const Mask& m) {
  if (m.w <= 0 || m.h <= 0) return false;
  Rect mbox{double(m.x0), double(m.y0), m.w * m.cell, m.h * m.cell};
  return p.box.rect().intersects(mbox);
}

// Sets the cells the shape covers; returns whether it set any.
bool paint(const Prepared& p, Mask& m, Scratch& sc) {
  if (!reaches(p, m)) return false;
  bool any = false;
  auto set = [&](int row, int i0, int i1) {
    std::memset(m.bits.data() + size_t(row) * m.w + i0, 1, size_t(i1 - i0) + 1);
    any = true;
    return false;
  };
  scanPolys(p.fill, m, sc, set);
  scanPolys(p.cover, m, sc, set);
  return any;
}

// Does the shape cover any cell already set in the mask?
bool touches(const Prepared& p, const Mask& m, Scratch& sc) {
  if (!reaches(p, m)) return false;
  auto probe = [&](int row, int i0, int i1) {
    return std::memchr(m.bits.data() + size_t(row) * m.w + i0, 1, size_t(i1 - i0) + 1) != nullptr;
  };
  return scanPolys(p.fill, m, sc, probe) || scanPolys(p.cover, m, sc, probe);
}

// Everything a clip draws that can be seen, ready to rasterise.
struct ClipArt {
  std::vector<Prepared> shapes;
  Extent box;
};

ClipArt gather(const Clip& c) {
  ClipArt art;
  c.forEachShape([&](const Shape& s, const Matrix& m, double alpha) {
    if (!(alpha * s.alpha > 0)) return;
    Prepared p;
    prepare(s, m, true, p);
    if (!p.box.any()) return;
    art.box.add(p.box);
    art.shapes.push_back(std::move(p));
  });
  return art;
}

}  // namespace

// ------------------------------------------------------------ public

bool shapeContains(const Shape& s, const Matrix& toStage, double sx, double sy) {
  if (!s.hit || singular(toStage)) return false;
  double lx, ly;
  toStage.inverted().apply(sx, sy, lx, ly);
  if (s.kind == Shape::Kind::Text) {
    if (!s.text || s.text->line.empty() || (s.text->style.fill.none() && !textOutlined(s.text->style))) return false;
    return textBox(s).contains(lx, ly);
  }
  bool fill = !s.fill.none(), stroke = hasStroke(s);
  if (!fill && !stroke) return false;
  Rect b = s.path.bounds();
  double pad = stroke ? s.lineWidth / 2 : 0;
  if (lx < b.x - pad || lx > b.right() + pad || ly < b.y - pad || ly > b.bottom() + pad) return false;
  std::vector<Polyline> polys = s.path.flatten(localTolerance(toStage));
  if (fill && winding(polys, lx, ly) != 0) return true;
  return stroke && nearPolylines(polys, lx, ly, s.lineWidth / 2);
}

Mask Mask::over(const Rect& box, double cell) {
  Mask m;
  if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
  m.cell = cell;
  if (box.empty() || !std::isfinite(box.x + box.y + box.w + box.h)) return m;
  double x0 = std::floor(box.x), y0 = std::floor(box.y);
  double w = std::max(1.0, std::ceil((box.right() - x0) / cell));
  double h = std::max(1.0, std::ceil((box.bottom() - y0) / cell));
  if (w * h > kMaskLimit || std::fabs(box.x) > 1e9 || std::fabs(box.y) > 1e9) return m;
  m.x0 = static_cast<int>(x0);
  m.y0 = static_cast<int>(y0);
  m.w = static_cast<int>(w);
  m.h = static_cast<int>(h);
  m.bits.assign(size_t(m.w) * size_t(m.h), 0);
  return m;
}

size_t Mask::covered() const {
  size_t n = 0;
  for (uint8_t b : bits) n += b != 0;
  return n;
}

bool Mask::meets(const Mask& o) const {
  if (w != o.w || h != o.h || x0 != o.x0 || y0 != o.y0 || bits.size() != o.bits.size()) return false;
  uint8_t acc = 0;
  for (size_t i = 0; i < bits.size(); ++i) acc |= bits[i] & o.bits[i];
  return acc != 0;
}

void rasterize(const Shape& s, const Matrix& toStage, Mask& m) {
  if (m.bits.size() != size_t(std::max(m.w, 0)) * size_t(std::max(m.h, 0))) return;
  Prepared p;
  prepare(s, toStage, false, p);
  Scratch sc;
  paint(p, m, sc);
}

bool visibleOnStage(const Clip& c) {
  if (!c.alive()) return false;
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

bool pixelOverlap(const Clip& a, const Clip& b, double accuracy) {
  if (!visibleOnStage(a) || !visibleOnStage(b)) return false;
  accuracy = std::isnan(accuracy) ? 1.0 : std::clamp(accuracy, kMinAccuracy, 1.0);
  ClipArt artA = gather(a);
  if (artA.shapes.empty()) return false;
  ClipArt artB = gather(b);
  if (artB.shapes.empty()) return false;
  // Cells count by their centres with half-open spans, so pictures whose
  // boxes only touch can never share a cell.
  Rect boxA = artA.box.rect(), boxB = artB.box.rect();
  if (!boxA.intersects(boxB)) return false;
  // Rasterise the first picture, then walk the second's spans against it,
  // stopping at the first shared cell.
  Rect box = boxA.intersected(boxB);
  double cell = 1 / accuracy;
  // Art far larger than the stage is tested on coarser cells rather than
  // with a mask of unbounded size.
  double cells = (box.w / cell + 1) * (box.h / cell + 1);
  if (cells > kMaxCells) cell *= std::sqrt(cells / kMaxCells);
  Mask ma = Mask::over(box, cell);
  Scratch sc;
  bool any = false;
  for (const Prepared& p : artA.shapes) any = paint(p, ma, sc) || any;
  if (!any) return false;
  for (const Prepared& p : artB.shapes)
    if (touches(p, ma, sc)) return true;
  return false;
}

bool pointOnClip(const Clip& c, double sx, double sy) {
  if (!visibleOnStage(c)) return false;
  bool hit = false;
  c.forEachShape([&](const Shape& s, const Matrix& m, double) {
    if (!hit && shapeContains(s, m, sx, sy)) hit = true;
  });
  return hit;
}

}  // namespace lk::geom
