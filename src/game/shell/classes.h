// Every behaviour class of the game, registered by name.
#pragma once

#include <string>
#include <vector>

namespace lk {
class ClassRegistry;
class Library;
}

namespace lk::game {

class LevelDataChecks;

// Registers every behaviour class (the game's own and those the library's
// classes declare, such as props by their kind), and adds the checks of the
// level data those behaviours read.
void registerGameClasses(ClassRegistry& reg, LevelDataChecks& checks, const Library& lib);

// What the classes of the library declare about their behaviour (prop
// tables, lock rows, pickups), checked in one pass: one message per problem,
// naming the file and the class.
std::vector<std::string> checkGameClasses(const Library& lib);

}  // namespace lk::game
