// Load-time checks of the locks: their classes against their rows, and each
// level's combinations against the dials of the locks the level places.
#include <functional>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/numbered_table.h"
#include "game/props/locks.h"
#include "game/props/prop_table.h"
#include "runtime/timeline.h"

namespace lk::props {

namespace {

const ChildPlacement* childNamed(const ClassDef& def, const std::string& name) {
  for (const ChildPlacement& p : def.children)
    if (p.name == name) return &p;
  return nullptr;
}

// Frames of the class of the child `name` of the lock; 0 when it is missing.
int childFrames(const Library& lib, const ClassDef& def, const std::string& name) {
  const ChildPlacement* p = childNamed(def, name);
  const ClassDef* c = p ? lib.find(p->className) : nullptr;
  return c ? std::max(1, c->frames) : 0;
}

// What the row needs of the class; each problem is one sentence.
void checkClass(const Library& lib, const LockRow& row, std::vector<std::string>& out) {
  const ClassDef* def = lib.find(row.name);
  if (!def) {
    out.push_back("the lock class is not in the library");
    return;
  }
  auto need = [&](const std::string& child, int minFrames, const char* what) {
    int f = childFrames(lib, *def, child);
    if (f == 0) out.push_back("has no " + std::string(what) + " " + child);
    else if (f < minFrames)
      out.push_back(std::string(what) + " " + child + " has " + std::to_string(f) + " frame(s); it needs at least " +
                    std::to_string(minFrames));
  };
  const char* dialWord = row.input == LockInput::PressPanel ? "button" : row.input == LockInput::Brush ? "cell" : "dial";
  for (int i = 1; i <= row.dials; ++i) need("b" + std::to_string(i), 2, dialWord);
  for (size_t k = 1; k <= row.arrows.size(); ++k) need("a" + std::to_string(k), 1, "arrow");
  if (row.input == LockInput::Brush) need("h1", 2, "brush");
  // A lock that waits for an earlier step must show that it does.
  if (!row.gate.empty()) need("asleep", 1, "sleeping cover");
  if (row.input == LockInput::Check) {
    need("m1", 1, "cover button");
    need("btn1", 1, "check button");
  }
  int frames = std::max(1, def->frames);
  int wanted = row.effect == LockEffect::OwnAnimation ? row.stopAt
               : (row.input == LockInput::Check || row.startup == LockStartup::DoorFrame2) ? 2
                                                                                             : 1;
  if (frames < wanted)
    out.push_back("has " + std::to_string(frames) + " frame(s); its row needs " + std::to_string(wanted));
  if (row.startup == LockStartup::Dial1At2 && childFrames(lib, *def, "b1") < 2)
    out.push_back("dial b1 must have a frame 2 to start on");
}

struct PlacedLock {
  std::string path;  // from the game screen; "@Class" for an unnamed step
  bool named = true;
  LockRow row;
};

void collect(const Library& lib, const std::string& name, const std::string& cls,
             const std::map<std::string, std::string>* params, const std::string& prefix, bool named, int depth,
             std::vector<PlacedLock>& out) {
  if (depth > 16) return;  // holds could loop; the loader refuses nesting loops of classes
  std::string seg = name.empty() ? "@" + cls : name;
  std::string path = prefix.empty() ? seg : prefix + "." + seg;
  named = named && !name.empty();
  const ClassDef* def = lib.find(cls);
  std::vector<std::string> ignored;  // checkLockClasses reports broken rows
  if (def && declaresLock(*def)) {
    if (auto r = readLockRow(*def, ignored)) out.push_back({path, named, std::move(*r)});
    return;
  }
  if (def)
    for (const ChildPlacement& c : def->children) collect(lib, c.name, c.className, &c.params, path, named, depth + 1, out);
  // Clips that props place themselves ("holds"), on the placement or the class.
  for (const auto* ps : {params, def ? &def->params : nullptr}) {
    if (!ps) continue;
    auto it = ps->find("holds");
    if (it == ps->end()) continue;
    std::vector<std::string> ignored;  // the props' own check reports bad holds
    for (const Hold& h : parseHolds(it->second, ignored))
      collect(lib, h.name, h.className, nullptr, path, named, depth + 1, out);
  }
}

std::vector<PlacedLock> locksOfLevel(int level, const Library& lib) {
  std::vector<PlacedLock> out;
  const ClassDef* screen = lib.find(names::kGameScreen);
  if (!screen) return out;
  int frame = content::levelFrame(level);
  for (const ChildPlacement& c : screen->children)
    if (c.covers(frame)) collect(lib, c.name, c.className, &c.params, "", true, 0, out);
  return out;
}

}  // namespace

std::vector<std::string> checkLockClasses(const Library& lib) {
  std::vector<std::string> out;
  for (const auto& [name, def] : lib.all()) {
    if (!declaresLock(*def)) continue;
    std::vector<std::string> p;
    if (auto r = readLockRow(*def, p)) checkClass(lib, *r, p);
    std::string where = !def->source.empty() ? def->source + ": " : std::string();
    for (const auto& m : p) out.push_back(where + "class " + name + ": " + m);
  }
  return out;
}

void checkLockLevelData(int level, const nlohmann::json& data, const Library& lib,
                        std::vector<std::string>& problems) {
  for (const PlacedLock& pl : locksOfLevel(level, lib)) {
    const LockRow& row = pl.row;
    std::vector<std::string> classProblems;
    checkClass(lib, row, classProblems);
    for (const auto& m : classProblems) problems.push_back(pl.path + ": the lock " + row.name + " " + m);
    if (!classProblems.empty()) continue;
    if (row.input == LockInput::PressPanel) continue;  // the press panel has no combination
    if (!pl.named) {
      problems.push_back(pl.path + ": the lock " + std::string(row.name) +
                         " is placed under a clip without an instance name, so it cannot find its frame_arr");
      continue;
    }
    const ClassDef& def = *lib.find(row.name);
    int brushFrames = row.input == LockInput::Brush ? childFrames(lib, def, "h1") : 0;
    const char* part = row.input == LockInput::Brush ? "cell b" : "dial b";
    game::TableShape shape;
    shape.count = row.dials;
    // Each target must be a frame its dial (or cell) shows, and a cell can
    // only show what the brush gives it.
    shape.test = [&](int i, int t) -> std::string {
      int frames = childFrames(lib, def, "b" + std::to_string(i));
      if (t < 1 || t > frames)
        return "is not a frame of " + std::string(part) + std::to_string(i) + " (it has " + std::to_string(frames) + ")";
      if (brushFrames > 0 && t > brushFrames)
        return "is not a frame of the brush h1 (it has " + std::to_string(brushFrames) + "), so no cell can take it";
      return "";
    };
    const nlohmann::json* entry = nullptr;
    if (data.is_object())
      if (auto it = data.find(pl.path); it != data.end()) entry = &*it;
    std::vector<int> targets;
    game::readNumberedTable(entry, pl.path, "frame_arr", shape, targets, problems, row.name);
  }
}

}  // namespace lk::props
