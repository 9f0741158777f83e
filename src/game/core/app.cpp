/*
 * Keeps one set of services and one pair of focus handlers for the whole process; report and
 * focusChanged use whatever is set at the time, falling back to stderr or to doing nothing.
 */
#include "game/core/app.h"

#include <cstdio>

namespace lk::game {

namespace {
std::function<void()> gGained, gLost;
}

Services& App::services() {
  static Services s;
  return s;
}

void App::report(const std::string& message) {
  if (services().report) {
    services().report(message);
  } else {
    std::fprintf(stderr, "latchkey: %s\n", message.c_str());
  }
}

void App::setFocusHandlers(std::function<void()> gained, std::function<void()> lost) {
  gGained = std::move(gained);
  gLost = std::move(lost);
}

void App::focusChanged(bool gained) {
  auto& fn = gained ? gGained : gLost;
  if (fn) fn();
}

void App::clearFocusHandlers() {
  gGained = nullptr;
  gLost = nullptr;
}

}  // namespace lk::game
