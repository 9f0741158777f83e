#include "game/minigames/common.h"

#include "content/class_names.h"
#include "game/core/context.h"
#include "runtime/clip.h"

namespace lk::minigames {

bool rootFlag(const Clip& game, const char* name) {
  bool* f = game::LevelContext(game).flag(name);
  return f && *f;
}

void setRootFlag(const Clip& game, const char* name) {
  if (bool* f = game::LevelContext(game).flag(name)) *f = true;
}

Clip* levelDoor(const Clip& game) {
  Clip* g = game::LevelContext(game).screen();
  return g ? g->child("door") : nullptr;
}

void unlockDoor(const Clip& game) { game::LevelContext(game).unlockDoor(); }

Clip* hostOf(const Clip& game) {
  Clip* p = game.parent();
  if (!p || p->className() == names::kGameScreen) {
    game::contextOf(game).report(game.className() + " '" + game.name() +
                                 "': placed without a host, so there is no host to return to frame 1");
    return nullptr;
  }
  return p;
}

Clip* pieceTapped(const Clip& board, const PointerEvent& e) {
  for (Clip* c = e.target.get(); c && c != &board; c = c->parent())
    if (c->parent() == &board) return c;
  return nullptr;
}

}  // namespace lk::minigames
