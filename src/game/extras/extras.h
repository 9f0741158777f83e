// The clips that sit above the game screen: the sound toggle and the pause
// overlay.
#pragma once

#include <string>

namespace lk {
class ClassRegistry;
}

namespace lk::game {

void registerExtrasClasses(ClassRegistry& reg);
void registerLinkClasses(ClassRegistry& reg);

// Which of the ten walkthrough links covers the level label ("s37" -> 4);
// 0 when the label names no level from 1 to 100.
int walkthroughIndex(const std::string& label);

}  // namespace lk::game
