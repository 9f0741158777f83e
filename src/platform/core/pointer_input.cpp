#include "platform/core/pointer_input.h"

#include "runtime/stage.h"

namespace lk {

bool PointerInput::onStageArea(double sx, double sy) {
  return sx >= 0 && sy >= 0 && sx < kStageWidth && sy < kStageHeight;
}

void PointerInput::leave(Stage& st) {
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
  if (fingerActive_ || mouseDown_) return;  // one pointer at a time
  if (!onStageArea(sx, sy)) return;
  if (pressFilter_ && pressFilter_(sx, sy)) return;
  usedTouch_ = true;
  fingerActive_ = true;
  fingerId_ = id;
  pointerInside_ = true;
  st.pointerDown(sx, sy);
}

void PointerInput::fingerMove(Stage& st, int64_t id, double sx, double sy) {
  if (!fingerActive_ || id != fingerId_) return;
  pointerAt(st, sx, sy, onStageArea(sx, sy));
}

void PointerInput::fingerUp(Stage& st, int64_t id, double sx, double sy) {
  if (!fingerActive_ || id != fingerId_) return;
  fingerActive_ = false;
  if (pointerInside_ && onStageArea(sx, sy)) st.pointerUp(sx, sy);
}

void PointerInput::fingerCancel(Stage& st, int64_t id) {
  if (!fingerActive_ || id != fingerId_) return;
  fingerActive_ = false;
  leave(st);
}

void PointerInput::focusLost(Stage& st) {
  if (mouseDown_ || fingerActive_) {
    mouseDown_ = fingerActive_ = false;
    leave(st);
  }
}

}  // namespace lk
