#include "app/game.h"

#include "content/loader.h"
#include "game/core/level_data.h"
#include "game/shell/root.h"

namespace lk::game {

Game::Game(const content::Content& content, const Services& services)
    : content_(content), context_(std::make_unique<GameContext>(content, services)) {
  registerGameClasses(registry_, context_->levelChecks(), content_.library);
  stage_ = std::make_unique<Stage>(content_.library, registry_);
  stage_->setContext(context_.get());
}

Game::~Game() {
  // The clips go first: their destructors may still reach the game.
  stage_.reset();
}

std::vector<std::string> Game::check() const {
  // Level data is checked by the behaviours that read it before anything runs.
  std::vector<std::string> problems = context_->levelChecks().run(content_);
  // What the classes declare of their behaviour, too.
  for (auto& p : checkGameClasses(content_.library)) problems.push_back(p);
  return problems;
}

bool Game::contentWasCheckedAtBuild() const {
  return !checkedDigest_.empty() && checkedDigest_ == content_.digest;
}

void Game::classesAdded() {
  // The checks of the level data were added with the first registration.
  LevelDataChecks added;
  registerGameClasses(registry_, added, content_.library);
}

bool Game::start() {
  problems_ = contentWasCheckedAtBuild() ? std::vector<std::string>{} : check();
  if (!problems_.empty()) {
    for (const auto& p : problems_) context_->report(p);
    return false;
  }
  return stage_->start(names::kRoot) != nullptr;
}

RootClip* Game::root() const { return dynamic_cast<RootClip*>(stage_->root()); }

GameScreen* Game::gameMc() const {
  RootClip* r = root();
  return r ? r->gameMc() : nullptr;
}

}  // namespace lk::game
