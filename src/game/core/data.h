// The game state record: one set of fields for the whole run, reached by
// name from everywhere in the game. Only game_level outlives a run (through
// the save record); everything else starts afresh.
#pragma once

#include <string>
#include <vector>

#include "runtime/handle.h"

namespace lk::game {

struct Data {
  // The clip whose pointer input the input lock switches.
  static ClipHandle stageIns;
  static int game_level;           // highest level unlocked, 1..101
  static int bullcount;            // the level entered from the level select, advanced as levels are solved
  static std::string currentlabel;  // label of the level last entered ("s1".."s100")
  static int kull;                 // 1 while the zoom view holds a clip

  // Progress flags: set once a clue was seen or a step done; never cleared
  // while the game runs, never saved.
  static bool door7, door11, door12, door15, door16, h21, h23;
  static bool seen_c1, seen_c2, seen_c5, seen_c16, seen_c18, seen_c19, seen_c20;

  // Input lock on / off: a plain switch (the last call wins), acting on
  // stageIns and everything inside it.
  static void enablefalse();
  static void enabletrue();
  // Every field but stageIns back to its default.
  static void resets();

  // Application start: every field, stageIns too, at its default.
  static void startOfRun();

  // Named access, for the scenario driver and for props configured by data.
  static std::vector<std::string> fieldNames();
  static bool* flag(const std::string& name);
  // The field's value as text ("true"/"false" for flags); false when unknown.
  static bool get(const std::string& name, std::string& out);
  // Sets a field from text; false with a message when the name or value is bad.
  static bool set(const std::string& name, const std::string& value, std::string& error);
};

}  // namespace lk::game
