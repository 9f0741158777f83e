// The display-tree walk and the cairo backend together: what a tiny library
// of clips looks like on the stage, pixel by pixel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include <unistd.h>

#include "platform/core/cairo_painter.h"
#include "platform/core/screenshot.h"
#include "runtime/registry.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace lk {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb rgbAt(const CairoPainter& p, int x, int y) {
  uint32_t v = p.pixel(x, y);
  return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
}

::testing::AssertionResult near(const CairoPainter& p, int x, int y, Rgb want, int tol = 3) {
  Rgb got = rgbAt(p, x, y);
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.r << "," << got.g << ","
                                       << got.b << ", expected " << want.r << "," << want.g << "," << want.b;
}

Shape rectShape(double x, double y, double w, double h, Color c) {
  Shape s;
  s.path = Path::rect(x, y, w, h);
  s.fill = Paint::solid(c);
  return s;
}

ArtLayer layerOf(std::vector<Shape> shapes, int from = 1, int to = 1 << 30) {
  ArtLayer l;
  l.from = from;
  l.to = to;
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

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kGrey{0.5, 0.5, 0.5, 1};

// Root holds: a static grey backdrop, a red box (blue on its frame 2), a
// parent "pair" of two overlapping boxes, and a text label.
void buildLibrary(Library& lib) {
  ClassDef back;
  back.name = "Backdrop";
  back.staticArt = true;
  back.art.push_back(layerOf({rectShape(0, 0, 480, 800, kGrey)}));
  lib.add(back);

  ClassDef box;
  box.name = "Box";
  box.frames = 2;
  box.art.push_back(layerOf({rectShape(0, 0, 100, 100, kRed)}, 1, 1));
  box.art.push_back(layerOf({rectShape(0, 0, 100, 100, kBlue)}, 2, 2));
  lib.add(box);

  ClassDef pair;
  pair.name = "Pair";
  pair.children.push_back(place("a", "Box", 0, 0));
  pair.children.push_back(place("b", "Box", 50, 0));
  lib.add(pair);

  ClassDef label;
  label.name = "Label";
  TextField t;
  t.text = "HELLO\nWORLD";
  t.style.size = 30;
  t.style.bold = true;
  t.style.fill = Paint::solid(Color{1, 1, 1, 1});
  t.x = 0;
  t.y = 30;
  t.lineHeight = 50;
  label.text = t;
  lib.add(label);

  ClassDef root;
  root.name = "Root";
  root.children.push_back(place("back", "Backdrop", 0, 0));
  root.children.push_back(place("box", "Box", 100, 100));
  root.children.push_back(place("pair", "Pair", 100, 400));
  root.children.push_back(place("label", "Label", 20, 650));
  lib.add(root);
}

struct Scene {
  Scene() {
    buildLibrary(lib);
    stage = std::make_unique<Stage>(lib, reg);
    if (Clip* r = stage->start("Root"))
      for (auto& ch : r->children()) ch->stop();
  }
  Clip* clip(const std::string& path) { return stage->root()->find(path); }

  Library lib;
  ClassRegistry reg;
  std::unique_ptr<Stage> stage;
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(scene.stage->root(), nullptr); }
  Clip* clip(const std::string& path) { return scene.clip(path); }

  Scene scene;
  Stage* stage = scene.stage.get();
};

TEST_F(RenderTest, ClipsDrawTheirFrameArtInStackingOrder) {
  CairoPainter p;
  renderStage(*stage, p);
  EXPECT_TRUE(near(p, 5, 5, {128, 128, 128}));      // backdrop
  EXPECT_TRUE(near(p, 150, 150, {255, 0, 0}));      // box, frame 1
  EXPECT_TRUE(near(p, 210, 150, {128, 128, 128}));  // just right of it
  EXPECT_TRUE(near(p, 120, 450, {255, 0, 0}));      // pair.a

  clip("box")->gotoAndStop(2);
  renderStage(*stage, p);
  EXPECT_TRUE(near(p, 150, 150, {0, 0, 255}));

  // The last child is on top: the box moved onto the pair stays under it
  // until it is brought to the front.
  clip("box")->setPosition(120, 420);
  renderStage(*stage, p);
  EXPECT_TRUE(near(p, 170, 450, {255, 0, 0}));
  stage->root()->bringToFront(clip("box"));
  renderStage(*stage, p);
  EXPECT_TRUE(near(p, 170, 450, {0, 0, 255}));
}

