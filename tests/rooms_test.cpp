// Every shipped room as a player meets it: what takes a finger is big enough
// to be hit with one, and nothing that takes input lies over another thing
// that takes input (or over the door's handle) unless the room says it covers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/loader.h"
#include "game/core/data.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/geometry.h"
#include "runtime/stage.h"
#include "test_support.h"

#ifdef LATCHKEY_TEST_SDL
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_window.h"
#endif

using namespace lk;
using namespace lk::game;

namespace {

const content::Content& shipped() {
  static content::Content c = [] {
    content::Content out;
    std::vector<content::LoadError> errors;
    if (!content::loadContent(lk::testing::shippedContent(), out, errors)) std::abort();
    return out;
  }();
  return c;
}

// The smallest thing a finger can hit reliably, in stage units.
constexpr double kFinger = 44;

bool takesInput(const Clip& c) {
  return c.hasListeners(PointerEventType::Press) || c.hasListeners(PointerEventType::Click) ||
         c.hasListeners(PointerEventType::Release);
}

std::string pathOf(const Clip* c, const Clip* top) {
  std::string p;
  for (; c && c != top; c = c->parent()) p = c->name() + (p.empty() ? "" : "." + p);
  return p;
}

void collect(Clip* c, std::vector<Clip*>& out) {
  if (!c->visible() || !c->mouseEnabled()) return;
  if (takesInput(*c)) out.push_back(c);
  if (!c->mouseChildren()) return;
  for (const auto& ch : c->children()) collect(ch.get(), out);
}

class Rooms : public lk::testing::LiveGame {
 public:
  Rooms() {
    start(shipped());
    data().game_level = 100;
  }

  // The clips of the level that take a finger, outside the zoomables'
  // insides unless `inside` names one.
  std::vector<Clip*> inputs(const Clip* inside = nullptr) {
    std::vector<Clip*> all, out;
    for (const auto& ch : g()->children()) collect(ch.get(), all);
    for (Clip* c : all) {
      bool inZoomable = false;
      for (const Clip* a = c->parent(); a && a != g(); a = a->parent()) inZoomable = inZoomable || isZoomable(a->name());
      if (inside ? inside->isAncestorOf(c) : !inZoomable) out.push_back(c);
    }
    return out;
  }

