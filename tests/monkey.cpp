// The monkey run: seeded random pointer input on every room, entered the way
// a player enters it (the first lines of the room's walkthrough: title, room
// list, the room's tile), and once more while the room's door is opening.
// Taps, drags, loose presses, moves and releases, the pointer leaving the
// window, focus lost and gained, the room's reset button and waits, in any
// order. After each run the game must not be left with its input locked, and
// the saved level must never have gone down. Built with the sanitizers, any
// memory or undefined-behaviour fault ends the run with the sanitizer's report.
//
//   latchkey_monkey [--content DIR] [--walkthroughs DIR] [--seed N]
//                   [--actions N] [--rooms FIRST-LAST]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/game.h"
#include "game/core/context.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace {

using lk::Clip;

struct Options {
  std::string content = LATCHKEY_CONTENT_DIR;
  std::string walkthroughs = std::string(LATCHKEY_TEST_DIR) + "/scenarios/walkthroughs";
  uint64_t seed = 1;
  int actions = 150;
  int first = 1, last = 100;
};

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// The walkthrough's lines up to the one that sees the room on screen.
bool entryScript(const Options& opt, int room, std::string& out, std::string& why) {
  char name[32];
  std::snprintf(name, sizeof name, "/level_%03d.lk", room);
  std::string path = opt.walkthroughs + name, text;
  if (!readWhole(path, text)) {
    why = "cannot read " + path;
    return false;
  }
  std::string marker = "expect gameMc.label s" + std::to_string(room);
  std::istringstream in(text);
  std::string line;
  out.clear();
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line.rfind(marker, 0) == 0 && line.size() == marker.size()) return true;
  }
  why = path + " has no line '" + marker + "' to say where the room is entered";
  return false;
}

class Monkey {
 public:
  Monkey(lk::game::Game& game, uint64_t seed) : game_(game), rng_(seed) {}

  // Runs `count` random actions; false (with `why`) at the first broken rule.
  bool run(int count, std::string& why) {
    lk::Stage& st = game_.stage();
    int startLevel = level();
    int highest = startLevel;
    for (int i = 0; i < count; ++i) {
      act(st);
      st.advance(pick(16, 100));
      int now = level();
      if (now < highest) {
        why = "the saved level went down from " + std::to_string(highest) + " to " + std::to_string(now) +
              " after action " + std::to_string(i + 1) + " (" + log_.back() + ")";
        return false;
      }
      highest = now;
    }
    // Let go of everything, come back, and let whatever moves finish.
    if (down_) st.pointerUp(st.pointerX(), st.pointerY());
    if (!focused_) game_.focusChanged(true);
    st.advance(8000);
    Clip* lockable = game_.context().data.stageIns.get();
    if (lockable && (!lockable->mouseEnabled() || !lockable->mouseChildren())) {
      why = "input is still locked after the run settled (last actions:" + lastActions() + ")";
      return false;
    }
    return true;
  }

  size_t actions() const { return log_.size(); }

 private:
  int level() const { return game_.context().data.game_level; }

