// latchkey_frame_probe [--size WxH]: frame times of the door of room 1
// opening and the ball of room 52 rolling, drawn by cairo at a phone's size
// (1080 x 1920 unless told), each frame whole and then only what changed,
// as the window draws it. The browser build measures the same scenes with
// index.html?probe=door and ?probe=maze, so the two can be set side by side.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/frame_probe.h"
#include "app/game.h"
#include "content/loader.h"
#include "platform/core/cairo_painter.h"
#include "runtime/render.h"

int main(int argc, char** argv) {
  int w = 1080, h = 1920;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) continue;
    std::fprintf(stderr, "usage: latchkey_frame_probe [--size WxH]\n");
    return 1;
  }
  lk::content::Content content;
  std::vector<lk::content::LoadError> errors;
  if (!lk::content::loadContent(LATCHKEY_CONTENT_DIR, content, errors)) {
    std::fprintf(stderr, "latchkey_frame_probe: %s\n", lk::content::describe(errors).c_str());
    return 1;
  }
  auto now = [] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  int status = 0;
  for (bool changesOnly : {false, true}) {
    for (const char* scene : {"door", "maze"}) {
      lk::game::HeadlessGame headless(content);
      lk::game::Game& game = headless.game;
      if (!game.start()) return 1;
      lk::CairoPainter painter(w, h);
      lk::DamageRenderer damage;
      lk::game::FrameTimes t;
      std::string err;
      if (!lk::game::probeFrames(game, painter, scene, now, nullptr, t, err, changesOnly ? &damage : nullptr, w, h)) {
        std::fprintf(stderr, "latchkey_frame_probe: %s\n", err.c_str());
        status = 1;
        continue;
      }
      std::printf("native %dx%d %s%s\n", w, h, t.summary().c_str(), changesOnly ? " (only what changed)" : " (whole)");
    }
  }
  return status;
}