  static bool isZoomable(const std::string& name) {
    for (const char* prefix : {"hint", "solve"}) {
      size_t n = std::strlen(prefix);
      if (name.size() > n && name.compare(0, n, prefix) == 0 &&
          std::all_of(name.begin() + n, name.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
        return true;
    }
    return false;
  }

  std::vector<Clip*> zoomables() {
    std::vector<Clip*> out;
    for (const auto& ch : g()->children())
      if (isZoomable(ch->name()) && ch->visible()) out.push_back(ch.get());
    return out;
  }
};

std::string small(const Clip* c, const Clip* top, int level) {
  Rect b = c->stageBounds();
  if (b.w >= kFinger && b.h >= kFinger) return "";
  char buf[160];
  std::snprintf(buf, sizeof buf, "room %d: %s is %.0f x %.0f\n", level, pathOf(c, top).c_str(), b.w, b.h);
  return buf;
}

TEST(Rooms, EverythingThatTakesAFingerIsFingerSized) {
  Rooms r;
  std::string faults;
  for (int level = 1; level <= 100; ++level) {
    r.enter(level);
    r.wait(100);
    for (Clip* c : r.inputs()) faults += small(c, r.g(), level);
    for (Clip* z : r.zoomables()) {
      std::string name = z->name();
      if (!r.click(name)) continue;  // covered until something is done in the room
      r.wait(1100);
      for (Clip* c : r.inputs(r.at(name))) faults += small(c, r.g(), level);
      EXPECT_TRUE(r.click("back_mc.close_btn")) << "room " << level << ": " << name << " zoomed has no close button";
      r.wait(1100);
    }
  }
  EXPECT_EQ(faults, "");
}

// Does some point of the area lie where a finger would hit the clip?
bool takesAPointOf(const Clip& a, const Rect& rb) {
  Rect ra = a.stageBounds();
  double x0 = std::max(ra.x, rb.x), x1 = std::min(ra.x + ra.w, rb.x + rb.w);
  double y0 = std::max(ra.y, rb.y), y1 = std::min(ra.y + ra.h, rb.y + rb.h);
  for (double y = y0 + 1; y < y1; y += 2)
    for (double x = x0 + 1; x < x1; x += 2)
      if (geom::pointOnClip(a, x, y)) return true;
  return false;
}

// Does some point lie where a finger would hit both clips?
bool bothTakeThePoint(const Clip& a, const Clip& b) {
  Rect ra = a.stageBounds(), rb = b.stageBounds();
  double x0 = std::max(ra.x, rb.x), x1 = std::min(ra.x + ra.w, rb.x + rb.w);
  double y0 = std::max(ra.y, rb.y), y1 = std::min(ra.y + ra.h, rb.y + rb.h);
  for (double y = y0 + 1; y < y1; y += 2)
    for (double x = x0 + 1; x < x1; x += 2)
      if (geom::pointOnClip(a, x, y) && geom::pointOnClip(b, x, y)) return true;
  return false;
}

bool within(const std::string& path, const std::string& outer) {
  return path == outer || (path.size() > outer.size() && path.compare(0, outer.size(), outer) == 0 &&
                           path[outer.size()] == '.');
}

TEST(Rooms, NothingThatTakesAFingerLiesOverAnotherOrOverTheDoor) {
  Rooms r;
  std::string faults;
  for (int level = 1; level <= 100; ++level) {
    r.enter(level);
    r.wait(100);
    const auto& declared = shipped().levelCovers.count(level) ? shipped().levelCovers.at(level)
                                                               : std::map<std::string, std::vector<std::string>>{};
    auto coversOnPurpose = [&](const std::string& a, const std::string& b) {
      for (const auto& [lid, hidden] : declared)
        for (const auto& h : hidden)
          if ((within(a, lid) && within(b, h)) || (within(b, lid) && within(a, h))) return true;
      return false;
    };
    std::vector<Clip*> in = r.inputs();
    Clip* door = r.at("door");
    ASSERT_NE(door, nullptr) << "room " << level;
    // The leaf (150 x 260 from the door's origin, standing on the floor) and
    // the frame over and beside it.
    double lx, ty, rx, by;
    door->localToStage(0, 0, lx, ty);
    door->localToStage(150, 260, rx, by);
    const double trim = 16;
    Rect d{lx - trim, ty - trim, rx - lx + 2 * trim, by - ty + trim};
    // No furniture of the room is drawn over the door's leaf, whether it
    // takes a finger or not (a puzzle's board is as much in the way as its
    // pieces); furniture may touch the frame, and what stands on the floor
    // in front of the door may reach a little over its foot.
    const double foot = 12;
    Rect leaf{lx, ty, rx - lx, by - ty - foot};
    static const std::set<std::string> frame = {"door", "black_mc", "back_mc", "clip1", "inv1", "inv2", "inv3",
                                                "reset", "hintbtn", "menu"};
    for (const auto& ch : r.g()->children()) {
      if (!ch->visible() || frame.count(ch->name()) || ch->className().rfind("G_Room_", 0) == 0) continue;
      if (ch->name().empty() && ch->className().rfind("tweenMc", 0) == 0) continue;
      std::string name = ch->name().empty() ? "(" + ch->className() + ")" : ch->name();
      if (!in.empty() && std::find(in.begin(), in.end(), ch.get()) != in.end()) continue;  // reported below
      if (takesAPointOf(*ch, leaf) && !coversOnPurpose(name, "door"))
        faults += "room " + std::to_string(level) + ": " + name + " is drawn over the door\n";
    }
    for (size_t i = 0; i < in.size(); ++i) {
      std::string pi = pathOf(in[i], r.g());
      if (!door->isAncestorOf(in[i]) && takesAPointOf(*in[i], d) && !coversOnPurpose(pi, "door")) {
        Rect b = in[i]->stageBounds();
        char where[96];
        std::snprintf(where, sizeof where, " (x %.0f..%.0f, y %.0f..%.0f; the door and its frame: x %.0f..%.0f)", b.x,
                      b.x + b.w, b.y, b.y + b.h, d.x, d.x + d.w);
        faults += "room " + std::to_string(level) + ": " + pi + " lies over the door" + where + "\n";
      }
      for (size_t j = i + 1; j < in.size(); ++j) {
        if (in[i]->isAncestorOf(in[j]) || in[j]->isAncestorOf(in[i])) continue;
        std::string pj = pathOf(in[j], r.g());
        if (coversOnPurpose(pi, pj) || !bothTakeThePoint(*in[i], *in[j])) continue;
        faults += "room " + std::to_string(level) + ": " + pi + " and " + pj + " overlap\n";
      }
    }
  }
  EXPECT_EQ(faults, "");
}

// Every picture and panel of every room, zoomed by the game itself (those a
// lid still covers too, and a panel on every frame it can rest on), leaves
// its room's close button clear: the button, grown, covers no part of the
// zoomed clip, is finger-sized, lies on the stage, above the advert banner's
// place, away from the sound button and off the slot bar and the slots that
// stay usable during a zoom.
TEST(Rooms, TheCloseButtonCoversNoZoomedPicture) {
  Rooms r;
  std::string faults;
  auto box = [](const Rect& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(x %.0f..%.0f, y %.0f..%.0f)", b.x, b.x + b.w, b.y, b.y + b.h);
    return std::string(buf);
  };
  auto clear = [](const Rect& a, const Rect& b) { return !a.intersects(b); };
  // What lies over the game screen from the root, in stage units: the sound
  // button, and the advert banner's place along the foot.
  const Rect sound = r.root()->child("sound_mc")->stageBounds();
  const Rect banner{0, kStageHeight - 60, kStageWidth, 60};
  for (int level = 1; level <= 100; ++level) {
    r.enter(level);
    r.wait(100);
    // Each zoomable with the frames it is zoomed on (a hint always on its 2).
    std::vector<std::pair<std::string, int>> views;
    for (const auto& ch : r.g()->children()) {
      if (!Rooms::isZoomable(ch->name())) continue;
      std::set<int> frames = {ch->currentFrame()};
      if (ch->name().rfind("hint", 0) == 0)
        frames = {2};
      else if (const ClassDef* d = ch->def())
        frames.insert(d->stops.begin(), d->stops.end());
      for (int f : frames) views.emplace_back(ch->name(), f);
    }
    const std::string room = "room " + std::to_string(level) + ": ";
    for (const auto& [name, rest] : views) {
      Clip* z = r.at(name);
      if (!z) continue;
      if (z->currentFrame() != rest) z->gotoAndStop(rest);
      const int frame = r.g()->currentFrame();
      r.g()->on_down(z);
      r.wait(1100);
      z = r.at(name);
      if (!z || r.g()->currentFrame() != frame) continue;  // the room moved on
      Clip* close = r.at("back_mc.close_btn");
      if (!close) {
        faults += room + name + " zoomed shows no close button\n";
        continue;
      }
      Rect c = close->stageBounds(), p = z->stageBounds();
      const std::string what = room + name + " zoomed on its frame " + std::to_string(z->currentFrame()) + " " +
                               box(p) + ", close button " + box(c);
      if (!clear(c, p)) faults += what + ": the button covers the picture\n";
      if (c.w < kFinger || c.h < kFinger) faults += what + ": the button is too small\n";
      if (c.x < 0 || c.y < 0 || c.x + c.w > kStageWidth || c.y + c.h > kStageHeight)
        faults += what + ": the button is off the stage\n";
      if (!clear(c, sound) || !clear(c, banner)) faults += what + ": the button is under the sound button or banner\n";
      for (const char* kept : {"clip1", "inv1", "inv2", "inv3"})
        if (Clip* k = r.at(kept); k && !clear(c, k->stageBounds()))
          faults += what + ": the button lies under " + kept + "\n";
      r.g()->zoom_out();
      r.wait(1100);
    }
  }
  EXPECT_EQ(faults, "");
}

// A zoomed clip is raised over the room while it is zoomed; back in its
// place it takes its old place in the stacking again, under whatever the room
// lays over it (room 97's colour grid is stacked under the box).
TEST(Rooms, AZoomedClipGoesBackUnderWhatCoversIt) {
  Rooms r;
  r.enter(97);
  r.wait(100);
  Clip* card = r.at("hint2");
  ASSERT_NE(card, nullptr);
  const int before = r.g()->childIndex(card);
  const int boxIndex = r.g()->childIndex(r.at("box"));
  ASSERT_TRUE(r.click("hint2"));
  r.wait(1100);
  EXPECT_GT(r.g()->childIndex(card), boxIndex) << "zoomed, the card is drawn over the room";
  ASSERT_TRUE(r.click("back_mc.close_btn"));
  r.wait(1100);
  EXPECT_EQ(r.g()->childIndex(card), before);
  EXPECT_LT(r.g()->childIndex(card), boxIndex);
  EXPECT_EQ(r.frame("hint2"), 2) << "and it keeps showing its clue";
}

#ifdef LATCHKEY_TEST_SDL
// Taps come to the game through the window's event path, as the window gets
// them: two quick taps on a dial turn it twice, with the mouse and with a
// finger.
TEST(Rooms, QuickTapsThroughTheWindowEachTurnTheDial) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Rooms r;
  r.enter(2);
  r.wait(100);
  SdlWindow win;
  std::string err;
  ASSERT_TRUE(win.open("test", 480, 800, &err)) << err;
  int w, h;
  win.windowSize(w, h);
  double sx, sy;
  ASSERT_TRUE(r.touchPoint(r.at("lock1.b1"), sx, sy));
  const int wx = static_cast<int>(sx * w / 480), wy = static_cast<int>(sy * h / 800);
  auto send = [&](SDL_Event e) { win.handleEvent(e, *r.stage, nullptr); };
  auto mouseTap = [&] {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = wx;
    e.motion.y = wy;
    send(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = wx;
    e.button.y = wy;
    send(e);
    r.wait(40);
    e.type = SDL_MOUSEBUTTONUP;
    send(e);
  };
  auto fingerTap = [&] {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = static_cast<float>(sx / 480);
    e.tfinger.y = static_cast<float>(sy / 800);
    e.tfinger.fingerId = 7;
    send(e);
    r.wait(40);
    e.type = SDL_FINGERUP;
    send(e);
  };
  const int start = r.frame("lock1.b1");
  mouseTap();
  r.wait(120);
  mouseTap();
  EXPECT_EQ(r.frame("lock1.b1"), start + 2) << "two mouse taps 120 ms apart";
  r.wait(120);
  fingerTap();
  r.wait(120);
  fingerTap();
  EXPECT_EQ(r.frame("lock1.b1"), start + 4) << "two finger taps 120 ms apart";
}

// Fingers through the window: one pointer at a time, but a quick tap by a
// second finger that came down before the first lifted is tapped once the
// first is up. Each case is a line of steps: A, B (fingers) or M (the mouse)
// with + (down on the dial named), - (up where it is) or ~ (slid 30 units),
// and wN (N ms pass).
TEST(Rooms, ASecondFingersQuickTapCountsOnceTheFirstIsUp) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Rooms r;
  r.enter(2);
  r.wait(100);
  SdlWindow win;
  std::string err;
  ASSERT_TRUE(win.open("test", 480, 800, &err)) << err;
  int w, h;
  win.windowSize(w, h);
  struct Case {
    const char* steps;
    int b1, b2;  // how far each dial turns
  };
  const Case cases[] = {
      {"A+b1 w60 B+b2 w40 A- w50 B-", 1, 1},          // two thumbs in turn, overlapping
      {"A+b1 w40 A- w40 B+b2 w40 B-", 1, 1},          // one after the other
      {"A+b1 w60 B+b2 w40 B- w50 A-", 1, 0},          // a tap inside the other's touch
      {"A+b1 w60 B+b2 w40 A- w600 B-", 1, 0},         // a long press
      {"A+b1 w60 B+b2 B~ w40 A- w50 B-", 1, 0},       // a slide
      {"M+b1 w60 B+b2 w40 M- w50 B-", 1, 1},          // the mouse, then a finger
      {"A+b1 w30 B+b2 w30 A- w30 A+b1 w30 B- w30 A-", 2, 0},  // the pointer is down again
  };
  std::map<char, std::pair<double, double>> at;  // where each pointer is, in stage units
  auto send = [&](char who, Uint32 type, double x, double y) {
    SDL_Event e{};
    e.type = type;
    if (who == 'M') {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(x * w / 480);
      e.button.y = static_cast<int>(y * h / 800);
    } else {
      e.tfinger.fingerId = who;
      e.tfinger.x = static_cast<float>(x / 480);
      e.tfinger.y = static_cast<float>(y / 800);
    }
    win.handleEvent(e, *r.stage, nullptr);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    const int b1 = r.frame("lock1.b1"), b2 = r.frame("lock1.b2");
    std::istringstream in(c.steps);
    for (std::string step; in >> step;) {
      char who = step[0], op = step[1];
      if (who == 'w') {
        r.wait(std::stod(step.substr(1)));
      } else if (op == '+') {
        double x, y;
        ASSERT_TRUE(r.touchPoint(r.at("lock1." + step.substr(2)), x, y));
        at[who] = {x, y};
        send(who, who == 'M' ? SDL_MOUSEBUTTONDOWN : SDL_FINGERDOWN, x, y);
      } else if (op == '~') {
        at[who].first += 30;
        send(who, SDL_FINGERMOTION, at[who].first, at[who].second);
      } else {
        send(who, who == 'M' ? SDL_MOUSEBUTTONUP : SDL_FINGERUP, at[who].first, at[who].second);
      }
    }
    r.wait(100);
    // The dials show ten faces, turning round after the last.
    EXPECT_EQ((r.frame("lock1.b1") - b1 + 10) % 10, c.b1);
    EXPECT_EQ((r.frame("lock1.b2") - b2 + 10) % 10, c.b2);
  }
}

// A click through the window while the input lock holds the room reaches
// nothing but shows the busy sign where it landed; once input is back the
// same click turns the dial.
TEST(Rooms, AClickThroughTheWindowWhileLockedShowsTheBusySign) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Rooms r;
  r.enter(2);
  r.wait(100);
  SdlWindow win;
  std::string err;
  ASSERT_TRUE(win.open("test", 480, 800, &err)) << err;
  int w, h;
  win.windowSize(w, h);
  double sx, sy;
  ASSERT_TRUE(r.touchPoint(r.at("lock1.b1"), sx, sy));
  auto click = [&] {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(sx * w / 480);
    e.button.y = static_cast<int>(sy * h / 800);
    win.handleEvent(e, *r.stage, nullptr);
    r.wait(40);
    e.type = SDL_MOUSEBUTTONUP;
    win.handleEvent(e, *r.stage, nullptr);
  };
  auto sign = [&] { return r.stage->root()->child(GameScreen::kBusySignName); };
  const int start = r.frame("lock1.b1");
  r.data().enablefalse();
  click();
  EXPECT_EQ(r.frame("lock1.b1"), start) << "the lock keeps the click from the dial";
  ASSERT_NE(sign(), nullptr);
  EXPECT_NEAR(sign()->x(), sx, 1);
  EXPECT_NEAR(sign()->y(), sy, 1);
  r.data().enabletrue();
  r.wait(350);
  EXPECT_EQ(sign(), nullptr) << "the sign goes once input is back";
  click();
  EXPECT_EQ(r.frame("lock1.b1"), start + 1);
  EXPECT_EQ(sign(), nullptr) << "an open room shows no sign";
}
#endif

}  // namespace
