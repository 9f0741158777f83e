// Transforms, paths, hit tests and pixel overlap of clips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "runtime/art.h"
#include "runtime/decimal.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

using namespace lk;

namespace {

constexpr double kPi = 3.14159265358979323846;

void expectNear(const Matrix& m, const Matrix& n, double eps = 1e-9) {
  EXPECT_NEAR(m.a, n.a, eps);
  EXPECT_NEAR(m.b, n.b, eps);
  EXPECT_NEAR(m.c, n.c, eps);
  EXPECT_NEAR(m.d, n.d, eps);
  EXPECT_NEAR(m.tx, n.tx, eps);
  EXPECT_NEAR(m.ty, n.ty, eps);
}

Shape filled(Path p) {
  Shape s;
  s.path = std::move(p);
  s.fill = Paint::solid(Color{1, 0, 0, 1});
  return s;
}

Shape stroked(Path p, double width) {
  Shape s;
  s.path = std::move(p);
  s.stroke = Paint::solid(Color{0, 0, 0, 1});
  s.lineWidth = width;
  return s;
}

Path svg(const std::string& d) {
  Path p;
  std::string err;
  EXPECT_TRUE(Path::parseSvg(d, p, err)) << d << ": " << err;
  return p;
}

}  // namespace

// ------------------------------------------------------------ matrices

TEST(Matrix, ComposeScalesThenRotatesClockwiseThenTranslates) {
  double x, y;
  Matrix::rotateDeg(90).apply(1, 0, x, y);
  EXPECT_NEAR(x, 0, 1e-12);  // +x turns to +y: clockwise on a y-down screen
  EXPECT_NEAR(y, 1, 1e-12);
  Matrix::compose(10, 20, 90, 2, 3).apply(1, 1, x, y);
  // scale: (2, 3); rotate: (-3, 2); translate: (7, 22)
  EXPECT_NEAR(x, 7, 1e-12);
  EXPECT_NEAR(y, 22, 1e-12);
  expectNear(Matrix::compose(10, 20, 30, 2, 3),
             Matrix::translate(10, 20) * Matrix::rotateDeg(30) * Matrix::scale(2, 3));
}

TEST(Matrix, InverseUndoesTheTransform) {
  const Matrix cases[] = {
      Matrix::compose(0, 0, 0, 1, 1),       Matrix::compose(35, -12, 33, 2, 0.5),
      Matrix::compose(240, 400, -170, -1, 3), Matrix::compose(1, 2, 90, 0.01, 40),
      Matrix{1, 0.5, 0.25, 1, 3, 4},  // sheared
  };
  for (const Matrix& m : cases) {
    expectNear(m * m.inverted(), Matrix{});
    expectNear(m.inverted() * m, Matrix{});
    double x, y, bx, by;
    m.apply(13.5, -7, x, y);
    m.inverted().apply(x, y, bx, by);
    EXPECT_NEAR(bx, 13.5, 1e-9);
    EXPECT_NEAR(by, -7, 1e-9);
  }
}

TEST(Matrix, SingularInverseIsIdentityWithoutNaN) {
  for (const Matrix& m : {Matrix::compose(5, 5, 30, 0, 1), Matrix{0, 0, 0, 0, 3, 4},
                          Matrix{NAN, 0, 0, 1, 0, 0}}) {
    Matrix inv = m.inverted();
    EXPECT_TRUE(inv.isIdentity());
  }
}

// --------------------------------------------------------------- boxes

TEST(Rect, EdgesTouchingDoNotIntersect) {
  Rect a{0, 0, 10, 10};
  EXPECT_TRUE(a.intersects({9.5, 9.5, 5, 5}));
  EXPECT_FALSE(a.intersects({10, 0, 5, 10}));  // shares the right edge
  EXPECT_FALSE(a.intersects({0, 10, 10, 5}));  // shares the bottom edge
  EXPECT_FALSE(a.intersects({3, 3, 0, 0}));     // empty boxes overlap nothing
  Rect u = a.united({20, -5, 0, 0});
  EXPECT_EQ(u.w, 10);  // an empty side adds nothing
  Rect i = a.intersected({5, 6, 20, 20});
  EXPECT_DOUBLE_EQ(i.x, 5);
  EXPECT_DOUBLE_EQ(i.y, 6);
  EXPECT_DOUBLE_EQ(i.w, 5);
  EXPECT_DOUBLE_EQ(i.h, 4);
  EXPECT_TRUE(a.intersected({30, 30, 2, 2}).empty());
}

