/*
 * Turns the text parameters of a prop class into tables of typed steps, then checks those tables
 * against the class's frames, stops, labels and children. parseTable separates frame steps from
 * click handlers, and parseActions turns each comma-separated step into an Action, whose flags
 * stay names until resolve looks them up in a game context. parseHolds reads clips given with a
 * frame span in a similar way. checkTable expects a table that has been parsed already. Problems
 * go as messages into the caller's list while reading goes on, so one pass can report several.
 */
#include "game/core/context.h"
#include "game/props/prop_table.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "game/core/data.h"
#include "content/reader.h"
#include "runtime/timeline.h"

namespace lk::props {

namespace {

// For a string of blanks a moves up to b, so the result is empty.
std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Empty pieces are kept: "a,,b" gives three pieces and "" gives one. parseActions needs them to
// report a stray comma; parseSteps and parseHolds pass over them.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// Breaks on runs of white space and, unlike split, gives no empty words. Blank text gives an empty
// vector, so w[0] exists only if the text holds something else.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Takes digits only, without sign or blanks, and at most six of them, so v can't pass 999999 or
// overflow. On failure out keeps its old value.
bool parseInt(const std::string& s, int& out) {
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// strtod must use up the whole text, so "12px" fails at the p. The two comparisons also turn down
// infinity and NaN. Unlike in parseInt, out may be changed even when the result is false.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0' && out > -100000 && out < 100000;
}

// A digit may come first, so "12" passes as well. The start setting in parseHolds relies on this
// to take a frame number or a label with one test.
bool validName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

const std::vector<std::string>& rootFlagNames() {
  static const std::vector<std::string> n = {"solve1", "solve2", "solve3"};
  return n;
}

// Splits at the first dot: "root.solve1" gives family "root" and name "solve1". A word without a
// dot has an empty family and ends in the last branch. out is written only on success, and negate
// is left alone, so a "not" the caller has already read survives.
bool readFlag(const std::string& word, FlagRef& out, std::string& why) {
  size_t dot = word.find('.');
  std::string family = dot == std::string::npos ? "" : word.substr(0, dot);
  std::string name = dot == std::string::npos ? word : word.substr(dot + 1);
  if (family == "root") {
    if (std::find(rootFlagNames().begin(), rootFlagNames().end(), name) == rootFlagNames().end()) {
      why = "'" + word + "' is not a flag of the root clip (solve1, solve2, solve3)";
      return false;
    }
    out.family = FlagRef::Family::Root;
  } else if (family == "Data") {
    if (!game::Data::isFlag(name)) {
      std::vector<std::string> known;
      for (const auto& f : game::Data::fieldNames())
        if (game::Data::isFlag(f)) known.push_back(f);
      std::string hint = content::detail::nearest(name, known);
      why = "'" + word + "' is not a progress flag of Data" + (hint.empty() ? "" : " (did you mean Data." + hint + "?)");
      return false;
    }
    out.family = FlagRef::Family::Data;
  } else {
    why = "'" + word + "' should name a flag as root.solve1 or Data.seen_c19";
    return false;
  }
  out.name = name;
  return true;
}

// A frame number or a label, as a goto takes.
bool readTarget(const std::string& word, Action& a) {
  // The number is tried first, so "0" fails at once and is not taken as a label. A label leaves
  // frame at 0, which is how checkTable tells the two cases apart.
  if (parseInt(word, a.frame)) return a.frame >= 1;
  if (!validName(word)) return false;
  a.label = word;
  a.frame = 0;
  return true;
}

struct VerbInfo {
  const char* word;
  Verb verb;
  bool handlerOnly;
};

// A new step needs a row here and also a case in the switch of parseActions; without the case it
// would be accepted with any arguments.
const VerbInfo kVerbs[] = {
    {"lock_on", Verb::LockOn, false},       {"lock_off", Verb::LockOff, false},
    {"set", Verb::Set, false},              {"unlock_door", Verb::UnlockDoor, false},
    {"goto", Verb::Goto, false},            {"play", Verb::Play, false},
    {"play_on", Verb::PlayOn, false},       {"next", Verb::Next, false},
    {"skip_if_seen", Verb::SkipIfSeen, false}, {"parent_to", Verb::ParentTo, false},
    {"grandparent_child", Verb::GrandparentChild, false}, {"child_to", Verb::ChildTo, false},
    {"play_child", Verb::PlayChild, false}, {"listen", Verb::Listen, false},
    {"off", Verb::Off, true},               {"clicked_to", Verb::ClickedTo, true},
    {"hide_clicked", Verb::HideClicked, true},
};

// "a1..a4" -> prefix "a", 1..4; "m1" -> the single child m1.
bool readTargets(const std::string& word, Action& a) {
  // For "a1..a4", lo is "a1" and hi is "a4". The digits are cut off the end of each, the prefix
  // "a" has to be the same on both sides, and from and to become 1 and 4.
  size_t dots = word.find("..");
  if (dots == std::string::npos) {
    if (!validName(word)) return false;
    a.child = word;
    return true;
  }
  std::string lo = word.substr(0, dots), hi = word.substr(dots + 2);
  size_t digits = lo.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(lo[digits - 1]))) --digits;
  std::string prefix = lo.substr(0, digits);
  size_t hiDigits = hi.size();
  while (hiDigits > 0 && std::isdigit(static_cast<unsigned char>(hi[hiDigits - 1]))) --hiDigits;
  // "1..4" fails for lack of a prefix, and "a1..b4" because the prefixes differ.
  if (prefix.empty() || !validName(prefix) || hi.substr(0, hiDigits) != prefix) return false;
  if (!parseInt(lo.substr(digits), a.from) || !parseInt(hi.substr(hiDigits), a.to)) return false;
  // from must be 1 or more because listenTargets reads 0 as a single child. A difference of 99
  // allows up to 100 children in one range.
  if (a.from < 1 || a.to < a.from || a.to - a.from > 99) return false;
  a.child = prefix;
  return true;
}

}  // namespace