TEST_F(RenderTest, InvisibleOrTransparentClipsDrawNothing) {
  CairoPainter p;
  for (int variant = 0; variant < 4; ++variant) {
    SCOPED_TRACE(variant);
    Scene sc;
    Clip* box = sc.clip("box");
    Clip* pair = sc.clip("pair");
    if (variant == 0) box->setVisible(false);
    if (variant == 1) box->setAlpha(0);
    if (variant == 2) box->setScaleX(0);
    if (variant == 3) {
      // A hidden parent hides a visible child; siblings after it still draw.
      pair->setVisible(false);
      pair->find("a")->setVisible(true);
    }
    renderStage(*sc.stage, p);
    if (variant < 3) {
      EXPECT_TRUE(near(p, 150, 150, {128, 128, 128}));
      EXPECT_TRUE(near(p, 120, 450, {255, 0, 0}));
    } else {
      EXPECT_TRUE(near(p, 120, 450, {128, 128, 128}));
      EXPECT_TRUE(near(p, 150, 150, {255, 0, 0}));
    }
    EXPECT_GT(rgbAt(p, 25, 660).r, 0);  // the label, drawn after both, still shows
  }
}

TEST_F(RenderTest, AlphaFadesAGroupAsAWhole) {
  CairoPainter p;
  clip("pair")->setAlpha(0.5);
  renderStage(*stage, p);
  // Red at half strength over grey, the same where the two boxes overlap as
  // where only one is: the pair fades as one picture.
  Rgb single = rgbAt(p, 120, 450), overlap = rgbAt(p, 170, 450);
  EXPECT_TRUE(near(p, 120, 450, {191, 64, 64}));
  EXPECT_EQ(single.r, overlap.r);
  EXPECT_EQ(single.g, overlap.g);

  // Alpha multiplies down the tree.
  clip("pair.a")->setAlpha(0.5);
  renderStage(*stage, p);
  EXPECT_TRUE(near(p, 120, 450, {160, 96, 96}, 4));
}

TEST_F(RenderTest, OuterAndInnerGlowChangePixels) {
  CairoPainter plain;
  renderStage(*stage, plain);

  Glow g;
  g.color = kGreen;
  g.blurX = g.blurY = 16;
  g.strength = 2;
  clip("box")->setGlow(g);
  CairoPainter outer;
  renderStage(*stage, outer);
  // A halo just outside the box, none far away, the box itself untouched.
  Rgb halo = rgbAt(outer, 96, 150);
  EXPECT_GT(halo.g, 128 + 30);
  EXPECT_LT(halo.r, 128);
  EXPECT_TRUE(near(outer, 60, 150, {128, 128, 128}));
  EXPECT_TRUE(near(outer, 150, 150, {255, 0, 0}));

  g.inner = true;
  clip("box")->setGlow(g);
  CairoPainter inner;
  renderStage(*stage, inner);
  EXPECT_TRUE(near(inner, 96, 150, {128, 128, 128}));  // nothing outside
  EXPECT_GT(rgbAt(inner, 102, 150).g, 60);            // green at the inside edge
  EXPECT_TRUE(near(inner, 150, 150, {255, 0, 0}, 8));  // the middle stays red

  g.inner = false;
  g.knockout = true;
  clip("box")->setGlow(g);
  CairoPainter knock;
  renderStage(*stage, knock);
  EXPECT_TRUE(near(knock, 150, 150, {128, 128, 128}));  // the body is cut out
  EXPECT_GT(rgbAt(knock, 96, 150).g, 128 + 30);

  // A glow on a clip inside a translucent, moved parent lands around the clip.
  g.knockout = false;
  clip("box")->setGlow(std::nullopt);
  clip("pair")->setAlpha(0.99);
  clip("pair.b")->setGlow(g);
  CairoPainter nested;
  renderStage(*stage, nested);
  EXPECT_GT(rgbAt(nested, 255, 450).g, 128 + 20);  // right of pair.b (ends at 250)
  EXPECT_TRUE(near(nested, 300, 450, {128, 128, 128}));
  // The parent's group holds all of the halo: out to its end it is the
  // halo of the same clip drawn without the parent's fade.
  clip("pair")->setAlpha(1);
  CairoPainter unfaded;
  renderStage(*stage, unfaded);
  for (int y = 380; y < 520; y += 3)
    for (int x = 130; x < 275; x += 2) {
      Rgb want = rgbAt(unfaded, x, y);
      ASSERT_TRUE(near(nested, x, y, want)) << "unfaded " << want.r << "," << want.g << "," << want.b;
    }
}

TEST_F(RenderTest, TextFieldsDrawEveryLine) {
  CairoPainter p;
  renderStage(*stage, p);
  auto whiteIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += rgbAt(p, x, y).b > 240;
    return n;
  };
  EXPECT_GT(whiteIn(20, 655, 200, 682), 100);  // "HELLO", baseline 680
  EXPECT_GT(whiteIn(20, 705, 200, 732), 100);  // "WORLD", baseline 730
  EXPECT_EQ(whiteIn(20, 685, 200, 700), 0);    // the gap between the lines
}

