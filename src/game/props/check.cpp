// The load-time checks of the props: their classes' tables, and what each
// level gives the props placed in it (the clips they hold, the sequence
// answers and tile targets in its data).
#include <algorithm>
#include <set>
#include <sstream>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/props/prop_data.h"
#include "game/props/props.h"

namespace lk::props {

namespace {

// Splits on whitespace, so an empty string gives an empty list and a class without "expects"
// demands nothing.
std::vector<std::string> wordsOf(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// A missing key and an empty value both come back as an empty string, so callers treat the two
// alike.
std::string paramOf(const ClassDef& def, const char* key) {
  auto it = def.params.find(key);
  return it == def.params.end() ? std::string() : it->second;
}

// The class-level problems of one prop class.
void checkClass(const ClassDef& def, Component component, std::vector<std::string>& problems) {
  PropTable t = parseTable(def.params, problems);
  checkTable(def, t, problems);
  if (component != Component::Sequence) return;
  // atoi turns missing or non-numeric text into 0, so both cases end in the reports below.
  int buttons = std::atoi(paramOf(def, "buttons").c_str());
  int length = std::atoi(paramOf(def, "length").c_str());
  if (buttons < 1) problems.push_back("params.buttons: the number of buttons (b1..bK) is missing");
  if (length < 1) problems.push_back("params.length: the answer length is missing");
  // With a count below 1 the loop does not run, so a missing count gives one problem and no list
  // of absent buttons.
  for (int i = 1; i <= buttons; ++i) {
    std::string n = "b" + std::to_string(i);
    if (std::none_of(def.children.begin(), def.children.end(),
                     [&](const ChildPlacement& c) { return c.name == n && c.covers(1); }))
      problems.push_back("the button '" + n + "' is not a child on frame 1");
  }
  std::string reset = paramOf(def, "reset");
  if (!reset.empty() && reset != "none" && reset != "buttons" && reset != "replay")
    problems.push_back("params.reset: '" + reset + "' (none, buttons or replay)");
  // Only an unconditional goto that gives frame 1 by number counts; one with a condition might
  // leave the buttons where they are.
  if (reset == "replay") {
    bool back = false;
    if (auto it = t.steps.find(2); it != t.steps.end())
      for (const auto& a : it->second)
        if (a.verb == Verb::Goto && a.frame == 1 && a.cond.empty()) back = true;
    if (!back) problems.push_back("params.reset replay: frame 2 must send the buttons back to frame 1 (2: goto 1)");
  }
  std::string wrong = paramOf(def, "wrong");
  if (!wrong.empty() && wrong != "none" && wrong != "cue") problems.push_back("params.wrong: '" + wrong + "' (none or cue)");
  std::string mark = paramOf(def, "mark");
  if (!mark.empty() && mark != "pressed") problems.push_back("params.mark: '" + mark + "' (only \"pressed\")");
  Actions success = parseActions(paramOf(def, "success"), "params.success", false, problems);
  if (success.empty()) problems.push_back("params.success: the buttons need a success action");
  // A frame of 0 means the target is given by label, which must then exist in the class. In a
  // class of 5 frames, "goto 6" is reported.
  for (const auto& a : success)
    if ((a.verb == Verb::Goto || a.verb == Verb::Play) &&
        (a.frame > def.frames || (a.frame == 0 && !def.labelFrame(a.label))))
      problems.push_back("params.success: '" + a.text + "': no such frame in the class");
}

// Walks the clips of one level frame, with their instance paths.
struct LevelWalk {
  const Library& lib;
  const nlohmann::json& data;
  std::vector<std::string>& problems;

  // Checks the holds and level data of a prop, then goes down into named children and held clips.
  // Classes that are not props are walked too, since a prop may sit deeper inside them.
  void visit(const ChildPlacement& p, const std::string& path, int depth) {
    const ClassDef* def = lib.find(p.className);
    // The depth limit also ends the walk when holds loop, such as a class that holds itself.
    if (!def || depth > 16) return;  // unknown classes are the loader's to report
    std::optional<Component> pc = propComponent(*def);
    std::vector<Hold> hs;
    if (pc) {
      // A "holds" on the placement replaces the class's own entirely, even when it is empty; the
      // two are never merged.
      auto own = p.params.find("holds");
      std::string text = own != p.params.end() ? own->second : paramOf(*def, "holds");
      // Messages gather here without a location; the loop further down adds the path and class
      // name to each.
      std::vector<std::string> bad;
      hs = parseHolds(text, bad);
      for (const Hold& h : hs) {
        const ClassDef* hd = lib.find(h.className);
        if (!hd) bad.push_back("holds: '" + h.name + "': unknown class '" + h.className + "'");
        if (h.to > def->frames)
          bad.push_back("holds: '" + h.name + "' is held up to frame " + std::to_string(h.to) + "; " + def->name +
                        " has " + std::to_string(def->frames));
        // Both ranges include their ends: a child on frames 1 to 3 clashes with a hold on 3 to 5,
        // but not with one on 4 to 5.
        for (const auto& ch : def->children)
          if (ch.name == h.name && ch.from <= h.to && h.from <= ch.to)
            bad.push_back("holds: '" + h.name + "': " + def->name + " already has a child of that name there");
        // The start is tried as a label first, then as a number. Text that is neither becomes 0,
        // which fails the range test.
        if (hd && !h.start.empty() && !hd->labelFrame(h.start)) {
          int f = std::atoi(h.start.c_str());
          if (f < 1 || f > hd->frames)
            bad.push_back("holds: '" + h.name + "' starts at '" + h.start + "', which " + h.className +
                          " does not have");
        }
      }
      // Only held clips satisfy "expects"; an ordinary child of the same name does not count.
      for (const auto& n : wordsOf(paramOf(*def, "expects")))
        if (std::none_of(hs.begin(), hs.end(), [&](const Hold& h) { return h.name == n; }))
          bad.push_back(def->name + " needs a clip named '" + n + "' in its holds (params.holds)");
      for (const auto& m : bad) problems.push_back(path + " (" + def->name + "): " + m);
      entry(*pc, *def, path);
    }
    // An unnamed child is skipped with everything below it, because the paths that key the level
    // data are built from instance names.
    for (const auto& ch : def->children)
      if (!ch.name.empty()) visit(ch, path + "." + ch.name, depth + 1);
    // Held clips extend the path just as children do. The placement built here carries no params,
    // so a held prop falls back on the holds of its class.
    for (const Hold& h : hs) {
      ChildPlacement hp;
      hp.className = h.className;
      hp.name = h.name;
      visit(hp, path + "." + h.name, depth + 1);
    }
  }

  // Looks up the level data under the full instance path and has it read according to the kind of
  // prop.
  void entry(Component pc, const ClassDef& def, const std::string& path) {
    if (pc == Component::Table) return;
    // Stays null when the data is not an object or has no such path; the readers below are called
    // even then.
    const nlohmann::json* e = nullptr;
    if (data.is_object())
      if (auto it = data.find(path); it != data.end()) e = &*it;
    // The values read are dropped; this pass keeps only the problems.
    std::vector<int> out;
    if (pc == Component::Sequence) {
      readAnswer(e, path, std::atoi(paramOf(def, "buttons").c_str()), std::atoi(paramOf(def, "length").c_str()), out,
                 problems, def.name);
    } else {
      readTileTarget(e, path, out, problems, def.name);
    }
  }
};

}  // namespace

std::vector<std::string> checkPropClasses(const Library& lib) {
  std::vector<std::string> out;
  for (const auto& [name, def] : lib.all()) {
    std::optional<Component> c = propComponent(*def);
    if (!c) continue;
    // A fresh list per class lets each message get the source and class name in front before it
    // joins the result.
    std::vector<std::string> problems;
    checkClass(*def, *c, problems);
    for (const auto& m : problems) out.push_back(def->source + ": class " + def->name + ": " + m);
  }
  return out;
}

void checkPropLevelData(int level, const nlohmann::json& data, const Library& lib,
                        std::vector<std::string>& problems) {
  const ClassDef* screen = lib.find(names::kGameScreen);
  if (!screen) return;
  // The walk keeps references to the library, data and problem list, so it must not outlive this
  // call.
  LevelWalk walk{lib, data, problems};
  // Only children of the game screen present on this level's frame are walked. Paths start at the
  // child's own name, without the screen: a clip "b" inside "a" is looked up as "a.b".
  int frame = content::levelFrame(level);
  for (const ChildPlacement& c : screen->children)
    if (c.covers(frame) && !c.name.empty()) walk.visit(c, c.name, 0);
}

}  // namespace lk::props
