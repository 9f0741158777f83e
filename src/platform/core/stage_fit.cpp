/*
 * Turns a fit choice and a surface size into the rectangle the stage occupies; parseFit reads the
 * choice from text, and stageViewIn leaves the stretch-or-letterbox decision to letterboxedIn.
 */
#include "platform/core/stage_fit.h"

#include <algorithm>

#include "runtime/stage.h"

namespace lk {

bool parseFit(const std::string& text, Fit& out) {
  if (text == "auto") out = Fit::Auto;
  else if (text == "stretch") out = Fit::Stretch;
  else if (text == "letterbox") out = Fit::Letterbox;
  else return false;
  return true;
}

bool letterboxedIn(Fit fit, double w, double h) {
  if (fit != Fit::Auto) return fit == Fit::Letterbox;
  // At a width of 480 the limit is 600: a height of 600 still stretches, 599 letterboxes.
  return w > 0 && h < w * kUprightRatio;
}

Rect stageViewIn(Fit fit, double w, double h) {
  if (w <= 0 || h <= 0 || !letterboxedIn(fit, w, h)) return Rect{0, 0, w, h};
  double scale = std::min(w / kStageWidth, h / kStageHeight);
  double vw = kStageWidth * scale, vh = kStageHeight * scale;
  return Rect{(w - vw) / 2, (h - vh) / 2, vw, vh};
}

}  // namespace lk