TEST_F(RenderTest, StaticArtIsCachedAndLooksTheSame) {
  CairoPainter again;
  renderStage(*stage, again);
  EXPECT_EQ(again.cachedPictures(), 3u);  // the backdrop and the label's two lines
  renderStage(*stage, again);             // drawn from the pictures this time
  EXPECT_EQ(again.cachedPictures(), 3u);

  Scene plainScene;  // the same scene with the backdrop drawn as vectors
  const_cast<ClassDef*>(plainScene.lib.find("Backdrop"))->staticArt = false;
  CairoPainter plain;
  renderStage(*plainScene.stage, plain);
  EXPECT_EQ(plain.cachedPictures(), 2u);
  for (int y = 0; y < 800; y += 37)
    for (int x = 0; x < 480; x += 23) ASSERT_EQ(plain.pixel(x, y), again.pixel(x, y)) << x << "," << y;

  // Moved, a picture is placed on the nearest whole pixel and copied, not
  // made again; turned, its art is drawn afresh in the right place.
  Clip* back = clip("back");
  back->setPosition(10.4, 20);
  renderStage(*stage, again);
  EXPECT_EQ(again.cachedPictures(), 3u);
  EXPECT_TRUE(near(again, 9, 25, {0, 0, 0}));
  EXPECT_TRUE(near(again, 10, 25, {128, 128, 128}));
  back->setPosition(10.6, 20);
  renderStage(*stage, again);
  EXPECT_TRUE(near(again, 10, 25, {0, 0, 0}));
  EXPECT_TRUE(near(again, 11, 25, {128, 128, 128}));
  back->setPosition(0, 0);
  back->setRotation(90);
  renderStage(*stage, again);
  EXPECT_TRUE(near(again, 5, 5, {0, 0, 0}));
  EXPECT_TRUE(near(again, 150, 150, {255, 0, 0}));
}

// An opaque picture is copied onto the frame rather than composed, and
// where it hides everything the background is not put down first: what
// shows through a hole in it, or beside it once it moves, must still be
// what a fresh painter draws.
TEST(CairoPainterTest, OpaquePicturesHideOnlyWhatTheyCover) {
  Library lib;
  ClassDef frame;  // a grey frame round a window from (220, 380) to (260, 420)
  frame.name = "Frame";
  frame.staticArt = true;
  frame.art.push_back(layerOf({rectShape(0, 0, 480, 380, kGrey), rectShape(0, 420, 480, 380, kGrey),
                               rectShape(0, 380, 220, 40, kGrey), rectShape(260, 380, 220, 40, kGrey)}));
  lib.add(frame);
  ClassDef box;
  box.name = "Box";
  box.art.push_back(layerOf({rectShape(0, 0, 100, 100, kRed)}));
  lib.add(box);
  ClassDef root;
  root.name = "Root";
  root.children.push_back(place("frame", "Frame", 0, 0));
  root.children.push_back(place("box", "Box", 190, 350));
  lib.add(root);
  ClassRegistry reg;
  Stage st(lib, reg);
  ASSERT_NE(st.start("Root"), nullptr);
  Clip* framed = st.root()->find("frame");
  Clip* boxed = st.root()->find("box");

  struct Step {
    double frameX, boxY;
    int windowX;  // device pixel in the middle of the window
    Rgb window;
  };
  const Step steps[] = {{0, 350, 120, {255, 0, 0}},  // the box on top, over the window
                        {0, 50, 120, {0, 0, 0}},     // the box gone: the background through the window
                        {-0.5, 50, 120, {0, 0, 0}},
                        {30, 50, 135, {0, 0, 0}}};   // and beside the moved frame
  CairoPainter p(240, 400), q(240, 400);
  DamageRenderer dr;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.frameX);
    framed->setX(s.frameX);
    boxed->setY(s.boxY);
    st.collect();
    renderStage(st, p);
    dr.render(st, q, 240, 400);
    CairoPainter fresh(240, 400);
    renderStage(st, fresh);
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 240; ++x) {
        ASSERT_EQ(p.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
        ASSERT_EQ(q.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
      }
    EXPECT_TRUE(near(p, s.windowX, 200, s.window));
    EXPECT_EQ(p.pixel(s.windowX, 200) >> 24, 255u);
  }
  EXPECT_TRUE(near(p, 5, 300, {0, 0, 0}));
}

// Art placed at a scale is kept as a picture at that scale, one for each
// scale it shows at, and looks like its shapes drawn there.
TEST(CairoPainterTest, ArtAtAScaleIsKeptAtThatScale) {
  auto picture = [](bool kept, CairoPainter& p) {
    Library lib;
    ClassDef tile;
    tile.name = "Tile";
    tile.staticArt = kept;
    tile.art.push_back(layerOf({rectShape(0, 0, 100, 100, kRed)}));
    lib.add(tile);
    ClassDef root;
    root.name = "Root";
    ChildPlacement big = place("big", "Tile", 20, 20), small = place("small", "Tile", 20, 400);
    big.scaleX = 1.5;
    big.scaleY = 2;
    small.scaleX = small.scaleY = 0.5;
    root.children = {big, small};
    lib.add(root);
    ClassRegistry reg;
    Stage st(lib, reg);
    if (!st.start("Root")) return;
    renderStage(st, p);
    p.resetCounters();
    renderStage(st, p);
  };
  CairoPainter kept(480, 800), drawn(480, 800);
  picture(true, kept);
  picture(false, drawn);
  EXPECT_EQ(kept.cachedPictures(), 2u);
  EXPECT_EQ(kept.counters().picturesMade, 0u);  // the second time from the pictures
  EXPECT_EQ(kept.counters().picturesPainted, 2u);
  EXPECT_EQ(drawn.cachedPictures(), 0u);
  EXPECT_TRUE(near(kept, 165, 215, {255, 0, 0}));  // the big tile reaches 170 x 220
  EXPECT_TRUE(near(kept, 175, 225, {0, 0, 0}));
  for (int y = 0; y < 800; y += 3)
    for (int x = 0; x < 480; x += 3) ASSERT_EQ(kept.pixel(x, y), drawn.pixel(x, y)) << x << "," << y;
}

