// Ball mazes: a ball steered with four direction buttons; the drawn walls
// `ground` stop it; reaching the goal solves the maze. Everything moves once
// per displayed frame, in the maze clip's coordinates.
//
//   Tween51_1181       rolls after a press until a wall: 1.5 px a frame,
//                      probes 0..2 px ahead; pits h1..h28 (catch area
//                      `hits`) swallow the ball and send it back; goal
//                      `home`; the door unlocks.
//   bfdbSymbol10_1212  rolls at 9 px a frame, probes 0..10 px; traps h1..h7;
//                      goal `hole`; root solve1, host to 1, door.
//   fssg_1108          moves 1 px a frame only while a button is held; the
//                      ball's picture may never overlap the walls; goal
//                      `hit`; root solve1, host to 1, door.
#include <memory>
#include <string>
#include <vector>

#include "content/class_names.h"
#include "game/core/refused.h"
#include "game/minigames/minigames_c.h"
#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

struct RollRules {
  int speedMax;     // farthest probe offset in px
  double stepBack;  // the step is k - stepBack at the first probe in a wall
  int hazards;      // h1..hN
  const char* goal;
  bool pits;        // pits with a catch area (Tween51_1181) or traps (bfdb)
};

const RollRules kPitMaze{2, 0.5, 28, "home", true};
const RollRules kTrapMaze{10, 1.0, 7, "hole", false};

// Button 1..4: left, right, up, down.
constexpr int kRollDir[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

class RollingMaze : public Clip {
 public:
  explicit RollingMaze(const RollRules& r) : rules_(r) {}

  int speedMax = 0;
  double speed = 0;
  int dirx = 0, diry = 0;
  double vx = 0, vy = 0;  // the ball's start place
  ClipHandle temp;        // the last pressed button
  bool pressed = false, wait = false, code_puzz = false;

  void press_fun(int n) {
    Clip* btn = child("btn" + std::to_string(n));
    if (code_puzz) return;
    if (wait) {
      if (btn) game::showRefused(*btn);  // the ball is falling or on its way back
      return;
    }
    if (Clip* old = temp.get()) old->gotoAndStop(1);
    dirx = kRollDir[n][0];
    diry = kRollDir[n][1];
    pressed = true;
    temp = btn ? btn->handle() : ClipHandle{};
    if (btn) btn->gotoAndPlay(2);
    if (rules_.pits)
      if (Clip* ball = child("ball")) ball->everyFrame("event_fun", [this] { event_fun(); });
  }

  void event_fun() {
    if (code_puzz || wait || !temp || !pressed) return;
    Clip* ball = child("ball");
    Clip* ground = child("ground");
    if (!ball) return;
    // 1. Probe the wall ahead from the middle of the ball's leading edge.
    double half = dirx != 0 ? ball->width() / 2 : ball->height() / 2;
    bool blocked = false;
    speed = speedMax - rules_.stepBack;
    for (int k = 0; k <= speedMax; ++k) {
      double px = ball->x() + dirx * (half + k), py = ball->y() + diry * (half + k);
      double sx = 0, sy = 0;
      localToStage(px, py, sx, sy);
      if (ground && geom::pointOnClip(*ground, sx, sy)) {
        speed = k - rules_.stepBack;
        blocked = true;
        break;
      }
    }
    // 2. A ball that met a wall stops after this frame's step.
    if (rules_.pits && blocked) remov();
    // 3. Pits swallow the ball before it moves.
    if (rules_.pits)
      for (int i = 1; i <= rules_.hazards; ++i) {
        Clip* pit = child("h" + std::to_string(i));
        Clip* hits = pit ? pit->child("hits") : nullptr;
        if (hits && geom::pixelOverlap(*hits, *ball, 1)) {
          remov();
          wait = true;
          TweenTo to;
          to.x = pit->x();
          to.y = pit->y();
          to.scaleX = to.scaleY = 0;
          to.alpha = 1;
          stage()->tween(ball, to, 0.3, Ease::Linear, [this] { end_fun(); }, this);
          return;
        }
      }
    // 4. Move.
    ball->setPosition(ball->x() + speed * dirx, ball->y() + speed * diry);
    // 5. Traps catch the ball's centre after the move.
    if (!rules_.pits) {
      double cx = 0, cy = 0;
      localToStage(ball->x(), ball->y(), cx, cy);
      for (int i = 1; i <= rules_.hazards; ++i) {
        Clip* trap = child("h" + std::to_string(i));
        if (trap && geom::pointOnClip(*trap, cx, cy)) {
          wait = true;
          ball->setPosition(trap->x(), trap->y());
          TweenTo to;
          to.scaleX = to.scaleY = 0.3;
          to.alpha = 0;
          stage()->tween(ball, to, 0.3, Ease::Linear, [this] { end_fun(); }, this);
          return;
        }
      }
    }
    // 6. The goal.
    Clip* goal = child(rules_.goal);
    double cx = 0, cy = 0;
    localToStage(ball->x(), ball->y(), cx, cy);
    if (goal && geom::pointOnClip(*goal, cx, cy)) {
      code_puzz = true;
      ball->setPosition(goal->x(), goal->y());
      remov();
      if (rules_.pits) {
        unlockDoor(*this);
      } else {
        setRootFlag(*this, "solve1");
        if (Clip* host = hostOf(*this)) closeHost(*host);
        unlockDoor(*this);
      }
    }
  }

  // Back to the start place, growing back in; presses count again after.
  void end_fun() {
    Clip* ball = child("ball");
    if (!ball) return;
    ball->setPosition(vx, vy);
    TweenTo to;
    to.scaleX = to.scaleY = 1;
    to.alpha = 1;
    stage()->tween(ball, to, 0.3, Ease::Linear, [this] { end_fun2(); }, this);
  }
  void end_fun2() {
    pressed = false;
    wait = false;
  }

  void remov() {
    if (rules_.pits) {
      if (Clip* ball = child("ball")) ball->stopEveryFrame("event_fun");
    } else {
      stopEveryFrame("event_fun");
    }
  }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    speedMax = rules_.speedMax;
    speed = 0;
    dirx = diry = 0;
    temp = ClipHandle{};
    pressed = wait = code_puzz = false;
    if (Clip* ball = child("ball")) {
      vx = ball->x();
      vy = ball->y();
      if (rules_.pits) ball->gotoAndStop(2);
    }
    for (int n = 1; n <= 4; ++n)
      if (Clip* b = child("btn" + std::to_string(n))) {
        b->setHandCursor(true);
        b->on(PointerEventType::Press, "press_fun", [this, n](const PointerEvent&) { press_fun(n); });
      }
    if (!rules_.pits) everyFrame("event_fun", [this] { event_fun(); });
  }

 private:
  const RollRules& rules_;
};

