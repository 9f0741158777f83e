#include "game/core/open_view.h"

#include <vector>

#include "content/class_names.h"
#include "game/core/level.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace lk::game {

bool isScreenChrome(const Clip& c) {
  static const char* const names[] = {"black_mc", "back_mc", "clip1", "inv1", "inv2", "inv3",
                                      "reset",    "hintbtn", "menu"};
  for (const char* n : names)
    if (c.name() == n) return true;
  return c.className() == names::kDragProxy;  // the drag proxy
}

void raiseOpenView(Clip& view) {
  Clip* screen = LevelContext(view).screen();
  if (!screen) return;
  Clip* top = &view;
  while (top && top->parent() != screen) top = top->parent();
  if (!top) return;
  screen->bringToFront(top);
  // The screen's own clips go back above it, keeping their order.
  std::vector<ClipHandle> above;
  for (const auto& k : screen->children())
    if (k.get() != top && isScreenChrome(*k)) above.push_back(k->handle());
  for (const ClipHandle& h : above)
    if (Clip* k = h.get()) screen->bringToFront(k);
}

bool closeButtonPlace(const Library& lib, double& x, double& y) {
  // The holder stands at the stage's origin, so its button's place is a
  // stage place.
  const ClassDef* holder = lib.find(names::kOpenViewClose);
  if (!holder) return false;
  for (const ChildPlacement& p : holder->children)
    if (p.name == "close_btn" && p.className == names::kCloseButton) {
      x = p.x;
      y = p.y;
      return true;
    }
  return false;
}

void returnToClosedView(Clip& host) {
  if (auto* h = dynamic_cast<OpenViewHost*>(&host)) h->returnToClosedView();
  else host.gotoAndStop(1);
}

}  // namespace lk::game