// A big picture that is mostly clear (two marks far apart) is composed
// only where it holds something, and looks just like its shapes drawn.
TEST(CairoPainterTest, ClearPartsOfAPictureLeaveWhatIsUnder) {
  auto picture = [](bool kept, size_t* pictures) {
    Library lib;
    ClassDef marks;
    marks.name = "Marks";
    marks.staticArt = kept;
    Shape dot = rectShape(10, 10, 40, 40, kBlue);
    dot.fill = Paint::solid(Color{0, 0, 1, 0.5});
    marks.art.push_back(layerOf({dot, rectShape(400, 700, 50, 60, kGreen)}));
    lib.add(marks);
    ClassDef under;
    under.name = "Under";
    under.art.push_back(layerOf({rectShape(0, 0, 480, 800, kRed)}));
    lib.add(under);
    ClassDef root;
    root.name = "Root";
    root.children.push_back(place("under", "Under", 0, 0));
    root.children.push_back(place("marks", "Marks", 3, 0));
    lib.add(root);
    ClassRegistry reg;
    Stage st(lib, reg);
    CairoPainter p(480, 800);
    std::vector<uint32_t> px;
    if (!st.start("Root")) return px;
    renderStage(st, p);
    renderStage(st, p);  // from the picture, when there is one
    *pictures = p.cachedPictures();
    for (int y = 0; y < 800; ++y)
      for (int x = 0; x < 480; ++x) px.push_back(p.pixel(x, y));
    return px;
  };
  size_t kept = 0, drawn = 0;
  std::vector<uint32_t> fromPicture = picture(true, &kept), fromShapes = picture(false, &drawn);
  EXPECT_EQ(kept, 1u);
  EXPECT_EQ(drawn, 0u);
  ASSERT_EQ(fromPicture.size(), 480u * 800u);
  ASSERT_EQ(fromShapes.size(), fromPicture.size());
  for (size_t i = 0; i < fromPicture.size(); ++i)
    ASSERT_EQ(fromPicture[i], fromShapes[i]) << "pixel " << i % 480 << "," << i / 480;
  EXPECT_EQ(fromPicture[400 * 480 + 200], 0xFFFF0000u);  // red between the marks
}

// Art whose layers tween over still ones is kept in pieces: the still
// runs once for all frames, the moving layer once a frame, each in its
// place in the stacking.
TEST(CairoPainterTest, ATweenOverStillArtMakesOnlyThePictureOfWhatMoves) {
  Library lib;
  ClassDef slide;
  slide.name = "Slide";
  slide.frames = 5;
  slide.art.push_back(layerOf({rectShape(0, 0, 480, 200, kGrey), rectShape(0, 200, 480, 200, kGrey),
                               rectShape(0, 400, 480, 400, kGrey)}));
  ArtLayer moving = layerOf({rectShape(0, 100, 60, 20, kBlue), rectShape(0, 120, 60, 20, kBlue),
                             rectShape(0, 140, 60, 20, kBlue)},
                            1, 5);
  moving.animated = true;
  moving.pose1.x = 200;
  slide.art.push_back(moving);
  slide.art.push_back(layerOf({rectShape(230, 100, 60, 20, kGreen), rectShape(230, 120, 60, 20, kGreen),
                               rectShape(230, 140, 60, 20, kGreen)}));
  lib.add(slide);
  ClassDef root;
  root.name = "Root";
  root.children.push_back(place("slide", "Slide", 0, 0));
  lib.add(root);
  ClassRegistry reg;
  Stage st(lib, reg);
  ASSERT_NE(st.start("Root"), nullptr);
  Clip* slider = st.root()->find("slide");

  CairoPainter p(480, 800);
  for (int f = 1; f <= 5; ++f) {
    SCOPED_TRACE(f);
    slider->gotoAndStop(f);
    p.resetCounters();
    renderStage(st, p);
    EXPECT_EQ(p.counters().picturesMade, f == 1 ? 3u : 1u);
    int x = (f - 1) * 50;  // the moving block's left edge
    EXPECT_TRUE(near(p, x + 10, 130, {0, 0, 255}));
    EXPECT_TRUE(near(p, x + 70, 130, x + 70 >= 230 ? Rgb{0, 255, 0} : Rgb{128, 128, 128}));
    EXPECT_TRUE(near(p, 250, 130, {0, 255, 0}));  // the still layer above stays on top
  }
  slider->gotoAndStop(2);  // a frame seen before is drawn from its pictures
  p.resetCounters();
  renderStage(st, p);
  EXPECT_EQ(p.counters().picturesMade, 0u);
  EXPECT_TRUE(near(p, 60, 130, {0, 0, 255}));
}

