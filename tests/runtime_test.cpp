// The clip runtime's contract: frame entry order, nested gotos, child
// lifecycle, the tick order, weak-bound timers and tweens, and pointer
// dispatch as a finger meets it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "runtime/text_checks.h"

using namespace lk;

namespace {

std::vector<std::string> gLog;

// A clip that writes "<name>:<frame>" to the log whenever a frame step runs,
// and can be told to jump elsewhere from a given frame.
class Logger : public Clip {
 public:
  int jumpFrom = 0, jumpTo = 0;
  void frameScript(int frame) override {
    gLog.push_back((name().empty() ? className() : name()) + ":" + std::to_string(frame));
    if (jumpFrom == frame) gotoAndStop(jumpTo);
    std::string j = param("jump" + std::to_string(frame));
    if (!j.empty()) gotoAndStop(std::stoi(j));
  }
};

Shape box(double x, double y, double w, double h) {
  Shape s;
  s.path = Path::rect(x, y, w, h);
  s.fill = Paint::solid(Color{1, 0, 0, 1});
  return s;
}

ChildPlacement place(const std::string& name, const std::string& cls, int from, int to, double x = 0, double y = 0) {
  ChildPlacement p;
  p.name = name;
  p.className = cls;
  p.from = from;
  p.to = to;
  p.x = x;
  p.y = y;
  return p;
}

struct World {
  Library lib;
  ClassRegistry reg;
  std::unique_ptr<Stage> stage;

  World() {
    gLog.clear();
    ClassDef leaf;
    leaf.name = "Leaf";
    leaf.frames = 3;
    leaf.stops = {1};
    ArtLayer l;
    l.shapes = {box(0, 0, 50, 50)};
    leaf.art = {l};
    lib.add(leaf);

    ClassDef holder;  // frames 1..4; a on 1..2, b on 2..3, c on 2 holding a Leaf of its own
    holder.name = "Holder";
    holder.frames = 4;
    holder.stops = {1, 2, 3, 4};
    holder.children = {place("a", "Leaf", 1, 2, 0, 0), place("b", "Leaf", 2, 3, 100, 0),
                       place("c", "Nest", 2, 2, 200, 0)};
    holder.labels = {{"two", 2}, {"end", 4}};
    lib.add(holder);

    ClassDef nest;
    nest.name = "Nest";
    nest.stops = {1};
    nest.children = {place("inner", "Leaf", 1, 1)};
    lib.add(nest);

    ClassDef root;
    root.name = "Root";
    root.stops = {1};
    root.children = {place("h", "Holder", 1, 1)};
    lib.add(root);

    for (const char* c : {"Leaf", "Holder", "Nest", "Root"}) reg.add(c, [] { return std::make_unique<Logger>(); });
    stage = std::make_unique<Stage>(lib, reg);
  }
  Clip* start() {
    Clip* r = stage->start("Root");
    r->setName("root");
    return r;
  }
};

}  // namespace

TEST(Timeline, EntryOrderIsDiscardCreateOwnStepThenNewChildrenInStackingOrder) {
  World w;
  Clip* r = w.start();
  Clip* h = r->child("h");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Root:1", "h:1", "a:1"}));
  gLog.clear();
  Clip* aBefore = h->child("a");
  h->gotoAndStop(2);
  // a persists (same instance, no step), b and c are created; c's own child
  // runs after c.
  EXPECT_EQ(h->child("a"), aBefore);
  EXPECT_EQ(gLog, (std::vector<std::string>{"h:2", "b:1", "c:1", "inner:1"}));
  ASSERT_NE(h->child("c"), nullptr);
  EXPECT_EQ(h->childIndex(h->child("a")), 0);
  EXPECT_EQ(h->childIndex(h->child("b")), 1);
  gLog.clear();
  ClipHandle b = h->child("b")->handle(), c = h->child("c")->handle();
  h->gotoAndStop("end");
  EXPECT_EQ(h->numChildren(), 0);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  EXPECT_EQ(gLog, (std::vector<std::string>{"h:4"}));
}

TEST(Timeline, ShowingTheSameFrameAgainRunsNoStep) {
  World w;
  Clip* h = w.start()->child("h");
  gLog.clear();
  h->gotoAndStop(1);
  EXPECT_TRUE(gLog.empty());
  EXPECT_FALSE(h->gotoAndStop("nolabel"));
  EXPECT_EQ(h->currentFrame(), 1);
}

