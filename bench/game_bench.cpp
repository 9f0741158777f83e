// Speed of the things a player waits for: loading the content, starting the
// game, drawing a room, an idle tick, and a level entry (the first one into
// each room too, which builds the room's art). The content is read as the
// game reads it: the copy the build checked, its art built when first drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/checked_content.h"
#include "app/game.h"
#include "content/loader.h"
#include "platform/core/cairo_painter.h"
#include "runtime/geometry.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "runtime/render.h"
#include "game/screen/game_screen.h"

namespace {

const lk::content::Content& content() {
  static lk::content::Content c = [] {
    lk::content::Content out;
    std::vector<lk::content::LoadError> errors;
    lk::content::loadContent(LATCHKEY_CONTENT_DIR, out, errors, lk::game::kCheckedContentDigest);
    return out;
  }();
  return c;
}

struct Headless {
  lk::game::HeadlessGame headless{content()};
  lk::game::Game* game = &headless.game;
  Headless() {
    game->setCheckedDigest(lk::game::kCheckedContentDigest);
    game->start();
  }
};

void BM_LoadContent(benchmark::State& st) {
  for (auto _ : st) {
    lk::content::Content c;
    std::vector<lk::content::LoadError> errors;
    benchmark::DoNotOptimize(lk::content::loadContent(LATCHKEY_CONTENT_DIR, c, errors, lk::game::kCheckedContentDigest));
  }
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

// What the window reads before its first picture: the settings and the
// classes the title shows.
void BM_LoadContentTitlePart(benchmark::State& st) {
  for (auto _ : st) {
    auto c = std::make_unique<lk::content::Content>();
    auto parts = std::make_unique<lk::content::ContentLoad>();
    std::vector<lk::content::LoadError> errors;
    benchmark::DoNotOptimize(parts->begin(LATCHKEY_CONTENT_DIR, *c, errors, lk::game::kCheckedContentDigest));
    st.PauseTiming();
    parts.reset();
    c.reset();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_LoadContentTitlePart)->Unit(benchmark::kMillisecond);

// Content no build has checked (an edited folder) is checked in full.
void BM_LoadContentInFull(benchmark::State& st) {
  for (auto _ : st) {
    lk::content::Content c;
    std::vector<lk::content::LoadError> errors;
    benchmark::DoNotOptimize(lk::content::loadContent(LATCHKEY_CONTENT_DIR, c, errors));
  }
}
BENCHMARK(BM_LoadContentInFull)->Unit(benchmark::kMillisecond);

void BM_StartGame(benchmark::State& st) {
  content();
  for (auto _ : st) {
    Headless h;
    benchmark::DoNotOptimize(h.game->root());
  }
}
BENCHMARK(BM_StartGame)->Unit(benchmark::kMillisecond);

void BM_EnterLevel(benchmark::State& st) {
  Headless h;
  int n = 1;
  for (auto _ : st) {
    h.game->gameMc()->gotoAndStop("s" + std::to_string(n));
    n = n % 100 + 1;
  }
}
BENCHMARK(BM_EnterLevel)->Unit(benchmark::kMicrosecond);

// Rooms 1 to 100 entered in turn on freshly read content and drawn once, as
// a player first meets them: each entry builds the art the room shows first.
// Beside it, the same on content read in full (all art built at load).
void enterEachLevelOnce(benchmark::State& st, const std::string& checkedDigest) {
  lk::content::Content fresh;
  std::vector<lk::content::LoadError> errors;
  lk::content::loadContent(LATCHKEY_CONTENT_DIR, fresh, errors, checkedDigest);
  lk::game::HeadlessGame headless(fresh);
  headless.game.setCheckedDigest(checkedDigest);
  headless.game.start();
  lk::CairoPainter painter(480, 800);
  int n = 1;
  for (auto _ : st) {
    headless.game.gameMc()->gotoAndStop("s" + std::to_string(n));
    lk::renderStage(headless.game.stage(), painter);
    n = n % 100 + 1;
  }
}
void BM_EnterLevelFirstTime(benchmark::State& st) { enterEachLevelOnce(st, lk::game::kCheckedContentDigest); }
void BM_EnterLevelFirstTimeArtBuiltAtLoad(benchmark::State& st) { enterEachLevelOnce(st, ""); }
BENCHMARK(BM_EnterLevelFirstTimeArtBuiltAtLoad)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterLevelFirstTime)->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_RenderRoom(benchmark::State& st) {
  Headless h;
  h.game->gameMc()->gotoAndStop("s12");
  lk::CairoPainter painter(480, 800);
  for (auto _ : st) lk::renderStage(h.game->stage(), painter);
}
BENCHMARK(BM_RenderRoom)->Unit(benchmark::kMillisecond);

void BM_RenderRoomPhoneSize(benchmark::State& st) {
  Headless h;
  h.game->gameMc()->gotoAndStop("s12");
  lk::CairoPainter painter(1080, 1800);
  for (auto _ : st) lk::renderStage(h.game->stage(), painter);
}
BENCHMARK(BM_RenderRoomPhoneSize)->Unit(benchmark::kMillisecond);

// A whole screen drawn with none of its pictures of art kept yet (as at a
// change of screen) at a phone's size: its big pictures made in bands by
// 4 threads or 1 (the same bytes), against all of them made in one piece
// (0), side by side.
void firstPictures(benchmark::State& st, const char* label) {
  Headless h;
  if (label) h.game->gameMc()->gotoAndStop(label);
  lk::CairoPainter painter(1080, 1920);
  painter.setBandWorkers(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    painter.clearCache();
    painter.resetCounters();
    lk::renderStage(h.game->stage(), painter);
  }
  st.counters["made"] = static_cast<double>(painter.counters().picturesMade);
  st.counters["banded"] = static_cast<double>(painter.counters().picturesBanded);
  st.counters["MB"] = static_cast<double>(painter.counters().pictureBytes >> 20);
}
void BM_FirstPicturesOfTheTitle(benchmark::State& st) { firstPictures(st, nullptr); }
void BM_FirstPicturesOfARoom(benchmark::State& st) { firstPictures(st, "s12"); }
BENCHMARK(BM_FirstPicturesOfTheTitle)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPicturesOfARoom)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_IdleTick(benchmark::State& st) {
  Headless h;
  h.game->gameMc()->gotoAndStop("s12");
  for (auto _ : st) h.game->stage().tickOnce();
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A frame around the whole stage and a blob inside it: their boxes overlap
// almost everywhere and their pictures nowhere, the worst case of the exact
// overlap test the mini-games use. Measured beside the bounding-box test it
// refines, in the same run.
struct OverlapScene {
  lk::Library lib;
  lk::ClassRegistry reg;
  std::unique_ptr<lk::Stage> stage;
  lk::Clip* frame = nullptr;
  lk::Clip* blob = nullptr;
  OverlapScene() {
    auto shape = [](lk::Path p, bool fill, double width) {
      lk::Shape s;
      s.path = std::move(p);
      if (fill) s.fill = lk::Paint::solid(lk::Color{1, 0, 0, 1});
      else s.stroke = lk::Paint::solid(lk::Color{0, 0, 0, 1});
      s.lineWidth = width;
      return s;
    };
    lk::ClassDef f;
    f.name = "Frame";
    f.art.push_back(lk::ArtLayer{});
    f.art.back().shapes = {shape(lk::Path::rect(-230, -390, 460, 780, 40), false, 6)};
    lib.add(f);
    lk::ClassDef b;
    b.name = "Blob";
    b.art.push_back(lk::ArtLayer{});
    b.art.back().shapes = {shape(lk::Path::ellipse(0, 0, 220, 380), true, 0)};
    lib.add(b);
    lk::ClassDef root;
    root.name = "Root";
    lib.add(root);
    stage = std::make_unique<lk::Stage>(lib, reg);
    stage->start("Root");
    frame = stage->root()->addChild(stage->create("Frame"));
    blob = stage->root()->addChild(stage->create("Blob"));
    frame->setPosition(240, 400);
    blob->setPosition(240, 400);
  }
};

void BM_PixelOverlapFullStage(benchmark::State& st) {
  OverlapScene s;
  for (auto _ : st) benchmark::DoNotOptimize(lk::geom::pixelOverlap(*s.frame, *s.blob));
}
BENCHMARK(BM_PixelOverlapFullStage)->Unit(benchmark::kMicrosecond);

void BM_PixelOverlapBaselineBoxes(benchmark::State& st) {
  OverlapScene s;
  for (auto _ : st) benchmark::DoNotOptimize(s.frame->hitTestObject(s.blob));
}
BENCHMARK(BM_PixelOverlapBaselineBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