TEST_F(RenderTest, AnyPixelSizeStretchesTheStage) {
  CairoPainter big(960, 1600);
  renderStage(*stage, big);
  EXPECT_TRUE(near(big, 300, 300, {255, 0, 0}));  // the box at 100..200 units
  EXPECT_TRUE(near(big, 410, 300, {128, 128, 128}));

  CairoPainter squat(480, 400);  // half height: the box becomes 100 x 50
  renderStage(*stage, squat);
  EXPECT_TRUE(near(squat, 150, 55, {255, 0, 0}));
  EXPECT_TRUE(near(squat, 150, 105, {128, 128, 128}));
}

TEST(CairoPainterTest, BadInputNeverStopsLaterDrawing) {
  CairoPainter p(100, 100);
  p.beginFrame(100, 100, Color{0, 0, 0, 1});
  TextStyle ts;
  p.drawText("bad \xff\xfe utf8", 10, 50, ts, 1);  // cairo would refuse the string
  p.restore();                                     // more restores than saves
  p.endLayer(1, nullptr);                          // and a layer never begun
  Path nan;
  nan.moveTo(0, 0);
  nan.lineTo(std::nan(""), 5);
  nan.lineTo(5, 5);
  p.fillPath(nan, Paint::solid(kRed), 1);
  p.save();
  p.transform(Matrix::scale(0, 1));  // squashed flat: nothing shows
  p.fillPath(Path::rect(0, 0, 100, 100), Paint::solid(kBlue), 1);
  p.restore();
  p.fillPath(Path::rect(60, 60, 20, 20), Paint::solid(kGreen), 1);
  p.endFrame();
  EXPECT_TRUE(near(p, 70, 70, {0, 255, 0}));
  EXPECT_TRUE(near(p, 20, 20, {0, 0, 0}));
}

// The painter keeps its drawing context from one frame to the next: what a
// frame leaves behind (a transform, saves and layers left open, a stroke's
// width, a gradient, text) never reaches the next frame, which has exactly
// the pixels of the same frame drawn by a fresh painter.
TEST(CairoPainterTest, AFrameStartsFromTheSameStateWhateverTheLastOneLeft) {
  const std::vector<PixelBox> all{PixelBox{0, 0, 100, 100}};
  auto begin = [&](CairoPainter& p, bool regions, Color bg) {
    if (regions)
      p.beginRegions(100, 100, bg, all, 0);
    else
      p.beginFrame(100, 100, bg);
  };
  auto drawScene = [&](CairoPainter& p, bool regions) {
    begin(p, regions, Color{0.1, 0.2, 0.3, 1});
    Path wave;
    wave.moveTo(10, 80);
    wave.cubicTo(30, 20, 60, 100, 90, 30);
    p.strokePath(wave, Paint::solid(kRed), 3, 1);
    p.fillPath(Path::rect(20, 20, 30, 30), Paint::solid(kGreen), 0.5);
    TextStyle ts;
    ts.size = 14;
    p.drawText("Ok", 40, 90, ts, 1);
    p.endFrame();
  };
  for (bool regions : {false, true}) {
    CairoPainter fresh(100, 100);
    drawScene(fresh, regions);

    CairoPainter used(100, 100);
    for (int frame = 0; frame < 3; ++frame) {
      begin(used, regions, Color{1, 1, 1, 1});
      used.transform(Matrix::scale(3, 0.5));  // on the frame itself, outside any save
      used.transform(Matrix::translate(13, 7));
      Paint g;
      g.kind = Paint::Kind::Linear;
      g.x1 = 100;
      g.stops = {{0, kBlue}, {1, kRed}};
      used.strokePath(Path::rect(5, 5, 50, 50), g, 17, 0.3);
      TextStyle big;
      big.size = 40;
      big.bold = true;
      big.align = TextAlign::Right;
      used.drawText("Left", 90, 50, big, 0.7);
      used.save();
      used.beginLayer(nullptr);  // left open, as is the save
      used.fillPath(Path::rect(0, 0, 100, 100), Paint::solid(kGreen), 1);
      used.endFrame();
    }
    drawScene(used, regions);
    ASSERT_EQ(std::memcmp(used.pixels(), fresh.pixels(), static_cast<size_t>(fresh.stride()) * 100), 0)
        << (regions ? "a picture of regions" : "a whole frame");
  }
}