TEST(Timeline, NestedGotoFromAStepRunsTheTargetAtOnceAndSkipsChildrenItDiscarded) {
  World w;
  Clip* h = w.start()->child("h");
  static_cast<Logger*>(h)->jumpFrom = 2;
  static_cast<Logger*>(h)->jumpTo = 4;
  gLog.clear();
  h->gotoAndStop(2);
  // Entering 2 jumps to 4 inside the step: b and c were discarded before their
  // own steps could run, so they never run.
  EXPECT_EQ(gLog, (std::vector<std::string>{"h:2", "h:4"}));
  EXPECT_EQ(h->currentFrame(), 4);
  EXPECT_EQ(h->numChildren(), 0);
}

TEST(Timeline, PlayingAdvancesOncePerTickAndLoops) {
  World w;
  Clip* r = w.start();
  Clip* a = r->child("h")->child("a");
  gLog.clear();
  a->gotoAndPlay(2);
  w.stage->tickOnce();
  EXPECT_EQ(a->currentFrame(), 3);
  w.stage->tickOnce();  // loops to 1, whose step stops it
  EXPECT_EQ(a->currentFrame(), 1);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:2", "a:3", "a:1"}));
}

TEST(Scheduler, TickOrderAndWeakOwners) {
  World w;
  Clip* r = w.start();
  Clip* h = r->child("h");
  Clip* a = h->child("a");
  std::vector<std::string> order;
  a->after(10, [&] { order.push_back("late-set"); });
  r->after(0, [&] { order.push_back("timer"); });
  r->everyFrame("cb", [&] { order.push_back("frame"); });
  w.stage->tween(r, TweenTo{.x = 10}, 0, Ease::Linear, [&] { order.push_back("tween"); });
  h->after(5, [&] { order.push_back("dropped"); });
  h->after(5, [&] { order.push_back("dropped"); });
  ClipHandle ah = a->handle();
  r->discardChild(h);  // a and its timer go with it
  EXPECT_FALSE(ah);
  w.stage->advance(40);
  EXPECT_EQ(order, (std::vector<std::string>{"frame", "tween", "timer"}));
  EXPECT_EQ(w.stage->pendingCalls(), 0u);
  r->stopEveryFrame("cb");
  w.stage->advance(100);
  EXPECT_EQ(order.size(), 3u);
}

TEST(Scheduler, DelayedCallsFireOnTheFirstTickAtOrAfterTheirTime) {
  World w;
  Clip* r = w.start();
  double firedAt = -1;
  r->after(1500, [&] { firedAt = w.stage->nowMs(); });
  w.stage->advance(1499);
  EXPECT_LT(firedAt, 0);
  w.stage->advance(1);
  EXPECT_NEAR(firedAt, 1500, 0.01);  // 1500 ms is a whole number of frames
}

TEST(Scheduler, TweenReachesItsValuesAndCallsBackOnce) {
  World w;
  Clip* r = w.start();
  Clip* a = r->child("h")->child("a");
  int done = 0;
  w.stage->tween(a, TweenTo{.x = 100, .width = 100, .alpha = 0.5}, 1.0, Ease::Out, [&] { ++done; });
  w.stage->advance(500);
  EXPECT_GT(a->x(), 50);  // eased out: more than half way at half time
  EXPECT_LT(a->x(), 100);
  w.stage->advance(501);
  EXPECT_DOUBLE_EQ(a->x(), 100);
  EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
  EXPECT_NEAR(a->width(), 100, 1e-9);
  EXPECT_NEAR(a->scaleX(), 2, 1e-9);
  w.stage->advance(1000);
  EXPECT_EQ(done, 1);
}

TEST(Scheduler, ANewTweenTakesOverWhatItNames) {
  World w;
  Clip* r = w.start();
  Clip* a = r->child("h")->child("a");
  std::vector<std::string> done;
  // An older tween of x and alpha; a newer one of x alone.
  w.stage->tween(a, TweenTo{.x = 300, .alpha = 0}, 1.0, Ease::Linear, [&] { done.push_back("old"); });
  w.stage->advance(500);
  w.stage->tween(a, TweenTo{.x = 0}, 0.2, Ease::Linear, [&] { done.push_back("new"); });
  w.stage->advance(400);
  EXPECT_DOUBLE_EQ(a->x(), 0) << "the older tween, still running, no longer drags x back towards 300";
  EXPECT_NEAR(a->alpha(), 0.1, 0.02) << "but still fades";
  w.stage->advance(200);
  EXPECT_DOUBLE_EQ(a->x(), 0);
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
  EXPECT_EQ(done, (std::vector<std::string>{"new", "old"}));

  // A tween left with nothing to move is dropped without its completion;
  // width takes over the horizontal scale.
  done.clear();
  w.stage->tween(a, TweenTo{.scaleX = 3}, 1.0, Ease::Linear, [&] { done.push_back("scale"); });
  w.stage->advance(300);
  w.stage->tween(a, TweenTo{.width = 50}, 0.5, Ease::Linear, [&] { done.push_back("width"); });
  w.stage->advance(1500);
  EXPECT_NEAR(a->width(), 50, 1e-9);
  EXPECT_EQ(done, (std::vector<std::string>{"width"}));
  EXPECT_EQ(w.stage->activeTweens(), 0u);
}

