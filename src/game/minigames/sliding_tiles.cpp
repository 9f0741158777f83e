// The sliding tile picture: nine fixed squares b1..b9 (row by row) whose
// frames show the tile faces, face 5 being the empty square. A press on a
// square next to the empty one slides its face there: a glowing copy `mc`
// carries the face across while the puzzle takes no input. The target
// arrangement is kept by the host cabinet the puzzle sits in.
#include <memory>
#include <string>

#include "content/class_names.h"
#include "game/core/context.h"
#include "game/core/level.h"
#include "game/core/level_data.h"
#include "game/core/numbered_table.h"
#include "game/core/refused.h"
#include "game/core/tile_host.h"
#include "game/minigames/common.h"
#include "game/minigames/minigames_a.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::minigames {

namespace {

constexpr int kEmpty = 5;
// numArr15: the face each square shows when the picture is whole.
const game::TableShape kFaces{9, 1, 9, true, nullptr};

Glow slideGlow() {
  Glow g;
  g.color = Color{1, 1, 0, 1};  // 16776960: pure yellow
  g.alpha = 1;
  g.blurX = g.blurY = 10;
  g.strength = 2;
  g.quality = 2;
  g.inner = true;
  return g;
}

class SlidingTiles : public Clip {
 public:
  std::vector<int> currArr{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<std::vector<int>> numarr1{{}, {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8},
                                              {5, 3, 9}, {4, 8}, {7, 9, 5}, {6, 8}};
  bool pressed = false;
  int ddds = 0;
  double prex = 0, prey = 0;

  void nums6func1(int c);

 protected:
  void frameScript(int frame) override;

 private:
  Clip* square(int i) const { return child("b" + std::to_string(i)); }
  void tweenEnd();
  void ccfunc();
  void nums3func2();
  // The host's arrays, or this puzzle's own when it sits in no tile host.
  std::vector<int>& target();
  std::vector<int>& current();
  int& counts();

  std::vector<int> ownTarget_{0}, ownCurrent_{0};
  int ownCounts_ = 0;
};

std::vector<int>& SlidingTiles::target() {
  if (auto* h = dynamic_cast<game::TileHostState*>(parent())) return h->targetFaces();
  return ownTarget_;
}
std::vector<int>& SlidingTiles::current() {
  if (auto* h = dynamic_cast<game::TileHostState*>(parent())) return h->currentFaces();
  return ownCurrent_;
}
int& SlidingTiles::counts() {
  if (auto* h = dynamic_cast<game::TileHostState*>(parent())) return h->matchCount();
  return ownCounts_;
}

void SlidingTiles::frameScript(int frame) {
  if (frame != 1) return;
  stop();
  pressed = false;
  if (Clip* mc = child("mc")) mc->setVisible(false);
  current() = currArr;
  counts() = 0;
  if (!dynamic_cast<game::TileHostState*>(parent())) {
    std::vector<std::string> problems;
    game::LevelContext level(*this);
    game::readNumberedTable(level.data(), level.dataWhere(), "numArr15", kFaces, ownTarget_, problems, className());
    for (const auto& p : problems) level.game().report(p);
  }
  if (rootFlag(*this, "solve1")) {
    if (parent()) parent()->gotoAndStop(2);
    return;
  }
  ClipHandle me = handle();
  for (int i = 1; i <= 9; ++i) {
    Clip* b = square(i);
    if (!b) continue;
    b->setHandCursor(true);
    b->gotoAndStop(currArr[size_t(i)]);
    b->on(PointerEventType::Press, "nums6func1", [me, i](const PointerEvent&) {
      if (auto* self = dynamic_cast<SlidingTiles*>(me.get())) self->nums6func1(i);
    });
  }
}

void SlidingTiles::nums6func1(int c) {
  if (pressed || c < 1 || c > 9) return;
  Clip* from = square(c);
  Clip* mc = child("mc");
  if (!from || !mc) return;
  for (int k : numarr1[size_t(c)]) {
    Clip* to = square(k);
    if (!to || to->currentFrame() != kEmpty) continue;
    ddds = k;
    prex = to->x();
    prey = to->y();
    mc->gotoAndStop(from->currentFrame());
    mc->setPosition(from->x(), from->y());
    mc->setVisible(true);
    mc->setGlow(slideGlow());
    bringToFront(mc);
    from->gotoAndStop(kEmpty);
    pressed = true;
    break;
  }
  if (!pressed) {
    game::showRefused(*from);  // not next to the empty square, or the empty square itself
    return;
  }
  setMouseEnabled(false);
  setMouseChildren(false);
  ClipHandle me = handle();
  stage()->tween(mc, TweenTo{.x = prex, .y = prey}, 0.3, Ease::Linear, [me] {
    if (auto* self = dynamic_cast<SlidingTiles*>(me.get())) self->tweenEnd();
  });
}

void SlidingTiles::tweenEnd() {
  Clip* mc = child("mc");
  if (Clip* to = square(ddds); to && mc) to->gotoAndStop(mc->currentFrame());
  if (mc) {
    mc->setGlow(std::nullopt);
    mc->setVisible(false);
  }
  pressed = false;
  ccfunc();
}

void SlidingTiles::ccfunc() {
  std::vector<int>& cur = current();
  cur.assign(10, 0);
  for (int i = 1; i <= 9; ++i)
    if (Clip* b = square(i)) cur[size_t(i)] = b->currentFrame();
  nums3func2();
}

void SlidingTiles::nums3func2() {
  setMouseEnabled(true);
  setMouseChildren(true);
  const std::vector<int>& want = target();
  const std::vector<int>& cur = current();
  int& n = counts();
  for (size_t i = 1; i <= 9; ++i) {
    if (want.size() <= i || cur.size() <= i || want[i] != cur[i]) {
      n = 0;
      return;
    }
    ++n;
  }
  if (n >= 9) {
    n = 0;
    // Closing the host discards this puzzle; the door is the game screen's.
    if (parent()) closeHost(*parent());
    unlockDoor(*this);
  }
}

// Load-time check: a puzzle outside the tile host carries its own target.
void checkLevel(int level, const nlohmann::json& data, const Library& lib, std::vector<std::string>& problems) {
  for (const game::Placed& at : game::placementsInLevel(lib, level, names::kSlidingTiles)) {
    const nlohmann::json* e = data.is_object() && data.contains(at.path) ? &data[at.path] : nullptr;
    // Inside its tile host the host keeps the target.
    bool own = e && e->is_object() && e->contains("numArr15");
    if (!own && at.holderClass == names::kSlidingTilesHost) continue;
    std::vector<int> v;
    game::readNumberedTable(e, at.path, "numArr15", kFaces, v, problems, names::kSlidingTiles);
  }
}

}  // namespace

void registerSlidingTiles(ClassRegistry& reg, game::LevelDataChecks& checks) {
  reg.add(names::kSlidingTiles, [] { return std::make_unique<SlidingTiles>(); });
  checks.add(checkLevel);
}

}  // namespace lk::minigames
