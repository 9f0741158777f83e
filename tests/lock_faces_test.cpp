// What a lock's dials show, drawn as the player sees them: every symbol of
// every dial (the widest digit or letter included) lies inside the dial's
// window, whatever value the dial stands at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/loader.h"
#include "platform/core/cairo_painter.h"
#include "runtime/registry.h"
#include "runtime/render.h"
#include "runtime/stage.h"
#include "test_support.h"

using namespace lk;

namespace {

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0; }
  void add(int x, int y) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
};

constexpr int kPx = 240;      // the picture, in pixels
constexpr double kUnits = 120;  // the same picture in stage units: two pixels a unit

// The pixels of one frame of a class drawn alone, centred in the picture,
// that `keep` accepts (a pixel as cairo gives it: premultiplied ARGB).
template <typename Keep>
Box drawnBox(const Library& lib, const std::string& cls, int frame, Keep keep) {
  ClassRegistry plain;
  Stage stage(lib, plain);
  std::unique_ptr<Clip> clip = stage.create(cls);
  if (!clip) return {};
  clip->gotoAndStop(frame);
  clip->setPosition(kUnits / 2, kUnits / 2);
  CairoPainter p(kPx, kPx);
  p.beginFrame(kUnits, kUnits, Color{0, 0, 0, 0});
  renderClip(*clip, p);
  p.endFrame();
  Box b;
  for (int y = 0; y < kPx; ++y)
    for (int x = 0; x < kPx; ++x)
      if (keep(p.pixel(x, y))) b.add(x, y);
  return b;
}

}  // namespace

TEST(LockFaces, EverySymbolOfEveryDialFitsItsWindow) {
  content::Content c;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(lk::testing::shippedContent(), c, errors));
  int dials = 0;
  for (const auto& [name, def] : c.library.all()) {
    if (name.rfind("G_Dial_", 0) != 0) continue;
    ++dials;
    // The dial's face alone (the art of every frame) and each symbol alone
    // (the art of its own frame), as classes of a library of their own.
    Library lib;
    ClassDef face = *def, symbols = *def;
    face.name = "T_Face";
    symbols.name = "T_Symbols";
    face.children.clear();
    symbols.children.clear();
    const int frames = def->frames;
    std::erase_if(face.art.layers(), [frames](const ArtLayer& l) { return !(l.from <= 1 && l.to >= frames); });
    std::erase_if(symbols.art.layers(), [frames](const ArtLayer& l) { return l.from <= 1 && l.to >= frames; });
    lib.add(face);
    lib.add(symbols);
    // The window: the light drum inside the dark bezel.
    Box window = drawnBox(lib, "T_Face", 1, [](uint32_t v) {
      return (v >> 24) == 255 && ((v >> 16) & 255) > 150 && ((v >> 8) & 255) > 150 && (v & 255) > 140;
    });
    ASSERT_FALSE(window.empty()) << name;
    for (int f = 1; f <= frames; ++f) {
      Box ink = drawnBox(lib, "T_Symbols", f, [](uint32_t v) { return (v >> 24) > 40; });
      ASSERT_FALSE(ink.empty()) << name << " frame " << f << " shows nothing";
      EXPECT_TRUE(ink.x0 > window.x0 && ink.x1 < window.x1 && ink.y0 > window.y0 && ink.y1 < window.y1)
          << name << " frame " << f << ": the symbol takes x " << ink.x0 / 2.0 << ".." << ink.x1 / 2.0 << ", y "
          << ink.y0 / 2.0 << ".." << ink.y1 / 2.0 << "; the window x " << window.x0 / 2.0 << ".." << window.x1 / 2.0
          << ", y " << window.y0 / 2.0 << ".." << window.y1 / 2.0 << " (units from the picture's corner)";
    }
  }
  EXPECT_GE(dials, 5);
}
