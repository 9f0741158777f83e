// The level select (game screen frame 3): 100 tiles on four pages of 480
// units, paged by swipes and by the two arrows, under the input lock while a
// page turns.
#include <string>

#include "game/core/context.h"
#include "game/core/data.h"
#include "runtime/stage.h"
#include "game/screen/game_screen.h"

namespace lk::game {

namespace {
constexpr double kPageWidth = 480;
constexpr double kFirstPageX = 960;
constexpr double kLastPageX = -480;
constexpr double kPageTurnSeconds = 1.0;

bool near(double a, double b) { return a > b - 0.5 && a < b + 0.5; }
}  // namespace

bool GameScreen::canTurn(double gridX, int offsetX) {
  if (offsetX == 1) return gridX <= kFirstPageX - kPageWidth + 0.5;
  if (offsetX == -1) return gridX >= kLastPageX + kPageWidth - 0.5;
  return false;
}

void GameScreen::enterLevelSelect() {
  Shell* root = contextOf(*this).shell();
  // 1. Already stopped. 2. The banner.
  if (root) root->banner_Ad();
  // 3.
  board_null_fun();
  // 4. From now on the game counts as started before.
  if (root) root->save("saved", std::string("saved"));
  // 5. Flicks arrive as swipes.
  if (stage()) stage()->setSwipeGestures(true);
  Clip* grid = child("level_mc");
  if (!grid) return;
  // 6.
  if (Clip* sw = grid->child("sw"))
    sw->on(PointerEventType::Swipe, "onSwipe", [this](const PointerEvent& e) { onSwipe(e.offsetX); });
  // 7. The grid opens on its first page.
  Clip* b1 = child("btn1");
  Clip* b2 = child("btn2");
  if (b1) {
    b1->setVisible(false);
    b1->setHandCursor(true);
    b1->on(PointerEventType::Press, "btnfun", [this](const PointerEvent&) { btnfun(); });
  }
  if (b2) {
    b2->setHandCursor(true);
    b2->on(PointerEventType::Press, "btnfun1", [this](const PointerEvent&) { btnfun1(); });
  }
  // 8. Tiles up to the progress are open.
  for (int n = 1; n <= kLevels; ++n) {
    Clip* tile = grid->child("a" + std::to_string(n));
    if (!tile) continue;
    if (n == 1 || n <= contextOf(*this).data.game_level) {
      tile->gotoAndStop(2);
      if (Clip* txt = tile->child("txt")) txt->setText(std::to_string(n));
      // A room below the progress has been solved: its tile carries a tick.
      if (Clip* tick = tile->child("tick")) tick->setVisible(n < contextOf(*this).data.game_level);
      tile->setHandCursor(true);
      ClipHandle th = tile->handle();
      tile->on(PointerEventType::Click, "onclk", [this, th, n](const PointerEvent&) {
        if (Clip* t = th.get()) onclk(t, n);
      });
      tile->on(PointerEventType::Swipe, "onSwipe", [this](const PointerEvent& e) { onSwipe(e.offsetX); });
    }
  }
}

void GameScreen::onSwipe(int offsetX) {
  Clip* grid = child("level_mc");
  if (!grid || !canTurn(grid->x(), offsetX)) return;
  contextOf(*this).data.enablefalse();
  num_x = grid->x() + offsetX * kPageWidth;
  stage()->tween(grid, TweenTo{.x = num_x}, kPageTurnSeconds, Ease::Out, [this] { cl_fun(); }, this);
}

void GameScreen::btnfun() { turnByArrow(+1); }
void GameScreen::btnfun1() { turnByArrow(-1); }

void GameScreen::turnByArrow(int dir) {
  Clip* grid = child("level_mc");
  if (!grid) return;
  contextOf(*this).data.enablefalse();
  num_x = grid->x() + dir * kPageWidth;
  stage()->tween(grid, TweenTo{.x = num_x}, kPageTurnSeconds, Ease::Out, [this] { cl_btn(); }, this);
}

void GameScreen::cl_fun() {
  Clip* grid = child("level_mc");
  Clip* b1 = child("btn1");
  Clip* b2 = child("btn2");
  if (b1) b1->setVisible(true);
  if (b2) b2->setVisible(true);
  if (grid && near(grid->x(), kFirstPageX)) {
    if (b1) b1->setVisible(false);
  } else if (grid && near(grid->x(), kLastPageX)) {
    if (b2) b2->setVisible(false);
  }
  contextOf(*this).data.enabletrue();
}

void GameScreen::cl_btn() { cl_fun(); }

void GameScreen::onclk(Clip* tile, int lvl) {
  if (tile->currentFrame() != 2) return;
  contextOf(*this).data.bullcount = lvl;
  showLevel(lvl);
}

}  // namespace lk::game
