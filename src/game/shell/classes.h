// Every behaviour class of the game, registered by name.
#pragma once

namespace lk {
class ClassRegistry;
}

namespace lk::game {

class LevelDataChecks;

// Registers every behaviour class, and adds the checks of the level data
// those behaviours read.
void registerGameClasses(ClassRegistry& reg, LevelDataChecks& checks);

}  // namespace lk::game