TEST(Scheduler, ACompletionNeverRunsForAnOwnerThatIsGone) {
  World w;
  Clip* r = w.start();
  Clip* h = r->child("h");
  h->gotoAndStop(2);
  Clip* a = h->child("a");
  Clip* owner = h->child("b");
  int done = 0;
  // The tween moves a, but b asked for it; b goes before it ends.
  w.stage->tween(a, TweenTo{.x = 100}, 0.5, Ease::Linear, [&] { ++done; }, owner);
  w.stage->advance(100);
  h->discardChild(owner);
  w.stage->advance(1000);
  EXPECT_EQ(done, 0);
  EXPECT_LT(a->x(), 100) << "dropped with its owner";
  // Without an owner the target alone decides, and a gone owner refuses a new tween.
  w.stage->tween(a, TweenTo{.x = 100}, 0.1, Ease::Linear, [&] { ++done; });
  w.stage->advance(200);
  EXPECT_EQ(done, 1);
}

TEST(Scheduler, ATimerThatDiscardsItsOwnClipIsSafe) {
  World w;
  Clip* r = w.start();
  Clip* h = r->child("h");
  int ran = 0;
  h->after(10, [&, h] {
    ++ran;
    h->parent()->discardChild(h);
  });
  h->after(10, [&] { ++ran; });  // same tick, same owner: dropped
  w.stage->advance(100);
  EXPECT_EQ(ran, 1);
}

struct PointerWorld : World {
  Clip* r;
  Clip* h;
  std::vector<std::string> seen;
  PointerWorld() {
    r = start();
    h = r->child("h");
    h->gotoAndStop(2);  // a at 0,0; b at 100,0; c at 200,0
  }
  void listen(Clip* c, PointerEventType t, const std::string& tag) {
    c->on(t, tag, [this, tag](const PointerEvent& e) {
      Clip* cur = e.currentTarget.get();
      seen.push_back(tag + "@" + (cur ? cur->name() : "?"));
    });
  }
};

TEST(Pointer, EventsBubbleFromTheTargetAndListenersAreIdempotent) {
  PointerWorld p;
  Clip* b = p.h->child("b");
  p.listen(b, PointerEventType::Click, "click");
  p.listen(b, PointerEventType::Click, "click");  // no-op
  p.listen(p.h, PointerEventType::Click, "click");
  p.listen(p.r, PointerEventType::Press, "press");
  p.stage->pointerDown(110, 10);
  p.stage->pointerUp(110, 10);
  EXPECT_EQ(p.seen, (std::vector<std::string>{"press@root", "click@b", "click@h"}));
}

TEST(Pointer, MouseSwitchesDecideTheTargetOrLetThePressThrough) {
  PointerWorld p;
  Clip* a = p.h->child("a");
  EXPECT_EQ(p.stage->pick(10, 10), a);
  p.h->setMouseChildren(false);
  EXPECT_EQ(p.stage->pick(10, 10), p.h);  // the holder takes its children's presses
  p.h->setMouseEnabled(false);
  EXPECT_EQ(p.stage->pick(10, 10), nullptr);  // locked: nothing inside takes input
  p.h->setMouseChildren(true);
  p.h->setMouseEnabled(true);
  a->setMouseEnabled(false);
  EXPECT_EQ(p.stage->pick(10, 10), nullptr);
  a->setVisible(false);
  EXPECT_EQ(p.stage->topDrawnAt(10, 10), nullptr);
  EXPECT_EQ(p.stage->pick(300, 300), nullptr);
}