TEST(Rect, TransformedIsTheBoxOfTheCorners) {
  Rect r = Rect{0, 0, 10, 10}.transformed(Matrix::compose(100, 50, 45, 1, 1));
  double half = 10 / std::sqrt(2.0);
  EXPECT_NEAR(r.x, 100 - half, 1e-9);
  EXPECT_NEAR(r.w, 2 * half, 1e-9);
  EXPECT_NEAR(r.y, 50, 1e-9);
  EXPECT_NEAR(r.h, 2 * half, 1e-9);
}

// --------------------------------------------------------------- paths

TEST(Path, SvgSubsetWithRelativeAndRepeatedCommands) {
  // Implicit repeats, relative moves, H/V, signs and exponents glued to numbers.
  Path p = svg("m10,20 5 0 l0 5-5.0e0,0zM1 2H4V6h-3v-4Z");
  Rect b = p.bounds();
  EXPECT_DOUBLE_EQ(b.x, 1);
  EXPECT_DOUBLE_EQ(b.y, 2);
  EXPECT_DOUBLE_EQ(b.right(), 15);
  EXPECT_DOUBLE_EQ(b.bottom(), 25);
  auto lines = p.flatten();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<double>{10, 20, 15, 20, 15, 25, 10, 25, 10, 20}));
  EXPECT_EQ(lines[1], (std::vector<double>{1, 2, 4, 2, 4, 6, 1, 6, 1, 2}));

  // ".5.5" is two numbers; a drawing command after Z starts at the old start.
  Path q = svg("M0 0 L.5.5 Z l 2 0");
  auto ql = q.flatten();
  ASSERT_EQ(ql.size(), 2u);
  EXPECT_EQ(ql[1], (std::vector<double>{0, 0, 2, 0}));
}

TEST(Path, QuadraticBecomesTheSameCurveAsACubic) {
  Path p = svg("M0 0 Q 50 100 100 0");
  ASSERT_EQ(p.cmds.size(), 2u);
  const PathCmd& c = p.cmds[1];
  ASSERT_EQ(c.op, PathCmd::Op::Cubic);
  // The quadratic's midpoint is (50, 50); the cubic must pass through it too.
  double mx = 0.125 * 0 + 0.375 * c.p[0] + 0.375 * c.p[2] + 0.125 * c.p[4];
  double my = 0.125 * 0 + 0.375 * c.p[1] + 0.375 * c.p[3] + 0.125 * c.p[5];
  EXPECT_NEAR(mx, 50, 1e-9);
  EXPECT_NEAR(my, 50, 1e-9);
  Path r = svg("M10 10 q 5 10 10 0");
  EXPECT_NEAR(r.cmds[1].p[4], 20, 1e-12);
  EXPECT_NEAR(r.bounds().bottom(), 15, 1e-9);  // tight: the curve's peak, not its control point
}

TEST(Path, SvgErrorsNameThePosition) {
  struct Case {
    const char* d;
    const char* says;
  };
  const Case cases[] = {
      {"", "empty"},
      {"   ", "empty"},
      {"L 1 2", "position 1"},
      {"10 10", "position 1"},
      {"M 1", "ends"},
      {"M 1 2 X 3 4", "'X' at position 7"},
      {"M 1 2 A 1 1 0 0 1 3 3", "'A' at position 7"},
      {"M 1 2 L 3 #", "'#' at position 11"},
      {"M 1e 2", "exponent"},
      {"M 0 0 Z 5 5", "'5' at position 9"},
      {"M 0 0 C 1 2 3", "ends"},
      {"M 0 0 L - 4", "position 10"},
  };
  for (const Case& c : cases) {
    Path out = Path::rect(0, 0, 1, 1);
    std::string err;
    EXPECT_FALSE(Path::parseSvg(c.d, out, err)) << c.d;
    EXPECT_NE(err.find(c.says), std::string::npos) << "\"" << c.d << "\" gave: " << err;
    EXPECT_EQ(out.cmds.size(), 5u) << "a failed parse must leave the path alone";
  }
}

