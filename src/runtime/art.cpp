// Vector art primitives: transforms, boxes, paths and the text box estimate.
#include "runtime/art.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/decimal.h"

namespace lk {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Handle length of a cubic that approximates a quarter circle of radius 1.
constexpr double kKappa = 0.5522847498307936;

bool finite(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

// ---------------------------------------------------------------- Matrix

Matrix Matrix::rotateDeg(double deg) {
  // The stage's y axis points down, so a positive angle turns clockwise on screen.
  double r = deg * kPi / 180.0;
  // The columns are the images of the two axes: at 90 degrees cs is 0 and sn is 1, so (1, 0) goes
  // to (0, 1), straight down on screen.
  double cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::compose(double x, double y, double rotationDeg, double sx, double sy) {
  double r = rotationDeg * kPi / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  // This is translate * rotate * scale multiplied out. sx scales the first column and sy the
  // second, so scaling happens along the clip's own axes before the turn, and x and y go in
  // unscaled.
  return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

Matrix Matrix::operator*(const Matrix& o) const {
  Matrix m;
  m.a = a * o.a + c * o.b;
  m.b = b * o.a + d * o.b;
  m.c = a * o.c + c * o.d;
  m.d = b * o.c + d * o.d;
  // The offset of o passes through this matrix's linear part before this offset is added. With
  // scale(2, 2) * translate(5, 0) tx is 10, while the other order gives 5.
  m.tx = a * o.tx + c * o.ty + tx;
  m.ty = b * o.tx + d * o.ty + ty;
  return m;
}

Matrix Matrix::inverted() const {
  double det = a * d - b * c;
  // A clip scaled to nothing has no inverse; the identity keeps every caller
  // free of NaNs (hit tests reject such shapes before they get here).
  if (!finite(*this) || !(std::fabs(det) > 1e-12)) return Matrix{};
  double inv = 1.0 / det;
  Matrix m;
  m.a = d * inv;
  m.b = -b * inv;
  m.c = -c * inv;
  m.d = a * inv;
  // The offset is undone with the inverse entries just computed, so it has to come after them. For
  // scale 2 and tx 10, m.a is 0.5 and m.tx is -5, which takes 10 back to 0.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

// ------------------------------------------------------------------ Rect

bool Rect::intersects(const Rect& o) const {
  if (empty() || o.empty()) return false;
  // Strict comparisons: boxes that only share an edge do not overlap.
  return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
}

Rect Rect::united(const Rect& o) const {
  // Empty sides are dropped rather than merged, or a default Rect would drag the union out to the
  // origin.
  if (o.empty()) return *this;
  if (empty()) return o;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
  return {l, t, r - l, b - t};
}

Rect Rect::intersected(const Rect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  // Without an overlap the differences below could be negative, so the size is set to zero. Spans
  // 0 to 10 and 20 to 30 in x give l = 20 and width 0.
  if (empty() || o.empty() || r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

// A turn can make any corner the extreme one, so all four are mapped. Turning the box (0, 0, 2, 1)
// by 90 degrees gives x from -1 to 0 and y from 0 to 2, that is (-1, 0, 1, 2).
Rect Rect::transformed(const Matrix& m) const {
  double xs[4], ys[4];
  m.apply(x, y, xs[0], ys[0]);
  m.apply(right(), y, xs[1], ys[1]);
  m.apply(right(), bottom(), xs[2], ys[2]);
  m.apply(x, bottom(), xs[3], ys[3]);
  double l = *std::min_element(xs, xs + 4), r = *std::max_element(xs, xs + 4);
  double t = *std::min_element(ys, ys + 4), b = *std::max_element(ys, ys + 4);
  return {l, t, r - l, b - t};
}

// ------------------------------------------------------------------ Path

PathCmd PathCommands::operator[](size_t i) const {
  size_t at = 0;
  // Commands take different numbers of coordinates, so the offset has to be summed from the start.
  // In Move, Cubic, Line the third command begins at 2 + 6 = 8. i must be below size().
  for (size_t k = 0; k < i; ++k) at += static_cast<size_t>(PathCmd::values(ops_[k]));
  return this->at(i, at);
}

void PathCommands::push_back(const PathCmd& c) {
  ops_.push_back(c.op);
  // Only the values the operation uses are stored. The readers find coordinates by adding up these
  // same counts, so ops_ and coords_ must grow together.
  coords_.insert(coords_.end(), c.p, c.p + PathCmd::values(c.op));
}

void Path::moveTo(double x, double y) {
  PathCmd c;
  c.op = PathCmd::Op::Move;
  c.p[0] = x;
  c.p[1] = y;
  cmds.push_back(c);
}

void Path::lineTo(double x, double y) {
  PathCmd c;
  c.op = PathCmd::Op::Line;
  c.p[0] = x;
  c.p[1] = y;
  cmds.push_back(c);
}

void Path::cubicTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  PathCmd c;
  c.op = PathCmd::Op::Cubic;
  c.p[0] = x1;
  c.p[1] = y1;
  c.p[2] = x2;
  c.p[3] = y2;
  c.p[4] = x3;
  c.p[5] = y3;
  cmds.push_back(c);
}

void Path::close() {
  PathCmd c;
  c.op = PathCmd::Op::Close;
  cmds.push_back(c);
}

Path Path::rect(double x, double y, double w, double h, double radius) {
  // A negative size becomes the same box measured from its other corner: x = 10, w = -4 turns into
  // x = 6, w = 4. The radius limit below needs sizes that are not negative.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  Path p;
  // The radius is held to half the shorter side so that neighbouring corners cannot overlap: a 10
  // by 4 box with radius 5 gets 2. A zero or negative result takes the plain four-corner branch.
  double r = std::min({radius, w / 2, h / 2});
  if (!(r > 0)) {
    p.moveTo(x, y);
    p.lineTo(x + w, y);
    p.lineTo(x + w, y + h);
    p.lineTo(x, y + h);
    p.close();
    return p;
  }
  double k = r * (1 - kKappa);  // distance of a corner's handles from the corner
  double R = x + w, B = y + h;
  p.moveTo(x + r, y);
  p.lineTo(R - r, y);
  p.cubicTo(R - k, y, R, y + k, R, y + r);
  p.lineTo(R, B - r);
  p.cubicTo(R, B - k, R - k, B, R - r, B);
  p.lineTo(x + r, B);
  p.cubicTo(x + k, B, x, B - k, x, B - r);
  p.lineTo(x, y + r);
  p.cubicTo(x, y + k, x + k, y, x + r, y);
  p.close();
  return p;
}

Path Path::ellipse(double cx, double cy, double rx, double ry) {
  Path p;
  // The signs of the radii are dropped so the outline runs the same way round whatever is passed:
  // right, bottom, left, top, the same turn as rect().
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  double kx = rx * kKappa, ky = ry * kKappa;
  p.moveTo(cx + rx, cy);
  p.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  p.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  p.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  p.cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  p.close();
  return p;
}

Path Path::polygon(const std::vector<double>& xy, bool closed) {
  Path p;
  // A trailing odd value has no partner and is ignored, so five values make two points. An empty
  // list gives an empty path with no Close.
  size_t n = xy.size() / 2;
  for (size_t i = 0; i < n; ++i) {
    if (i == 0)
      p.moveTo(xy[0], xy[1]);
    else
      p.lineTo(xy[2 * i], xy[2 * i + 1]);
  }
  if (closed && n > 0) p.close();
  return p;
}

namespace {

// Reader of SVG path data. Positions in messages count from 1.
class SvgReader {
 public:
  // The reader keeps a reference to d, so the string must outlive it.
  explicit SvgReader(const std::string& d) : d_(d) {}

  void skipSeparators() {
    while (i_ < d_.size() && (isSpace(d_[i_]) || d_[i_] == ',')) ++i_;
  }
  bool atEnd() {
    skipSeparators();
    return i_ >= d_.size();
  }
  char peek() const { return i_ < d_.size() ? d_[i_] : '\0'; }
  size_t pos() const { return i_; }
  void advance() { ++i_; }

  // Whether a number starts here (after separators).
  bool numberAhead() {
    skipSeparators();
    if (i_ >= d_.size()) return false;
    char c = d_[i_];
    return isDigit(c) || c == '.' || c == '-' || c == '+';
  }

  // Scans ahead with j and moves i_ past the number only once its value is accepted. A number ends
  // where no more of it can follow: "10-5" reads as 10 and -5, "1.5.5" as 1.5 and .5.
  bool number(double& out, std::string& error) {
    skipSeparators();
    size_t start = i_, j = i_;
    if (j < d_.size() && (d_[j] == '+' || d_[j] == '-')) ++j;
    size_t digits = 0;
    while (j < d_.size() && isDigit(d_[j])) ++j, ++digits;
    if (j < d_.size() && d_[j] == '.') {
      ++j;
      while (j < d_.size() && isDigit(d_[j])) ++j, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass this test
    // while "." or a lone sign fails.
    if (digits == 0) {
      error = describe(j, "a number");
      return false;
    }
    if (j < d_.size() && (d_[j] == 'e' || d_[j] == 'E')) {
      size_t k = j + 1;
      if (k < d_.size() && (d_[k] == '+' || d_[k] == '-')) ++k;
      size_t expDigits = 0;
      while (k < d_.size() && isDigit(d_[k])) ++k, ++expDigits;
      if (expDigits == 0) {
        error = describe(k, "digits of an exponent");
        return false;
      }
      j = k;
    }
    if (!parseDecimal(std::string_view(d_).substr(start, j - start), out)) {
      error = "number out of range at position " + std::to_string(start + 1);
      return false;
    }
    i_ = j;
    return true;
  }

  std::string describe(size_t at, const char* wanted) const {
    if (at >= d_.size()) return std::string("expected ") + wanted + " at position " + std::to_string(at + 1) +
                                " but the path ends";
    return std::string("expected ") + wanted + ", found '" + d_[at] + "' at position " + std::to_string(at + 1);
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  const std::string& d_;
  size_t i_ = 0;
};

}  // namespace

// Each pass of the loop handles one command with one full set of arguments. cmd outlives its
// letter, so numbers without a new letter repeat it: "L 1 1 2 2" draws two lines. The path is
// built in p and moved to out only at the end, so a failure leaves out as it was.
bool Path::parseSvg(const std::string& d, Path& out, std::string& error) {
  SvgReader r(d);
  Path p;
  double cx = 0, cy = 0;  // current point
  double sx = 0, sy = 0;  // start of the current subpath
  bool haveSubpath = false;
  bool closedLast = false;  // the last command was Z
  char cmd = 0;

  auto need = [&](int count, double* v) {
    for (int k = 0; k < count; ++k)
      if (!r.number(v[k], error)) return false;
    return true;
  };
  // A drawing command straight after Z starts a new subpath at the old start.
  auto reopen = [&]() {
    if (closedLast) {
      p.moveTo(sx, sy);
      closedLast = false;
    }
  };

  while (!r.atEnd()) {
    char c = r.peek();
    size_t at = r.pos();
    if (std::isalpha(static_cast<unsigned char>(c))) {
      if (std::string("MmLlHhVvCcQqZz").find(c) == std::string::npos) {
        error = "unsupported path command '" + std::string(1, c) + "' at position " + std::to_string(at + 1);
        return false;
      }
      cmd = c;
      r.advance();
    } else if (cmd == 0) {
      error = "path data must start with a move command (M or m), found '" + std::string(1, c) +
              "' at position " + std::to_string(at + 1);
      return false;
    } else if (cmd == 'Z' || cmd == 'z' || !r.numberAhead()) {
      // Close takes no arguments, so a number after Z has nothing to repeat and is an error like a
      // stray character.
      error = "unexpected character '" + std::string(1, c) + "' at position " + std::to_string(at + 1);
      return false;
    }
    if (!haveSubpath && cmd != 'M' && cmd != 'm') {
      error = "path data must start with a move command (M or m), found '" + std::string(1, cmd) +
              "' at position " + std::to_string(at + 1);
      return false;
    }
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    // The origin for relative coordinates is taken before the command changes cx and cy. The
    // points of a c or q command are therefore all measured from where it began, and a first m
    // from (0, 0).
    double ox = rel ? cx : 0, oy = rel ? cy : 0;
    double v[6];
    switch (cmd) {
      case 'M':
      case 'm':
        if (!need(2, v)) return false;
        cx = ox + v[0];
        cy = oy + v[1];
        sx = cx;
        sy = cy;
        p.moveTo(cx, cy);
        haveSubpath = true;
        closedLast = false;
        // Further coordinate pairs after a move are lines.
        cmd = rel ? 'l' : 'L';
        break;
      case 'L':
      case 'l':
        if (!need(2, v)) return false;
        reopen();
        cx = ox + v[0];
        cy = oy + v[1];
        p.lineTo(cx, cy);
        break;
      case 'H':
      case 'h':
        if (!need(1, v)) return false;
        reopen();
        cx = ox + v[0];
        p.lineTo(cx, cy);
        break;
      case 'V':
      case 'v':
        if (!need(1, v)) return false;
        reopen();
        cy = oy + v[0];
        p.lineTo(cx, cy);
        break;
      case 'C':
      case 'c':
        if (!need(6, v)) return false;
        reopen();
        p.cubicTo(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
        cx = ox + v[4];
        cy = oy + v[5];
        break;
      case 'Q':
      case 'q': {
        if (!need(4, v)) return false;
        reopen();
        double qx = ox + v[0], qy = oy + v[1], ex = ox + v[2], ey = oy + v[3];
        // The cubic with handles two thirds of the way to the quadratic's control point.
        p.cubicTo(cx + 2.0 / 3.0 * (qx - cx), cy + 2.0 / 3.0 * (qy - cy), ex + 2.0 / 3.0 * (qx - ex),
                  ey + 2.0 / 3.0 * (qy - ey), ex, ey);
        cx = ex;
        cy = ey;
        break;
      }
      case 'Z':
      case 'z':
        // A second Z in a row adds no other Close. The current point goes back to the subpath's
        // start, which is where a relative command after Z measures from.
        if (!closedLast) p.close();
        cx = sx;
        cy = sy;
        closedLast = true;
        break;
    }
  }
  // Reached when the string held nothing but separators, as the loop body then never ran.
  if (cmd == 0) {
    error = "path data is empty";
    return false;
  }
  out = std::move(p);
  error.clear();
  return true;
}

namespace {

// Number of equal parameter steps that keep a cubic within `tol` of its chords.
// The chord error of a step h is at most h^2/8 * max|B''|, and |B''| is at most
// 6 * the larger second difference of the control points.
int cubicSteps(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
               double tol) {
  double ax = x0 - 2 * x1 + x2, ay = y0 - 2 * y1 + y2;
  double bx = x1 - 2 * x2 + x3, by = y1 - 2 * y2 + y3;
  // B'' of a cubic is linear in t, so the larger of its two end values bounds it. The 0.75 below
  // is 6/8 from the formula: m = 12 with tol = 0.25 gives the root of 36, so 6 steps.
  double m = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
  double n = std::ceil(std::sqrt(0.75 * m / tol));
  // The negated test sends NaN to one step as well as m = 0, an evenly spaced straight cubic. The
  // cap comes before the cast because a huge n would not fit an int.
  if (!(n >= 1)) return 1;
  return static_cast<int>(std::min(n, 2000.0));
}

}  // namespace

std::vector<std::vector<double>> Path::flatten(double tolerance) const {
  // A zero, negative, NaN or infinite tolerance falls back to the default, and a tiny one is
  // raised, since the step count divides by it.
  if (!(tolerance > 0) || !std::isfinite(tolerance)) tolerance = 0.25;
  tolerance = std::max(tolerance, 1e-6);
  std::vector<std::vector<double>> out;
  std::vector<double> cur;
  bool haveCurrent = false;
  double cx = 0, cy = 0, sx = 0, sy = 0;

  auto finish = [&]() {
    // Four values are two points; a lone Move leaves only one and is dropped. The clear() matters
    // after the move too, since a moved-from vector has no promised contents and ensureCurrent()
    // tests cur.empty().
    if (cur.size() >= 4) out.push_back(std::move(cur));
    cur.clear();
  };
  auto start = [&](double x, double y) {
    finish();
    cur.push_back(x);
    cur.push_back(y);
    cx = sx = x;
    cy = sy = y;
    haveCurrent = true;
  };
  auto ensureCurrent = [&](double x, double y) {
    // A segment with no current point starts where it is (as cairo does); a
    // segment after a close starts a new polyline at the closed subpath's start.
    if (!haveCurrent)
      start(x, y);
    else if (cur.empty())
      start(cx, cy);
  };

  for (const PathCmd& c : cmds) {
    switch (c.op) {
      case PathCmd::Op::Move:
        start(c.p[0], c.p[1]);
        break;
      case PathCmd::Op::Line:
        ensureCurrent(c.p[0], c.p[1]);
        cur.push_back(c.p[0]);
        cur.push_back(c.p[1]);
        cx = c.p[0];
        cy = c.p[1];
        break;
      case PathCmd::Op::Cubic: {
        ensureCurrent(c.p[0], c.p[1]);
        int n = cubicSteps(cx, cy, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], tolerance);
        for (int k = 1; k <= n; ++k) {
          double t = static_cast<double>(k) / n, u = 1 - t;
          double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
          // The last point is copied instead of computed, so rounding cannot shift it and the
          // exact comparison in Close still works.
          if (k == n) {
            cur.push_back(c.p[4]);
            cur.push_back(c.p[5]);
          } else {
            cur.push_back(w0 * cx + w1 * c.p[0] + w2 * c.p[2] + w3 * c.p[4]);
            cur.push_back(w0 * cy + w1 * c.p[1] + w2 * c.p[3] + w3 * c.p[5]);
          }
        }
        cx = c.p[4];
        cy = c.p[5];
        break;
      }
      case PathCmd::Op::Close:
        if (!cur.empty()) {
          size_t n = cur.size();
          // The start point is repeated to close the polyline unless the path already came back to
          // it exactly.
          if (cur[n - 2] != sx || cur[n - 1] != sy) {
            cur.push_back(sx);
            cur.push_back(sy);
          }
          finish();
        }
        cx = sx;
        cy = sy;
        break;
    }
  }
  finish();
  return out;
}

namespace {

void grow(double v, double& lo, double& hi) {
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

// Extremes of one coordinate of a cubic: the ends and wherever its derivative is zero.
void cubicRange(double p0, double p1, double p2, double p3, double& lo, double& hi) {
  grow(p3, lo, hi);
  // B'(t)/3 = a t^2 + b t + c
  double a = -p0 + 3 * p1 - 3 * p2 + p3;
  double b = 2 * (p0 - 2 * p1 + p2);
  double c = p1 - p0;
  auto at = [&](double t) {
    if (t > 0 && t < 1) {
      double u = 1 - t;
      grow(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3, lo, hi);
    }
  };
  // With a near zero the equation is linear, and the quadratic formula would divide by almost
  // nothing. For 0, 10, 10, 0 a is 0, b is -20 and c is 10, so t = 0.5 and the extreme is 7.5, not
  // the control value 10.
  if (std::fabs(a) < 1e-12) {
    if (std::fabs(b) > 1e-12) at(-c / b);
    return;
  }
  double disc = b * b - 4 * a * c;
  // With no real root the coordinate never turns back, so its two ends already give the range.
  if (disc < 0) return;
  double sq = std::sqrt(disc);
  at((-b + sq) / (2 * a));
  at((-b - sq) / (2 * a));
}

}  // namespace

Rect Path::bounds() const {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The box starts inside out, so the first grow() on each axis sets both of its sides.
  double l = inf, t = inf, r = -inf, b = -inf;
  double cx = 0, cy = 0, sx = 0, sy = 0;
  bool any = false;
  for (const PathCmd& c : cmds) {
    switch (c.op) {
      case PathCmd::Op::Move:
      case PathCmd::Op::Line:
        grow(c.p[0], l, r);
        grow(c.p[1], t, b);
        cx = c.p[0];
        cy = c.p[1];
        // A Line sets the subpath start only when it is the first command, which agrees with
        // flatten(), where such a segment starts at its own point.
        if (c.op == PathCmd::Op::Move || !any) {
          sx = cx;
          sy = cy;
        }
        any = true;
        break;
      case PathCmd::Op::Cubic:
        if (!any) {
          cx = sx = c.p[0];
          cy = sy = c.p[1];
          any = true;
        }
        // cubicRange() covers the end and the turning points but not the start, so the start is
        // added here. It matters for a path that opens with a Cubic.
        grow(cx, l, r);
        grow(cy, t, b);
        cubicRange(cx, c.p[0], c.p[2], c.p[4], l, r);
        cubicRange(cy, c.p[1], c.p[3], c.p[5], t, b);
        cx = c.p[4];
        cy = c.p[5];
        break;
      case PathCmd::Op::Close:
        cx = sx;
        cy = sy;
        break;
    }
  }
  if (!any) return {};
  return {l, t, r - l, b - t};
}

// ------------------------------------------------------------------ text

namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t glyphCount(const std::string& s) {
  // Continuation bytes have the top bits 10. In the pair C3 A9 the second byte masks to 80 and is
  // skipped, so the pair counts as one.
  size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

Rect approxTextBounds(const std::string& text, const TextStyle& style, double x, double y) {
  double size = std::fabs(style.size);
  double w = static_cast<double>(glyphCount(text)) * size * (style.bold ? 0.6 : 0.56);
  double left = x;
  if (style.align == TextAlign::Center)
    left = x - w / 2;
  else if (style.align == TextAlign::Right)
    left = x - w;
  // y is the baseline, so the box reaches 0.8 of the size above it and 0.25 below. Five plain
  // characters at size 20 are 56 wide; centred on x = 100 they start at 72.
  return {left, y - 0.8 * size, w, 1.05 * size};
}

Shape Shape::textLine(std::string line, double x, double y, const TextStyle& style) {
  Shape s;
  s.kind = Kind::Text;
  // The text is const and shared between copies of the shape, so changing what one shape writes
  // means giving it a new ShapeText.
  s.text = std::make_shared<const ShapeText>(ShapeText{std::move(line), x, y, style});
  return s;
}

// A box sure to hold every glyph of a line as the painter draws it. The
// estimate the hit tests use is an average width; here every byte may be a
// glyph (a bad byte is drawn as one) as wide as the widest, about one em,
// and ascenders, descenders and the outline get room.
Rect textInkBox(std::string_view text, const TextStyle& style, double x, double y) {
  if (text.empty()) return Rect{};
  double size = std::fabs(style.size);
  double w = static_cast<double>(text.size()) * size * 1.05;
  double left = style.align == TextAlign::Left ? x : style.align == TextAlign::Center ? x - w / 2 : x - w;
  // The pad goes on all four sides. Three bytes at size 20 without an outline give w = 63 and pad
  // = 3, so the box is 69 wide and runs from y - 27 to y + 13.
  double pad = size * 0.1 + std::fabs(style.outlineWidth) + 1;
  return Rect{left - pad, y - 1.2 * size - pad, w + 2 * pad, 1.7 * size + 2 * pad};
}

Rect Shape::inkBox() const {
  if (kind == Kind::Text) return text ? textInkBox(text->line, text->style, text->x, text->y) : Rect{};
  if (path.empty()) return Rect{};
  Rect r = path.bounds();
  // A stroke lies half on each side of the path, so a line width of 4 adds 2 all round. This also
  // gives a horizontal line, whose bounds have no height, a box that is not empty.
  double h = (!stroke.none() && lineWidth > 0) ? lineWidth / 2 : 0;
  return Rect{r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
}

// ------------------------------------------------------------ ArtLayer

Rect ArtLayer::measureInk() const {
  // The box starts empty, and united() lets the first shape with any ink replace it, so a layer
  // without ink returns an empty Rect.
  Rect box;
  for (const Shape& s : shapes) {
    Rect b = s.inkBox();
    if (!b.empty()) box = box.united(b);
  }
  return box;
}

LayerPose ArtLayer::poseAt(int frame) const {
  // A span of one frame or less has no length to divide by, so it stays at pose0.
  if (!animated || to <= from) return pose0;
  double t = static_cast<double>(frame - from) / static_cast<double>(to - from);
  // Frames outside the span hold the nearer end pose. With from = 1 and to = 11, frame 6 gives t =
  // 0.5 and frame 20 gives 1.
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  LayerPose p;
  p.x = mix(pose0.x, pose1.x);
  p.y = mix(pose0.y, pose1.y);
  // Angles are mixed as plain numbers, not by the shorter way round: from 350 to 10 the halfway
  // pose is at 180.
  p.rotation = mix(pose0.rotation, pose1.rotation);
  p.scaleX = mix(pose0.scaleX, pose1.scaleX);
  p.scaleY = mix(pose0.scaleY, pose1.scaleY);
  p.alpha = mix(pose0.alpha, pose1.alpha);
  return p;
}

}  // namespace lk
