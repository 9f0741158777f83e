// Four mini-games of the rooms: the one-stroke floor, the adjacent-swap
// boards, the memory cards and the three-armed track. Each board is a clip
// class whose children are found by instance name; the classes are public
// so that tests can look at their working state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/class_names.h"
#include "game/core/placements.h"
#include "game/minigames/common.h"
#include "runtime/clip.h"
#include "runtime/painter.h"

namespace lk {
class ClassRegistry;
class Library;
}  // namespace lk

namespace lk::game {
class LevelDataChecks;
}

namespace lk::minigames {

// Registers Symbol60_783, Symbol171_567, Symbol39_209, Symbol90_341,
// Symbol1copy62_1014, Tween17_448 and Puzzle02_1313, and the checks of their
// level data.
void registerMiniGamesB(ClassRegistry& reg, game::LevelDataChecks& checks);

// --- one-stroke path (Symbol60_783) ---------------------------------------

class OneStroke : public Clip {
 public:
  static constexpr int kSquares = 13;
  // Neighbours of each square, in stored order (index 0 unused).
  static const std::array<std::vector<int>, kSquares + 1>& neighbourTable();

  std::array<std::vector<int>, kSquares + 1> arr;  // arr1..arr13
  Clip* square(int s) const { return child("b" + std::to_string(s)); }
  void onclk1(Clip* c);
  // Clickable squares, for tests.
  std::vector<int> clickable() const;

 protected:
  void frameScript(int frame) override;

 private:
  void listen(Clip* sq);
};

// --- adjacent-swap boards (Symbol171_567, Symbol39_209, Symbol90_341) -------

class SwapBoard : public Clip {
 public:
  enum class Kind { Portrait8, Hooks15, Zones12 };
  explicit SwapBoard(Kind k);
  static const std::vector<std::vector<int>>& slotLists(Kind k);  // Arr1..ArrN (index 0 empty)
  static int pieceCount(Kind k);
  static const char* className(Kind k);

  Kind kind;
  int pieces;
  std::vector<std::vector<int>> Arr;
  std::vector<int> pro;               // pro[i]: the slot piece i stands on
  std::vector<double> slotX, slotY;   // the places of the slots
  ClipHandle dump, dummy;
  int st = 0, st1 = 0;
  bool clickVar = false;
  Glow glow1;
  std::vector<int> chArr, hitArr;     // win data of the level

  Clip* piece(int i) const { return child("b" + std::to_string(i)); }
  void game();
  void swapfun_7(Clip* p);
  void followDrag(Clip* first);
  void movefun(Clip* a, Clip* b);
  void resfun();
  void chfuns();
  void remfun();
  void glow_rem_fun();
  void onclk();

 protected:
  void frameScript(int frame) override;

 private:
  void readWinData();
};

// --- memory pairs (Symbol1copy62_1014, Tween17_448) -------------------------

class MemoryPairs : public Clip {
 public:
  enum class Kind { Big20, Small12 };
  explicit MemoryPairs(Kind k);

  Kind kind;
  int no, no1;                 // cards and pairs
  std::vector<int> check1;     // the deal, from entry 1
  ClipHandle dummy, dum;       // first and second card of the pair
  int str = 0, str1 = 0;
  bool ClickVar = false;
  int count = 0;
  int ran = 0, ran1 = 0;
  double clipx = 0, clipy = 0, vclipx = 0, vclipy = 0;

  // A random order of 1..n at positions 0..n-1.
  std::vector<int> getRandomNumbers(int n);
  Clip* cards() const;  // the clip holding the cards
  Clip* card(int i) const;
  int pictureOf(int i) const;  // the picture the deal gives card i
  void press(Clip* card);
  void fun1();
  void fun2();
  void checkfun();
  void closefun();
  void fun3();
  void center_fun();
  void TweenEnd();
  void TweenEnd1();
  void swapFun();
  void removefun();
  void game();

 protected:
  void frameScript(int frame) override;

 private:
  void win();
  void showFace(Clip* c);
};

// --- track exchange (Puzzle02_1313) -----------------------------------------

class TrackExchange : public Clip {
 public:
  static constexpr int kSlots = 14, kPieces = 12;
  static const std::array<std::vector<int>, 4>& paths();  // movArr[1..3]

  std::array<std::vector<int>, 4> movArr;
  std::vector<int> numArr;                    // start slots, shuffled
  std::vector<int> aansArr, ansArr;           // zones of slots, targets of pieces (from entry 1)
  std::vector<int> slotPos, slotAns;          // pos/ans of slots a1..a14
  std::vector<int> piecePos, pieceAns;        // pos/ans of pieces b1..b12 (0: none yet)
  int clickcount = 0;
  ClipHandle mc1, mc2;
  int path = 0, lcount = 0, lcount1 = 0, k1 = 0, k2 = 0;
  bool moved = false, moved1 = false;
  int step = 0;
  bool placed = false;  // the first placement check has run
  Glow glow;

  Clip* slot(int k) const { return child("a" + std::to_string(k)); }
  Clip* piece(int i) const { return child("b" + std::to_string(i)); }
  void shuffle();
  void b_click_func(Clip* p);
  void path_check();
  void Move_func();
  void anim();
  void anim1();
  void animStep(int dir);  // one step of anim (+1) or anim1 (-1)
  void hitFunc();
  void checkFUnc();

 protected:
  void frameScript(int frame) override;

 private:
  void readZones();
  void followDrag(Clip& from);
};

void registerOneStroke(ClassRegistry& reg);
void registerAdjacentSwap(ClassRegistry& reg, game::LevelDataChecks& checks);
void registerMemoryPairs(ClassRegistry& reg);
void registerTrackExchange(ClassRegistry& reg, game::LevelDataChecks& checks);

}  // namespace lk::minigames
