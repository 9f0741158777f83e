// The frame steps and click handlers of a table-driven prop, read from its
// class's content params (docs/props.md gives the notation):
//
//   "kind":  "locked"                      what sort of prop it is (checked)
//   "steps": "2: lock_on, set Data.seen_c19; 27: lock_off; 28: set Data.seen_c20"
//   "on_open": "goto 2"                    a click handler, named by listen steps
//   "holds": "cards=Tween17_448@2 x=0 y=-40"  clips the prop places itself
//
// Stops are not written here: they are the class's "stops", which the
// runtime applies before the frame's steps.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lk {
struct ClassDef;
}

namespace lk::game {
class GameContext;
}

namespace lk::props {

// A progress flag named in content: "root.solve1" or "Data.seen_c19".
struct FlagRef {
  enum class Family { None, Root, Data };
  Family family = Family::None;
  std::string name;
  bool negate = false;  // in conditions: "if not root.solve1"

  bool empty() const { return family == Family::None; }
  std::string str() const;
  // The live boolean of the game, or null (no root clip yet, or an unknown name).
  bool* resolve(game::GameContext& game) const;
};

enum class Verb {
  LockOn,            // Data.enablefalse()
  LockOff,           // Data.enabletrue()
  Set,               // a flag becomes true
  UnlockDoor,        // the level's door stops at frame 2
  Goto,              // the prop stops at a frame (number or label)
  Play,              // the prop plays from a frame
  PlayOn,            // the prop plays on from where it is
  Next,              // the prop advances one frame
  SkipIfSeen,        // flag true: the prop stops at its "end" frame
  ParentTo,          // the prop's holder stops at a frame
  GrandparentChild,  // a child of the holder's holder stops at a frame
  ChildTo,           // a child of the prop stops at a frame
  PlayChild,         // a child of the prop plays on
  Listen,            // registers a click handler on children
  Off,               // handlers only: this handler leaves its child
  ClickedTo,         // handlers only: the clicked child stops at a frame
  HideClicked,       // handlers only: the clicked child is hidden
};

struct Action {
  Verb verb = Verb::Goto;
  int frame = 0;        // Goto/Play/ParentTo/GrandparentChild/ChildTo/ClickedTo (0: see label)
  std::string label;    // Goto/Play to a label
  std::string child;    // GrandparentChild/ChildTo/PlayChild; Listen: prefix of a range or the name
  int from = 0, to = 0;  // Listen over a numbered family "a1..a4" (0: a single child)
  std::string handler;  // Listen
  FlagRef flag;         // Set/SkipIfSeen
  FlagRef cond;         // the action runs only when this holds (empty: always)
  std::string text;     // as written, for messages

  // The children a Listen step names ("m1", or "a1".."a4").
  std::vector<std::string> listenTargets() const;
};

using Actions = std::vector<Action>;

struct PropTable {
  std::string kind;
  std::map<int, Actions> steps;             // frame -> its steps, in order
  std::map<std::string, Actions> handlers;  // handler name -> its actions
};

// One clip a prop places itself while its frame is in a span ("holds").
struct Hold {
  std::string name, className;
  int from = 1, to = 1;
  double x = 0, y = 0, scale = 1, rotation = 0;
  std::string start;  // start frame or label of the clip ("" : 1)
};

// Parsing. Each problem is one sentence in `errors`, naming the param and
// what is wrong; what could be read is kept.
Actions parseActions(const std::string& text, const std::string& what, bool inHandler,
                     std::vector<std::string>& errors);
void parseSteps(const std::string& text, PropTable& out, std::vector<std::string>& errors);
// The whole table of a class: "kind", "steps" and every "on_NAME" param.
PropTable parseTable(const std::map<std::string, std::string>& params, std::vector<std::string>& errors);
std::vector<Hold> parseHolds(const std::string& text, std::vector<std::string>& errors);

// The kinds "kind" may name.
const std::vector<std::string>& propKinds();

// Checks a class's table against its timeline: frames inside the class,
// labels that exist, handlers that exist and are used, children that the
// class holds (or that its "expects" param says its placements supply),
// and the shape its kind requires (where the locks and stops fall).
void checkTable(const ClassDef& def, const PropTable& table, std::vector<std::string>& errors);

}  // namespace lk::props
