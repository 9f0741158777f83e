/*
 * Plays a short scene on a started game tick by tick, times the drawing of each changed picture
 * and sums the times up in one line. probeFrames puts the game screen straight into the scene's
 * room, draws it once, then sets the scene going and runs a fixed number of ticks. The clock comes
 * from the caller, so the same code measures on any platform.
 */
#include "app/frame_probe.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "app/game.h"
#include "game/screen/game_screen.h"
#include "runtime/render.h"
#include "runtime/stage.h"

namespace lk::game {

std::string FrameTimes::summary() const {
  if (ms.empty()) return scene + ": no frames";
  std::vector<double> s = ms;
  std::sort(s.begin(), s.end());
  double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
  // With an even count this is the upper of the two middle times: of 4 frames, the third fastest.
  double median = s[s.size() / 2];
  // The index is cut down to a whole number: 30 frames give 28.5, so s[28], the second slowest; 10
  // frames give s[9], the slowest.
  double p95 = s[std::min(s.size() - 1, static_cast<size_t>(static_cast<double>(s.size()) * 0.95))];
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s: %zu frames, median %.2f ms, mean %.2f ms, 95%% under %.2f ms, max %.2f ms",
                scene.c_str(), s.size(), median, mean, p95, s.back());
  return buf;
}

namespace {

// A full tap at the centre of the clip's box on the stage. It does not test whether another clip
// covers that point.
void press(Stage& st, Clip* c) {
  Rect b = c->stageBounds();
  double x = b.x + b.w / 2, y = b.y + b.h / 2;
  st.pointerMove(x, y);
  st.pointerDown(x, y);
  st.pointerUp(x, y);
}

}  // namespace

// On false, `out` may already hold times from the part that was played, so use it only when this
// returns true.
bool probeFrames(Game& g, Painter& painter, const std::string& scene, const std::function<double()>& nowMs,
                 const std::function<void()>& finish, FrameTimes& out, std::string& error, DamageRenderer* damage,
                 int pixelW, int pixelH) {
  out.scene = scene;
  out.ms.clear();
  Clip* gm = g.gameMc();
  if (!gm) {
    error = "the game has not started";
    return false;
  }
  Stage& st = g.stage();
  if (damage && (pixelW <= 0 || pixelH <= 0)) {
    error = "drawing only what changed needs the picture's size";
    return false;
  }
  if (damage) damage->invalidate();
  auto draw = [&] {
    double t0 = nowMs();
    bool drew = true;
    if (damage)
      drew = !damage->render(st, painter, pixelW, pixelH).empty();
    else
      renderStage(st, painter);
    // A tick whose changes undid each other gave the canvas nothing to do.
    if (finish && drew) finish();
    out.ms.push_back(nowMs() - t0);
  };
  // Runs `ticks` ticks, drawing each one whose picture changed.
  auto run = [&](int ticks) {
    // Ticks that leave the revision alone add no time, so the door scene yields at most 101
    // entries: the first picture and 100 ticks.
    for (int i = 0; i < ticks; ++i) {
      uint64_t before = st.revision();
      st.tickOnce();
      if (st.revision() != before) draw();
    }
  };
  if (scene == "door") {
    if (!gm->gotoAndStop("s1")) {
      error = "the game screen has no room 1";
      return false;
    }
    st.collect();
    Clip* door = gm->child("door");
    if (!door) {
      error = "room 1 has no door";
      return false;
    }
    draw();
    door->gotoAndStop(2);  // unlocked: it opens, and the next room follows
    run(100);
    return true;
  }
  if (scene == "maze") {
    if (!gm->gotoAndStop("s52")) {
      error = "the game screen has no room 52";
      return false;
    }
    st.collect();
    Clip* maze = gm->child("maze");
    if (!maze) {
      error = "room 52 has no maze";
      return false;
    }
    draw();
    // Each button is looked up just before its press, and the 90 ticks after it run before the
    // next one is pressed.
    for (int b : {1, 3, 2, 4}) {
      Clip* btn = maze->child("btn" + std::to_string(b));
      if (!btn) {
        error = "room 52's maze has no btn" + std::to_string(b);
        return false;
      }
      press(st, btn);
      run(90);
    }
    return true;
  }
  error = "no scene named '" + scene + "' (door or maze)";
  return false;
}

}  // namespace lk::game
