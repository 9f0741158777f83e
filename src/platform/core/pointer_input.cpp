/*
 * Mouse and finger events pass through here to the stage as moves, presses, releases and leaves.
 * mouseDown_ and fingerActive_ are never both true: a press checks both flags, so one device holds
 * the pointer until its release, cancel or focus loss. pointerInside_ outlives a release and
 * records whether the stage still has a leave coming. Further fingers queue in waiting_, and
 * fingerUp turns them into taps or drops them.
 */
#include "platform/core/pointer_input.h"

#include <cmath>

#include "runtime/stage.h"

namespace lk {

bool PointerInput::onStageArea(double sx, double sy) {
  // The far edges are outside: x = 0 counts, x = 480 does not.
  return sx >= 0 && sy >= 0 && sx < kStageWidth && sy < kStageHeight;
}

void PointerInput::leave(Stage& st) {
  // Repeated moves off the stage send a single pointerLeave; the next one needs a move or press
  // inside first.
  if (!pointerInside_) return;
  pointerInside_ = false;
  st.pointerLeave();
}

void PointerInput::pointerAt(Stage& st, double sx, double sy, bool inside) {
  if (inside) {
    pointerInside_ = true;
    st.pointerMove(sx, sy);
  } else {
    leave(st);
  }
}

void PointerInput::mouseMove(Stage& st, double sx, double sy) {
  if (fingerActive_) return;
  pointerAt(st, sx, sy, onStageArea(sx, sy));
}

void PointerInput::mouseDown(Stage& st, double sx, double sy) {
  if (fingerActive_ || mouseDown_) return;
  if (!onStageArea(sx, sy)) return;
  // Asked before any flag changes, so a taken press leaves no state behind and mouseUp ignores its
  // release.
  if (pressFilter_ && pressFilter_(sx, sy)) return;
  usedTouch_ = false;
  mouseDown_ = true;
  pointerInside_ = true;
  st.pointerDown(sx, sy);
}

void PointerInput::mouseUp(Stage& st, double sx, double sy) {
  if (!mouseDown_) return;
  mouseDown_ = false;
  // A release off the stage was already a leave.
  if (pointerInside_ && onStageArea(sx, sy)) st.pointerUp(sx, sy);
}

void PointerInput::mouseLeftWindow(Stage& st) {
  if (!mouseDown_) leave(st);
}

void PointerInput::fingerDown(Stage& st, int64_t id, double sx, double sy) {
  if (!onStageArea(sx, sy)) return;
  if (fingerActive_ || mouseDown_) {
    // One pointer at a time: this finger waits for the pointer to lift.
    if (fingerActive_ && id == fingerId_) return;
    for (const Waiting& w : waiting_)
      if (w.id == id) return;
    // The filter is asked now because tapWaiting presses later without asking.
    if (pressFilter_ && pressFilter_(sx, sy)) return;
    waiting_.push_back(Waiting{id, sx, sy, st.nowMs()});
    return;
  }
  if (pressFilter_ && pressFilter_(sx, sy)) return;
  usedTouch_ = true;
  fingerActive_ = true;
  fingerId_ = id;
  pointerInside_ = true;
  st.pointerDown(sx, sy);
}

void PointerInput::fingerMove(Stage& st, int64_t id, double sx, double sy) {
  // A waiting finger that slides is not tapping; it is dropped.
  std::erase_if(waiting_, [&](const Waiting& w) {
    return w.id == id && std::hypot(sx - w.x, sy - w.y) > Stage::kTapSlop;
  });
  if (!fingerActive_ || id != fingerId_) return;
  pointerAt(st, sx, sy, onStageArea(sx, sy));
}

void PointerInput::fingerUp(Stage& st, int64_t id, double sx, double sy) {
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    if (it->id != id) continue;
    // Copied because erase ends the life of the element it points to.
    Waiting w = *it;
    waiting_.erase(it);
    bool still = std::hypot(sx - w.x, sy - w.y) <= Stage::kTapSlop;
    // A rest of 499 ms is still a tap; 500 ms is not.
    bool quick = st.nowMs() - w.downMs < kLongPressMs;
    // Its tap comes once the pointer is up; a tap made wholly inside
    // another finger's touch (a drag, a long press) is not one of its own.
    if (still && quick && !fingerActive_ && !mouseDown_) tapWaiting(st, w);
    return;
  }
  if (!fingerActive_ || id != fingerId_) return;
  fingerActive_ = false;
  if (pointerInside_ && onStageArea(sx, sy)) st.pointerUp(sx, sy);
}

void PointerInput::tapWaiting(Stage& st, const Waiting& w) {
  usedTouch_ = true;
  pointerInside_ = true;
  st.pointerDown(w.x, w.y);
  st.pointerUp(w.x, w.y);
}

void PointerInput::fingerCancel(Stage& st, int64_t id) {
  std::erase_if(waiting_, [&](const Waiting& w) { return w.id == id; });
  if (!fingerActive_ || id != fingerId_) return;
  fingerActive_ = false;
  leave(st);
}

void PointerInput::focusLost(Stage& st) {
  // Waiting fingers go even when no pointer is held, so a later lift cannot tap.
  waiting_.clear();
  if (mouseDown_ || fingerActive_) {
    mouseDown_ = fingerActive_ = false;
    leave(st);
  }
}

}  // namespace lk
