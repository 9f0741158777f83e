// Vector art: the shapes a clip draws on each frame of its timeline.
// Art is plain data, loaded from content; the renderer paints it through a
// Painter and the geometry code hit-tests it, each independently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  static Color rgba(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
};

// 2D affine transform, mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotateDeg(double deg);
  // Position, rotation (degrees) and scale of a clip, in that display-list
  // order: scale first, then rotate, then translate.
  static Matrix compose(double x, double y, double rotationDeg, double sx, double sy);

  // this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const;
  Matrix inverted() const;
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  bool contains(double px, double py) const { return px >= x && py >= y && px <= x + w && py <= y + h; }
  bool intersects(const Rect& o) const;
  Rect united(const Rect& o) const;  // union; an empty side yields the other
  Rect intersected(const Rect& o) const;
  Rect transformed(const Matrix& m) const;  // axis-aligned box of the transformed corners
};

struct GradientStop {
  double offset = 0;
  Color color;
};

struct Paint {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  Color color;
  // Linear: from (x0,y0) to (x1,y1). Radial: circle (x0,y0,r0) to (x1,y1,r1).
  double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
  std::vector<GradientStop> stops;

  bool none() const { return kind == Kind::None; }
  static Paint solid(Color c) {
    Paint p;
    p.kind = Kind::Solid;
    p.color = c;
    return p;
  }
};

struct PathCmd {
  enum class Op : uint8_t { Move, Line, Cubic, Close };
  Op op = Op::Move;
  double p[6] = {0, 0, 0, 0, 0, 0};  // Move/Line: p0,p1; Cubic: c1, c2, end (the rest 0)

  // How many of p an operation uses.
  static constexpr int values(Op op) { return op == Op::Cubic ? 6 : op == Op::Close ? 0 : 2; }
};

// The commands of a path, kept compact (one byte an operation and only the
// coordinates it uses: art holds hundreds of thousands of them) and read as
// a sequence of PathCmd.
class PathCommands {
 public:
  class iterator {
   public:
    using value_type = PathCmd;
    using difference_type = std::ptrdiff_t;
    using reference = PathCmd;
    using pointer = void;
    using iterator_category = std::input_iterator_tag;

    iterator() = default;
    PathCmd operator*() const { return cmds_->at(op_, at_); }
    iterator& operator++() {
      at_ += static_cast<size_t>(PathCmd::values(cmds_->ops_[op_]));
      ++op_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& o) const { return op_ == o.op_; }
    bool operator!=(const iterator& o) const { return op_ != o.op_; }

   private:
    friend class PathCommands;
    iterator(const PathCommands* cmds, size_t op, size_t at) : cmds_(cmds), op_(op), at_(at) {}
    const PathCommands* cmds_ = nullptr;
    size_t op_ = 0, at_ = 0;  // index of the operation, and of its first coordinate
  };

  iterator begin() const { return iterator(this, 0, 0); }
  iterator end() const { return iterator(this, ops_.size(), coords_.size()); }
  size_t size() const { return ops_.size(); }
  bool empty() const { return ops_.empty(); }
  // The i-th command (walks from the first: for tests and the odd look).
  PathCmd operator[](size_t i) const;
  void push_back(const PathCmd& c);
  void clear() {
    ops_.clear();
    coords_.clear();
  }
  void shrink_to_fit() {
    ops_.shrink_to_fit();
    coords_.shrink_to_fit();
  }
  // Calls fn(x, y) with references to every point of the path (end and
  // control points alike), to move or scale them in place.
  template <typename Fn>
  void forEachPoint(Fn&& fn) {
    for (size_t i = 0; i + 1 < coords_.size(); i += 2) fn(coords_[i], coords_[i + 1]);
  }

 private:
  PathCmd at(size_t op, size_t at) const {
    PathCmd c;
    c.op = ops_[op];
    for (int k = 0; k < PathCmd::values(c.op); ++k) c.p[k] = coords_[at + static_cast<size_t>(k)];
    return c;
  }
  std::vector<PathCmd::Op> ops_;
  std::vector<double> coords_;
};

struct Path {
  PathCommands cmds;

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void cubicTo(double x1, double y1, double x2, double y2, double x3, double y3);
  void close();

  static Path rect(double x, double y, double w, double h, double radius = 0);
  static Path ellipse(double cx, double cy, double rx, double ry);
  static Path polygon(const std::vector<double>& xy, bool closed = true);
  // A small SVG path subset: M L H V C Q Z (absolute and relative), A is not supported.
  static bool parseSvg(const std::string& d, Path& out, std::string& error);

  // Polylines approximating the path (curves flattened to within `tolerance`).
  std::vector<std::vector<double>> flatten(double tolerance = 0.25) const;
  Rect bounds() const;
  bool empty() const { return cmds.empty(); }
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  double size = 20;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  Paint fill = Paint::solid(Color{0, 0, 0, 1});
  Paint outline;  // optional outline around the glyphs
  double outlineWidth = 0;
};

// Approximate box of a line of text with the given style, with its origin at
// the baseline anchor (x is left/centre/right according to the alignment).
// Used by hit tests and bounds, which must not depend on the renderer's fonts.
Rect approxTextBounds(const std::string& text, const TextStyle& style, double x, double y);

// What a text shape writes: one line drawn at (x, y) as its baseline anchor.
struct ShapeText {
  std::string line;
  double x = 0, y = 0;
  TextStyle style;
};

struct Shape {
  enum class Kind { Path, Text };
  Kind kind = Kind::Path;
  // False for decoration that must not catch the pointer (a shadow, a sheen).
  bool hit = true;
  Path path;
  Paint fill;
  Paint stroke;
  double lineWidth = 1;
  double alpha = 1;
  // Text shapes only. Few shapes are text, so what they write is kept apart
  // (a shape with it inline was three times the size), and copies of a
  // shape share it.
  std::shared_ptr<const ShapeText> text;

  static Shape textLine(std::string line, double x, double y, const TextStyle& style);
  // A box sure to hold every pixel the shape paints (strokes and glyphs
  // included), in its own coordinates.
  Rect inkBox() const;
};

// The same for a line of text: every byte may be a glyph as wide as the
// widest, so neither a cached picture nor a redrawn region cuts a glyph.
Rect textInkBox(std::string_view text, const TextStyle& style, double x, double y);

// Placement of a layer's shapes; a layer may move between the two ends of
// its frame span, so props visibly animate without a keyframe per frame.
struct LayerPose {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  Matrix matrix() const { return Matrix::compose(x, y, rotation, scaleX, scaleY); }
};

struct ArtLayer {
  int from = 1, to = 1 << 30;  // frame span, inclusive
  std::vector<Shape> shapes;
  bool animated = false;  // interpolate pose0 -> pose1 across the span
  LayerPose pose0, pose1;

  // The union of the shapes' ink boxes in the layer's own coordinates:
  // measured once by whoever finishes the layer (the content reader), as
  // it is wanted on every frame the layer is drawn.
  std::optional<Rect> measuredInk;

  bool covers(int frame) const { return frame >= from && frame <= to; }
  LayerPose poseAt(int frame) const;
  Rect measureInk() const;
  Rect ink() const { return measuredInk ? *measuredInk : measureInk(); }
};

// A glow a clip may carry: drawn around what it draws (or inside it), as a
// display filter over the clip and its children.
struct Glow {
  Color color = Color{1, 1, 0.6, 1};
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
};

}  // namespace lk
