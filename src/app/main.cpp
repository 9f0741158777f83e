// latchkey: the game in a window. `latchkey --help` lists the options.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <string>

#include "app/checked_content.h"
#include "app/content_search.h"
#include "app/game.h"
#include "content/loader.h"
#include "game/screen/back_key.h"
#include "platform/core/cairo_painter.h"
#include "platform/core/class_picture.h"
#include "platform/core/file_store.h"
#include "platform/core/house_ads.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_window.h"

#ifndef LATCHKEY_VERSION
#define LATCHKEY_VERSION "unknown"
#endif

namespace {

constexpr const char* kUsage = R"(Usage: latchkey [OPTION]...
Latchkey, an escape-the-room game of 100 rooms.

  --fullscreen          start filling the screen
  --windowed            start in a window (the default)
  --fit MODE            how the picture fills the window: auto (stretched while
                        the window is upright like a phone, letterboxed when it
                        is wider; the default), stretch or letterbox
  --content DIR         play the game's content from DIR
  --save-dir DIR        keep the saved progress in DIR
  --size WxH            the window's size (default 480x800)
  --startup-probe       print the time until the title is drawn, then quit
  --idle-probe SECONDS  rest on the title, print how many pictures were drawn
  --resize-probe WxH    grow the window to WxH and back, print the memory held
                        after the first, then quit
  -h, --help            show this help and quit
  --version             show the version and quit

Keys: Escape (or a Back key) does what the screen's back or close button does;
Enter or Space resumes from the pause; F11 or Alt+Enter switches fullscreen.

Environment: LATCHKEY_CONTENT=DIR as --content; SDL_VIDEODRIVER=dummy runs the
game without a display (it shows nothing).
)";

struct Options {
  std::string content, saveDir;
  std::optional<lk::Fit> fit;
  bool fullscreen = false;
  int width = 0, height = 0;
  bool startupProbe = false;
  double idleProbe = 0;
  int resizeW = 0, resizeH = 0;
};

// Exit 2 with the option named, as command-line tools do.
int badUsage(const std::string& what) {
  std::fprintf(stderr, "latchkey: %s (see latchkey --help)\n", what.c_str());
  return 2;
}

// Parses the command line; returns -1 to go on, else the exit status.
int parseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i], value;
    bool inlineValue = false;
    if (a.rfind("--", 0) == 0) {
      size_t eq = a.find('=');
      if (eq != std::string::npos) {
        value = a.substr(eq + 1);
        a = a.substr(0, eq);
        inlineValue = true;
      }
    }
    auto takesValue = [&](const std::string& opt) {
      if (a != opt) return false;
      if (!inlineValue) {
        if (i + 1 >= argc) throw std::string(opt + " needs a value");
        value = argv[++i];
      }
      if (value.empty()) throw std::string(opt + " needs a value");
      return true;
    };
    auto flag = [&](const std::string& opt) {
      if (a != opt) return false;
      if (inlineValue) throw std::string(opt + " takes no value");
      return true;
    };
    try {
      if (flag("--help") || a == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
      } else if (flag("--version")) {
        std::printf("latchkey %s\n", LATCHKEY_VERSION);
        return 0;
      } else if (flag("--fullscreen")) {
        o.fullscreen = true;
      } else if (flag("--windowed")) {
        o.fullscreen = false;
      } else if (takesValue("--fit")) {
        lk::Fit f;
        if (!lk::parseFit(value, f)) throw std::string("--fit: '" + value + "' is not auto, stretch or letterbox");
        o.fit = f;
      } else if (takesValue("--content")) {
        o.content = value;
      } else if (takesValue("--save-dir")) {
        o.saveDir = value;
      } else if (takesValue("--size")) {
        int w = 0, h = 0;
        char rest = 0;
        if (std::sscanf(value.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < lk::SdlWindow::kMinWidth ||
            h < lk::SdlWindow::kMinHeight || w > 16384 || h > 16384)
          throw std::string("--size: '" + value + "' is not WIDTHxHEIGHT of at least " +
                            std::to_string(lk::SdlWindow::kMinWidth) + "x" + std::to_string(lk::SdlWindow::kMinHeight));
        o.width = w;
        o.height = h;
      } else if (flag("--startup-probe")) {
        o.startupProbe = true;
      } else if (takesValue("--idle-probe")) {
        char* end = nullptr;
        double s = std::strtod(value.c_str(), &end);
        if (!end || *end || !(s > 0 && s <= 3600))
          throw std::string("--idle-probe: '" + value + "' is not a number of seconds (up to 3600)");
        o.idleProbe = s;
      } else if (takesValue("--resize-probe")) {
        char rest = 0;
        if (std::sscanf(value.c_str(), "%dx%d%c", &o.resizeW, &o.resizeH, &rest) != 2 || o.resizeW < 1 ||
            o.resizeH < 1 || o.resizeW > 16384 || o.resizeH > 16384)
          throw std::string("--resize-probe: '" + value + "' is not WIDTHxHEIGHT (up to 16384x16384)");
      } else if (!a.empty() && a[0] == '-') {
        throw std::string("unknown option '" + a + "'");
      } else {
        throw std::string("unexpected argument '" + a + "'");
      }
    } catch (const std::string& what) {
      return badUsage(what);
    }
  }
  return -1;
}

