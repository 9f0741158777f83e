// The cost of a changed frame in a real window, three ways side by side on
// every changed tick of a scenario run:
//   changes  the game's way: redraw what changed, upload only that, present;
//   whole    redraw the whole stage, upload all of it, present;
//   bare     upload a finished picture of the same size and present (the
//            least any frame can cost on this machine).
// The three are timed one after another on the same tick, so the machine's
// state is alike for all of them.
//
//   latchkey-frame-cost [--content DIR] [--frames] [--band-workers N] WxH SCRIPT...
// prints, per script, the changed frames seen, the median and 95th
// percentile of each way in milliseconds, and the share of pixels redrawn.
// --frames adds a line for every changed frame: its tick, the three times,
// the share redrawn, the kept pictures the game's way made (and how many of
// them in bands) and painted, its groups, and (with glibc, outside the
// sanitizers) the blocks its drawing allocated; the summary then gives the
// frames that allocated, and their largest count, among those that made no
// picture. --band-workers makes big pictures with N threads (0: each in one
// piece, as a baseline for the bands).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/driver.h"
#include "platform/core/cairo_painter.h"
#include "platform/core/picture_bands.h"
#include "runtime/render.h"
#include "runtime/stage.h"

// Counting allocations: malloc and its kin are wrapped around glibc's own,
// and count on the thread that asks, while it asks.
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LK_NO_ALLOCATION_COUNT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define LK_NO_ALLOCATION_COUNT 1
#endif
#endif

namespace {
thread_local bool tCounting = false;
thread_local size_t tAllocations = 0;
}  // namespace

#ifndef LK_NO_ALLOCATION_COUNT
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* malloc(size_t n) {
  if (tCounting) ++tAllocations;
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  if (tCounting) ++tAllocations;
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  if (tCounting) ++tAllocations;
  return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) {
  if (tCounting) ++tAllocations;
  return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
  if (tCounting) ++tAllocations;
  return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
  if (tCounting) ++tAllocations;
  void* p = __libc_memalign(align, n);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}
#endif

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;

  bool open(int width, int height) {
    w = width;
    h = height;
    window = SDL_CreateWindow("frame cost", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, 0);
    if (!window) return false;
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return false;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return true;
  }
  ~Window() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  void upload(const lk::CairoPainter& p, const lk::PixelBox* box) {
    const auto* px = reinterpret_cast<const unsigned char*>(p.pixels());
    if (!box) {
      SDL_UpdateTexture(texture, nullptr, px, p.stride());
      return;
    }
    SDL_Rect r{box->x0, box->y0, box->x1 - box->x0, box->y1 - box->y0};
    SDL_UpdateTexture(texture, &r, px + static_cast<size_t>(box->y0) * p.stride() + static_cast<size_t>(box->x0) * 4,
                      p.stride());
  }
  void show() {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
};

