// The game state record: one set of fields per running game, reached by name
// from everywhere in that game through its context. Only game_level outlives
// a run (through the save record); everything else starts afresh.
#pragma once

#include <string>
#include <vector>

#include "runtime/handle.h"

namespace lk::game {

struct Data {
  // The clip whose pointer input the input lock switches.
  ClipHandle stageIns;
  int game_level = 1;                // highest level unlocked, 1..101
  int bullcount = 0;                 // the level entered from the level select, advanced as levels are solved
  std::string currentlabel = "menu";  // label of the level last entered ("s1".."s100")
  int kull = 0;                      // 1 while the zoom view holds a clip

  // Progress flags: set once a clue was seen or a step done; never cleared
  // while the game runs, never saved.
  bool door7 = false, door11 = false, door12 = false, door15 = false, door16 = false, h21 = false, h23 = false;
  bool seen_c1 = false, seen_c2 = false, seen_c5 = false, seen_c16 = false, seen_c18 = false, seen_c19 = false,
       seen_c20 = false;

  // Input lock on / off: a plain switch (the last call wins), acting on
  // stageIns and everything inside it.
  void enablefalse();
  void enabletrue();
  // Every field but stageIns back to its default.
  void resets();

  // Named access, for the scenario driver and for props configured by data.
  static std::vector<std::string> fieldNames();
  bool* flag(const std::string& name);
  static bool isFlag(const std::string& name);
  // The field's value as text ("true"/"false" for flags); false when unknown.
  bool get(const std::string& name, std::string& out) const;
  // Sets a field from text; false with a message when the name or value is bad.
  bool set(const std::string& name, const std::string& value, std::string& error);
};

}  // namespace lk::game