TEST(Path, FlattenStaysWithinTolerance) {
  for (double tol : {1.0, 0.25, 0.01}) {
    Path p = Path::ellipse(0, 0, 100, 100);
    auto lines = p.flatten(tol);
    ASSERT_EQ(lines.size(), 1u);
    const auto& l = lines[0];
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], l[l.size() - 2]);  // closed: ends where it started
    EXPECT_EQ(l[1], l[l.size() - 1]);
    for (size_t i = 0; i + 3 < l.size(); i += 2) {
      // Each chord's midpoint is within tol (plus the 4-cubic circle's own 0.03%) of the circle.
      double mx = (l[i] + l[i + 2]) / 2, my = (l[i + 1] + l[i + 3]) / 2;
      EXPECT_LT(100 - std::hypot(mx, my), tol + 0.03);
    }
  }
  Rect b = Path::ellipse(10, 20, 30, 40).bounds();
  EXPECT_NEAR(b.x, -20, 1e-9);
  EXPECT_NEAR(b.bottom(), 60, 1e-9);
}

TEST(ArtLayer, PoseInterpolatesAcrossTheSpan) {
  ArtLayer l;
  l.from = 5;
  l.to = 15;
  l.pose0 = {0, 10, 0, 1, 1, 1};
  l.pose1 = {100, 10, 90, 2, 1, 0};
  EXPECT_DOUBLE_EQ(l.poseAt(5).x, 0);  // not animated: the first pose throughout
  EXPECT_DOUBLE_EQ(l.poseAt(10).x, 0);
  l.animated = true;
  LayerPose mid = l.poseAt(10);
  EXPECT_DOUBLE_EQ(mid.x, 50);
  EXPECT_DOUBLE_EQ(mid.rotation, 45);
  EXPECT_DOUBLE_EQ(mid.scaleX, 1.5);
  EXPECT_DOUBLE_EQ(mid.alpha, 0.5);
  EXPECT_DOUBLE_EQ(l.poseAt(15).x, 100);
  EXPECT_DOUBLE_EQ(l.poseAt(40).x, 100);  // held beyond the span's ends
  l.to = 5;
  EXPECT_DOUBLE_EQ(l.poseAt(5).x, 0);
}

TEST(Text, ApproximateBoxFollowsAlignment) {
  TextStyle st;
  st.size = 20;
  Rect left = approxTextBounds("abcde", st, 100, 50);
  EXPECT_DOUBLE_EQ(left.x, 100);
  EXPECT_DOUBLE_EQ(left.w, 5 * 0.56 * 20);
  EXPECT_DOUBLE_EQ(left.y, 50 - 16);
  EXPECT_DOUBLE_EQ(left.bottom(), 55);
  st.bold = true;
  st.align = TextAlign::Center;
  Rect mid = approxTextBounds("abcde", st, 100, 50);
  EXPECT_DOUBLE_EQ(mid.w, 60);
  EXPECT_DOUBLE_EQ(mid.x, 70);
  st.align = TextAlign::Right;
  EXPECT_DOUBLE_EQ(approxTextBounds("abcde", st, 100, 50).right(), 100);
  // Characters, not bytes.
  EXPECT_DOUBLE_EQ(approxTextBounds("\xc3\xa9t\xc3\xa9", st, 0, 0).w, 3 * 0.6 * 20);
}

// ------------------------------------------------------------ hit tests

TEST(ShapeContains, FilledShapes) {
  struct Probe {
    double x, y;
    bool in;
  };
  struct Case {
    const char* name;
    Path path;
    std::vector<Probe> probes;
  };
  // Outer square clockwise; the inner one wound the same way stays filled
  // under the nonzero rule, wound the other way it is a hole.
  Path sameWay = svg("M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z");
  Path hole = svg("M0 0 H100 V100 H0 Z M25 25 V75 H75 V25 Z");
  const Case cases[] = {
      {"rect", Path::rect(10, 10, 50, 30), {{11, 11, true}, {59, 39, true}, {9, 20, false}, {30, 41, false}}},
      {"rounded rect",
       Path::rect(0, 0, 100, 60, 20),
       {{2, 2, false}, {98, 58, false}, {7, 7, true}, {50, 1, true}, {1, 30, true}}},
      {"ellipse", Path::ellipse(50, 50, 40, 20), {{50, 50, true}, {88, 50, true}, {50, 69, true}, {85, 65, false}, {50, 72, false}}},
      {"concave L",
       Path::polygon({0, 0, 60, 0, 60, 20, 20, 20, 20, 60, 0, 60}),
       {{10, 50, true}, {50, 10, true}, {40, 40, false}, {59, 59, false}}},
      {"inner square same way", sameWay, {{10, 10, true}, {50, 50, true}}},
      {"inner square reversed", hole, {{10, 10, true}, {50, 50, false}, {80, 50, true}}},
  };
  for (const Case& c : cases) {
    Shape s = filled(c.path);
    for (const Probe& p : c.probes)
      EXPECT_EQ(geom::shapeContains(s, Matrix{}, p.x, p.y), p.in) << c.name << " at " << p.x << "," << p.y;
  }
}