TEST(CairoPainterTest, GradientsStrokesAndOutlinedText) {
  CairoPainter p(200, 100);
  p.beginFrame(200, 100, Color{0, 0, 0, 1});
  Paint lin;
  lin.kind = Paint::Kind::Linear;
  lin.x0 = 0;
  lin.x1 = 100;
  lin.stops = {{0, kRed}, {1, kBlue}};
  p.fillPath(Path::rect(0, 0, 100, 50), lin, 1);
  p.strokePath(Path::rect(120, 10, 60, 30), Paint::solid(kGreen), 6, 1);
  TextStyle ts;
  ts.size = 30;
  ts.bold = true;
  ts.align = TextAlign::Center;
  ts.fill = Paint::solid(Color{1, 1, 1, 1});
  ts.outline = Paint::solid(kRed);
  ts.outlineWidth = 3;
  p.drawText("O", 50, 90, ts, 1);
  p.endFrame();
  EXPECT_GT(rgbAt(p, 5, 25).r, 230);
  EXPECT_GT(rgbAt(p, 95, 25).b, 230);
  EXPECT_TRUE(near(p, 50, 25, {128, 0, 128}, 8));
  EXPECT_TRUE(near(p, 120, 25, {0, 255, 0}));  // on the stroke
  EXPECT_TRUE(near(p, 150, 25, {0, 0, 0}));    // inside it, unfilled
  bool red = false;
  for (int x = 30; x < 70; ++x) {
    Rgb c = rgbAt(p, x, 78);
    red |= c.r > 200 && c.g < 80;
  }
  EXPECT_TRUE(red) << "the outline shows around the glyph";
}

TEST(CairoPainterTest, StillTextIsKeptAsAPictureOfAllItsInk) {
  // Outlined, centred, with descenders and at a scale of 1.5: the kept
  // picture holds every pixel of the line, the same as its outlines drawn
  // straight into a picture.
  TextStyle ts;
  ts.size = 26;
  ts.bold = true;
  ts.align = TextAlign::Center;
  ts.fill = Paint::solid(Color{1, 1, 1, 1});
  ts.outline = Paint::solid(kRed);
  ts.outlineWidth = 3;
  auto draw = [&](CairoPainter& p, bool asOutlines, const char* line, double alpha) {
    p.beginFrame(200, 100, Color{0, 0, 0.3, 1});
    if (asOutlines) {
      ASSERT_TRUE(p.beginCache(99, Rect{0, 0, 200, 100}));
    }
    p.drawText(line, 100.3, 50.2, ts, alpha);
    if (asOutlines) p.endCache(99);
    p.endFrame();
  };
  CairoPainter kept(300, 150), outlines(300, 150);
  draw(kept, false, "Jagged Wyg", 1);
  EXPECT_EQ(kept.cachedPictures(), 1u);
  draw(outlines, true, "Jagged Wyg", 1);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 300; ++x) ASSERT_EQ(kept.pixel(x, y), outlines.pixel(x, y)) << x << "," << y;

  draw(kept, false, "Jagged Wyg", 1);  // drawn again from its picture
  EXPECT_EQ(kept.cachedPictures(), 1u);
  draw(kept, false, "Other", 1);  // another line is another picture
  EXPECT_EQ(kept.cachedPictures(), 2u);
  draw(kept, false, "Fading", 0.5);  // faded text is drawn as outlines
  EXPECT_EQ(kept.cachedPictures(), 2u);
}

TEST(CairoPainterTest, GradientsAreKeptByWhatTheyAreAndBounded) {
  CairoPainter p(100, 50);
  Paint redBlue;
  redBlue.kind = Paint::Kind::Linear;
  redBlue.x1 = 100;
  redBlue.stops = {{0, kRed}, {1, kBlue}};
  Paint redGreen = redBlue;  // the same line, other colours
  redGreen.stops[1].color = kGreen;
  auto draw = [&](const Paint& paint, double alpha) {
    p.beginFrame(100, 50, Color{0, 0, 0, 1});
    p.fillPath(Path::rect(0, 0, 100, 50), paint, alpha);
    p.endFrame();
  };
  draw(redBlue, 1);
  draw(Paint(redBlue), 1);  // an equal copy finds the kept one
  EXPECT_EQ(p.keptGradients(), 1u);
  EXPECT_GT(rgbAt(p, 95, 25).b, 230);
  draw(redBlue, 0.5);  // another alpha is another gradient
  EXPECT_EQ(p.keptGradients(), 2u);
  EXPECT_TRUE(near(p, 95, 25, {0, 0, 126}, 6));
  draw(redGreen, 1);
  EXPECT_EQ(p.keptGradients(), 3u);
  EXPECT_GT(rgbAt(p, 95, 25).g, 230);
  EXPECT_LT(rgbAt(p, 95, 25).b, 20);

  // A long fade never keeps more than the bound, and still paints right.
  for (int i = 0; i < 1500; ++i) draw(redBlue, 0.25 + i * 1e-4);
  EXPECT_LE(p.keptGradients(), CairoPainter::kMaxGradients);
  draw(redBlue, 1);
  EXPECT_GT(rgbAt(p, 95, 25).b, 230);
  EXPECT_GT(rgbAt(p, 5, 25).r, 230);
}

