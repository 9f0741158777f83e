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

namespace {

constexpr int kGrid = 24;  // candidates per side of the clip's box on the stage

// Offers the clip's touchable points to `take`, nearest the centre of its box
// first, until `take` says it has enough. Returns whether any was offered;
// when none was, `why` says what stopped the finger.
bool scan(const Stage& stage, const Clip& c, Reach reach, std::string& why,
          const std::function<bool(const Point&)>& take) {
  for (const Clip* p = &c; p; p = p->parent()) {
    if (!p->visible()) {
      why = pathOf(&c) + " is not visible" + (p != &c ? " (" + pathOf(p) + " is hidden)" : "");
      return false;
    }
  }
  Rect b = c.stageBounds().intersected(Rect{0, 0, kStageWidth, kStageHeight});
  if (b.empty()) {
    why = pathOf(&c) + " has no visible point on the stage";
    return false;
  }
  // Cell centres of a grid over the box, nearest its centre first (ties in
  // row order); each distance is taken once, not at every comparison.
  struct Candidate {
    double dist, x, y;
  };
  std::vector<Candidate> cells;
  cells.reserve(kGrid * kGrid);
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      double x = b.x + (i + 0.5) * b.w / kGrid, y = b.y + (j + 0.5) * b.h / kGrid;
      cells.push_back(Candidate{std::hypot(x - cx, y - cy), x, y});
    }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Candidate& p, const Candidate& q) { return p.dist < q.dist; });

  const Clip* coverer = nullptr;
  bool drawn = false, offered = false;
  for (const Candidate& cand : cells) {
    const double x = cand.x, y = cand.y;
    if (!geom::pointOnClip(c, x, y)) continue;
    drawn = true;
    bool mine = true;
    if (reach != Reach::Drawn) {
      const Clip* t = reach == Reach::OnTop ? stage.topDrawnAt(x, y) : stage.pick(x, y);
      mine = reach == Reach::Press ? (!t || t == &c || c.isAncestorOf(t) || t->isAncestorOf(&c))
                                   : (t && (t == &c || c.isAncestorOf(t)));
      if (!mine && !coverer) coverer = t;
    }
    if (!mine) continue;
    offered = true;
    if (take({x, y})) return true;
  }
  if (!offered)
    why = drawn ? pathOf(&c) + " is covered by " + pathOf(coverer) : pathOf(&c) + " draws nothing on the stage";
  return offered;
}

}  // namespace

std::optional<Point> touchPoint(const Stage& stage, const Clip& c, Reach reach, std::string& why,
                                const std::function<bool(const Point&)>& accept) {
  std::optional<Point> found;
  bool any = scan(stage, c, reach, why, [&](const Point& p) {
    if (accept && !accept(p)) return false;
    found = p;
    return true;
  });
  if (any && !found) why = pathOf(&c) + " has no touchable point where this gesture fits";
  return found;
}

std::vector<Point> touchPoints(const Stage& stage, const Clip& c, Reach reach, std::string& why) {
  std::vector<Point> all;
  scan(stage, c, reach, why, [&](const Point& p) {
    all.push_back(p);
    return false;
  });
  return all;
}

}  // namespace lk::tools