TEST(ShapeContains, StrokeCoversHalfTheLineWidth) {
  Shape s = stroked(Path::polygon({0, 0, 100, 0, 100, 100}, false), 10);
  EXPECT_TRUE(geom::shapeContains(s, Matrix{}, 50, 4.9));
  EXPECT_TRUE(geom::shapeContains(s, Matrix{}, 50, -4.9));
  EXPECT_FALSE(geom::shapeContains(s, Matrix{}, 50, 5.2));
  EXPECT_TRUE(geom::shapeContains(s, Matrix{}, 104, 50));
  EXPECT_FALSE(geom::shapeContains(s, Matrix{}, 50, 50));  // inside the corner, but not filled
  EXPECT_FALSE(geom::shapeContains(s, Matrix{}, 0, 100));  // open: no closing segment is stroked
  // The line width scales with the shape.
  EXPECT_TRUE(geom::shapeContains(s, Matrix::scale(2, 2), 100, 9));
  EXPECT_FALSE(geom::shapeContains(s, Matrix::scale(2, 2), 100, 11));
}

TEST(ShapeContains, RotatedAndScaledShape) {
  // A 20 x 10 bar, doubled and turned a quarter clockwise about (200, 100):
  // it covers x in [180, 200], y in [100, 140].
  Shape s = filled(Path::rect(0, 0, 20, 10));
  Matrix m = Matrix::compose(200, 100, 90, 2, 2);
  EXPECT_TRUE(geom::shapeContains(s, m, 190, 120));
  EXPECT_TRUE(geom::shapeContains(s, m, 181, 139));
  EXPECT_FALSE(geom::shapeContains(s, m, 210, 120));
  EXPECT_FALSE(geom::shapeContains(s, m, 190, 141));
  EXPECT_FALSE(geom::shapeContains(s, Matrix::compose(200, 100, 90, 0, 2), 200, 110));  // scaled to nothing
}

TEST(ShapeContains, WhatNeverCatchesThePointer) {
  Shape s = filled(Path::rect(0, 0, 50, 50));
  s.hit = false;
  EXPECT_FALSE(geom::shapeContains(s, Matrix{}, 25, 25));
  Shape bare;
  bare.path = Path::rect(0, 0, 50, 50);
  EXPECT_FALSE(geom::shapeContains(bare, Matrix{}, 25, 25));
  Shape clear = filled(Path::rect(0, 0, 50, 50));
  clear.alpha = 0;  // an invisible hit area still takes the pointer
  EXPECT_TRUE(geom::shapeContains(clear, Matrix{}, 25, 25));

  TextStyle centred;
  centred.size = 20;
  centred.align = TextAlign::Center;
  Shape text = Shape::textLine("Play", 100, 100, centred);
  EXPECT_TRUE(geom::shapeContains(text, Matrix{}, 100, 90));
  EXPECT_FALSE(geom::shapeContains(text, Matrix{}, 100, 110));
  EXPECT_TRUE(geom::shapeContains(text, Matrix::translate(0, 20), 100, 110));
  centred.fill = Paint{};
  EXPECT_FALSE(geom::shapeContains(Shape::textLine("Play", 100, 100, centred), Matrix{}, 100, 90));
}

// ------------------------------------------------------------ coverage

TEST(Rasterize, CircleCoversItsArea) {
  for (double r : {10.0, 37.5, 120.0}) {
    Shape s = filled(Path::ellipse(0, 0, r, r));
    geom::Mask m = geom::Mask::over(Rect{100 - r - 2, 200 - r - 2, 2 * r + 4, 2 * r + 4});
    geom::rasterize(s, Matrix::translate(100.3, 200.7), m);
    double area = kPi * r * r;
    EXPECT_NEAR(double(m.covered()), area, 0.03 * area) << "r = " << r;
  }
  // Scaled and turned: an ellipse of radii 60 x 20 on 2 px cells.
  Shape s = filled(Path::ellipse(0, 0, 30, 20));
  geom::Mask m = geom::Mask::over(Rect{0, 0, 400, 400}, 2);
  geom::rasterize(s, Matrix::compose(200, 200, 30, 2, 1), m);
  EXPECT_NEAR(m.covered() * 4.0, kPi * 60 * 20, 0.03 * kPi * 60 * 20);
}

