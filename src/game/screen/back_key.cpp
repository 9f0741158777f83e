/*
 * Finds the button a key stands for by walking instance names down from the root, then hands it to
 * the stage's tap, whose answer is returned.
 */
#include "game/screen/back_key.h"

#include <initializer_list>

#include "runtime/stage.h"

namespace lk::game {

namespace {

Clip* childPath(Clip* c, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    // Tested before each step, so a name missing midway ends the walk; a missing last name leaves
    // the loop as null.
    if (!c) return nullptr;
    c = c->child(n);
  }
  return c;
}

Clip* resumeButton(Clip& root) { return childPath(&root, {"pauseMclip", "back_btn"}); }

}  // namespace

Clip* backButton(Clip& root) {
  // Topmost first: the pause overlay covers everything, a zoom covers its room.
  if (Clip* b = resumeButton(root)) return b;
  Clip* game = root.child("gameMc");
  if (!game) return nullptr;
  // The first path that resolves wins, so an open zoom's close button comes before the room's
  // menu.
  for (auto names : {std::initializer_list<const char*>{"back_mc", "close_btn", "back_btn"},
                     {"menu", "back_btn"}, {"back", "back_btn"}, {"home", "back_btn"}}) {
    if (Clip* b = childPath(game, names)) return b;
  }
  return nullptr;
}

bool back(Stage& st) {
  Clip* root = st.root();
  return root && st.tap(backButton(*root));
}

bool confirm(Stage& st) {
  Clip* root = st.root();
  return root && st.tap(resumeButton(*root));
}

}  // namespace lk::game
