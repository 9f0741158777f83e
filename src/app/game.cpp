#include "app/game.h"

#include "game/core/data.h"
#include "game/core/level_data.h"
#include "game/shell/root.h"
#include "content/loader.h"
#include "game/props/locks.h"
#include "game/props/props.h"

namespace lk::game {

Game::Game(const content::Content& content, const Services& services) : content_(content) {
  App::services() = services;
  App::services().settings = services.settings ? services.settings : &content_.settings;
  // A new run of the application: the state record starts at its defaults.
  Data::startOfRun();
  App::clearFocusHandlers();
  registerGameClasses(registry_);
  // A content class that describes its own frame steps (a "kind" in its
  // params, such as a room's lidded box) is a prop like the named ones.
  for (const auto& [name, def] : content_.library.all()) {
    if (!registry_.has(name) && def->params.count("kind")) registry_.add(name, props::makeTableProp);
  }
  setLevelContent(&content_);
  stage_ = std::make_unique<Stage>(content_.library, registry_);
}

Game::~Game() {
  setLevelContent(nullptr);
  App::clearFocusHandlers();
  stage_.reset();
  Data::stageIns = ClipHandle{};
}

bool Game::start() {
  // Level data is checked by the behaviours that read it before anything runs.
  problems_ = checkLevelData(content_);
  // The tables that props and locks keep in their classes' settings, too.
  for (auto& p : props::checkPropClasses(content_.library)) problems_.push_back(p);
  for (auto& p : props::checkLockClasses(content_.library)) problems_.push_back(p);
  if (!problems_.empty()) {
    for (const auto& p : problems_) App::report(p);
    return false;
  }
  return stage_->start(RootClip::kClass) != nullptr;
}

RootClip* Game::root() const { return dynamic_cast<RootClip*>(stage_->root()); }

GameScreen* Game::gameMc() const {
  RootClip* r = root();
  return r ? r->gameMc() : nullptr;
}

}  // namespace lk::game
