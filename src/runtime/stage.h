// The stage: the root of the display tree, the virtual clock, the scheduler
// of delayed calls, tweens and per-frame callbacks, and pointer dispatch.
//
// One tick runs per authored frame, in this fixed order:
//   1. every clip that is playing advances one frame (looping after its last);
//   2. per-frame callbacks, in the order they were registered;
//   3. tweens, in the order they were started (completion calls run here);
//   4. delayed calls that are due, in the order they were set.
// Clips created during a tick do not advance until the next one. Delayed
// calls fire on the first tick at or after their due time, so all timing is
// quantised to the frame, exactly alike in the window and in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace lk {

inline constexpr double kStageWidth = 480;
inline constexpr double kStageHeight = 800;
// One frame rate for every timeline of the game.
inline constexpr int kFrameRate = 30;

enum class Ease { Linear, Out, InOut };

// What a tween may animate. Unset fields are left alone.
struct TweenTo {
  std::optional<double> x = std::nullopt, y = std::nullopt, width = std::nullopt, height = std::nullopt,
                        scaleX = std::nullopt, scaleY = std::nullopt, alpha = std::nullopt, rotation = std::nullopt;
};

// Seedable uniform random source shared by the game (deals, shuffles).
class Random {
 public:
  explicit Random(uint64_t seed = 1) : eng_(seed) {}
  void seed(uint64_t s) { eng_.seed(s); }
  double next();                // uniform in [0, 1)
  int below(int n);             // uniform in 0..n-1 (0 when n <= 0)
 private:
  std::mt19937_64 eng_;
};

// What the application keeps for one running game (its state, its services).
// The runtime only carries it, so that every clip reaches the game it belongs
// to through its stage and nothing about a game is global to the process.
class StageContext {
 public:
  virtual ~StageContext() = default;
};

class Stage {
 public:
  Stage(const Library& lib, const ClassRegistry& reg);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const Library& library() const { return lib_; }
  const ClassRegistry& registry() const { return reg_; }

  // Builds the root clip of the class and runs its first frame's steps.
  Clip* start(const std::string& rootClass);
  Clip* root() const { return root_.get(); }
  // Creates a clip of the class in its start state (children built, no
  // frame step run yet). Unknown classes yield null.
  std::unique_ptr<Clip> create(const std::string& className, const ChildPlacement* placement = nullptr);
  // Runs the start-frame steps of a clip just added to the tree by code.
  void activate(Clip* c);

  // --- clock -------------------------------------------------------------
  double nowMs() const { return nowUs_ / 1000.0; }
  int64_t nowUs() const { return nowUs_; }
  uint64_t ticks() const { return tickCount_; }
  // Advances the virtual clock, running every tick whose time is reached.
  void advance(double ms);
  // Runs exactly one tick now, moving the clock to its time.
  void tickOnce();
  double msToNextTick() const;

  // --- scheduler ---------------------------------------------------------
  void after(ClipHandle owner, double ms, std::function<void()> fn);
  void everyFrame(ClipHandle owner, const std::string& key, std::function<void()> fn);
  void stopEveryFrame(ClipHandle owner, const std::string& key);
  // Tweens `target` to the given values over `seconds`. A new tween of the
  // same clip takes over the properties it names: older tweens of the clip
  // stop moving them, and an older tween left with nothing to move is
  // dropped without its completion. onDone runs at the end, only while the
  // target and the owner (the clip that asked for it, if given) are alive;
  // a tween whose owner is gone is dropped.
  void tween(Clip* target, const TweenTo& to, double seconds, Ease ease = Ease::Out,
             std::function<void()> onDone = nullptr, const Clip* owner = nullptr);
  void cancelTweens(Clip* target);
  size_t pendingCalls() const;  // live delayed calls, for tests
  size_t activeTweens() const;