TEST(Pointer, AKeyTapReachesAButtonOnlyWhereAFingerCould) {
  PointerWorld p;
  Clip* b = p.h->child("b");
  for (auto t : {PointerEventType::Press, PointerEventType::Release, PointerEventType::Click})
    p.listen(b, t, t == PointerEventType::Press ? "press" : t == PointerEventType::Release ? "release" : "click");
  EXPECT_TRUE(p.stage->tap(b));
  EXPECT_EQ(p.seen, (std::vector<std::string>{"press@b", "release@b", "click@b"}));

  // Each switch that stops a finger stops the key too.
  struct Case {
    const char* what;
    std::function<void()> block, unblock;
  };
  const Case cases[] = {
      {"holder locked", [&] { p.h->setMouseChildren(false); }, [&] { p.h->setMouseChildren(true); }},
      {"button off", [&] { b->setMouseEnabled(false); }, [&] { b->setMouseEnabled(true); }},
      {"holder hidden", [&] { p.h->setVisible(false); }, [&] { p.h->setVisible(true); }},
      {"a finger down", [&] { p.stage->pointerDown(400, 400); }, [&] { p.stage->pointerUp(400, 400); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.seen.clear();
    c.block();
    EXPECT_FALSE(p.stage->tap(b));
    c.unblock();
    EXPECT_TRUE(p.seen.empty());
  }
  EXPECT_FALSE(p.stage->tap(nullptr));
  EXPECT_TRUE(p.stage->tap(b));
}

// A stage press is heard before the clip's own press handlers run, so that
// what it is told (the clip taking the press, or none) is what the press
// met, even when that clip's handler goes on to discard it.
TEST(Pointer, AStagePressComesFirstWithTheClipThatTakesIt) {
  PointerWorld p;
  Clip* a = p.h->child("a");
  p.stage->onStage(PointerEventType::StagePress, p.r->handle(), "any", [&](const PointerEvent& e) {
    Clip* t = e.target.get();
    p.seen.push_back(std::string("stage:") + (t ? t->name() : "none"));
  });
  a->on(PointerEventType::Press, "gone", [&](const PointerEvent&) {
    p.seen.push_back("press@a");
    p.h->gotoAndStop(4);  // discards a
  });
  p.stage->pointerDown(10, 10);
  p.stage->pointerUp(10, 10);
  p.h->gotoAndStop(2);
  p.h->setMouseChildren(false);
  p.h->setMouseEnabled(false);  // locked
  p.stage->pointerDown(10, 10);
  p.stage->pointerUp(10, 10);
  p.stage->pointerDown(400, 400);  // nothing there
  p.stage->pointerUp(400, 400);
  EXPECT_EQ(p.seen, (std::vector<std::string>{"stage:a", "press@a", "stage:none", "stage:none"}));
}

TEST(Pointer, AShakyTapStillClicksAndAFlickIsASwipe) {
  PointerWorld p;
  Clip* a = p.h->child("a");
  std::vector<int> swipes;
  p.listen(a, PointerEventType::Click, "click");
  p.listen(a, PointerEventType::Release, "release");
  p.listen(p.r, PointerEventType::Press, "press");
  a->on(PointerEventType::Swipe, "sw", [&](const PointerEvent& e) { swipes.push_back(e.offsetX); });
  p.stage->setSwipeGestures(true);
  // Press near a's right edge and wobble onto b: still a click on a.
  p.stage->pointerDown(45, 10);
  p.stage->pointerMove(55, 12);
  p.stage->pointerUp(55, 12);
  EXPECT_EQ(p.seen, (std::vector<std::string>{"press@root", "release@a", "click@a"}));
  // A real flick to the left starting on a, released outside the stage bounds of a.
  p.seen.clear();
  a->setX(300);
  p.stage->pointerDown(320, 20);
  for (int x = 300; x >= 150; x -= 30) p.stage->pointerMove(x, 22);
  p.stage->pointerUp(150, 22);
  EXPECT_EQ(swipes, (std::vector<int>{-1}));
  EXPECT_EQ(p.seen, (std::vector<std::string>{"press@root"}));  // no click: released elsewhere
}

TEST(Pointer, AHandlerMayDiscardItsOwnClipAndOthersAndStageListenersDieWithTheirOwner) {
  PointerWorld p;
  Clip* a = p.h->child("a");
  int stageUps = 0, clicks = 0;
  p.stage->onStage(PointerEventType::StageRelease, a->handle(), "up", [&](const PointerEvent&) { ++stageUps; });
  EXPECT_FALSE(p.stage->onStage(PointerEventType::StageRelease, a->handle(), "up", [&](const PointerEvent&) {}));
  a->on(PointerEventType::Click, "leave", [&](const PointerEvent&) {
    ++clicks;
    p.h->gotoAndStop(4);  // discards a while its own handler runs
  });
  p.listen(p.h, PointerEventType::Click, "bubble");
  p.stage->pointerDown(10, 10);
  p.stage->pointerUp(10, 10);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stageUps, 1);
  EXPECT_EQ(p.seen, (std::vector<std::string>{"bubble@h"}));  // the path was taken before
  p.stage->pointerDown(400, 400);
  p.stage->pointerUp(400, 400);
  EXPECT_EQ(stageUps, 1);  // its owner is gone
}

TEST(Pointer, DragFollowsThePointerInTheParentsSpace) {
  PointerWorld p;
  Clip* b = p.h->child("b");
  p.h->setPosition(10, 20);
  p.h->setScaleX(2);
  p.stage->pointerDown(230, 40);  // on b (stage x 210..310)
  b->startDrag(false);
  p.stage->pointerMove(250, 60);
  EXPECT_NEAR(b->x(), 110, 1e-9);  // 20 stage px = 10 local units
  EXPECT_NEAR(b->y(), 20, 1e-9);
  b->stopDrag();
  p.stage->pointerMove(400, 400);
  EXPECT_NEAR(b->x(), 110, 1e-9);
}

TEST(Geometry, BoundsWidthAndStageCoordinates) {
  PointerWorld p;
  Clip* b = p.h->child("b");
  p.h->setPosition(10, 20);
  Rect sb = b->stageBounds();
  EXPECT_NEAR(sb.x, 110, 1e-9);
  EXPECT_NEAR(sb.y, 20, 1e-9);
  EXPECT_NEAR(sb.w, 50, 1e-9);
  b->setHeight(25);
  EXPECT_NEAR(b->scaleY(), 0.5, 1e-9);
  EXPECT_TRUE(b->hitTestObject(p.h->child("a")) == false);
  double lx, ly;
  b->stageToLocal(135, 30, lx, ly);
  EXPECT_NEAR(lx, 25, 1e-9);
  EXPECT_NEAR(ly, 20, 1e-9);
  // Squashed flat, it can still be sized the other way and grown back.
  b->setScaleX(0);
  b->setHeight(50);
  EXPECT_NEAR(b->scaleY(), 1, 1e-9);
  b->setWidth(100);
  EXPECT_NEAR(b->scaleX(), 2, 1e-9);
}

TEST(Random, SeededSourceRepeats) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    double x = a.next();
    EXPECT_EQ(x, b.next());
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
  }
  for (int i = 0; i < 1000; ++i) {
    int v = a.below(6);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 6);
  }
}

