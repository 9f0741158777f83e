#include "app/finger.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace lk::tools {

std::string pathOf(const Clip* c) {
  if (!c) return "(nothing)";
  std::vector<std::string> segs;
  for (const Clip* p = c; p && p->parent(); p = p->parent())
    segs.push_back(p->name().empty() ? "@" + p->className() : p->name());
  if (segs.empty()) return "root";
  std::string s;
  for (auto it = segs.rbegin(); it != segs.rend(); ++it) s += (s.empty() ? "" : ".") + *it;
  return s;
}

std::vector<std::pair<double, double>> touchPoints(const Stage& stage, const Clip& c, Reach reach, std::string& why) {
  for (const Clip* p = &c; p; p = p->parent()) {
    if (!p->visible()) {
      why = pathOf(&c) + " is not visible" + (p != &c ? " (" + pathOf(p) + " is hidden)" : "");
      return {};
    }
  }
  Rect b = c.stageBounds().intersected(Rect{0, 0, kStageWidth, kStageHeight});
  if (b.empty()) {
    why = pathOf(&c) + " has no visible point on the stage";
    return {};
  }
  const int n = 24;
  std::vector<std::pair<double, double>> pts;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) pts.emplace_back(b.x + (i + 0.5) * b.w / n, b.y + (j + 0.5) * b.h / n);
  double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  std::stable_sort(pts.begin(), pts.end(), [&](auto& p, auto& q) {
    return std::hypot(p.first - cx, p.second - cy) < std::hypot(q.first - cx, q.second - cy);
  });
  std::vector<std::pair<double, double>> ok;
  const Clip* coverer = nullptr;
  bool drawn = false;
  for (auto& [x, y] : pts) {
    if (!geom::pointOnClip(c, x, y)) continue;
    drawn = true;
    if (reach == Reach::Drawn) {
      ok.emplace_back(x, y);
      continue;
    }
    const Clip* t = reach == Reach::OnTop ? stage.topDrawnAt(x, y) : stage.pick(x, y);
    bool mine = reach == Reach::Press ? (!t || t == &c || c.isAncestorOf(t) || t->isAncestorOf(&c))
                                      : (t && (t == &c || c.isAncestorOf(t)));
    if (mine) {
      ok.emplace_back(x, y);
    } else if (!coverer) {
      coverer = t;
    }
  }
  if (ok.empty()) why = drawn ? pathOf(&c) + " is covered by " + pathOf(coverer) : pathOf(&c) + " draws nothing on the stage";
  return ok;
}

}  // namespace lk::tools