  double pick(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  size_t index(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  // A point on something that takes input, or anywhere on the stage.
  void target(double& x, double& y) {
    std::vector<Clip*> live;
    if (Clip* g = game_.gameMc()) collect(g, live);
    if (!live.empty() && pick(0, 1) < 0.75) {
      lk::Rect b = live[index(live.size())]->stageBounds().intersected(lk::Rect{0, 0, lk::kStageWidth, lk::kStageHeight});
      x = b.x + pick(0.2, 0.8) * b.w;
      y = b.y + pick(0.2, 0.8) * b.h;
      return;
    }
    x = pick(0, lk::kStageWidth);
    y = pick(0, lk::kStageHeight);
  }

  void collect(Clip* c, std::vector<Clip*>& out) {
    if (!c->visible()) return;
    if (!c->listeners().empty()) out.push_back(c);
    for (const auto& ch : c->children()) collect(ch.get(), out);
  }

  void note(const char* what, double x = -1, double y = -1) {
    char buf[80];
    if (x >= 0) std::snprintf(buf, sizeof buf, "%s %.0f %.0f", what, x, y);
    else std::snprintf(buf, sizeof buf, "%s", what);
    log_.push_back(buf);
  }

  std::string lastActions() const {
    std::string s;
    for (size_t i = log_.size() > 8 ? log_.size() - 8 : 0; i < log_.size(); ++i) s += " " + log_[i] + ";";
    return s;
  }

  void act(lk::Stage& st) {
    double r = pick(0, 100), x, y;
    if (r < 35) {  // a tap
      target(x, y);
      st.pointerMove(x, y);
      st.pointerDown(x, y);
      st.pointerUp(x, y);
      down_ = false;
      note("tap", x, y);
    } else if (r < 47) {  // a drag
      target(x, y);
      st.pointerMove(x, y);
      st.pointerDown(x, y);
      double tx, ty;
      target(tx, ty);
      int steps = 2 + static_cast<int>(index(10));
      for (int i = 1; i <= steps; ++i) {
        st.pointerMove(x + (tx - x) * i / steps, y + (ty - y) * i / steps);
        st.advance(16);
      }
      st.pointerUp(tx, ty);
      down_ = false;
      note("drag to", tx, ty);
    } else if (r < 53) {
      target(x, y);
      st.pointerDown(x, y);
      down_ = true;
      note("press", x, y);
    } else if (r < 59) {
      target(x, y);
      st.pointerMove(x, y);
      note("move", x, y);
    } else if (r < 65) {
      target(x, y);
      st.pointerUp(x, y);
      down_ = false;
      note("release", x, y);
    } else if (r < 68) {
      st.pointerLeave();
      note("leave");
    } else if (r < 74) {
      focused_ = !focused_;
      game_.focusChanged(focused_);
      note(focused_ ? "focus gained" : "focus lost");
    } else if (r < 80) {
      // The pause overlay's resume, the room's reset: what a player taps
      // when things look stuck.
      Clip* g = game_.gameMc();
      Clip* reset = g ? g->child("reset") : nullptr;
      Clip* pause = game_.root() ? game_.root()->child("pauseMclip") : nullptr;
      Clip* c = pause && pause->currentFrame() != 1 ? pause : reset;
      if (!c || !lk::geom::visibleOnStage(*c)) return note("no reset to tap");
      lk::Rect b = c->stageBounds();
      x = b.x + b.w / 2;
      y = b.y + b.h / 2;
      st.pointerMove(x, y);
      st.pointerDown(x, y);
      st.pointerUp(x, y);
      down_ = false;
      note(c == reset ? "reset" : "resume", x, y);
    } else {
      double ms = pick(50, 1500);
      st.advance(ms);
      note("wait");
    }
  }

  lk::game::Game& game_;
  std::mt19937_64 rng_;
  std::vector<std::string> log_;
  bool down_ = false, focused_ = true;
};

bool parseArgs(int argc, char** argv, Options& opt) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    char* end = nullptr;
    if (a == "--content" && more) {
      opt.content = argv[++i];
    } else if (a == "--walkthroughs" && more) {
      opt.walkthroughs = argv[++i];
    } else if (a == "--seed" && more) {
      opt.seed = std::strtoull(argv[++i], &end, 10);
      if (*end) return false;
    } else if (a == "--actions" && more) {
      opt.actions = static_cast<int>(std::strtol(argv[++i], &end, 10));
      if (*end || opt.actions < 1) return false;
    } else if (a == "--rooms" && more) {
      if (std::sscanf(argv[++i], "%d-%d", &opt.first, &opt.last) != 2 || opt.first < 1 || opt.last > 100 ||
          opt.first > opt.last)
        return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parseArgs(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: latchkey_monkey [--content DIR] [--walkthroughs DIR] [--seed N] [--actions N] "
                 "[--rooms FIRST-LAST]\n");
    return 2;
  }
  lk::tools::DriverOptions dopt;
  dopt.contentDir = opt.content;
  dopt.quiet = true;
  lk::tools::Driver driver(dopt);
  int runs = 0, failed = 0;
  size_t actions = 0;
  for (int room = opt.first; room <= opt.last; ++room) {
    std::string entry, why;
    if (!entryScript(opt, room, entry, why)) {
      std::fprintf(stderr, "monkey: %s\n", why.c_str());
      return 1;
    }
    for (int opening = 0; opening <= 1; ++opening) {
      ++runs;
      std::string script = entry + (opening ? "goto gameMc.door 2\n" : "");
      std::string name = "room " + std::to_string(room) + (opening ? ", door opening" : "");
      auto r = driver.runText(script, name);
      lk::game::Game* game = driver.game();
      if (r.status != 0 || !game) {
        std::fprintf(stderr, "monkey: %s: the room could not be entered: %s\n", name.c_str(), r.message.c_str());
        ++failed;
        continue;
      }
      uint64_t seed = opt.seed * 1000003 + static_cast<uint64_t>(room * 2 + opening);
      Monkey monkey(*game, seed);
      bool ok = monkey.run(opt.actions, why);
      actions += monkey.actions();
      if (!ok) {
        std::fprintf(stderr, "monkey: %s (seed %llu): %s\n", name.c_str(), static_cast<unsigned long long>(seed),
                     why.c_str());
        ++failed;
      }
    }
  }
  std::printf("monkey: %d runs over rooms %d to %d, %zu random actions, seed %llu\n", runs, opt.first, opt.last,
              actions, static_cast<unsigned long long>(opt.seed));
  std::printf("%d passed, %d failed\n", runs - failed, failed);
  return failed == 0 ? 0 : 1;
}
