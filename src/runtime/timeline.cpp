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

void ClassArt::build() const {
  // The source goes first, so that a build that fails is not tried again.
  std::shared_ptr<const ArtSource> source = std::move(source_);
  source_.reset();
  layers_ = source->build();
}

bool ClassDef::stopsAt(int frame) const { return std::find(stops.begin(), stops.end(), frame) != stops.end(); }


}  // namespace lk