TEST(CairoPainterTest, PicturesOfArtStayWithinTheirBound) {
  auto keep = [](CairoPainter& p, int w, int h, uint64_t pictures) {
    p.beginFrame(w, h, Color{0, 0, 0, 1});
    for (uint64_t k = 1; k <= pictures; ++k) {
      ASSERT_TRUE(p.beginCache(k, Rect{0, 0, double(w), double(h)}));
      p.fillPath(Path::rect(0, 0, w, h), Paint::solid(kRed), 1);
      p.endCache(k);
    }
    p.endFrame();
  };
  CairoPainter phone(480, 800);  // eight pictures of the stage
  keep(phone, 480, 800, 20);
  EXPECT_EQ(phone.cachedPictures(), 8u);
  CairoPainter big(2000, 2000);  // 16 MB a picture: 96 MB hold six
  keep(big, 2000, 2000, 20);
  EXPECT_EQ(big.cachedPictures(), 6u);
  big.beginFrame(2000, 2000, Color{0, 0, 0, 1});
  EXPECT_TRUE(big.drawCached(20, Rect{}));  // the newest stay, the oldest went
  EXPECT_FALSE(big.drawCached(14, Rect{}));
  big.endFrame();
  big.setCacheLimitBytes(0);
  EXPECT_EQ(big.cachedPictures(), 0u);
}

// A picture of art: gradients, strokes under turns and scales, outlined
// text, shapes across the bands' edges; optionally a glowing group in the
// middle of it. Returns the frame's pixels.
std::vector<uint32_t> drawBigPicture(CairoPainter& p, bool glowing) {
  p.beginFrame(500, 500, Color{0, 0, 0.2, 1});
  EXPECT_TRUE(p.beginCache(7, Rect{-10.3, 5.6, 520, 490}));  // off the origin: the bands are placed by its corner
  Paint sky;
  sky.kind = Paint::Kind::Linear;
  sky.y1 = 500;
  sky.stops = {{0, kRed}, {0.5, Color{1, 1, 1, 0.5}}, {1, kBlue}};
  p.fillPath(Path::rect(0, 0, 500, 500), sky, 1);
  Paint sun;
  sun.kind = Paint::Kind::Radial;
  sun.x0 = sun.x1 = 250;
  sun.y0 = sun.y1 = 200;
  sun.r1 = 120;
  sun.stops = {{0, Color{1, 1, 0, 1}}, {1, Color{1, 0.5, 0, 0}}};
  p.fillPath(Path::ellipse(250, 200, 120, 120), sun, 0.9);
  for (int k = 0; k < 150; ++k)  // small dots at every height, some across each band's edge
    p.fillPath(Path::ellipse(20 + (k * 37) % 460, 3.3 * k, 1.5, 1.5), Paint::solid(Color{1, 1, 1, 1}), 1);
  TextStyle ts;
  ts.size = 23;
  ts.bold = true;
  ts.align = TextAlign::Center;
  ts.fill = Paint::solid(Color{1, 1, 1, 1});
  ts.outline = Paint::solid(kRed);
  ts.outlineWidth = 2;
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.transform(Matrix::translate(40 + 35 * i, 30 + 38 * i));
    p.transform(Matrix::rotateDeg(17.0 * i));
    // Made on the spot: the picture keeps its own copy of every path.
    p.strokePath(Path::rect(-30, -12, 60, 24, 6), Paint::solid(kGreen), 3 + i % 3, 1);
    p.drawText("Wyg " + std::to_string(i), 0, 8, ts, 1);
    p.restore();
    if (glowing && i == 5) {
      Glow glow;
      glow.color = kGreen;
      p.beginLayer(&glow);
      p.fillPath(Path::ellipse(250, 250, 60, 40), Paint::solid(kRed), 1);
      p.endLayer(1, &glow);
    }
  }
  p.endCache(7);
  p.endFrame();
  std::vector<uint32_t> out;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) out.push_back(p.pixel(x, y));
  return out;
}

TEST(CairoPainterTest, BigPicturesAreMadeInBandsTheSameOnAnyNumberOfThreads) {
  CairoPainter one(1000, 1000), four(1000, 1000), whole(1000, 1000);
  one.setBandWorkers(1);
  four.setBandWorkers(4);
  whole.setBandWorkers(0);
  std::vector<uint32_t> a = drawBigPicture(one, false), b = drawBigPicture(four, false);
  std::vector<uint32_t> c = drawBigPicture(whole, false);
  EXPECT_EQ(one.counters().picturesBanded, 1u);
  EXPECT_EQ(four.counters().picturesBanded, 1u);
  EXPECT_EQ(whole.counters().picturesBanded, 0u);
  ASSERT_EQ(a.size(), c.size());
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i], b[i]) << "pixel " << i % 1000 << "," << i / 1000;
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(int((a[i] >> shift) & 255) - int((c[i] >> shift) & 255)));
  }
  EXPECT_LE(worst, 1) << "made in bands, the picture is the one made whole";
}