struct Timings {
  std::vector<double> changes, draw, whole, bare;
  double redrawnShare = 0;
  int quietTicks = 0;  // something changed, yet no pixel had to be drawn
  // Changed frames that made no picture, those among them that allocated,
  // and the most blocks one of them allocated.
  int steadyFrames = 0, allocatingFrames = 0;
  size_t mostAllocations = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string contentDir = LATCHKEY_CONTENT_DIR;
  std::vector<std::string> scripts;
  int w = 0, h = 0;
  bool frames = false;
  int bandWorkers = -1;  // the painter's own choice
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) {
      contentDir = argv[++i];
    } else if (a == "--frames") {
      frames = true;
    } else if (a == "--band-workers" && i + 1 < argc) {
      std::string n = argv[++i];
      char extra = 0;
      if (std::sscanf(n.c_str(), "%d%c", &bandWorkers, &extra) != 1 || bandWorkers < 0 ||
          bandWorkers > lk::BandWorkers::kMaxWorkers) {
        std::fprintf(stderr, "latchkey-frame-cost: --band-workers takes 0 to %d, not %s\n", lk::BandWorkers::kMaxWorkers,
                     n.c_str());
        return 1;
      }
    } else if (w == 0) {
      char x = 0, extra = 0;
      if (std::sscanf(a.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w <= 0 || h <= 0 || w > 8192 ||
          h > 8192) {
        std::fprintf(stderr, "latchkey-frame-cost: a size such as 1080x1920 comes first, not %s\n", a.c_str());
        return 1;
      }
    } else {
      scripts.push_back(a);
    }
  }
  if (w == 0 || scripts.empty()) {
    std::fprintf(stderr, "usage: latchkey-frame-cost [--content DIR] [--frames] [--band-workers N] WxH SCRIPT...\n");
    return 1;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "latchkey-frame-cost: cannot start SDL video: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  {
    Window win;
    if (!win.open(w, h)) {
      std::fprintf(stderr, "latchkey-frame-cost: cannot open a %dx%d window: %s\n", w, h, SDL_GetError());
      return 1;
    }
    std::printf("%-36s %6s %15s %15s %15s %15s %8s\n", "script at size", "frames", "changes p50/p95",
                "(drawing alone)", "whole p50/p95", "bare p50/p95", "redrawn");
    for (const std::string& script : scripts) {
      lk::CairoPainter drawn(w, h), whole(w, h);
      if (bandWorkers >= 0) {
        drawn.setBandWorkers(bandWorkers);
        whole.setBandWorkers(bandWorkers);
      }
      lk::DamageRenderer damage;
      Timings t;
      uint64_t lastRevision = 0, lastOverlay = 0;
      bool first = true;
      lk::tools::DriverOptions opt;
      opt.contentDir = contentDir;
      opt.quiet = true;
      opt.onPicture = [&](const lk::Stage& st, const lk::StageOverlay* overlay) {
        uint64_t overlayRev = overlay ? overlay->overlayRevision() : 0;
        if (!first && st.revision() == lastRevision && overlayRev == lastOverlay) return;
        lastRevision = st.revision();
        lastOverlay = overlayRev;
        SDL_PumpEvents();
        drawn.resetCounters();
        tAllocations = 0;
        tCounting = true;
        auto t0 = Clock::now();
        const std::vector<lk::PixelBox>& boxes = damage.render(st, drawn, w, h, lk::kStageBackground, overlay);
        double drawMs = msSince(t0);
        tCounting = false;
        size_t allocations = tAllocations;
        long long area = 0;
        for (const lk::PixelBox& b : boxes) {
          win.upload(drawn, &b);
          area += b.area();
        }
        if (!boxes.empty()) win.show();
        double changes = msSince(t0);
        if (first) {  // the first picture is whole either way
          first = false;
          return;
        }
        if (boxes.empty()) {  // not a changed frame: only counted
          ++t.quietTicks;
          return;
        }
        t0 = Clock::now();
        lk::renderStage(st, whole, lk::kStageBackground, overlay);
        win.upload(whole, nullptr);
        win.show();
        double wholeMs = msSince(t0);
        t0 = Clock::now();
        win.upload(whole, nullptr);
        win.show();
        double bare = msSince(t0);
        if (frames) {
          const lk::CairoPainter::Counters& c = drawn.counters();
          std::printf("  tick %-6llu changes %6.2f drawing %6.2f whole %6.2f bare %6.2f redrawn %5.1f%% made %zu (%zu KB, "
                      "%zu in bands) painted %zu groups %zu allocations %zu\n",
                      static_cast<unsigned long long>(st.ticks()), changes, drawMs, wholeMs, bare,
                      100.0 * static_cast<double>(area) / (static_cast<double>(w) * h), c.picturesMade,
                      c.pictureBytes >> 10, c.picturesBanded, c.picturesPainted, c.groups, allocations);
        }
        if (drawn.counters().picturesMade == 0) {
          ++t.steadyFrames;
          if (allocations) ++t.allocatingFrames;
          t.mostAllocations = std::max(t.mostAllocations, allocations);
        }
        t.changes.push_back(changes);
        t.draw.push_back(drawMs);
        t.whole.push_back(wholeMs);
        t.bare.push_back(bare);
        t.redrawnShare += static_cast<double>(area) / (static_cast<double>(w) * h);
      };
      lk::tools::Driver driver(opt);
      lk::tools::DriverResult r = driver.runFile(script);
      if (r.status != 0) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        status = 1;
        continue;
      }
      std::string name = script.substr(script.find_last_of('/') + 1) + " at " + std::to_string(w) + "x" +
                         std::to_string(h);
      size_t n = t.changes.size();
      std::printf("%-36s %6zu %7.2f/%-7.2f %7.2f/%-7.2f %7.2f/%-7.2f %7.2f/%-7.2f %7.1f%%", name.c_str(), n,
                  percentile(t.changes, 0.5), percentile(t.changes, 0.95), percentile(t.draw, 0.5),
                  percentile(t.draw, 0.95), percentile(t.whole, 0.5),
                  percentile(t.whole, 0.95), percentile(t.bare, 0.5), percentile(t.bare, 0.95),
                  n ? 100.0 * t.redrawnShare / static_cast<double>(n) : 0.0);
      if (t.quietTicks) std::printf("  (%d changed ticks drew nothing)", t.quietTicks);
#ifndef LK_NO_ALLOCATION_COUNT
      if (frames)
        std::printf("  (%d of %d frames that made no picture allocated, at most %zu blocks)", t.allocatingFrames,
                    t.steadyFrames, t.mostAllocations);
#endif
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return status;
}