TEST(Rasterize, CellsCountByTheirCentres) {
  // A box from x = 10 to 20 covers exactly the ten cells whose centres it holds,
  // so boxes sharing an edge share no cell.
  geom::Mask m = geom::Mask::over(Rect{0, 0, 40, 40});
  geom::rasterize(filled(Path::rect(10, 10, 10, 5)), Matrix{}, m);
  EXPECT_EQ(m.covered(), 50u);
  EXPECT_TRUE(m.at(10, 10));
  EXPECT_TRUE(m.at(19, 14));
  EXPECT_FALSE(m.at(20, 10));
  EXPECT_FALSE(m.at(10, 15));
  geom::Mask n = geom::Mask::over(Rect{0, 0, 40, 40});
  geom::rasterize(filled(Path::rect(20, 10, 10, 5)), Matrix{}, n);
  EXPECT_FALSE(m.meets(n));
}

TEST(Rasterize, StrokesTextAndHoles) {
  // A ring: a circle of radius 50 stroked 6 wide covers about 2 pi r w.
  geom::Mask m = geom::Mask::over(Rect{0, 0, 200, 200});
  geom::rasterize(stroked(Path::ellipse(100, 100, 50, 50), 6), Matrix{}, m);
  EXPECT_NEAR(double(m.covered()), 2 * kPi * 50 * 6, 0.03 * 2 * kPi * 50 * 6);
  EXPECT_FALSE(m.at(100, 100));
  EXPECT_TRUE(m.at(149, 100));

  // A straight stroke is a box with round caps; the caps and the box unite.
  geom::Mask line = geom::Mask::over(Rect{0, 0, 100, 100});
  geom::rasterize(stroked(Path::polygon({10, 50, 90, 50}, false), 10), Matrix{}, line);
  EXPECT_NEAR(double(line.covered()), 80 * 10 + kPi * 25, 0.02 * (80 * 10 + kPi * 25));

  // An open stroked polyline turning a sharp corner keeps the corner covered.
  geom::Mask v = geom::Mask::over(Rect{0, 0, 100, 100});
  geom::rasterize(stroked(Path::polygon({10, 90, 50, 10, 90, 90}, false), 8), Matrix{}, v);
  EXPECT_TRUE(v.at(50, 7));
  EXPECT_FALSE(v.at(50, 50));

  // Nonzero rule: a reversed inner square is a hole, one wound the same way is not.
  geom::Mask h = geom::Mask::over(Rect{0, 0, 100, 100});
  geom::rasterize(filled(svg("M0 0 H100 V100 H0 Z M25 25 V75 H75 V25 Z")), Matrix{}, h);
  EXPECT_EQ(h.covered(), 10000u - 2500u);
  geom::Mask same = geom::Mask::over(Rect{0, 0, 100, 100});
  geom::rasterize(filled(svg("M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z")), Matrix{}, same);
  EXPECT_EQ(same.covered(), 10000u);  // wound twice is still inside

  Shape text = Shape::textLine("abcde", 10, 30, TextStyle{});  // 56 x 21 at size 20
  geom::Mask t = geom::Mask::over(Rect{0, 0, 100, 100});
  geom::rasterize(text, Matrix{}, t);
  EXPECT_EQ(t.covered(), 56u * 21u);
}

// --------------------------------------------------------- clips on stage

namespace {

ArtLayer layerOf(std::vector<Shape> shapes) {
  ArtLayer l;
  l.shapes = std::move(shapes);
  return l;
}

ChildPlacement place(const std::string& name, const std::string& cls, double x, double y) {
  ChildPlacement p;
  p.name = name;
  p.className = cls;
  p.x = x;
  p.y = y;
  return p;
}

// A root holding two discs of radius 20 (a, b), a bar (5 x 100, centred on
// its origin), and a group whose child disc is offset by (50, 0).
class ClipGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassDef disc;
    disc.name = "Disc";
    disc.art.push_back(layerOf({filled(Path::ellipse(0, 0, 20, 20))}));
    lib.add(disc);

