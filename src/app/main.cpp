// latchkey: the game in a window.
//   latchkey [--content DIR] [--save-dir DIR] [--size WxH]
//            [--startup-probe] [--idle-probe SECONDS]
// The probes are for measuring: the first prints the time from start to the
// first drawn title and quits; the second sits on the title and prints how
// many frames were redrawn after the first.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game.h"
#include "content/loader.h"
#include "platform/core/file_store.h"
#include "platform/core/house_ads.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_window.h"

int main(int argc, char** argv) {
  auto t0 = std::chrono::steady_clock::now();
  std::string contentDir = LATCHKEY_CONTENT_DIR;
  if (const char* env = std::getenv("LATCHKEY_CONTENT")) contentDir = env;
  std::string saveDir;
  int w = 0, h = 0;
  bool startupProbe = false;
  double idleProbe = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) contentDir = argv[++i];
    else if (a == "--save-dir" && i + 1 < argc) saveDir = argv[++i];
    else if (a == "--size" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &w, &h);
    else if (a == "--startup-probe") startupProbe = true;
    else if (a == "--idle-probe" && i + 1 < argc) idleProbe = std::atof(argv[++i]);
    else {
      std::fprintf(stderr, "usage: latchkey [--content DIR] [--save-dir DIR] [--size WxH]\n");
      return 1;
    }
  }

  lk::content::Content content;
  std::vector<lk::content::LoadError> errors;
  if (!lk::content::loadContent(contentDir, content, errors)) {
    std::fprintf(stderr, "latchkey: the game's content is broken:\n%s\n", lk::content::describe(errors).c_str());
    return 1;
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "latchkey: cannot start the display: %s\n", SDL_GetError());
    return 1;
  }
  lk::SdlWindow window;
  std::string err;
  if (!window.open("Latchkey", w, h, &err)) {
    std::fprintf(stderr, "latchkey: cannot open the window: %s\n", err.c_str());
    SDL_Quit();
    return 1;
  }
  lk::SdlAudio audio;
  if (saveDir.empty()) saveDir = lk::defaultSaveDir();
  lk::FileStore store(saveDir);
  lk::SdlLinkOpener links;
  lk::SdlDevice device;

  lk::game::Services sv;
  sv.audio = &audio;
  sv.store = &store;
  sv.links = &links;
  sv.device = &device;
  std::string adWarning;
  lk::HouseAds ads = lk::HouseAds::fromSettings(content.settings.raw, &adWarning);
  if (!adWarning.empty()) std::fprintf(stderr, "latchkey: %s\n", adWarning.c_str());
  if (!content.settings.adsEnabled) ads = lk::HouseAds({}, false);
  sv.ads = &ads;
  window.setOverlay(&ads);
  window.setPressFilter([&](double x, double y) { return ads.press(x, y, &links); });
  sv.report = [](const std::string& m) { std::fprintf(stderr, "latchkey: %s\n", m.c_str()); };
  lk::game::Game game(content, sv);
  // Deals and shuffles differ from one run to the next.
  game.stage().random().seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
  if (!game.start()) {
    if (game.problems().empty()) std::fprintf(stderr, "latchkey: the content has no root clip\n");
    return 1;
  }

  lk::Stage& stage = game.stage();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  uint64_t idleStart = last;
  uint64_t framesAtFirst = 0;
  bool first = true;
  while (window.pump(stage, [&](bool gained) { game.focusChanged(gained); })) {
    uint64_t now = SDL_GetPerformanceCounter();
    double ms = (now - last) * 1000.0 / freq;
    last = now;
    // After a stall (a suspended device, a debugger) the game goes on from
    // where it was instead of racing through the missed time.
    stage.advance(std::min(ms, 250.0));
    window.setCursorHand(stage.wantsHandCursor());
    window.present(stage);
    if (first) {
      first = false;
      framesAtFirst = window.framesDrawn();
      idleStart = SDL_GetPerformanceCounter();
      if (startupProbe) {
        double startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("startup-ms %.1f\n", startMs);
        break;
      }
    }
    if (idleProbe > 0 && (SDL_GetPerformanceCounter() - idleStart) / freq >= idleProbe) {
      std::printf("idle-redraws %llu in %.1f s\n",
                  static_cast<unsigned long long>(window.framesDrawn() - framesAtFirst), idleProbe);
      break;
    }
    // Sleep until the next tick is due or input arrives.
    window.waitEvents(static_cast<int>(std::max(1.0, stage.msToNextTick())));
  }
  return 0;
}
