// Each level's data (dial codes, sequence answers, puzzle tables) from the
// "data" object of its content file, and the checks that the behaviours
// reading it run when the content is loaded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lk {
class Library;
namespace content {
struct Content;
}
}  // namespace lk

namespace lk::game {

// The "data" object of level n (1..100), or null.
const nlohmann::json* levelData(int level);
// data[key] of the level being played (from Data::currentlabel), or null.
// Keys are instance paths from the game screen ("lock1", "host1.lock").
const nlohmann::json* currentLevelData(const std::string& key);
// The level being played (0 on the fixed screens).
int currentLevel();

// A check of one level's data. It appends one message per problem, each
// naming the path inside the data ("lock1.frame_arr[2]: ...").
using LevelDataCheck = std::function<void(int level, const nlohmann::json& data, const Library& lib,
                                          std::vector<std::string>& problems)>;
// Behaviour units register their checks when their classes are registered.
void addLevelDataCheck(LevelDataCheck check);
void clearLevelDataChecks();
// Runs every check on every level; each message names the level's file.
std::vector<std::string> checkLevelData(const content::Content& content);

// Set by the game for the run.
void setLevelContent(const content::Content* content);

}  // namespace lk::game