    ClassDef barDef;
    barDef.name = "Bar";
    barDef.art.push_back(layerOf({filled(Path::rect(-2.5, -50, 5, 100))}));
    lib.add(barDef);

    ClassDef group;
    group.name = "Group";
    group.children.push_back(place("inner", "Disc", 50, 0));
    lib.add(group);

    ClassDef root;
    root.name = "Root";
    root.children.push_back(place("a", "Disc", 100, 100));
    root.children.push_back(place("b", "Disc", 300, 300));
    root.children.push_back(place("bar", "Bar", 400, 600));
    root.children.push_back(place("g", "Group", 0, 500));
    lib.add(root);

    stage = std::make_unique<Stage>(lib, reg);
    Clip* r = stage->start("Root");
    ASSERT_NE(r, nullptr);
    a = r->child("a");
    b = r->child("b");
    bar = r->child("bar");
    g = r->child("g");
    ASSERT_TRUE(a && b && bar && g);
  }

  Library lib;
  ClassRegistry reg;
  std::unique_ptr<Stage> stage;
  Clip *a = nullptr, *b = nullptr, *bar = nullptr, *g = nullptr;
};

}  // namespace

TEST_F(ClipGeometry, OverlapOfDiscs) {
  // Diagonal neighbours: the boxes overlap, the discs (43.8 apart) do not.
  b->setPosition(131, 131);
  EXPECT_TRUE(a->hitTestObject(b));
  EXPECT_FALSE(geom::pixelOverlap(*a, *b));

  b->setPosition(139, 100);  // 1 px deep
  EXPECT_TRUE(geom::pixelOverlap(*a, *b));
  EXPECT_TRUE(geom::pixelOverlap(*b, *a));

  b->setPosition(137, 100);  // 3 px deep, found on 2 px cells too
  EXPECT_TRUE(geom::pixelOverlap(*a, *b, 0.5));
  EXPECT_TRUE(geom::pixelOverlap(*a, *b, 7));  // clamped to 1

  b->setPosition(100, 160);
  EXPECT_FALSE(geom::pixelOverlap(*a, *b));  // boxes apart
}

TEST_F(ClipGeometry, OverlapFollowsTransformsAndDescendants) {
  // The bar turned 45 degrees runs from upper right to lower left; a disc
  // off that diagonal sits inside the bar's box without touching it.
  bar->setRotation(45);
  a->setPosition(400 + 25, 600 + 25);
  EXPECT_TRUE(a->hitTestObject(bar));
  EXPECT_FALSE(geom::pixelOverlap(*a, *bar));
  a->setPosition(400 + 12, 600 + 12);
  EXPECT_TRUE(geom::pixelOverlap(*a, *bar));
  a->setPosition(400 + 25, 600 - 25);
  EXPECT_TRUE(geom::pixelOverlap(*a, *bar));

  // The group draws nothing itself; its child disc is at (50, 500) on the stage.
  a->setPosition(50, 541);
  EXPECT_FALSE(geom::pixelOverlap(*a, *g));
  a->setPosition(50, 538);
  EXPECT_TRUE(geom::pixelOverlap(*a, *g));
  g->setScaleY(1.2);  // the disc stretches down to 524
  a->setPosition(50, 541);
  EXPECT_TRUE(geom::pixelOverlap(*a, *g));
}

TEST_F(ClipGeometry, HugeArtAndOddAccuracies) {
  b->setPosition(137, 100);  // 3 px deep
  EXPECT_TRUE(geom::pixelOverlap(*a, *b, NAN));  // as accuracy 1
  EXPECT_FALSE(geom::pixelOverlap(*a, *b, -1));  // as 0.01: cells of 100 px miss a 3 px sliver
  // Discs 40 000 px across overlap over a box far beyond any mask at 1 px:
  // tested on coarser cells, not refused, not allocated in full.
  for (Clip* c : {a, b}) {
    c->setScaleX(1000);
    c->setScaleY(1000);
  }
  b->setPosition(30000, 100);
  EXPECT_TRUE(geom::pixelOverlap(*a, *b));
  b->setPosition(41000, 100);
  EXPECT_FALSE(geom::pixelOverlap(*a, *b));
}