TEST(CairoPainterTest, APictureHoldingAGlowIsMadeInOnePiece) {
  CairoPainter four(1000, 1000), whole(1000, 1000);
  four.setBandWorkers(4);
  whole.setBandWorkers(0);
  std::vector<uint32_t> a = drawBigPicture(four, true);
  EXPECT_EQ(four.counters().picturesBanded, 0u);
  EXPECT_EQ(a, drawBigPicture(whole, true));
  EXPECT_TRUE(near(four, 500, 500, {255, 0, 0}));
}

TEST_F(RenderTest, ScreenshotWritesTheStageAsPng) {
  auto dir = std::filesystem::temp_directory_path() / ("lk_shot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "shot.png").string();
  std::string err;
  ASSERT_TRUE(screenshotPng(*stage, path, &err)) << err;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 480);
  EXPECT_EQ(cairo_image_surface_get_height(s), 800);
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  uint32_t v = px[150 * (cairo_image_surface_get_stride(s) / 4) + 150];
  EXPECT_EQ(v & 0xFFFFFF, 0xFF0000u);
  cairo_surface_destroy(s);

  EXPECT_FALSE(screenshotPng(*stage, (dir / "no" / "such" / "dir.png").string(), &err));
  EXPECT_NE(err.find("no/such/dir.png"), std::string::npos) << err;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

// The damage-driven picture against a whole redraw, pixel for pixel.
::testing::AssertionResult sameAsWhole(const Stage& st, const CairoPainter& drawn) {
  CairoPainter whole(drawn.width(), drawn.height());
  renderStage(st, whole);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixel(x, y) != whole.pixel(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << std::hex << drawn.pixel(x, y)
                                             << ", a whole redraw has " << whole.pixel(x, y);
  return ::testing::AssertionSuccess();
}

long long areaOf(const std::vector<PixelBox>& boxes) {
  long long a = 0;
  for (const PixelBox& b : boxes) a += b.area();
  return a;
}

TEST_F(RenderTest, DamageRedrawsOnlyWhatChangedAndMatchesAWholeRedraw) {
  // An odd pixel size, so stage boxes fall between pixels.
  const int w = 333, h = 555;
  CairoPainter p(w, h);
  DamageRenderer dr;
  ASSERT_EQ(areaOf(dr.render(*stage, p, w, h)), static_cast<long long>(w) * h);  // the first picture is whole
  EXPECT_TRUE(dr.render(*stage, p, w, h).empty());                              // nothing changed

  struct Step {
    const char* what;
    std::function<void()> change;
    bool drawsNothing;
  };
  Glow halo, inner;
  halo.blurX = halo.blurY = 20;
  inner.inner = true;
  inner.blurX = inner.blurY = 12;
  const Step steps[] = {
      {"a box moves", [&] { clip("box")->setX(130); }, false},
      {"a move undone within the tick", [&] { clip("box")->setX(131); clip("box")->setX(130); }, true},
      {"a box shows its other frame", [&] { clip("box")->gotoAndStop(2); }, false},
      {"a child of a moved parent", [&] { clip("pair")->setY(380); }, false},
      {"a box under its sibling comes on top", [&] { clip("pair")->bringToFront(clip("pair.a")); }, false},
      {"a group fades", [&] { clip("pair")->setAlpha(0.5); }, false},
      {"a child moves inside the faded group", [&] { clip("pair.b")->setX(40); }, false},
      {"an outer glow", [&] { clip("box")->setGlow(halo); }, false},
      {"a glowing box moves", [&] { clip("box")->setY(120); }, false},
      {"an inner glow replaces it", [&] { clip("box")->setGlow(inner); }, false},
      {"text changes", [&] { clip("label")->setText("WIDE WWWW\nM"); }, false},
      {"a clip is hidden", [&] { clip("label")->setVisible(false); }, false},
      {"a clip is removed", [&] { clip("pair")->discardChild(clip("pair.a")); }, false},
      {"a clip is added", [&] { stage->root()->addChild(stage->create("Box")); }, false},
      {"the backdrop moves a fraction of a pixel", [&] { clip("back")->setX(0.4); }, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    stage->collect();
    const std::vector<PixelBox>& boxes = dr.render(*stage, p, w, h);
    if (s.drawsNothing) {
      EXPECT_TRUE(boxes.empty());
    } else {
      EXPECT_FALSE(boxes.empty());
    }
    EXPECT_TRUE(sameAsWhole(*stage, p));
  }
  // A small change redraws a small part of the picture.
  clip("box")->setX(131);
  EXPECT_LT(areaOf(dr.render(*stage, p, w, h)), static_cast<long long>(w) * h / 4);
  EXPECT_TRUE(sameAsWhole(*stage, p));
}

}  // namespace
}  // namespace lk