TEST(Links, OnlyPrintableHttpLinksWithAHost) {
  const char* good[] = {"https://latchkey-games.example/walkthrough/1", "http://a.example", "HTTPS://A.example/x",
                        "HtTp://a.example:8080/p?q=1&r=%C3%A9#top", "https://[::1]/"};
  for (const char* url : good) EXPECT_TRUE(isWebLink(url)) << url;
  const char* bad[] = {"",
                       "ftp://a.example/",
                       "javascript:alert(1)",
                       "file:///etc/passwd",
                       "https://",
                       "https:///path",
                       "http://a.example/with space",
                       "http://a.example/tab\there",
                       "http://a.example/\x7f",
                       "http://a.example/caf\xc3\xa9",          // must be percent-encoded
                       "http://a.example/\xe2\x80\xa8next",     // a line separator
                       "http://a.example\\@evil.example/",     // a backslash moves the host
                       "http://user@a.example/",
                       "http://a.example/\"quoted\"",
                       "http://a.example/<b>",
                       "http://a.example/100%",
                       "http://a.example/%zz",
                       " https://a.example/"};
  for (const char* url : bad) EXPECT_FALSE(isWebLink(url)) << url;
}

TEST(Text, BadBytesAreFoundAndMendedOneByOne) {
  struct Case {
    std::string text;
    bool valid;
    std::string drawable;
  };
  const Case cases[] = {
      {"plain", true, "plain"},
      {"caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x94\x91", true, "caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x94\x91"},
      {"a\xff" "b", false, "a?b"},                   // a byte that never starts a sequence
      {"a\x80", false, "a?"},                      // a stray continuation byte
      {"\xe2\x86", false, "??"},                  // a sequence cut short
      {"\xc0\xaf", false, "??"},                  // an overlong '/'
      {"\xed\xa0\x80", false, "???"},            // a surrogate
      {"\xf4\x90\x80\x80", false, "????"},      // past U+10FFFF
      {std::string("a\0b", 3), true, "a?b"},      // NUL is valid text but never drawn
  };
  for (const Case& c : cases) {
    EXPECT_EQ(validUtf8(c.text), c.valid) << c.drawable;
    EXPECT_EQ(drawableText(c.text), c.drawable);
    EXPECT_TRUE(validUtf8(drawableText(c.text)));
  }
}
