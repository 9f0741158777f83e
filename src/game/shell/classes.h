// Every behaviour class of the game, registered by name.
#pragma once

namespace lk {
class ClassRegistry;
}

namespace lk::game {

void registerGameClasses(ClassRegistry& reg);

}  // namespace lk::game
