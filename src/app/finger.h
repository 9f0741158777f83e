// Where a finger can touch a clip. The scenario driver and the tests tap the
// game through this one finger: on what the clip draws, on the stage, and
// (unless asked otherwise) not under another clip that takes the press.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lk {
class Clip;
class Stage;
}  // namespace lk

namespace lk::tools {

enum class Reach {
  Press,     // no other clip that takes input lies over the point (a locked clip still counts)
  Received,  // the press there is received by the clip or one of its children
  OnTop,     // the clip is the topmost thing drawn there, whatever its input switches say
  Drawn,     // the clip draws there, whatever lies over it
};

using Point = std::pair<double, double>;

// The touchable point of the clip nearest its centre (among those `accept`
// allows, when given); nothing (with `why` saying what stops the finger)
// when there is none. The search stops at the first good point, so a tap
// costs a hit test or two, not one for every candidate.
std::optional<Point> touchPoint(const Stage& stage, const Clip& c, Reach reach, std::string& why,
                                const std::function<bool(const Point&)>& accept = {});

// Every touchable point of the clip, nearest its centre first; empty (with
// `why` saying what stops the finger) when there is none.
std::vector<Point> touchPoints(const Stage& stage, const Clip& c, Reach reach, std::string& why);

// The instance path of a clip from the root, as scripts name it.
std::string pathOf(const Clip* c);

}  // namespace lk::tools
