#include "game/core/level.h"

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/level_data.h"
#include "runtime/clip.h"

namespace lk::game {

int numberAfterFirstChar(std::string_view name) {
  if (name.size() < 2) return 0;
  int n = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
    if (n > 100000) return 0;
  }
  return n;
}

std::string pathFromGameScreen(const Clip& c) {
  std::string path;
  for (const Clip* p = &c; p; p = p->parent()) {
    if (p->className() == names::kGameScreen) return path;
    if (p->name().empty()) return "";
    path = path.empty() ? p->name() : p->name() + "." + path;
  }
  return "";
}

LevelContext::LevelContext(const Clip& clip) : clip_(clip), game_(contextOf(clip)), path_(pathFromGameScreen(clip)) {}

int LevelContext::number() const {
  const std::string& l = game_.data.currentlabel;
  return l.size() >= 2 && l[0] == 's' ? numberAfterFirstChar(l) : 0;
}

const nlohmann::json* LevelContext::data(const std::string& key) const {
  if (key.empty()) return nullptr;
  const nlohmann::json* d = levelData(game_.content(), number());
  if (!d || !d->is_object()) return nullptr;
  auto it = d->find(key);
  return it == d->end() ? nullptr : &*it;
}

const nlohmann::json* LevelContext::data() const { return data(path_); }

std::string LevelContext::dataWhere() const {
  return levelFile(number()) + ": data." + (path_.empty() ? "?" : path_);
}

Clip* LevelContext::screen() const {
  for (Clip* p = clip_.parent(); p; p = p->parent())
    if (p->className() == names::kGameScreen) return p;
  Shell* s = game_.shell();
  return s ? s->gameScreen() : nullptr;
}

bool LevelContext::unlockDoor() const {
  Clip* g = screen();
  Clip* door = g ? g->child("door") : nullptr;
  if (!door) return false;
  door->gotoAndStop(2);
  return true;
}

bool* LevelContext::flag(const std::string& name) const {
  if (bool* f = game_.data.flag(name)) return f;
  Shell* s = game_.shell();
  return s ? s->stepFlag(name) : nullptr;
}

void LevelContext::reportOnce(const std::string& message) const { game_.reportOnce(message); }

}  // namespace lk::game
