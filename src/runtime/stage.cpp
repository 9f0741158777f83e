/*
 * Builds clips from library definitions and drives them by a fixed-step clock and by pointer
 * input. start() makes the tree with create() and runs its start-frame steps with activate().
 * Later work enters through the clock, which ends up in runTick(), or through the pointer calls,
 * which pick a clip and send events up its parents. Callbacks may reshape the tree at nearly any
 * point, so clips are held across them as handles and looked up again afterwards. Discarded clips
 * wait in the graveyard until collect() runs outside event dispatch.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace lk {

// Keeps the top 53 bits of the engine's output, as many as a double holds exactly, and divides by
// 2^53. The largest result is 1 - 2^-53, so 1.0 never comes out.
double Random::next() { return static_cast<double>(eng_() >> 11) * (1.0 / 9007199254740992.0); }

// Truncates a scaled fraction: with n = 6, a draw of 0.99 gives 5.94 and so 5. The final min keeps
// the result a valid index whatever the rounding.
int Random::below(int n) {
  if (n <= 0) return 0;
  int v = static_cast<int>(next() * n);
  return std::min(v, n - 1);
}

namespace {

// Computes each tick's time from its number, rounded to the nearest microsecond, instead of adding
// up a rounded step, so no drift builds up. Ticks 1, 2 and 3 fall at 33333, 66667 and 100000.
int64_t tickTimeUs(uint64_t k) { return static_cast<int64_t>((k * 1000000ull + kFrameRate / 2) / kFrameRate); }

// Maps progress 0..1 to eased progress 0..1. At t = 0.5 Out has already reached 0.75, while InOut
// is at 0.5, where its two halves meet.
double easeValue(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace

Stage::Stage(const Library& lib, const ClassRegistry& reg) : lib_(lib), reg_(reg) {}

// The callbacks go first, so whatever they captured is released while the clips still exist. The
// graveyard goes last, to take in anything retired while the tree comes down.
Stage::~Stage() {
  timers_.clear();
  frameCbs_.clear();
  tweens_.clear();
  stageListeners_.clear();
  if (root_) root_->markDiscarded();
  root_.reset();
  graveyard_.clear();
}

// Works recursively, so each child is complete before its parent's created() runs. No frame step
// runs here; the caller does that with activate() once the clip is in place.
std::unique_ptr<Clip> Stage::create(const std::string& className, const ChildPlacement* placement) {
  const ClassDef* def = lib_.find(className);
  if (!def) return nullptr;
  std::unique_ptr<Clip> c = reg_.make(className);
  c->className_ = className;
  c->def_ = def;
  c->placement_ = placement;
  c->stage_ = this;
  // The handle must exist before created() runs and before anything else can refer to the clip.
  c->handle_ = HandleTable::acquire(c.get());
  if (def->text) c->text_ = def->text;
  if (placement) {
    c->name_ = placement->name;
    c->x_ = placement->x;
    c->y_ = placement->y;
    c->rotation_ = placement->rotation;
    c->scaleX_ = placement->scaleX;
    c->scaleY_ = placement->scaleY;
    c->alpha_ = placement->alpha;
    c->visible_ = placement->visible;
    // The inner max keeps the range valid for a definition with no frames. With 10 frames, a start
    // frame of 14 becomes 10.
    c->frame_ = std::clamp(placement->startFrame, 1, std::max(1, def->frames));
    if (placement->text) c->text_ = placement->text;
  }
  c->playing_ = true;
  for (size_t pi = 0; pi < def->children.size(); ++pi) {
    const ChildPlacement& p = def->children[pi];
    // Only children present on the start frame are built.
    if (!p.covers(c->frame_)) continue;
    auto ch = create(p.className, &p);
    if (!ch) continue;
    // This indexes the definition's list, not children_, which is shorter when placements were
    // skipped above.
    ch->placementIndex_ = static_cast<int>(pi);
    ch->parent_ = c.get();
    c->children_.push_back(std::move(ch));
  }
  // The clip's own children are in place by now, but its parent_ is not: the recursive caller sets
  // that after this returns.
  c->created();
  bumpRevision();
  return c;
}

// Runs the parent's steps before its children's. The children are noted as handles beforehand,
// because the steps may discard some of them or the clip itself; children the steps add are not
// visited by this loop.
void Stage::activate(Clip* c) {
  if (!c || c->discarded_) return;
  std::vector<ClipHandle> kids;
  kids.reserve(c->children_.size());
  for (const auto& ch : c->children_) kids.push_back(ch->handle_);
  ClipHandle self = c->handle_;
  // A parent's step may already have sent this clip to another frame, whose
  // step then ran; its start frame's step is not run on top of that.
  if (!c->activated_) c->runFrameSteps(c->frame_);
  if (!self.get()) return;
  for (const ClipHandle& h : kids) {
    if (Clip* k = h.get()) activate(k);
  }
}

Clip* Stage::start(const std::string& rootClass) {
  // root_ is set before the steps run, so they can already find the tree through root(). An
  // unknown class leaves the stage without a root.
  root_ = create(rootClass);
  if (!root_) return nullptr;
  activate(root_.get());
  collect();
  return root_.get();
}

// --- clock -------------------------------------------------------------------

void Stage::advance(double ms) {
  if (ms < 0) return;
  // Starting from 0, advance(100) gives a target of 100000 and runs ticks 1 to 3. The clock then
  // rests on the target, which may lie between two ticks.
  int64_t target = nowUs_ + static_cast<int64_t>(std::llround(ms * 1000));
  while (tickTimeUs(tickCount_ + 1) <= target) runTick();
  nowUs_ = target;
}

void Stage::tickOnce() { runTick(); }

double Stage::msToNextTick() const { return (tickTimeUs(tickCount_ + 1) - nowUs_) / 1000.0; }

void Stage::runTick() {
  int64_t prev = tickTimeUs(tickCount_);
  ++tickCount_;
  nowUs_ = std::max(nowUs_, tickTimeUs(tickCount_));
  // The step is 33333 or 33334 microseconds, so that the steps add up to exact tick times.
  double stepUs = static_cast<double>(tickTimeUs(tickCount_) - prev);

  // 1. Playing clips advance one frame. The set is taken before any of them
  // moves, so clips created by this tick's frame steps wait for the next one.
  if (root_) {
    std::vector<ClipHandle> playing;
    // Walks the tree without recursion. Children are pushed in reverse so that they pop in list
    // order, each parent ahead of its children.
    std::vector<Clip*> stack{root_.get()};
    while (!stack.empty()) {
      Clip* c = stack.back();
      stack.pop_back();
      if (c->playing_ && c->totalFrames() > 1) playing.push_back(c->handle_);
      for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (const ClipHandle& h : playing) {
      Clip* c = h.get();
      // An earlier clip's steps may have stopped or discarded this one since the list was made.
      if (!c || !c->playing_) continue;
      int next = c->frame_ >= c->totalFrames() ? 1 : c->frame_ + 1;
      c->enterFrame(next, true);
    }
  }

  // 2. Per-frame callbacks.
  size_t n = frameCbs_.size();
  // The count is fixed beforehand, so callbacks registered during this pass first run on the next
  // tick.
  for (size_t i = 0; i < n && i < frameCbs_.size(); ++i) {
    if (frameCbs_[i].removed || !frameCbs_[i].owner.get()) continue;
    // Called through a copy, because the callback may register another and make the vector move
    // its entries.
    auto fn = frameCbs_[i].fn;
    fn();
  }
  // Entries are erased only after the loop, which relies on stable indices; stopEveryFrame()
  // merely marks them.
  frameCbs_.erase(std::remove_if(frameCbs_.begin(), frameCbs_.end(),
                                 [](const FrameCb& f) { return f.removed || !f.owner.get(); }),
                  frameCbs_.end());

  // 3. Tweens.
  n = tweens_.size();
  for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
    if (tweens_[i].done) continue;
    Clip* c = tweens_[i].target.get();
    // A tween that has lost its target or its owner ends here without its completion call.
    if (!c || (tweens_[i].owned && !tweens_[i].owner.get())) {
      tweens_[i].done = true;
      continue;
    }
    Tween& tw = tweens_[i];
    tw.elapsedUs += stepUs;
    double t = tw.durationUs <= 0 ? 1.0 : std::min(1.0, tw.elapsedUs / tw.durationUs);
    // Rounded tick times can fall just short of the duration: ten ticks may total 333333 against
    // 333333.33. Snapping to 1 ends the tween on this tick instead of one later, and on its exact
    // final values.
    if (t > 0.99999) t = 1;
    double e = easeValue(tw.ease, t);
    // Reads both ends unchecked. This holds because tween() fills a start value for each target
    // value, and a takeover clears the two together.
    auto lerp = [&](const std::optional<double>& a, const std::optional<double>& b) { return *a + (*b - *a) * e; };
    if (tw.to.x) c->setX(lerp(tw.from.x, tw.to.x));
    if (tw.to.y) c->setY(lerp(tw.from.y, tw.to.y));
    if (tw.to.scaleX) c->setScaleX(lerp(tw.from.scaleX, tw.to.scaleX));
    if (tw.to.scaleY) c->setScaleY(lerp(tw.from.scaleY, tw.to.scaleY));
    if (tw.to.width) c->setWidth(lerp(tw.from.width, tw.to.width));
    if (tw.to.height) c->setHeight(lerp(tw.from.height, tw.to.height));
    if (tw.to.alpha) c->setAlpha(lerp(tw.from.alpha, tw.to.alpha));
    if (tw.to.rotation) c->setRotation(lerp(tw.from.rotation, tw.to.rotation));
    if (t >= 1) {
      // The tween is marked done and its completion moved out before the call, since a tween
      // started by it may reallocate tweens_ and leave tw dangling.
      tw.done = true;
      bool ownerAlive = !tw.owned || tw.owner.get();
      auto done = std::move(tw.onDone);
      // The setters above may not discard anything, so the target is alive.
      if (done && ownerAlive) done();  // may start new tweens: tweens_ may grow here
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.done; }), tweens_.end());

  // 4. Delayed calls that are due, in the order they were set. Calls set by
  // these calls wait for a later tick even when already due.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->dueUs <= nowUs_) {
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // The order is that of setting, not of due time: if the first call set is due at 95 ms and the
  // second at 90 ms, and one tick picks up both, the first set still runs first.
  std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.seq < b.seq; });
  for (auto& t : due) {
    // Checked at the moment of the call, as an earlier call in this batch may have discarded the
    // owner.
    if (t.owner.get()) t.fn();
  }
  // Calls whose owner is gone are dropped without running.
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.owner.get(); }),
                timers_.end());
  collect();
}

// --- scheduler ---------------------------------------------------------------

void Stage::after(ClipHandle owner, double ms, std::function<void()> fn) {
  if (!owner.get()) return;
  // A negative delay counts as zero. A call set at time 0 for 50 ms runs on tick 2, at 66.667 ms.
  // One with zero delay set in steps 1 to 3 of a tick still runs in step 4 of that tick.
  timers_.push_back(Timer{owner, nowUs_ + static_cast<int64_t>(std::llround(std::max(0.0, ms) * 1000)), ++timerSeq_,
                          std::move(fn)});
}

// Owner and key together identify a callback; registering a live pair again keeps the first
// function. A pair stopped earlier in the same tick counts as gone and may be registered anew.
void Stage::everyFrame(ClipHandle owner, const std::string& key, std::function<void()> fn) {
  if (!owner.get()) return;
  for (auto& f : frameCbs_) {
    if (f.owner == owner && f.key == key && !f.removed) return;  // already registered
  }
  frameCbs_.push_back(FrameCb{owner, key, std::move(fn), false});
}

void Stage::stopEveryFrame(ClipHandle owner, const std::string& key) {
  for (auto& f : frameCbs_)
    if (f.owner == owner && f.key == key) f.removed = true;
}

void Stage::tween(Clip* target, const TweenTo& to, double seconds, Ease ease, std::function<void()> onDone,
                  const Clip* owner) {
  if (!target || !target->alive()) return;
  if (owner && !owner->alive()) return;
  // The new tween takes over what it names from the clip's older tweens.
  for (Tween& old : tweens_) {
    if (old.done || old.target != target->handle()) continue;
    // Width sets the horizontal scale and height the vertical one, so
    // either takes over both.
    bool horizontal = to.width || to.scaleX, vertical = to.height || to.scaleY;
    // Clears the start value along with the target value, so the older tween never has one without
    // the other.
    auto takeOver = [](bool mine, std::optional<double>& theirsTo, std::optional<double>& theirsFrom) {
      if (mine) {
        theirsTo.reset();
        theirsFrom.reset();
      }
    };
    takeOver(to.x.has_value(), old.to.x, old.from.x);
    takeOver(to.y.has_value(), old.to.y, old.from.y);
    takeOver(horizontal, old.to.width, old.from.width);
    takeOver(horizontal, old.to.scaleX, old.from.scaleX);
    takeOver(vertical, old.to.height, old.from.height);
    takeOver(vertical, old.to.scaleY, old.from.scaleY);
    takeOver(to.alpha.has_value(), old.to.alpha, old.from.alpha);
    takeOver(to.rotation.has_value(), old.to.rotation, old.from.rotation);
    const TweenTo& o = old.to;
    bool left = o.x || o.y || o.width || o.height || o.scaleX || o.scaleY || o.alpha || o.rotation;
    if (!left) old.done = true;  // nothing left to move: dropped, its completion with it
  }
  Tween tw;
  tw.target = target->handle();
  if (owner) {
    tw.owner = owner->handle();
    tw.owned = true;
  }
  tw.to = to;
  // Start values are the clip's current ones, so a tween that takes over from another continues
  // from where the clip stands, without a jump.
  if (to.x) tw.from.x = target->x();
  if (to.y) tw.from.y = target->y();
  if (to.scaleX) tw.from.scaleX = target->scaleX();
  if (to.scaleY) tw.from.scaleY = target->scaleY();
  if (to.width) tw.from.width = target->width();
  if (to.height) tw.from.height = target->height();
  if (to.alpha) tw.from.alpha = target->alpha();
  if (to.rotation) tw.from.rotation = target->rotation();
  tw.durationUs = std::max(0.0, seconds) * 1e6;
  tw.ease = ease;
  tw.onDone = std::move(onDone);
  tweens_.push_back(std::move(tw));
}

// Clips stay where the tweens left them and no completion runs. Entries are only marked, so this
// may be called from inside the tween pass.
void Stage::cancelTweens(Clip* target) {
  if (!target) return;
  for (auto& t : tweens_)
    if (t.target == target->handle()) t.done = true;
}

// Calls of a dead owner stay listed until the end of the next tick, so they are left out of the
// count.
size_t Stage::pendingCalls() const {
  size_t n = 0;
  for (const auto& t : timers_)
    if (t.owner.get()) ++n;
  return n;
}

size_t Stage::activeTweens() const {
  size_t n = 0;
  for (const auto& t : tweens_)
    if (!t.done && t.target.get()) ++n;
  return n;
}

void Stage::collect() {
  // Inside a dispatch, callers up the stack may still hold plain pointers to retired clips, so
  // freeing waits for the outermost one to finish.
  if (dispatchDepth_ > 0) return;
  graveyard_.clear();
}

// --- pointer -----------------------------------------------------------------

Clip* Stage::pickIn(Clip* c, double x, double y) const {
  if (!c->visible_) return nullptr;
  // Later children are drawn on top, so they are tried first.
  for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) {
    Clip* t = pickIn(it->get(), x, y);
    // With mouseChildren_ off, a hit on a child counts as a hit on this clip. If this clip takes
    // no input either, null lets the caller go on to siblings below.
    if (t) return c->mouseChildren_ ? t : (c->mouseEnabled_ ? c : nullptr);
    // A child that is drawn here but takes no input lets the press through
    // to what lies below it, like an empty pane of glass.
  }
  if (!c->mouseEnabled_) return nullptr;
  return c->ownShapeContains(c->concatenatedMatrix(), x, y) ? c : nullptr;
}

Clip* Stage::pick(double x, double y) const {
  if (!root_) return nullptr;
  return pickIn(root_.get(), x, y);
}

Clip* Stage::drawnIn(Clip* c, double x, double y) const {
  if (!c->visible_) return nullptr;
  for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) {
    if (Clip* t = drawnIn(it->get(), x, y)) return t;
  }
  return c->ownShapeContains(c->concatenatedMatrix(), x, y) ? c : nullptr;
}

Clip* Stage::topDrawnAt(double x, double y) const {
  if (!root_) return nullptr;
  return drawnIn(root_.get(), x, y);
}

// Climbs from the hovered clip, so a flag on a button also covers the parts inside it. The hovered
// clip is the one found at the last pointer event.
bool Stage::wantsHandCursor() const {
  for (Clip* c = hover_.get(); c; c = c->parent_)
    if (c->handCursor_) return true;
  return false;
}

bool Stage::reachable(const Clip* c) const {
  if (!c || !c->visible_ || !c->mouseEnabled_) return false;
  const Clip* top = c;
  for (const Clip* p = c->parent_; p; p = p->parent_) {
    if (!p->visible_ || !p->mouseChildren_) return false;
    top = p;
  }
  // Rejects clips in a tree that is not attached to this stage's root.
  return top == root_.get();
}

bool Stage::tap(Clip* c) {
  if (down_ || !reachable(c)) return false;
  Rect b = c->stageBounds();
  // The events carry the centre of the clip's bounds: x = 100 with width 40 gives 120.
  double x = b.x + b.w / 2, y = b.y + b.h / 2;
  ClipHandle h = c->handle_;
  ++dispatchDepth_;
  dispatch(c, PointerEventType::Press, x, y);
  // The press may have moved the button on (or away): the rest of the tap
  // reaches it only where a finger's would.
  Clip* t = h.get();
  bool still = reachable(t);
  if (still) dispatch(t, PointerEventType::Release, x, y);
  dispatchStage(PointerEventType::StageRelease, x, y);
  // The click needs the clip to have been reachable at the release, and to have survived the
  // release handlers.
  if (still && (t = h.get())) dispatch(t, PointerEventType::Click, x, y);
  --dispatchDepth_;
  collect();
  return true;
}

bool Stage::onStage(PointerEventType type, ClipHandle owner, const std::string& key, PointerHandler fn) {
  for (const auto& l : stageListeners_)
    if (l.type == type && l.owner == owner && l.key == key) return false;
  stageListeners_.push_back(StageListener{type, owner, key, std::move(fn)});
  return true;
}

// Erasing at once is fine even from a handler, because dispatchStage() walks its own copy and
// checks each entry against this list.
void Stage::offStage(PointerEventType type, ClipHandle owner, const std::string& key) {
  stageListeners_.erase(std::remove_if(stageListeners_.begin(), stageListeners_.end(),
                                       [&](const StageListener& l) {
                                         return l.type == type && l.owner == owner && l.key == key;
                                       }),
                        stageListeners_.end());
}

void Stage::dispatch(Clip* target, PointerEventType type, double x, double y, int offsetX) {
  if (!target) return;
  // Snapshot the path first: handlers may reshape the tree as we go.
  std::vector<ClipHandle> path;
  // A clip discarded on the way is skipped, while its former ancestors still get the event.
  for (Clip* c = target; c; c = c->parent_) path.push_back(c->handle_);
  PointerEvent ev;
  ev.type = type;
  ev.target = target->handle_;
  ev.stageX = x;
  ev.stageY = y;
  ev.offsetX = offsetX;
  ++dispatchDepth_;
  for (const ClipHandle& h : path) {
    Clip* c = h.get();
    if (!c) continue;
    // Copied when the event reaches this clip, so a listener added here by one of its own handlers
    // waits for the next event, while one added to an ancestor further up is still called.
    std::vector<ListenerEntry> snap;
    for (const auto& l : c->listeners_)
      if (l.type == type) snap.push_back(l);
    for (const auto& l : snap) {
      Clip* cur = h.get();
      // A listener removed by an earlier handler of this same event is not called.
      if (!cur || !cur->hasListener(type, l.key)) continue;
      ev.currentTarget = h;
      l.fn(ev);
    }
  }
  --dispatchDepth_;
}

void Stage::dispatchStage(PointerEventType type, double x, double y, ClipHandle target) {
  std::vector<StageListener> snap;
  for (const auto& l : stageListeners_)
    if (l.type == type) snap.push_back(l);
  PointerEvent ev;
  ev.type = type;
  ev.target = target;
  ev.stageX = x;
  ev.stageY = y;
  ++dispatchDepth_;
  for (const auto& l : snap) {
    if (!l.owner.get()) continue;
    bool still = false;
    // The copy may be out of date: a listener removed by an earlier handler of this event must not
    // run.
    for (const auto& cur : stageListeners_)
      if (cur.type == type && cur.owner == l.owner && cur.key == l.key) still = true;
    if (!still) continue;
    ev.currentTarget = l.owner;
    l.fn(ev);
  }
  --dispatchDepth_;
  stageListeners_.erase(std::remove_if(stageListeners_.begin(), stageListeners_.end(),
                                       [](const StageListener& l) { return !l.owner.get(); }),
                        stageListeners_.end());
}

void Stage::updateHover(double x, double y) {
  // Negative coordinates mean the pointer is off the stage, as pointerLeave() leaves it.
  Clip* now = (x >= 0 && y >= 0) ? pick(x, y) : nullptr;
  Clip* before = hover_.get();
  if (now == before) return;
  // Updated before the events go out, so handlers already see the new state. It is read again for
  // Over, since an Out handler may have discarded the new clip.
  hover_ = now ? now->handle_ : ClipHandle{};
  if (before) dispatch(before, PointerEventType::Out, x, y);
  if (Clip* n = hover_.get()) dispatch(n, PointerEventType::Over, x, y);
}

void Stage::moveDrag(double x, double y) {
  Clip* c = drag_.clip.get();
  if (!c) return;
  double lx = x, ly = y;
  // Positions are relative to the parent, so the pointer is converted to the parent's space first.
  if (c->parent_) c->parent_->stageToLocal(x, y, lx, ly);
  c->setPosition(lx + drag_.dx, ly + drag_.dy);
}

void Stage::startDrag(Clip* c, bool lockCenter) {
  if (!c) return;
  drag_.clip = c->handle_;
  double lx = px_, ly = py_;
  if (c->parent_) c->parent_->stageToLocal(px_, py_, lx, ly);
  if (lockCenter) {
    drag_.dx = drag_.dy = 0;
    c->setPosition(lx, ly);
  } else {
    // Keeps the grab point under the pointer: a clip at 100 grabbed at 110 gets -10, so moving the
    // pointer to 150 puts it at 140.
    drag_.dx = c->x_ - lx;
    drag_.dy = c->y_ - ly;
  }
}

void Stage::stopDrag() { drag_ = Drag{}; }

void Stage::pointerDown(double x, double y) {
  px_ = x;
  py_ = y;
  down_ = true;
  downX_ = x;
  downY_ = y;
  moved_ = false;
  ++dispatchDepth_;
  updateHover(x, y);
  Clip* t = pick(x, y);
  pressTarget_ = t ? t->handle_ : ClipHandle{};
  // Stage listeners hear of every press first, with the clip that takes it
  // (none: the press lands on nothing that takes input, or the input lock
  // refused it), before that clip's own handlers can change anything.
  dispatchStage(PointerEventType::StagePress, x, y, pressTarget_);
  // Looked up again because a stage listener may have discarded the clip.
  if (Clip* target = pressTarget_.get()) dispatch(target, PointerEventType::Press, x, y);
  --dispatchDepth_;
  collect();
}

void Stage::pointerMove(double x, double y) {
  px_ = x;
  py_ = y;
  // Stays set until the next press, so a pointer that strays too far and comes back no longer
  // counts as a tap.
  if (down_ && std::hypot(x - downX_, y - downY_) > kTapSlop) moved_ = true;
  ++dispatchDepth_;
  // The drag comes before the hover test, so hover is judged with the dragged clip in its new
  // place.
  moveDrag(x, y);
  updateHover(x, y);
  dispatchStage(PointerEventType::StageMove, x, y);
  --dispatchDepth_;
  collect();
}

void Stage::pointerUp(double x, double y) {
  px_ = x;
  py_ = y;
  moveDrag(x, y);
  bool wasDown = down_;
  down_ = false;
  // A tap that wobbled a little still lands where it started.
  double ex = (wasDown && !moved_) ? downX_ : x;
  double ey = (wasDown && !moved_) ? downY_ : y;
  ++dispatchDepth_;
  Clip* t = pick(ex, ey);
  ClipHandle th = t ? t->handle_ : ClipHandle{};
  if (t) dispatch(t, PointerEventType::Release, ex, ey);
  dispatchStage(PointerEventType::StageRelease, x, y);
  double dx = x - downX_, dy = y - downY_;
  // With dx = 80, a dy of 30 is a swipe, as 80 exceeds 60, but a dy of 45 is not.
  bool swipe = swipes_ && wasDown && std::fabs(dx) >= kSwipeMin && std::fabs(dx) > 2 * std::fabs(dy);
  // A flick is a swipe, not a tap: it never also clicks what it crossed.
  Clip* pressed = pressTarget_.get();
  // A click needs press and release on the same clip, still alive after the release handlers.
  if (!swipe && wasDown && pressed && th.get() == pressed) dispatch(pressed, PointerEventType::Click, ex, ey);
  if (swipe) {
    if (Clip* s = pressTarget_.get()) dispatch(s, PointerEventType::Swipe, x, y, dx > 0 ? 1 : -1);
  }
  pressTarget_ = ClipHandle{};
  // Hover follows the pointer's real position, not the press point that a tap was counted at.
  updateHover(x, y);
  --dispatchDepth_;
  collect();
}

// Abandons the press: no Release or Click follows from it.
void Stage::pointerLeave() {
  down_ = false;
  pressTarget_ = ClipHandle{};
  ++dispatchDepth_;
  dispatchStage(PointerEventType::StageLeave, px_, py_);
  Clip* before = hover_.get();
  hover_ = ClipHandle{};
  if (before) dispatch(before, PointerEventType::Out, px_, py_);
  --dispatchDepth_;
  // Reset only after the events, which still report the last known position.
  px_ = py_ = -1;
  collect();
}

}  // namespace lk
