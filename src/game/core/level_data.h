// Each level's data (dial codes, sequence answers, puzzle tables) from the
// "data" object of its content file, and the checks that the behaviours
// reading it run before a game starts.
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

// The "data" object of level n (1..100) of the content, or null.
const nlohmann::json* levelData(const content::Content& content, int level);
// The content file of level n, as messages name it ("levels/level_007.json").
std::string levelFile(int level);

// A check of one level's data. It appends one message per problem, each
// naming the path inside the data ("lock1.frame_arr[2]: ...").
using LevelDataCheck = std::function<void(int level, const nlohmann::json& data, const Library& lib,
                                          std::vector<std::string>& problems)>;

// The checks of one game: behaviour units add theirs when their classes are
// registered, and the game runs them all before it starts.
class LevelDataChecks {
 public:
  void add(LevelDataCheck check) { checks_.push_back(std::move(check)); }
  // Runs every check on every level; each message names the level's file.
  std::vector<std::string> run(const content::Content& content) const;

 private:
  std::vector<LevelDataCheck> checks_;
};

}  // namespace lk::game
