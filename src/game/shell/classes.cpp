/*
 * Gathers the registrars of the separate modules into one call and their library checks into
 * another. Registration fills the registry with factories by class name, and some registrars also
 * add level data checks or read the library for the classes to register. The checking pass needs
 * only the library and returns its problems as text.
 */
#include "game/shell/classes.h"

#include "game/core/level_data.h"
#include "game/extras/extras.h"
#include "game/minigames/minigames_a.h"
#include "game/minigames/minigames_b.h"
#include "game/minigames/minigames_c.h"
#include "game/props/locks.h"
#include "game/props/props.h"
#include "game/screen/game_screen.h"
#include "game/shell/root.h"
#include "runtime/registry.h"

namespace lk::game {

void registerGameClasses(ClassRegistry& reg, LevelDataChecks& checks, const Library& lib) {
  reg.add(names::kRoot, [] { return std::make_unique<RootClip>(); });
  registerScreenClasses(reg);
  registerDoorClasses(reg, lib);
  // Pickup names are read from the library during this call, so it must already hold its classes.
  registerPickupClasses(reg, lib);
  checks.add(checkDrops);
  registerZoomClasses(reg);
  registerExtrasClasses(reg);
  props::registerPropClasses(reg, checks, lib);
  props::registerLockClasses(reg, checks, lib);
  minigames::registerMiniGamesA(reg, checks);
  minigames::registerMiniGamesB(reg, checks);
  minigames::registerMiniGamesC(reg, checks);
}

std::vector<std::string> checkGameClasses(const Library& lib) {
  // The prop messages start the list; those for locks, pickups and doors follow in that order.
  std::vector<std::string> out = props::checkPropClasses(lib);
  for (auto& p : props::checkLockClasses(lib)) out.push_back(std::move(p));
  for (auto& p : checkPickupClasses(lib)) out.push_back(std::move(p));
  for (auto& p : checkDoorClasses(lib)) out.push_back(std::move(p));
  return out;
}

}  // namespace lk::game
