#include "game/core/level_data.h"

#include <cstdio>

#include "game/core/data.h"
#include "content/loader.h"

namespace lk::game {

namespace {
const content::Content* gContent = nullptr;
std::vector<LevelDataCheck>& checks() {
  static std::vector<LevelDataCheck> c;
  return c;
}
}  // namespace

void setLevelContent(const content::Content* content) { gContent = content; }

const nlohmann::json* levelData(int level) {
  if (!gContent) return nullptr;
  auto it = gContent->levelData.find(level);
  return it == gContent->levelData.end() ? nullptr : &it->second;
}

int currentLevel() {
  const std::string& l = Data::currentlabel;
  if (l.size() < 2 || l[0] != 's') return 0;
  int n = 0;
  for (size_t i = 1; i < l.size(); ++i) {
    if (l[i] < '0' || l[i] > '9' || n > 1000) return 0;
    n = n * 10 + (l[i] - '0');
  }
  return n;
}

const nlohmann::json* currentLevelData(const std::string& key) {
  const nlohmann::json* d = levelData(currentLevel());
  if (!d || !d->is_object()) return nullptr;
  auto it = d->find(key);
  return it == d->end() ? nullptr : &*it;
}

void addLevelDataCheck(LevelDataCheck check) { checks().push_back(std::move(check)); }
void clearLevelDataChecks() { checks().clear(); }

std::vector<std::string> checkLevelData(const content::Content& content) {
  std::vector<std::string> out;
  for (const auto& [level, data] : content.levelData) {
    std::vector<std::string> problems;
    for (const auto& c : checks()) c(level, data, content.library, problems);
    char file[64];
    std::snprintf(file, sizeof file, "levels/level_%03d.json", level);
    for (const auto& p : problems) out.push_back(content.dir + "/" + file + ": data." + p);
  }
  return out;
}

}  // namespace lk::game
