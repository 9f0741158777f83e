/*
 * Lets the fields of the game's state record be listed, read and written as text by name, and
 * resets the record or switches mouse input on its stage clip. Flags are found through one table
 * that flag, isFlag and fieldNames share, while the numbers, the label and the clip are handled by
 * hand in get and set. The clip can be read but not set.
 */
#include "game/core/data.h"

#include <cstdlib>

#include "runtime/clip.h"

namespace lk::game {

namespace {

// The progress flags by name, as members, so every record answers for its own.
struct FlagField {
  const char* name;
  bool Data::*field;
};
// A new flag needs a row here to be reached by name; resets clears it without one.
constexpr FlagField kFlags[] = {
    {"door11", &Data::door11},     {"door12", &Data::door12},     {"door15", &Data::door15},
    {"door16", &Data::door16},     {"door7", &Data::door7},       {"h21", &Data::h21},
    {"h23", &Data::h23},           {"seen_c1", &Data::seen_c1},   {"seen_c16", &Data::seen_c16},
    {"seen_c18", &Data::seen_c18}, {"seen_c19", &Data::seen_c19}, {"seen_c2", &Data::seen_c2},
    {"seen_c20", &Data::seen_c20}, {"seen_c5", &Data::seen_c5},
};

// The whole string must be used up: "12" gives 12, "12x" fails at the x and leaves `out` alone.
// The empty string is refused first because strtol would stop at its end at once and it would pass
// as 0.
bool parseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

void Data::enablefalse() {
  if (Clip* c = stageIns.get()) {
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
  }
}

void Data::enabletrue() {
  if (Clip* c = stageIns.get()) {
    c->setMouseEnabled(true);
    c->setMouseChildren(true);
  }
}

// Assigning a fresh record returns every field to its default. The stage clip is carried across,
// since enablefalse and enabletrue reach the clip through it.
void Data::resets() {
  ClipHandle keep = stageIns;
  *this = Data{};
  stageIns = keep;
}

std::vector<std::string> Data::fieldNames() {
  std::vector<std::string> n = {"stageIns", "game_level", "bullcount", "currentlabel", "kull"};
  for (const FlagField& f : kFlags) n.push_back(f.name);
  return n;
}

// The pointer leads into this record, so writing through it changes the flag and it must not
// outlive the record.
bool* Data::flag(const std::string& name) {
  for (const FlagField& f : kFlags)
    if (name == f.name) return &(this->*f.field);
  return nullptr;
}

bool Data::isFlag(const std::string& name) {
  for (const FlagField& f : kFlags)
    if (name == f.name) return true;
  return false;
}

bool Data::get(const std::string& name, std::string& out) const {
  if (name == "game_level") out = std::to_string(game_level);
  else if (name == "bullcount") out = std::to_string(bullcount);
  else if (name == "currentlabel") out = currentlabel;
  else if (name == "kull") out = std::to_string(kull);
  else if (name == "stageIns") {
    Clip* c = stageIns.get();
    // An unnamed clip answers with its class name.
    out = c ? (c->name().empty() ? c->className() : c->name()) : "none";
  } else if (bool* f = const_cast<Data*>(this)->flag(name)) out = *f ? "true" : "false";
  else return false;
  return true;
}

bool Data::set(const std::string& name, const std::string& value, std::string& error) {
  int* num = name == "game_level" ? &game_level : name == "bullcount" ? &bullcount : name == "kull" ? &kull : nullptr;
  if (num) {
    // Parses straight into the field, which keeps its old value on failure.
    if (!parseInt(value, *num)) {
      error = "Data." + name + " takes a whole number, not '" + value + "'";
      return false;
    }
    return true;
  }
  if (name == "currentlabel") {
    currentlabel = value;
    return true;
  }
  if (bool* f = flag(name)) {
    // Only these exact words count, the same ones get gives back; "1" or "True" is refused.
    if (value != "true" && value != "false") {
      error = "Data." + name + " takes true or false, not '" + value + "'";
      return false;
    }
    *f = value == "true";
    return true;
  }
  error = "Data has no field '" + name + "'";
  return false;
}

}  // namespace lk::game
