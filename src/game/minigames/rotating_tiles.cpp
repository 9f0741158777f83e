// Rotating tiles: every press turns a tile 60 degrees clockwise; the puzzle
// is solved when the tested tiles all show their target orientation.
//
//   Symbol378copy_789  19 hex tiles on a host (gate: root solve1); tile i
//                      starts at 60 x i; tiles 1..12 are tested; 0.3 s turn,
//                      test after 302 ms; the win sets Data.seen_c19 (the
//                      flag the room's other props read) and root solve1
//                      (its host's gate: the slide viewer sets seen_c19 as
//                      soon as its clue is seen) and returns the host to
//                      frame 1.
//   Symbol55_251       6 tiles placed in the room (gate: Data.door7); start
//                      orientations `arr` from the level data; all 6 tested;
//                      0.6 s turn, test after 601 ms; white hover glow; the
//                      win sets Data.door7 and unlocks the door.
//
// Orientations are kept as whole steps of 60 degrees, so the test never
// depends on how the runtime reads a rotation back.
#include <memory>
#include <string>
#include <vector>

#include "content/class_names.h"
#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/refused.h"
#include "game/minigames/minigames_c.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

struct TileRules {
  int tiles;
  int tested;
  double turnSeconds;
  double testMs;
  bool hoverGlow;
  bool startFromArr;  // Symbol55_251: start orientations from `arr`
};

class RotatingTiles : public Clip {
 public:
  explicit RotatingTiles(const TileRules& r) : rules_(r) {}

  // Both games' set-up (gamefunc for the 19-tile puzzle).
  void gamefunc() {
    steps_.assign(size_t(rules_.tiles) + 1, 0);
    std::vector<int> arr;
    std::vector<shared::TableRule> tables{{"AnsArr1", game::TableShape::entries(rules_.tested)}};
    std::vector<std::vector<int>*> outs{&AnsArr1};
    if (rules_.startFromArr) {
      tables.push_back({"arr", game::TableShape::entries(rules_.tiles)});
      outs.push_back(&arr);
    }
    if (!shared::readTables(this, tables, outs)) return;
    for (int i = 1; i <= rules_.tiles; ++i) {
      Clip* t = child("b" + std::to_string(i));
      if (!t) continue;
      int deg = rules_.startFromArr ? arr[size_t(i)] : 60 * i;
      steps_[size_t(i)] = ((deg / 60) % 6 + 6) % 6;
      t->setRotation(60.0 * steps_[size_t(i)]);
      t->setHandCursor(true);
      ClipHandle th = t->handle();
      t->on(PointerEventType::Press, "pressfunc", [this, i](const PointerEvent&) { pressfunc(i); });
      if (rules_.hoverGlow) {
        t->on(PointerEventType::Over, "over_fun", [this, th](const PointerEvent&) { over_fun(th.get()); });
        t->on(PointerEventType::Out, "out_fun", [this, th](const PointerEvent&) { out_fun(th.get()); });
      }
    }
  }

  void pressfunc(int i) {
    Clip* t = child("b" + std::to_string(i));
    if (!t) return;
    if (pressed) {
      if (!won_) game::showRefused(*t);  // a tile is turning
      return;
    }
    pressed = true;
    steps_[size_t(i)] = (steps_[size_t(i)] + 1) % 6;
    // Tweening to the read-back rotation plus 60 always turns 60 degrees
    // clockwise, across the -180/180 seam too.
    TweenTo to;
    to.rotation = t->rotation() + 60;
    stage()->tween(t, to, rules_.turnSeconds, Ease::Out);
    after(rules_.testMs, [this] { end_fun(); });
  }

  // Orientation of tile i in degrees, 0..300.
  int orientation(int i) const { return 60 * steps_[size_t(i)]; }

  void end_fun() {
    int right = 0;
    for (int i = 1; i <= rules_.tested; ++i)
      if (orientation(i) == ((AnsArr1[size_t(i)] % 360) + 360) % 360) ++right;
    if (right == rules_.tested)
      checkfunc();
    else
      pressed = false;
  }

  virtual void checkfunc() = 0;

  void remvoefunc() {
    for (int i = 1; i <= rules_.tiles; ++i)
      if (Clip* t = child("b" + std::to_string(i))) {
        t->off(PointerEventType::Press, "pressfunc");
        t->setHandCursor(false);
      }
  }

  void over_fun(Clip* t) {
    if (t && !pressed) add_glow_fun(t);
  }
  void out_fun(Clip* t) {
    if (t && !pressed) remov_glow_fun(t);
  }
  static void add_glow_fun(Clip* t) { t->setGlow(softGlow(Color{1, 1, 1, 1}, 2, true)); }
  static void remov_glow_fun(Clip* t) { t->setGlow(std::nullopt); }

  std::vector<int> AnsArr1;
  bool pressed = false;  // the turn flag (`moved` in the 6-tile game)
  bool won_ = false;     // solved: the turn flag stays set for good

 protected:
  const TileRules rules_;
  std::vector<int> steps_;
};

class HexTiles : public RotatingTiles {  // Symbol378copy_789
 public:
  HexTiles() : RotatingTiles({19, 12, 0.3, 302, false, false}) {}
  bool puzzcomplete = false;

  void checkfunc() override {
    if (puzzcomplete) return;
    remvoefunc();
    puzzcomplete = true;
    won_ = true;
    game::contextOf(*this).data.seen_c19 = true;
    setRootFlag(*this, "solve1");
    if (Clip* host = hostOf(*this)) closeHost(*host);
  }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    pressed = false;
    puzzcomplete = false;
    if (!rootFlag(*this, "solve1")) gamefunc();
  }
};

class ArrowTiles : public RotatingTiles {  // Symbol55_251
 public:
  ArrowTiles() : RotatingTiles({6, 6, 0.6, 601, true, true}) {}

  void checkfunc() override {
    // The turn flag stays set: the solved tiles no longer turn or glow.
    won_ = true;
    game::contextOf(*this).data.door7 = true;
    unlockDoor(*this);
  }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    pressed = false;
    if (!game::contextOf(*this).data.door7) gamefunc();
  }
};

}  // namespace

void registerRotatingTiles(ClassRegistry& reg, game::LevelDataChecks& checks) {
  reg.add(names::kHexTiles, [] { return std::make_unique<HexTiles>(); });
  reg.add(names::kArrowTiles, [] { return std::make_unique<ArrowTiles>(); });
  shared::addTableCheck(checks, names::kHexTiles, {{"AnsArr1", shared::anglesOf60(12)}});
  shared::addTableCheck(checks, names::kArrowTiles, {{"AnsArr1", shared::anglesOf60(6)}, {"arr", shared::anglesOf60(6)}});
}

void registerMiniGamesC(ClassRegistry& reg, game::LevelDataChecks& checks) {
  registerRotatingTiles(reg, checks);
  registerBallMazes(reg);
  registerEmptySpot(reg, checks);
  registerPictureSwap(reg);
  registerNeighbourRow(reg, checks);
  registerSlidingBlocks(reg);
  registerLinkedSliders(reg);
}

}  // namespace lk::minigames
