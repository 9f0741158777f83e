#include "runtime/timeline.h"

#include <algorithm>

#include "runtime/registry.h"

namespace lk {

std::string ClassDef::labelAt(int frame) const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : labels) {
    if (f <= frame && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  }
  return best;
}

bool ClassDef::stopsAt(int frame) const { return std::find(stops.begin(), stops.end(), frame) != stops.end(); }


}  // namespace lk
