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

// A numbered table of level data: an array whose entry 0 is the unused
// empty entry and entries 1..n whole numbers. Reads it into out[0..n].
inline bool readTable(const nlohmann::json* entry, const char* key, int n, std::vector<int>& out,
                      std::string& why) {
  out.assign(size_t(n) + 1, 0);
  if (!entry || !entry->is_object()) {
    why = "no level data";
    return false;
  }
  auto it = entry->find(key);
  if (it == entry->end()) {
    why = std::string("no ") + key;
    return false;
  }
  if (!it->is_array() || it->size() != size_t(n) + 1) {
    why = std::string(key) + ": must list " + std::to_string(n) + " entries after the empty entry 0";
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    const auto& v = (*it)[size_t(i)];
    if (!v.is_number_integer()) {
      why = std::string(key) + "[" + std::to_string(i) + "]: must be a whole number";
      return false;
    }
    out[size_t(i)] = v.get<int>();
  }
  return true;
}

// Reads the tables a game needs from its level data; on a problem it says
// so (naming the level, the clip and the table) and returns false.
inline bool readTables(const Clip* game, const std::vector<std::pair<const char*, int>>& tables,
                       std::vector<std::vector<int>*> outs) {
  game::LevelContext level(*game);
  const std::string& path = level.path();
  const nlohmann::json* entry = level.data();
  for (size_t i = 0; i < tables.size(); ++i) {
    std::string why;
    if (!readTable(entry, tables[i].first, tables[i].second, *outs[i], why)) {
      level.game().report("level " + std::to_string(level.number()) + ": " + game->className() + " '" +
                          (path.empty() ? game->name() : path) + "': " + why + "; the puzzle does not react");
      return false;
    }
  }
  return true;
}

// --- load-time checks of level data ----------------------------------------

// One table a class reads: its key, its length and a test of each entry
// (an empty text when the value is good, else what is wrong).
struct TableRule {
  const char* key;
  int n;
  std::function<std::string(int)> entry;
  bool permutation = false;  // entries 1..n must be 1..n in some order
};

// The instances of a class placed in level n (instance paths from the game
// screen): through the level's placements, the classes they hold, and the
// clips props place themselves ("holds" params: "name=Class@frames ...").
inline void findInstances(const Library& lib, const ClassDef& def, int frame, const std::string& prefix,
                          const std::string& cls, std::vector<std::string>& out, int depth) {
  if (depth > 12) return;
  for (const ChildPlacement& p : def.children) {
    if (frame > 0 && !p.covers(frame)) continue;
    if (p.name.empty()) continue;
    std::string path = prefix.empty() ? p.name : prefix + "." + p.name;
    if (p.className == cls) out.push_back(path);
    auto holds = p.params.find("holds");
    std::string holdText = holds != p.params.end() ? holds->second : "";
    if (const ClassDef* cd = lib.find(p.className)) {
      if (holdText.empty()) {
        auto h = cd->params.find("holds");
        if (h != cd->params.end()) holdText = h->second;
      }
      findInstances(lib, *cd, 0, path, cls, out, depth + 1);
    }
    // Each held clip is written "name=Class@from-to", separated by spaces or ';'.
    size_t at = 0;
    while ((at = holdText.find('=', at)) != std::string::npos) {
      size_t b = holdText.find_last_of(" ;,", at);
      b = b == std::string::npos ? 0 : b + 1;
      size_t e = holdText.find_first_of("@ ;,", at + 1);
      std::string name = holdText.substr(b, at - b);
      std::string heldCls = holdText.substr(at + 1, (e == std::string::npos ? holdText.size() : e) - at - 1);
      if (heldCls == cls && !name.empty()) out.push_back(path + "." + name);
      ++at;
    }
  }
}

// Registers a check that every placed instance of `cls` has sound tables in
// its level's data.
inline void addTableCheck(game::LevelDataChecks& checks, const std::string& cls, std::vector<TableRule> rules) {
  checks.add([cls, rules](int level, const nlohmann::json& data, const Library& lib,
                                       std::vector<std::string>& problems) {
    std::vector<std::string> paths;
    if (const ClassDef* screen = lib.find(names::kGameScreen))
      findInstances(lib, *screen, content::levelFrame(level), "", cls, paths, 0);
    auto checkEntry = [&](const std::string& path, const nlohmann::json* e, bool required) {
      for (const TableRule& r : rules) {
        const nlohmann::json* t = (e && e->is_object() && e->contains(r.key)) ? &(*e)[r.key] : nullptr;
        std::string where = path + "." + r.key;
        if (!t) {
          if (required) problems.push_back(where + ": missing (" + cls + " needs " + std::to_string(r.n) +
                                           " entries after the empty entry 0)");
          continue;
        }
        if (!t->is_array() || t->size() != size_t(r.n) + 1) {
          problems.push_back(where + ": must be a list of " + std::to_string(r.n + 1) +
                             " entries (the empty entry 0, then " + std::to_string(r.n) + ")");
          continue;
        }
        std::vector<int> seen(size_t(r.n) + 1, 0);
        for (int i = 1; i <= r.n; ++i) {
          const auto& v = (*t)[size_t(i)];
          std::string at = where + "[" + std::to_string(i) + "]";
          if (!v.is_number_integer()) {
            problems.push_back(at + ": must be a whole number");
            continue;
          }
          int x = v.get<int>();
          std::string bad = r.entry ? r.entry(x) : "";
          if (!bad.empty()) problems.push_back(at + ": " + std::to_string(x) + " " + bad);
          if (r.permutation && x >= 1 && x <= r.n && seen[size_t(x)]++)
            problems.push_back(at + ": " + std::to_string(x) + " appears twice (must be 1.." +
                               std::to_string(r.n) + " in some order)");
        }
      }
    };
    for (const std::string& p : paths) {
      auto it = data.is_object() ? data.find(p) : data.end();
      checkEntry(p, it != data.end() ? &*it : nullptr, true);
    }
  });
}

inline std::string multipleOf60(int v) {
  return (v >= 0 && v < 360 && v % 60 == 0) ? "" : "is not one of 0, 60, 120, 180, 240, 300";
}

inline std::function<std::string(int)> inRange(int lo, int hi) {
  return [lo, hi](int v) {
    return (v >= lo && v <= hi) ? std::string() : "is outside " + std::to_string(lo) + ".." + std::to_string(hi);
  };
}

}  // namespace shared
}  // namespace lk::minigames
