// Sliding blocks (Symbol1copy29_1361): eleven blocks in a tray, b1..b6
// sliding sideways and b7..b11 up and down. Each block carries two arrow
// handles (Symbol1copy44_1366, a1 towards left/up, a2 towards right/down);
// a press pushes the block up to its nudge (the tray's param "nudge", 10 px,
// which its walls show as notches), stopping one pixel short of where its
// picture would overlap the tray or another block. When b1's box meets the
// exit `home` the host plays on from frame 3.
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "content/class_names.h"
#include "game/core/context.h"
#include "game/minigames/minigames_c.h"
#include "runtime/geometry.h"

namespace lk::minigames {

namespace {

constexpr int kBlocks = 11;
constexpr int kMaxNudge = 50;  // a cell: a longer push could jump a block over another

class SlidingBlocks : public Clip {
 public:
  const int leng = kBlocks;
  // Axis per block (entries 1..11) and direction per arrow number (1, 2).
  std::vector<int> xArr{0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
  std::vector<int> yArr{0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  std::vector<int> dArr{0, -1, 1};

  void click_fun(Clip* arrow) {
    if (nudge_ == 0 || !arrow || arrow->name().size() < 2) return;
    int n = std::atoi(arrow->name().c_str() + 1);
    if (n < 1 || n > 2) return;
    Clip* block = arrow->parent();
    int b = blockNumber(block);
    if (b == 0) return;
    double sx = xArr[size_t(b)] * dArr[size_t(n)], sy = yArr[size_t(b)] * dArr[size_t(n)];
    auto [x, y] = move_fun(block, sx, sy);
    block->setPosition(x, y);
    check_fun();
  }

  // Steps the block one pixel at a time, at most nudge times, and gives
  // back the last place where it overlapped nothing.
  std::pair<double, double> move_fun(Clip* block, double sx, double sy) {
    double ox = block->x(), oy = block->y();
    Clip* board = child("board");
    for (int i = 0; i < nudge_; ++i) {
      double px = block->x(), py = block->y();
      block->setPosition(px + sx, py + sy);
      bool hit = board && geom::pixelOverlap(*block, *board, 1);
      for (int k = 1; !hit && k <= leng; ++k) {
        Clip* other = child("b" + std::to_string(k));
        if (other && other != block) hit = geom::pixelOverlap(*block, *other, 1);
      }
      if (hit) {
        block->setPosition(ox, oy);
        return {px, py};
      }
    }
    std::pair<double, double> out{block->x(), block->y()};
    block->setPosition(ox, oy);
    return out;
  }

  void check_fun() {
    Clip* b1 = child("b1");
    Clip* home = child("home");
    if (b1 && home && b1->hitTestObject(home))
      if (Clip* host = hostOf(*this)) host->gotoAndPlay(3);
  }

  void over_fun(Clip* b) {
    if (b && b->currentFrame() == 1) b->gotoAndStop(2);
  }
  void out_fun(Clip* b) {
    if (b && b->currentFrame() == 2) b->gotoAndStop(1);
  }

 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    readNudge();
    for (int k = 1; k <= leng; ++k) {
      Clip* b = child("b" + std::to_string(k));
      if (!b) continue;
      b->setHandCursor(true);
      ClipHandle h = b->handle();
      b->on(PointerEventType::Over, "over_fun", [this, h](const PointerEvent&) { over_fun(h.get()); });
      b->on(PointerEventType::Out, "out_fun", [this, h](const PointerEvent&) { out_fun(h.get()); });
    }
  }

 private:
  int nudge_ = 0;  // 0: the tray's param is broken and no block moves

  void readNudge() {
    const std::string text = param("nudge");
    int n = 0;
    size_t used = 0;
    try {
      n = std::stoi(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used > 0 && used == text.size() && n >= 1 && n <= kMaxNudge) {
      nudge_ = n;
      return;
    }
    nudge_ = 0;
    game::contextOf(*this).reportOnce(className() + ": params.nudge '" + text + "' is not a whole number of units from 1 to " +
                                      std::to_string(kMaxNudge) + "; the blocks do not move");
  }

  int blockNumber(const Clip* block) const {
    if (!block || block->parent() != this) return 0;
    for (int k = 1; k <= leng; ++k)
      if (child("b" + std::to_string(k)) == block) return k;
    return 0;
  }
};

// The arrow handle: at its frame 1 it takes the hand cursor and hands its
// presses to the game two levels up (the arrow's block's parent).
class ArrowHandle : public Clip {
 protected:
  void frameScript(int frame) override {
    if (frame != 1) return;
    stop();
    setHandCursor(true);
    Clip* block = parent();
    auto* game = dynamic_cast<SlidingBlocks*>(block ? block->parent() : nullptr);
    if (!game) {
      game::contextOf(*this).report(std::string(names::kArrowHandle) + " '" + name() + "': not on a block of a " +
                                    names::kSlidingBlocks + ", so it does nothing");
      return;
    }
    ClipHandle gh = game->handle();
    on(PointerEventType::Press, "click_fun", [gh](const PointerEvent& e) {
      if (auto* g = dynamic_cast<SlidingBlocks*>(gh.get())) g->click_fun(e.currentTarget.get());
    });
  }
};

}  // namespace

void registerSlidingBlocks(ClassRegistry& reg) {
  reg.add(names::kSlidingBlocks, [] { return std::make_unique<SlidingBlocks>(); });
  reg.add(names::kArrowHandle, [] { return std::make_unique<ArrowHandle>(); });
}

}  // namespace lk::minigames
