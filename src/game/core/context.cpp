#include "game/core/context.h"

#include <cstdio>
#include <stdexcept>

#include "content/loader.h"
#include "runtime/clip.h"

namespace lk::game {

GameContext::GameContext(const content::Content& content, const Services& services)
    : content_(content), services_(services), settings_(services.settings ? services.settings : &content.settings) {}

void GameContext::report(const std::string& message) const {
  if (services_.report) {
    services_.report(message);
  } else {
    std::fprintf(stderr, "latchkey: %s\n", message.c_str());
  }
}

void GameContext::reportOnce(const std::string& message) {
  if (reported_.insert(message).second) report(message);
}

void GameContext::setFocusHandlers(std::function<void()> gained, std::function<void()> lost) {
  gained_ = std::move(gained);
  lost_ = std::move(lost);
}

void GameContext::focusChanged(bool gained) const {
  const auto& fn = gained ? gained_ : lost_;
  if (fn) fn();
}

GameContext& contextOf(const Clip& c) {
  Stage* s = c.stage();
  auto* ctx = s ? dynamic_cast<GameContext*>(s->context()) : nullptr;
  // A game clip on a stage without a game is a fault of whoever built that
  // stage (the game always gives its stage its context).
  if (!ctx) throw std::logic_error("clip '" + c.name() + "' (" + c.className() + ") is not part of a game");
  return *ctx;
}

}  // namespace lk::game
