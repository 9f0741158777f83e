// Where a class is placed in a room: every instance of it inside level N's
// frame of the game screen, found through the level's placements, the
// children of the classes they place, and the clips props place themselves
// (their "holds" param, on the placement or on the class).
#pragma once

#include <string>
#include <vector>

namespace lk {
class Library;
}

namespace lk::game {

struct Placed {
  std::string path;         // instance path from the game screen ("host1.ring")
  std::string holderClass;  // the class of the clip that places or holds it
};

std::vector<Placed> placementsInLevel(const Library& lib, int level, const std::string& className);

}  // namespace lk::game