std::string programDir() {
  std::string dir;
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir;
}

// SDL falls back to a driver that shows nothing when it finds no display;
// the player would see no game at all, so that is only done when asked for.
bool headlessUnasked() {
  const char* drv = SDL_GetCurrentVideoDriver();
  if (!drv) return true;
  bool headless = !std::strcmp(drv, "offscreen") || !std::strcmp(drv, "dummy") || !std::strcmp(drv, "evdev");
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return headless && !(asked && *asked);
}

void sayNoDisplay(const char* sdlError) {
  std::fprintf(stderr,
               "latchkey: no display to show the game on%s%s; start it from a desktop session (DISPLAY or "
               "WAYLAND_DISPLAY), or set SDL_VIDEODRIVER=dummy to run it without a picture\n",
               sdlError ? ": " : "", sdlError ? sdlError : "");
}

// Memory the process holds now, in kB (0 where the system does not say).
long residentKb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  std::fclose(f);
  return kb;
}

// Grows the window to w x h and back, drawing at each size, and says what
// memory the game held before, at the big size and after.
void resizeProbe(lk::SdlWindow& window, lk::Stage& stage, int w, int h) {
  auto settle = [&] {
    for (int i = 0; i < 5; ++i) {
      window.pump(stage, [](bool) {});
      stage.advance(33);
      window.present(stage);
    }
  };
  int ow = 0, oh = 0, gw = 0, gh = 0;
  window.windowSize(ow, oh);
  long before = residentKb();
  window.setWindowSize(w, h);
  settle();
  window.pixelSize(gw, gh);
  long grown = residentKb();
  window.setWindowSize(ow, oh);
  settle();
  std::printf("resize-probe grown-to %dx%d before-kb %ld grown-kb %ld after-kb %ld\n", gw, gh, before, grown,
              residentKb());
}

}  // namespace

