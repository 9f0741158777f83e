#include "game/core/level_data.h"

#include <cstdio>

#include "content/loader.h"

namespace lk::game {

const nlohmann::json* levelData(const content::Content& content, int level) {
  auto it = content.levelData.find(level);
  return it == content.levelData.end() ? nullptr : &it->second;
}

std::string levelFile(int level) {
  char file[40];
  std::snprintf(file, sizeof file, "levels/level_%03d.json", level);
  return file;
}

std::vector<std::string> LevelDataChecks::run(const content::Content& content) const {
  std::vector<std::string> out;
  for (const auto& [level, data] : content.levelData) {
    std::vector<std::string> problems;
    for (const auto& c : checks_) c(level, data, content.library, problems);
    for (const auto& p : problems) out.push_back(content.dir + "/" + levelFile(level) + ": data." + p);
  }
  return out;
}

}  // namespace lk::game