  // --- pointer -----------------------------------------------------------
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void pointerLeave();
  bool pointerIsDown() const { return down_; }
  double pointerX() const { return px_; }
  double pointerY() const { return py_; }
  // The clip that would receive a press at the point (null: none takes it).
  Clip* pick(double x, double y) const;
  // The topmost clip drawn at the point, whatever its input switches say.
  Clip* topDrawnAt(double x, double y) const;
  bool wantsHandCursor() const;
  // Whether a tap could reach the clip: it is on this stage, it and every
  // ancestor are visible, it takes input and every ancestor lets input
  // through to its children (so the input lock stops it).
  bool reachable(const Clip* c) const;
  // A tap delivered straight to the clip, as a finger's would be (press,
  // release, release on the stage, click), for keys that stand for a
  // button. Nothing happens, and false is returned, while a pointer is down
  // or the clip cannot be reached.
  bool tap(Clip* c);
  // Stage-wide listeners, bound to an owner clip that they die with.
  bool onStage(PointerEventType type, ClipHandle owner, const std::string& key, PointerHandler fn);
  void offStage(PointerEventType type, ClipHandle owner, const std::string& key);
  // Flicks are delivered as Swipe events only once the game asks for them.
  void setSwipeGestures(bool on) { swipes_ = on; }
  bool swipeGestures() const { return swipes_; }
  void startDrag(Clip* c, bool lockCenter);
  void stopDrag();
  Clip* dragging() const { return drag_.clip.get(); }
  // A press that moves less than this before its release is a tap: the
  // release counts at the press point, so a shaky finger still clicks.
  static constexpr double kTapSlop = 12;
  // A release at least this far sideways from its press, and mostly
  // horizontal, is also a swipe.
  static constexpr double kSwipeMin = 60;

  // --- services ----------------------------------------------------------
  Random& random() { return random_; }
  // The game this stage shows (null for a bare stage, as in runtime tests).
  StageContext* context() const { return context_; }
  void setContext(StageContext* c) { context_ = c; }

  // --- display changes ---------------------------------------------------
  // Grows whenever anything that could change the picture changes.
  uint64_t revision() const { return revision_; }
  void bumpRevision() { ++revision_; }

  // Frees discarded clips; called at safe points (after each event and tick).
  void collect();
  void retire(std::unique_ptr<Clip> c) { graveyard_.push_back(std::move(c)); }

 private:
  friend class Clip;
  struct Timer {
    ClipHandle owner;
    int64_t dueUs;
    uint64_t seq;
    std::function<void()> fn;
  };
  struct FrameCb {
    ClipHandle owner;
    std::string key;
    std::function<void()> fn;
    bool removed = false;
  };
  struct Tween {
    ClipHandle target;
    ClipHandle owner;
    bool owned = false;  // bound to an owner besides its target
    TweenTo from, to;
    double durationUs = 0, elapsedUs = 0;
    Ease ease = Ease::Out;
    std::function<void()> onDone;
    bool done = false;
  };
  struct StageListener {
    PointerEventType type;
    ClipHandle owner;
    std::string key;
    PointerHandler fn;
  };
  struct Drag {
    ClipHandle clip;
    double dx = 0, dy = 0;  // offset from pointer to the clip's position (parent space)
  };

  void runTick();
  void dispatch(Clip* target, PointerEventType type, double x, double y, int offsetX = 0);
  void dispatchStage(PointerEventType type, double x, double y, ClipHandle target = {});
  void updateHover(double x, double y);
  void moveDrag(double x, double y);
  Clip* pickIn(Clip* c, double x, double y) const;
  Clip* drawnIn(Clip* c, double x, double y) const;

  const Library& lib_;
  const ClassRegistry& reg_;
  std::unique_ptr<Clip> root_;
  std::vector<std::unique_ptr<Clip>> graveyard_;

  int64_t nowUs_ = 0;
  uint64_t tickCount_ = 0;
  uint64_t timerSeq_ = 0;
  std::vector<Timer> timers_;
  std::vector<FrameCb> frameCbs_;
  std::vector<Tween> tweens_;
  std::vector<StageListener> stageListeners_;

  bool down_ = false;
  double px_ = -1, py_ = -1, downX_ = 0, downY_ = 0;
  bool moved_ = false;  // moved beyond the tap slop since the press
  ClipHandle pressTarget_;
  ClipHandle hover_;
  Drag drag_;

  bool swipes_ = false;
  Random random_;
  StageContext* context_ = nullptr;
  uint64_t revision_ = 1;
  int dispatchDepth_ = 0;
};

}  // namespace lk
