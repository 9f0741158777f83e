#include "content/class_names.h"
#include "game/core/context.h"
#include "game/screen/game_screen.h"

#include "game/core/level.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::game {

namespace {
constexpr int kTitleFrame = 1;
constexpr int kLevelSelectFrame = 3;
constexpr double kDoorStepMs = 1500;
}  // namespace

int GameScreen::levelOfFrame(int frame) {
  int n = frame - kFirstLevelFrame + 1;
  return (n >= 1 && n <= kLevels) ? n : 0;
}

void GameScreen::frameScript(int frame) {
  stop();
  dropDrag();
  GameContext& game = contextOf(*this);
  if (frame == kTitleFrame) {
    game.data.stageIns = handle();
    watchLockedPresses();
    watchPressedLooks();
    if (Clip* b = child("play_btn")) {
      b->setHandCursor(true);
      b->on(PointerEventType::Click, "more_fun", [this](const PointerEvent&) { more_fun(); });
    }
    return;
  }
  if (frame == frameOfLabel("moregame")) {
    if (Clip* b = child("start_btn")) {
      b->setHandCursor(true);
      b->on(PointerEventType::Click, "start_fun", [this](const PointerEvent&) { start_fun(); });
    }
    return;
  }
  if (frame == kLevelSelectFrame) {
    enterLevelSelect();
    return;
  }
  if (levelOfFrame(frame) > 0) {
    if (Shell* root = game.shell()) root->solve_reset();
    return;
  }
  if (frame == frameOfLabel("finale")) {
    // After the last room the player is free to pick any room again.
    game.data.enabletrue();
    return;
  }
  if (frame == frameOfLabel("reset")) {
    if (!gotoAndStop(game.data.currentlabel)) gotoAndStop(kLevelSelectFrame);
    return;
  }
  if (frame == frameOfLabel("reset2")) {
    board_null_fun();
    showLevel(numberAfterFirstChar(game.data.currentlabel) + 1);
    return;
  }
}

GameScreen* gameScreenOf(const Clip& c) { return dynamic_cast<GameScreen*>(LevelContext(c).screen()); }

void GameScreen::showLevel(int n) {
  if (gotoAndStop("s" + std::to_string(n))) return;
  // Past the last room (or a label that names none): the finale, which leads
  // to the level select; input always ends unlocked.
  if (!gotoAndStop("finale")) gotoAndStop(kLevelSelectFrame);
  contextOf(*this).data.enabletrue();
}

void GameScreen::gonext_fun() {
  GameContext& game = contextOf(*this);
  Data& data = game.data;
  Shell* root = game.shell();
  // 1. Nothing else may start while the door opens.
  data.enablefalse();
  // 2.
  if (root) root->playSound("door_open");
  // 3. Progress: only solving the frontier level raises it.
  if (data.game_level < data.bullcount + 1) {
    data.game_level = data.bullcount + 1;
    if (root) root->save("game_level", static_cast<double>(data.game_level));
    data.bullcount += 1;
  }
  // 4. A zoomed clip shrinks back while the door opens.
  if (data.kull == 1) zoom_out();
  // 5. The door steps are bound to this level's door: if the player leaves
  // or rebuilds the level before they fire, they are dropped with it.
  Clip* door = child("door");
  if (!door) return;
  ClipHandle dh = door->handle();
  door->after(kDoorStepMs, [this, dh] { door_open_fun(dh); });
}

void GameScreen::door_open_fun(ClipHandle door) {
  Clip* d = door.get();
  if (!d) return;
  d->gotoAndStop(3);
  d->after(kDoorStepMs, [this] { door_open_fun1(); });
}

void GameScreen::door_open_fun1() { gotoAndStop("reset2"); }

void GameScreen::board_null_fun() {
  for (int n = 1; n <= 10; ++n) {
    for (const char* prefix : {"inv", "hint", "solve"}) {
      if (Clip* c = child(prefix + std::to_string(n))) c->setVisible(false);
    }
  }
  if (Clip* c = child("clip1")) c->setVisible(false);
}

void GameScreen::more_fun() { gotoAndStop("moregame"); }
void GameScreen::start_fun() { gotoAndStop("inst"); }
void GameScreen::on_reset() { gotoAndStop("reset"); }

// --- doors -------------------------------------------------------------------