int main(int argc, char** argv) {
  auto t0 = std::chrono::steady_clock::now();
  Options opt;
  if (int status = parseOptions(argc, argv, opt); status >= 0) return status;

  lk::content::ContentFound found = lk::app::locateGameContent(opt.content, programDir());
  if (found.dir.empty()) {
    std::fprintf(stderr, "latchkey: %s\n", lk::content::notFoundMessage(found).c_str());
    return 1;
  }

  // The content is read on a thread of its own while SDL starts and the
  // window opens (they wait on the display, the reading on the processor):
  // first what the title shows, then, while the title is drawn, the rest,
  // which is added to the content on this thread before the game handles
  // anything. Nothing uses the content before its title part is read. The
  // future waits for the thread on every way out of main.
  lk::content::Content content;
  std::vector<lk::content::LoadError> errors;
  lk::content::ContentLoad load;
  std::promise<bool> titlePart;
  std::future<bool> titleRead = titlePart.get_future();
  std::future<void> contentRead = std::async(std::launch::async, [&] {
    bool ok = false;
    try {
      ok = load.begin(found.dir, content, errors, lk::game::kCheckedContentDigest);
    } catch (...) {
      titlePart.set_exception(std::current_exception());
      return;
    }
    titlePart.set_value(ok);
    if (ok) load.readRest();
  });

  // The name the desktop matches the window to its menu entry by.
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "latchkey");
  SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", "latchkey");
  SDL_SetHint(SDL_HINT_APP_NAME, "Latchkey");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    sayNoDisplay(SDL_GetError());
    return 1;
  }
  if (headlessUnasked()) {
    sayNoDisplay(nullptr);
    SDL_Quit();
    return 1;
  }

  // The window stays hidden until the content is known good: a game that
  // cannot start says why without flashing a window first.
  lk::SdlWindow window;
  std::string err;
  if (!window.open("Latchkey", opt.width, opt.height, &err, /*hidden=*/true)) {
    std::fprintf(stderr, "latchkey: cannot open the window: %s\n", err.c_str());
    SDL_Quit();
    return 1;
  }
  // The window closes as main returns.
  if (!titleRead.get()) {
    std::fprintf(stderr, "latchkey: the game's content is broken:\n%s\n", lk::content::describe(errors).c_str());
    return 1;
  }
  lk::Fit fit = lk::Fit::Auto;
  if (!lk::parseFit(content.settings.fit, fit)) {
    std::fprintf(stderr, "latchkey: %s: window.fit: '%s' is not auto, stretch or letterbox\n",
                 content.settings.file.c_str(), content.settings.fit.c_str());
    return 1;
  }
  if (opt.fit) fit = *opt.fit;
  window.setFit(fit);
  if (opt.fullscreen && !window.setFullscreen(true))
    std::fprintf(stderr, "latchkey: cannot fill the screen (%s); playing in a window\n", SDL_GetError());
  lk::SdlAudio audio;
  std::string saveDir = opt.saveDir.empty() ? lk::defaultSaveDir() : opt.saveDir;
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
  game.setCheckedDigest(lk::game::kCheckedContentDigest);
  // The rest of the content, added once: after the first picture, or the
  // moment anything asks for a class the title part does not have.
  bool restToAdd = load.hasRest(), contentBroken = false;
  auto addRestOfContent = [&] {
    if (!restToAdd) return;
    restToAdd = false;
    content.library.whenMissing(nullptr);
    contentRead.get();
    std::vector<lk::content::LoadError> restErrors;
    if (!load.addRest(content, restErrors)) {
      std::fprintf(stderr, "latchkey: the game's content is broken:\n%s\n", lk::content::describe(restErrors).c_str());
      contentBroken = true;
      return;
    }
    game.classesAdded();
  };
  if (restToAdd) content.library.whenMissing(addRestOfContent);
  // Whatever way main ends, nothing added later reaches a game going away.
  struct ForgetRest {
    lk::Library& lib;
    ~ForgetRest() { lib.whenMissing(nullptr); }
  } forgetRest{content.library};
  // Deals and shuffles differ from one run to the next.
  game.stage().random().seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
  if (!game.start()) {
    if (game.problems().empty()) std::fprintf(stderr, "latchkey: the content has no root clip\n");
    return 1;
  }
  if (contentBroken) return 1;
  window.show();

  lk::Stage& stage = game.stage();
  window.setKeyHandler([&](lk::KeyAction k) {
    if (k == lk::KeyAction::Back) lk::game::back(stage);
    else lk::game::confirm(stage);
  });
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  uint64_t idleStart = last;
  uint64_t framesAtFirst = 0;
  bool first = true;
  auto setIcon = [&] {
    lk::CairoPainter icon(64, 64);
    if (lk::drawClassPicture(content.library, lk::names::kAppIcon, icon, &err))
      window.setIcon(icon.pixels(), icon.width(), icon.height(), icon.stride());
    else
      std::fprintf(stderr, "latchkey: no window icon: %s\n", err.c_str());
  };
  while (window.pump(stage, [&](bool gained) { game.focusChanged(gained); })) {
    uint64_t now = SDL_GetPerformanceCounter();
    double ms = (now - last) * 1000.0 / freq;
    last = now;
    // After a stall (a suspended device, a debugger) the game goes on from
    // where it was instead of racing through the missed time.
    stage.advance(std::min(ms, 250.0));
    window.updateCursor(stage);
    window.present(stage);
    if (first) {
      first = false;
      framesAtFirst = window.framesDrawn();
      idleStart = SDL_GetPerformanceCounter();
      if (opt.startupProbe) {
        double startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("startup-ms %.1f\n", startMs);
        break;
      }
      // The rest of the content, the window's icon and the sound come once
      // the first picture is on screen, never before it.
      addRestOfContent();
      if (contentBroken) return 1;
      setIcon();
      audio.open();
    }
    if (opt.resizeW > 0) {
      resizeProbe(window, stage, opt.resizeW, opt.resizeH);
      break;
    }
    if (opt.idleProbe > 0 && (SDL_GetPerformanceCounter() - idleStart) / freq >= opt.idleProbe) {
      std::printf("idle-redraws %llu in %.1f s\n",
                  static_cast<unsigned long long>(window.framesDrawn() - framesAtFirst), opt.idleProbe);
      break;
    }
    // Sleep until the next tick is due or input arrives.
    window.waitEvents(static_cast<int>(std::max(1.0, stage.msToNextTick())));
  }
  return 0;
}