std::string FlagRef::str() const {
  if (family == Family::None) return "";
  return std::string(negate ? "not " : "") + (family == Family::Root ? "root." : "Data.") + name;
}

// Gives a pointer to the flag itself, so the caller can read or set it. It is null when no family
// is set, or when a root flag is asked for and there is no shell. negate is not applied here;
// whoever tests a condition has to do that.
bool* FlagRef::resolve(game::GameContext& game) const {
  if (family == Family::Data) return game.data.flag(name);
  if (family == Family::Root) {
    game::Shell* r = game.shell();
    return r ? r->stepFlag(name) : nullptr;
  }
  return nullptr;
}

// Child "a" with from 1 and to 4 gives a1, a2, a3 and a4. With from 0, child is already the full
// name.
std::vector<std::string> Action::listenTargets() const {
  if (from == 0) return {child};
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(child + std::to_string(i));
  return out;
}

// A broken step adds its message and is left out, and the steps after it are still read. The
// result can therefore be shorter than the text, and only errors tells whether it is complete.
Actions parseActions(const std::string& text, const std::string& what, bool inHandler,
                     std::vector<std::string>& errors) {
  Actions out;
  // Holds just the words allowed in this place, so a hint for a frame step doesn't offer one that
  // belongs in a handler.
  std::vector<std::string> known;
  for (const auto& i : kVerbs)
    if (inHandler || !i.handlerOnly) known.push_back(i.word);
  for (const std::string& part : split(text, ',')) {
    std::string src = trim(part);
    if (src.empty()) {
      errors.push_back(what + ": an empty step (two commas, or one at the end)");
      continue;
    }
    std::vector<std::string> w = words(src);
    auto bad = [&](const std::string& why) { errors.push_back(what + ": '" + src + "': " + why); };
    Action a;
    a.text = src;
    // A trailing condition: "... if root.solve1" / "... if not Data.seen_c20".
    auto ifAt = std::find(w.begin(), w.end(), "if");
    // The condition is cut off before arguments are counted: "set root.solve1 if not
    // Data.seen_c20" leaves "set root.solve1" in w. cond is copied first, because the erase makes
    // ifAt invalid.
    if (ifAt != w.end()) {
      std::vector<std::string> cond(ifAt + 1, w.end());
      w.erase(ifAt, w.end());
      if (!cond.empty() && cond[0] == "not") {
        a.cond.negate = true;
        cond.erase(cond.begin());
      }
      std::string why;
      if (cond.size() != 1) {
        bad("a condition is 'if FLAG' or 'if not FLAG'");
        continue;
      }
      if (!readFlag(cond[0], a.cond, why)) {
        bad(why);
        continue;
      }
    }
    if (w.empty()) {
      bad("a condition needs a step before it");
      continue;
    }
    // The search also covers handler-only words, so a known word in the wrong place gets its own
    // message below and not "unknown step".
    const VerbInfo* info = nullptr;
    for (const auto& i : kVerbs)
      if (w[0] == i.word) info = &i;
    if (!info) {
      std::string hint = content::detail::nearest(w[0], known);
      bad("unknown step '" + w[0] + "'" + (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
      continue;
    }
    if (info->handlerOnly && !inHandler) {
      bad("'" + w[0] + "' acts on the clicked child, so it belongs in a click handler (on_NAME), not in a frame step");
      continue;
    }
    a.verb = info->verb;
    // w[0] is the step word, so args counts what follows it. want reports a wrong count itself,
    // and w[1] and w[2] are read only after it has passed.
    size_t args = w.size() - 1;
    auto want = [&](size_t n, const char* form) {
      if (args == n) return true;
      bad(std::string("takes the form '") + form + "'");
      return false;
    };
    std::string why;
    // A break in these cases leads to the push_back after the switch; a continue belongs to the
    // for loop and drops the step.
    switch (a.verb) {
      case Verb::LockOn:
      case Verb::LockOff:
      case Verb::UnlockDoor:
      case Verb::PlayOn:
      case Verb::Next:
      case Verb::Off:
      case Verb::HideClicked:
        if (!want(0, info->word)) continue;
        break;
      case Verb::Set:
      case Verb::SkipIfSeen:
        if (!want(1, a.verb == Verb::Set ? "set FLAG" : "skip_if_seen FLAG")) continue;
        if (!readFlag(w[1], a.flag, why)) {
          bad(why);
          continue;
        }
        break;
      case Verb::Goto:
      case Verb::Play:
        if (!want(1, a.verb == Verb::Goto ? "goto FRAME" : "play FRAME")) continue;
        if (!readTarget(w[1], a)) {
          bad("'" + w[1] + "' is neither a frame number (1 or more) nor a label");
          continue;
        }
        break;
      // Takes a number and no label, unlike goto. The frame lies in another clip, so checkTable
      // doesn't compare it with this class's frame count.
      case Verb::ParentTo:
      case Verb::ClickedTo:
        if (!want(1, a.verb == Verb::ParentTo ? "parent_to FRAME" : "clicked_to FRAME")) continue;
        if (!parseInt(w[1], a.frame) || a.frame < 1) {
          bad("'" + w[1] + "' is not a frame number (1 or more)");
          continue;
        }
        break;
      case Verb::GrandparentChild:
      case Verb::ChildTo:
        if (!want(2, a.verb == Verb::ChildTo ? "child_to NAME FRAME" : "grandparent_child NAME FRAME")) continue;
        if (!validName(w[1])) {
          bad("'" + w[1] + "' is not an instance name");
          continue;
        }
        a.child = w[1];
        if (!parseInt(w[2], a.frame) || a.frame < 1) {
          bad("'" + w[2] + "' is not a frame number (1 or more)");
          continue;
        }
        break;
      case Verb::PlayChild:
        if (!want(1, "play_child NAME")) continue;
        if (!validName(w[1])) {
          bad("'" + w[1] + "' is not an instance name");
          continue;
        }
        a.child = w[1];
        break;
      // Whether the children and the handler exist is left to checkTable, which runs on the whole
      // table; handlers may not have been read yet at this point.
      case Verb::Listen:
        if (!want(2, "listen CHILD HANDLER (CHILD: m1, or a range a1..a4)")) continue;
        if (!readTargets(w[1], a)) {
          bad("'" + w[1] + "' is neither an instance name nor a range such as a1..a4");
          continue;
        }
        if (!validName(w[2])) {
          bad("'" + w[2] + "' is not a handler name");
          continue;
        }
        a.handler = w[2];
        break;
    }
    out.push_back(std::move(a));
  }
  return out;
}

// "1: listen m1 open; 2: lock_on" gives entries for frames 1 and 2. A semicolon at the end is
// allowed, unlike a comma at the end of a step list.
void parseSteps(const std::string& text, PropTable& out, std::vector<std::string>& errors) {
  for (const std::string& part : split(text, ';')) {
    std::string entry = trim(part);
    if (entry.empty()) continue;
    size_t colon = entry.find(':');
    int frame = 0;
    if (colon == std::string::npos || !parseInt(trim(entry.substr(0, colon)), frame) || frame < 1) {
      errors.push_back("steps: '" + entry + "' should start with a frame number and a colon, as in '2: lock_on'");
      continue;
    }
    // The first list for a frame is kept, even if it had errors, and the second is not parsed.
    if (out.steps.count(frame)) {
      errors.push_back("steps: frame " + std::to_string(frame) + " is given twice; list all its steps in one entry");
      continue;
    }
    out.steps[frame] = parseActions(entry.substr(colon + 1), "steps, frame " + std::to_string(frame), false, errors);
  }
}

// parseTable tests names against this list, and its message for a missing kind spells the same
// names out again, so a new kind has to go in both. Its shape rules, if it has any, go in
// checkTable.
const std::vector<std::string>& propKinds() {
  static const std::vector<std::string> k = {"plain", "locked", "clue_once", "multi",    "stepped",
                                             "click", "host",   "tile_host", "sequence"};
  return k;
}

// A missing or unknown kind doesn't end the reading, so mistakes in steps and handlers are
// reported in the same run.
PropTable parseTable(const std::map<std::string, std::string>& params, std::vector<std::string>& errors) {
  PropTable t;
  auto kind = params.find("kind");
  if (kind == params.end()) {
    errors.push_back("params: 'kind' is missing (one of plain, locked, clue_once, multi, stepped, click, host, tile_host, sequence)");
  } else if (std::find(propKinds().begin(), propKinds().end(), kind->second) == propKinds().end()) {
    std::string hint = content::detail::nearest(kind->second, propKinds());
    errors.push_back("params.kind: unknown kind '" + kind->second + "'" +
                     (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
  } else {
    t.kind = kind->second;
  }
  auto steps = params.find("steps");
  if (steps != params.end()) parseSteps(steps->second, t, errors);
  for (const auto& [key, value] : params) {
    // The key "on_open" gives the handler "open", the name a listen step uses. Other keys are
    // passed over without a message, as params also carries settings read elsewhere, such as
    // expects and panel.
    if (key.rfind("on_", 0) != 0) continue;
    std::string name = key.substr(3);
    if (!validName(name)) {
      errors.push_back("params." + key + ": '" + name + "' is not a handler name");
      continue;
    }
    t.handlers[name] = parseActions(value, "params." + key, true, errors);
  }
  return t;
}

// In "lock=Symbol10copy9_1073@1-2 x=10 start=3" the first word gives name, class and frames, and
// the words after it are settings. An entry with a mistake is dropped whole.
std::vector<Hold> parseHolds(const std::string& text, std::vector<std::string>& errors) {
  std::vector<Hold> out;
  for (const std::string& part : split(text, ';')) {
    std::string entry = trim(part);
    if (entry.empty()) continue;
    std::vector<std::string> w = words(entry);
    auto bad = [&](const std::string& why) { errors.push_back("holds: '" + entry + "': " + why); };
    Hold h;
    // w[0] exists because entry is not blank. The = must come before the @, or the length of the
    // class name would come out wrong: in "a=B@2", eq is 1 and at is 3, which leaves one character
    // for the class.
    size_t eq = w[0].find('='), at = w[0].find('@');
    if (eq == std::string::npos || at == std::string::npos || at < eq) {
      bad("each clip is written NAME=CLASS@FRAMES, as in 'cards=Tween17_448@2' or 'lock=Symbol10copy9_1073@1-2'");
      continue;
    }
    h.name = w[0].substr(0, eq);
    h.className = w[0].substr(eq + 1, at - eq - 1);
    std::string span = w[0].substr(at + 1);
    if (!validName(h.name)) {
      bad("'" + h.name + "' is not an instance name");
      continue;
    }
    if (!validName(h.className)) {
      bad("'" + h.className + "' is not a class name");
      continue;
    }
    size_t dash = span.find('-');
    // A single number sets both ends, so "2" means 2 to 2. The comma expression copies from into
    // to and yields true, and it runs only if parseInt succeeded.
    bool spanOk = dash == std::string::npos
                      ? parseInt(span, h.from) && (h.to = h.from, true)
                      : parseInt(span.substr(0, dash), h.from) && parseInt(span.substr(dash + 1), h.to);
    if (!spanOk || h.from < 1 || h.to < h.from) {
      bad("'" + span + "' is not a frame span (N or FROM-TO, from frame 1)");
      continue;
    }
    bool ok = true;
    // ok ends the loop at the first bad setting, so an entry reports at most one of them.
    for (size_t i = 1; i < w.size() && ok; ++i) {
      size_t e = w[i].find('=');
      std::string key = e == std::string::npos ? w[i] : w[i].substr(0, e);
      std::string val = e == std::string::npos ? "" : w[i].substr(e + 1);
      // num points at the field the key sets and is null for start and for unknown keys, so the
      // four numeric settings share one check. A key without "=" has an empty val, which
      // parseNumber and validName both refuse.
      double* num = key == "x" ? &h.x : key == "y" ? &h.y : key == "scale" ? &h.scale : key == "rotation" ? &h.rotation
                                                                                                         : nullptr;
      if (num) {
        if (!parseNumber(val, *num)) {
          bad("'" + w[i] + "': " + key + " takes a number");
          ok = false;
        }
      } else if (key == "start") {
        if (!validName(val)) {
          bad("'" + w[i] + "': start takes a frame number or a label");
          ok = false;
        }
        h.start = val;
      } else {
        std::string hint = content::detail::nearest(key, {"x", "y", "scale", "rotation", "start"});
        bad("unknown setting '" + key + "'" + (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
        ok = false;
      }
    }
    if (!ok) continue;
    // Two spans overlap when each starts no later than the other ends: 1-2 and 2-3 clash on frame
    // 2, while 1-2 and 3-4 don't. One name may thus be held several times on separate frames.
    for (const Hold& other : out) {
      if (other.name == h.name && other.from <= h.to && h.from <= other.to) {
        bad("a clip named '" + h.name + "' is already held on some of these frames");
        ok = false;
      }
    }
    if (ok) out.push_back(std::move(h));
  }
  return out;
}

// --- checking a table against its class --------------------------------------

namespace {

std::set<std::string> childNames(const ClassDef& def) {
  std::set<std::string> names;
  for (const auto& c : def.children)
    if (!c.name.empty()) names.insert(c.name);
  return names;
}

// Several children may share a name; one that covers the frame is enough.
bool childOnFrame(const ClassDef& def, const std::string& name, int frame) {
  for (const auto& c : def.children)
    if (c.name == name && c.covers(frame)) return true;
  return false;
}

// Counts steps with a condition too, unlike hasUnconditional.
int countVerb(const Actions& as, Verb v) {
  return static_cast<int>(std::count_if(as.begin(), as.end(), [v](const Action& a) { return a.verb == v; }));
}

// A step with a condition doesn't count, since it can be passed over when the frame plays.
bool hasUnconditional(const PropTable& t, int frame, Verb v) {
  auto it = t.steps.find(frame);
  if (it == t.steps.end()) return false;
  for (const auto& a : it->second)
    if (a.verb == v && a.cond.empty()) return true;
  return false;
}

std::string framesText(const std::vector<int>& fs) {
  std::string s;
  for (size_t i = 0; i < fs.size(); ++i) s += (i ? ", " : "") + std::to_string(fs[i]);
  return s.empty() ? "none" : s;
}

}  // namespace

// References come first, then the input lock along the timeline, then the shape of the kind. A
// table whose kind was not recognised matches no shape rule; parseTable has already reported it.
void checkTable(const ClassDef& def, const PropTable& t, std::vector<std::string>& errors) {
  // A class that gives no frame count is treated as having one frame.
  const int frames = std::max(1, def.frames);
  std::set<std::string> kids = childNames(def);
  // The names in expects count as children even when def.children lacks them. The test whether a
  // listened child is on the step's frame leaves them out, as nothing here tells on which frames
  // they are present.
  auto expects = def.params.find("expects");
  std::set<std::string> supplied;
  if (expects != def.params.end())
    for (const auto& w : words(expects->second)) supplied.insert(w);
  auto known = [&](const std::string& n) { return kids.count(n) || supplied.count(n); };

  // Sorted and without repeats, because the binary searches below need order and the segment rules
  // pair each stop with the one before it.
  std::vector<int> stops = def.stops;
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  if (stops.empty() || stops.front() != 1) errors.push_back("stops: every prop rests at frame 1, so 1 must be a stop");

  std::set<std::string> listened;
  auto checkAction = [&](const Action& a, const std::string& where) {
    auto bad = [&](const std::string& why) { errors.push_back(where + ": '" + a.text + "': " + why); };
    switch (a.verb) {
      case Verb::Goto:
      case Verb::Play:
        // frame is 0 for a label, so this test lets labels through and the next one looks them up.
        if (a.frame > frames) bad("the class has only " + std::to_string(frames) + " frames");
        if (a.frame == 0 && !def.labelFrame(a.label)) bad("the class has no label '" + a.label + "'");
        break;
      case Verb::SkipIfSeen:
        if (!def.labelFrame("end")) bad("the class needs a label 'end' to skip to");
        break;
      case Verb::ChildTo:
      case Verb::PlayChild:
        if (!known(a.child)) bad("the class has no child named '" + a.child + "'");
        break;
      case Verb::Listen:
        if (!t.handlers.count(a.handler)) bad("there is no handler on_" + a.handler);
        listened.insert(a.handler);
        for (const auto& n : a.listenTargets())
          if (!known(n)) bad("the class has no child named '" + n + "'");
        break;
      // Steps aimed outside the class, such as parent_to and grandparent_child, can't be checked
      // from def.
      default:
        break;
    }
  };
  for (const auto& [frame, actions] : t.steps) {
    std::string where = "steps, frame " + std::to_string(frame);
    if (frame > frames) errors.push_back(where + ": the class has only " + std::to_string(frames) + " frames");
    for (const auto& a : actions) {
      checkAction(a, where);
      // A Listen step that names a child absent on its own frame would do nothing.
      if (a.verb == Verb::Listen)
        for (const auto& n : a.listenTargets())
          if (kids.count(n) && !childOnFrame(def, n, frame))
            errors.push_back(where + ": '" + a.text + "': the child '" + n + "' is not on frame " +
                             std::to_string(frame));
    }
  }
  for (const auto& [name, actions] : t.handlers) {
    for (const auto& a : actions) checkAction(a, "on_" + name);
    if (t.kind != "sequence" && !listened.count(name))
      errors.push_back("on_" + name + ": no listen step registers this handler");
  }

  // Playing from any frame after a stop must not reach the next stop with
  // input still locked: the player would be shut out until the level changes.
  std::set<int> starts = {2};
  // With stops at 1, 5 and 9 the walks start at frames 2, 6 and 10, and a start past the last
  // frame is passed over. Frame 2 is in the set beforehand, so it is tried even without stops.
  for (int s : stops) starts.insert(s + 1);
  for (int start : starts) {
    if (start > frames) continue;
    bool locked = false;
    int f = start;
    // The steps of the stop frame are read before the break, so a lock_off there still counts. If
    // no stop is met, f ends at frames + 1, which the message takes as the end of the timeline.
    for (; f <= frames; ++f) {
      auto it = t.steps.find(f);
      if (it != t.steps.end())
        for (const auto& a : it->second) {
          if (a.verb == Verb::LockOn) locked = true;
          if (a.verb == Verb::LockOff) locked = false;
        }
      if (std::binary_search(stops.begin(), stops.end(), f)) break;
    }
    if (locked)
      errors.push_back("playing from frame " + std::to_string(start) + " reaches " +
                       (f > frames ? std::string("the end of the timeline") : "its stop at frame " + std::to_string(f)) +
                       " with input still locked (lock_on without lock_off)");
  }

  // The shape of each kind.
  int lockOns = 0, lockOffs = 0;
  for (const auto& [frame, actions] : t.steps) {
    lockOns += countVerb(actions, Verb::LockOn);
    lockOffs += countVerb(actions, Verb::LockOff);
  }
  const std::string& k = t.kind;
  // Only reports: the code after a failed rule still runs. Where later lines depend on a rule it
  // is tested again, as with stops.size() == 2 before stops[1] is read.
  auto need = [&](bool ok, const std::string& why) {
    if (!ok) errors.push_back("kind " + k + ": " + why);
  };
  if (k == "plain" || k == "stepped") {
    need(lockOns == 0 && lockOffs == 0, "a " + k + " prop never locks input");
  }
  if (k == "stepped") need(stops.size() >= 3, "a stepped prop stops at several frames (stops: " + framesText(stops) + ")");
  if (k == "locked" || k == "clue_once") {
    need(stops.size() == 2, "stops at frame 1 and at its final frame only (stops: " + framesText(stops) + ")");
    if (stops.size() == 2) {
      // Stops at 1 and 10 make n = 10, so lock_on belongs on frame 2 and lock_off on frame 9. With
      // n = 3 both belong on frame 2, and lock_on must come first or the walk above ends locked.
      int n = stops[1];
      need(n >= 3, "its final frame comes after frame 2");
      need(hasUnconditional(t, 2, Verb::LockOn), "frame 2 locks input (lock_on)");
      need(hasUnconditional(t, n - 1, Verb::LockOff),
           "frame " + std::to_string(n - 1) + ", one before the final frame, unlocks input (lock_off)");
      // Together with the two tests before it, this rules out further lock steps on other frames,
      // conditional ones included.
      need(lockOns == 1 && lockOffs == 1, "one lock_on and one lock_off");
    }
  }
  if (k == "clue_once") {
    // Points into t.steps, which stays unchanged here. If frame 1 has several skip_if_seen steps,
    // the last one is used.
    const Action* skip = nullptr;
    if (auto it = t.steps.find(1); it != t.steps.end())
      for (const auto& a : it->second)
        if (a.verb == Verb::SkipIfSeen) skip = &a;
    need(skip != nullptr, "frame 1 skips to \"end\" when its flag is set (skip_if_seen FLAG)");
    if (skip) {
      // Family and name must both match, so setting a root flag doesn't pass for a test of a Data
      // flag.
      bool sets = false;
      if (auto it = t.steps.find(2); it != t.steps.end())
        for (const auto& a : it->second)
          if (a.verb == Verb::Set && a.flag.family == skip->flag.family && a.flag.name == skip->flag.name) sets = true;
      need(sets, "frame 2 sets the flag that frame 1 tests (set " + skip->flag.str() + ")");
    }
  }
  if (k == "multi") {
    need(stops.size() >= 3, "several segments, so at least three stops (stops: " + framesText(stops) + ")");
    // Stops at 1, 6 and 12 give the segments 2 to 5 and 7 to 11, with lock_on on 2 and 7 and
    // lock_off on 5 and 11. b > a asks for at least two frames between stops, so the two never
    // share a frame.
    for (size_t i = 1; i < stops.size(); ++i) {
      int a = stops[i - 1] + 1, b = stops[i] - 1;
      need(b > a && hasUnconditional(t, a, Verb::LockOn) && hasUnconditional(t, b, Verb::LockOff),
           "the segment ending at " + std::to_string(stops[i]) + " locks input at frame " + std::to_string(a) +
               " and unlocks it at frame " + std::to_string(b));
    }
    // There is one segment fewer than there are stops: three stops need exactly two of each.
    need(lockOns == static_cast<int>(stops.size()) - 1 && lockOffs == lockOns, "one lock_on and lock_off per segment");
  }
  bool host = k == "host" || k == "tile_host";
  if (k == "click" || host) {
    // Counts frame steps only; a listen inside a handler doesn't satisfy the rule.
    int listens = 0;
    for (const auto& [frame, actions] : t.steps) listens += countVerb(actions, Verb::Listen);
    need(listens > 0, "a click prop listens for clicks on some child");
  }
  if (host) {
    need(std::binary_search(stops.begin(), stops.end(), 2), "the open view, frame 2, is a stop");
    // The listen step needs a condition, so a bare "listen m1 open" on frame 1 is not enough.
    bool listensM1 = false;
    if (auto it = t.steps.find(1); it != t.steps.end())
      for (const auto& a : it->second)
        if (a.verb == Verb::Listen && a.child == "m1" && a.from == 0 && !a.cond.empty()) listensM1 = true;
    need(listensM1, "frame 1 listens on m1 while its gate flag is false (listen m1 NAME if not FLAG)");
  }
  if (auto panel = def.params.find("panel"); panel != def.params.end()) {
    // atoi gives 0 for text that doesn't start with a number, and the test f >= 2 turns that down.
    int f = std::atoi(panel->second.c_str());
    need(host, "only a host has an open view (params.panel)");
    need(f >= 2 && f <= frames && std::binary_search(stops.begin(), stops.end(), f),
         "params.panel: '" + panel->second + "' is not a frame after 1 where the prop stops");
  }
}

}  // namespace lk::props