namespace {

// Closed on frame 1, unlocked on 2 (which starts the door sequence), open on 3.
class PlainDoor : public Clip {
 protected:
  void frameScript(int frame) override {
    if (frame == 1 || frame == 2) stop();
    if (frame == 2) {
      if (GameScreen* g = gameScreenOf(*this)) g->gonext_fun();
    }
  }
};

// A door with a handle: clicking the handle on frame 1 unlocks it.
class HandleDoor : public PlainDoor {
 protected:
  void frameScript(int frame) override {
    PlainDoor::frameScript(frame);
    if (frame == 1) {
      if (Clip* m = child("m1")) {
        m->setHandCursor(true);
        ClipHandle self = handle();
        m->on(PointerEventType::Click, "m1", [self](const PointerEvent&) {
          if (Clip* d = self.get()) d->gotoAndStop(2);
        });
      }
    }
  }
};

// A door that opens by its own animation: played from frame 1, it ends the
// level when it reaches frame 31.
class AnimatedDoor : public Clip {
 protected:
  void frameScript(int frame) override {
    if (frame == 1 || frame == 31) stop();
    if (frame == 31) {
      if (GameScreen* g = gameScreenOf(*this)) g->gonext_fun();
    }
  }
};

// --- buttons of the game screen ------------------------------------------------

// Registers one click reaction on a named child, with the hand cursor.
void onChildClick(Clip* self, const std::string& childName, const std::string& key,
                  std::function<void(Clip*)> fn) {
  Clip* b = self->child(childName);
  if (!b) return;
  b->setHandCursor(true);
  ClipHandle h = self->handle();
  b->on(PointerEventType::Click, key, [h, fn](const PointerEvent&) {
    if (Clip* s = h.get()) fn(s);
  });
}

class ResetButton : public Clip {
 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 1) return;
    onChildClick(this, "m1", "on_reset", [](Clip* s) {
      if (GameScreen* g = gameScreenOf(*s)) g->on_reset();
    });
  }
};

class InstructionsButton : public Clip {
 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 1) return;
    onChildClick(this, "m1", "inst", [](Clip* s) {
      if (GameScreen* g = gameScreenOf(*s)) g->gotoAndStop("inst");
    });
  }
};

// Sends the clip holding it to a fixed frame.
class NavButton : public Clip {
 public:
  explicit NavButton(int target) : target_(target) {}

 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 1) return;
    int target = target_;
    onChildClick(this, "back_btn", "on_fun", [target](Clip* s) {
      if (Clip* holder = s->parent()) holder->gotoAndStop(target);
    });
  }

 private:
  int target_;
};

}  // namespace

namespace {

// How a door class works, as its content says (params.door).
ClassRegistry::Factory doorMaker(const std::string& kind) {
  if (kind == "plain") return [] { return std::make_unique<PlainDoor>(); };
  if (kind == "handle") return [] { return std::make_unique<HandleDoor>(); };
  if (kind == "animated") return [] { return std::make_unique<AnimatedDoor>(); };
  return nullptr;
}

}  // namespace

void registerDoorClasses(ClassRegistry& reg, const Library& lib) {
  for (const auto& [name, def] : lib.all()) {
    auto it = def->params.find("door");
    if (it == def->params.end()) continue;
    if (auto make = doorMaker(it->second)) reg.add(name, make);
  }
}

std::vector<std::string> checkDoorClasses(const Library& lib) {
  std::vector<std::string> out;
  for (const auto& [name, def] : lib.all()) {
    auto it = def->params.find("door");
    if (it == def->params.end()) continue;
    if (!doorMaker(it->second))
      out.push_back(def->source + ": class " + name + ": params.door: '" + it->second +
                    "' is not a kind of door (plain, handle, animated)");
    else if (def->frames < 3)
      out.push_back(def->source + ": class " + name + ": a door shows closed, unlocked and open: it needs 3 frames");
  }
  return out;
}

void registerScreenClasses(ClassRegistry& reg) {
  reg.add(names::kGameScreen, [] { return std::make_unique<GameScreen>(); });
  reg.add(names::kResetButton, [] { return std::make_unique<ResetButton>(); });
  reg.add(names::kInstructionsButton, [] { return std::make_unique<InstructionsButton>(); });
  reg.add(names::kToTitleButton, [] { return std::make_unique<NavButton>(1); });
  reg.add(names::kToMoreGamesButton, [] { return std::make_unique<NavButton>(2); });
  reg.add(names::kToLevelSelectButton, [] { return std::make_unique<NavButton>(3); });
  reg.add(names::kToFrame99Button, [] { return std::make_unique<NavButton>(99); });
}

void GameScreen::watchPressedLooks() {
  Stage* st = stage();
  if (!st) return;
  st->onStage(PointerEventType::StagePress, handle(), "pressed_look", [this](const PointerEvent& e) {
    liftPressedLook();
    for (Clip* c = e.target.get(); c && c != this; c = c->parent()) {
      if (c->frameOfLabel("down") == 0) continue;
      c->gotoAndStop("down");
      pressedLook_ = c->handle();
      return;
    }
  });
  st->onStage(PointerEventType::StageMove, handle(), "pressed_look", [this](const PointerEvent& e) {
    Clip* c = pressedLook_.get();
    if (c && !c->hitTestPoint(e.stageX, e.stageY)) liftPressedLook();
  });
  st->onStage(PointerEventType::StageRelease, handle(), "pressed_look", [this](const PointerEvent&) { liftPressedLook(); });
  st->onStage(PointerEventType::StageLeave, handle(), "pressed_look", [this](const PointerEvent&) { liftPressedLook(); });
}

void GameScreen::liftPressedLook() {
  if (Clip* c = pressedLook_.get()) c->gotoAndStop(1);
  pressedLook_ = ClipHandle{};
}

}  // namespace lk::game
