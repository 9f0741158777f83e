// The board mini-games: sliding tokens (three boards), box pushing, the
// sliding tile picture and the tile swap picture.
//
// Level data they read (the "data" object of the level file, keyed by the
// puzzle's instance path from the game screen):
//   xcvv_472:            {"ansArr": ["", 16 cell numbers]}   target cell of each tile b1..b16
//   Symbol4copy20_1197:  the target lives on its host Symbol436_1196 ("numArr15"); a puzzle
//                        placed elsewhere reads {"numArr15": ["", 9 faces]} of its own.
// The boards, zones, walls and starting places of the other games are the art of their classes.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/placements.h"

namespace lk::game {
class LevelDataChecks;
}

namespace lk {
class ClassRegistry;
class Clip;
class Library;
}  // namespace lk

namespace lk::minigames {

// Registers the classes of the six board games (their level data checks too).
void registerMiniGamesA(ClassRegistry& reg, game::LevelDataChecks& checks);


}  // namespace lk::minigames
