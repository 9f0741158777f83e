// Mini-games of the third set: rotating tiles, the three ball mazes, the
// empty-spot ball puzzles, the picture swap, the neighbour swap row, the
// sliding blocks and the linked sliders. One unit per game; this header
// also holds the few helpers they share (the door, the host, level data).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/level.h"
#include "game/core/level_data.h"
#include "game/core/numbered_table.h"
#include "game/core/placements.h"
#include "game/minigames/common.h"
#include "runtime/clip.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace lk::minigames {

// Registers every class of this set (and their level data checks).
void registerMiniGamesC(ClassRegistry& reg, game::LevelDataChecks& checks);

void registerRotatingTiles(ClassRegistry& reg, game::LevelDataChecks& checks);   // Symbol378copy_789, Symbol55_251
void registerBallMazes(ClassRegistry& reg);       // Tween51_1181, bfdbSymbol10_1212, fssg_1108
void registerEmptySpot(ClassRegistry& reg, game::LevelDataChecks& checks);       // Symbol64copy2_885, cfghfgh_901
void registerPictureSwap(ClassRegistry& reg);     // Symbol22copy4_1240
void registerNeighbourRow(ClassRegistry& reg, game::LevelDataChecks& checks);    // Symbol15copy6_1159
void registerSlidingBlocks(ClassRegistry& reg);   // Symbol1copy29_1361, Symbol1copy44_1366
void registerLinkedSliders(ClassRegistry& reg);   // Tween2copy2_1287

namespace shared {

// One table a class reads, and what it must hold.
struct TableRule {
  const char* key;
  game::TableShape shape;
};

// Reads the tables a game needs from its level data; on a problem it says
// so (naming the level's file, the clip's path and the table) and returns
// false.
inline bool readTables(const Clip* game, const std::vector<TableRule>& tables, std::vector<std::vector<int>*> outs) {
  game::LevelContext level(*game);
  std::vector<std::string> problems;
  for (size_t i = 0; i < tables.size(); ++i)
    game::readNumberedTable(level.data(), level.dataWhere(), tables[i].key, tables[i].shape, *outs[i], problems,
                            game->className());
  for (const auto& p : problems) level.game().report(p + "; the puzzle does not react");
  return problems.empty();
}

// --- load-time checks of level data ----------------------------------------

// Registers a check that every placed instance of `cls` has sound tables in
// its level's data.
inline void addTableCheck(game::LevelDataChecks& checks, const std::string& cls, std::vector<TableRule> rules) {
  checks.add([cls, rules](int level, const nlohmann::json& data, const Library& lib,
                          std::vector<std::string>& problems) {
    for (const game::Placed& at : game::placementsInLevel(lib, level, cls)) {
      const std::string& p = at.path;
      const nlohmann::json* e = data.is_object() && data.contains(p) ? &data[p] : nullptr;
      std::vector<int> out;
      for (const TableRule& r : rules) game::readNumberedTable(e, p, r.key, r.shape, out, problems, cls);
    }
  });
}

// n tile angles, each one of the six a tile can show.
inline game::TableShape anglesOf60(int n) {
  return {n, -1000000, 1000000, false, [](int, int v) {
            return (v >= 0 && v < 360 && v % 60 == 0) ? "" : "is not one of 0, 60, 120, 180, 240, 300";
          }};
}

// n whole numbers from lo to hi (each once when `unique`).
inline game::TableShape wholeNumbers(int n, int lo, int hi, bool unique = false) { return {n, lo, hi, unique, nullptr}; }

}  // namespace shared
}  // namespace lk::minigames