TEST_F(ClipGeometry, HiddenOrTransparentNeverOverlaps) {
  b->setPosition(110, 100);
  ASSERT_TRUE(geom::pixelOverlap(*a, *b));
  b->setVisible(false);
  EXPECT_FALSE(geom::pixelOverlap(*a, *b));
  EXPECT_FALSE(geom::pixelOverlap(*b, *a));
  b->setVisible(true);
  b->setAlpha(0);
  EXPECT_FALSE(geom::pixelOverlap(*a, *b));
  b->setAlpha(0.2);
  EXPECT_TRUE(geom::pixelOverlap(*a, *b));

  Clip* inner = g->child("inner");
  ASSERT_NE(inner, nullptr);
  a->setPosition(60, 500);
  EXPECT_TRUE(geom::pixelOverlap(*a, *inner));
  g->setVisible(false);  // a hidden parent hides its children
  EXPECT_FALSE(geom::pixelOverlap(*a, *inner));
}

TEST_F(ClipGeometry, PointOnClip) {
  EXPECT_TRUE(geom::pointOnClip(*a, 100, 100));
  EXPECT_TRUE(geom::pointOnClip(*a, 119, 100));
  EXPECT_FALSE(geom::pointOnClip(*a, 117, 117));  // in the box's corner, off the disc
  EXPECT_TRUE(geom::pointOnClip(*g, 50, 510));  // through the child
  EXPECT_FALSE(geom::pointOnClip(*g, 0, 500));
  bar->setRotation(90);  // now lying across, 100 x 5
  EXPECT_TRUE(geom::pointOnClip(*bar, 440, 601));
  EXPECT_FALSE(geom::pointOnClip(*bar, 400, 640));
  a->setAlpha(0);
  EXPECT_TRUE(geom::pointOnClip(*a, 100, 100));  // transparent art still takes the pointer
  a->setVisible(false);
  EXPECT_FALSE(geom::pointOnClip(*a, 100, 100));
}

TEST_F(ClipGeometry, FullStageOverlapWalksEveryRowRight) {
  // A frame around the whole stage and a blob inside it: their boxes overlap
  // almost everywhere, their pictures nowhere, so every row is walked (how
  // fast that is, is measured by bench/ BM_PixelOverlapFullStage).
  ClassDef frame;
  frame.name = "Frame";
  frame.art.push_back(layerOf({stroked(Path::rect(-230, -390, 460, 780, 40), 6)}));
  lib.add(frame);
  ClassDef blob;
  blob.name = "Blob";
  blob.art.push_back(layerOf({filled(Path::ellipse(0, 0, 220, 380)), stroked(Path::ellipse(0, 0, 220, 380), 4)}));
  lib.add(blob);
  Clip* p = stage->root()->addChild(stage->create("Frame"));
  Clip* q = stage->root()->addChild(stage->create("Blob"));
  ASSERT_TRUE(p && q);
  p->setPosition(240, 400);
  q->setPosition(240, 400);
  EXPECT_FALSE(geom::pixelOverlap(*p, *q));
  q->setX(248);  // now the blob's right side runs into the frame
  EXPECT_TRUE(geom::pixelOverlap(*p, *q));
  EXPECT_TRUE(geom::pixelOverlap(*q, *p));
}

TEST(Decimal, ReadsExactlyWhatStrtodReadsAndRejectsTheRest) {
  // Correct rounding matters: art coordinates are compared and hashed.
  const char* good[] = {"0",     "-0",   "+7",    "12.5",  ".5",     "3.",   "1e3",  "1E-3",
                        "0.1",   "0.3",  "2.675", "1e22",  "1e23",   "9007199254740993",
                        "123456789012345678901234567890", "0.000000000000000000000000123",
                        "1.7976931348623157e308", "4.9e-324", "1e-400", "-2.2250738585072011e-308"};
  for (const char* s : good) {
    double v = -1;
    ASSERT_TRUE(lk::parseDecimal(s, v)) << s;
    double want = std::strtod(s, nullptr);
    EXPECT_EQ(std::memcmp(&v, &want, sizeof v), 0) << s << " read as " << v << ", not " << want;
  }
  const char* bad[] = {"", "+", "-", ".", "e5", "1e", "1e+", "1.2.3", "1,5", " 1", "1 ", "0x10",
                       "inf", "nan", "1e309", "-1e400", "1..", "--1"};
  for (const char* s : bad) {
    double v = 42;
    EXPECT_FALSE(lk::parseDecimal(s, v)) << s;
    EXPECT_EQ(v, 42) << s;
  }
}