// Button 1..4: up, down, left, right.
constexpr int kHoldDir[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};

class HoldMaze : public Clip {  // fssg_1108
 public:
  bool pressed = false;
  int velx = 0, vely = 0;

  void b_click_fun(int n) {
    if (pressed) return;
    pressed = true;
    velx = kHoldDir[n][0];
    vely = kHoldDir[n][1];
  }

  void mouse_up_func() { pressed = false; }

  void move_func() {
    if (!pressed) return;
    Clip* ball = child("ball");
    if (!ball) return;
    ball->setPosition(ball->x() + velx, ball->y() + vely);
    Clip* ground = child("ground");
    if (ground && geom::pixelOverlap(*ball, *ground, 1)) {
      ball->setPosition(ball->x() - velx, ball->y() - vely);
      return;
    }
    Clip* goal = child("hit");
    if (goal && ball->hitTestObject(goal)) {
      stopEveryFrame("move_func");
      stage()->offStage(PointerEventType::StageRelease, handle(), "mouse_up_func");
      setRootFlag(*this, "solve1");
      if (Clip* host = hostOf(*this)) closeHost(*host);
      unlockDoor(*this);
    }
  }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    pressed = false;
    velx = vely = 0;
    for (int n = 1; n <= 4; ++n)
      if (Clip* b = child("b" + std::to_string(n))) {
        b->setHandCursor(true);
        b->on(PointerEventType::Press, "b_click_fun", [this, n](const PointerEvent&) { b_click_fun(n); });
      }
    everyFrame("move_func", [this] { move_func(); });
    stage()->onStage(PointerEventType::StageRelease, handle(), "mouse_up_func",
                     [this](const PointerEvent&) { mouse_up_func(); });
  }
};

}  // namespace

void registerBallMazes(ClassRegistry& reg) {
  reg.add(names::kBallMazePit, [] { return std::make_unique<RollingMaze>(kPitMaze); });
  reg.add(names::kBallMazeTrap, [] { return std::make_unique<RollingMaze>(kTrapMaze); });
  reg.add(names::kBallMazeHold, [] { return std::make_unique<HoldMaze>(); });
}

}  // namespace lk::minigames
