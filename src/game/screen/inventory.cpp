// The inventory: three slots, the objects that go into them, dragging an item
// out of its slot and the rooms' drop tables (each room's data.drops) that say
// which item works where.
#include <algorithm>
#include <map>
#include <set>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/level_data.h"
#include "runtime/timeline.h"
#include "game/screen/game_screen.h"
#include "runtime/stage.h"

namespace lk::game {

// --- values kept about clips ---------------------------------------------------

void ClipValues::set(const Clip* c, const std::string& key, double value) {
  if (!c) return;
  // Entries of clips that are gone are dropped as we go, so the table stays
  // as small as the level that is shown.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.clip.get(); }),
                 entries_.end());
  ClipHandle h = c->handle();
  for (auto& e : entries_) {
    // Clip and key together identify an entry. Updating in place keeps one entry per pair, so the
    // first match in get is the current value.
    if (e.clip == h && e.key == key) {
      e.value = value;
      return;
    }
  }
  entries_.push_back(Entry{h, key, value});
}

std::optional<double> ClipValues::get(const Clip* c, const std::string& key) const {
  if (!c) return std::nullopt;
  ClipHandle h = c->handle();
  // This lookup is const and removes nothing; entries of vanished clips stay until the next set,
  // so the handle is tested here too.
  for (const auto& e : entries_)
    if (e.clip == h && e.key == key && e.clip.get()) return e.value;
  return std::nullopt;
}

double ClipValues::get(const Clip* c, const std::string& key, double fallback) const {
  auto v = get(c, key);
  return v ? *v : fallback;
}

// --- the drop table --------------------------------------------------------------

namespace {

using Act = GameScreen::DropAction;
using json = nlohmann::json;

// The slots are the screen's children "inv1" to "inv3", as ontake builds their names.
constexpr int kSlots = 3;

struct ActionName {
  const char* word;
  Act action;
  bool takesFrame;
};
// Both the parser and its error messages read this table. A new action needs a row here and a case
// in the switch of applyDrop.
constexpr ActionName kActions[] = {
    {"play_from", Act::PlayFrom, true},
    {"stop_at", Act::StopAt, true},
    {"play_on", Act::PlayOn, false},
    {"advance", Act::Advance, false},
};

std::string actionWords() {
  std::string out;
  for (const auto& a : kActions) out += (out.empty() ? "" : ", ") + std::string(a.word);
  return out;
}

// A whole number from 1 to 10000 (item ids and frames).
bool positive(const json& v, int& out) {
  // A number written as 2.0 is a float to the JSON library and is refused. On failure `out` keeps
  // its old value.
  if (!v.is_number_integer()) return false;
  // Read wide first, so that the range is checked before the value is narrowed to int.
  long long n = v.get<long long>();
  if (n < 1 || n > 10000) return false;
  out = static_cast<int>(n);
  return true;
}

// Carries the problem list through the nested readers. With a null list the messages are dropped,
// but the same rows are accepted or refused.
struct Reader {
  std::vector<std::string>* problems;
  bool ok = true;
  void fail(const std::string& at, const std::string& message) {
    ok = false;
    if (problems) problems->push_back(at + ": " + message);
  }
  void onlyKeys(const json& o, const std::string& at, std::initializer_list<const char*> known) {
    for (auto it = o.begin(); it != o.end(); ++it) {
      const std::string& key = it.key();
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
        fail(at + "." + key, "unknown key");
    }
  }
};

// Goes on to the other fields after one fails, so a single pass reports as many problems of the
// case as it can.
std::optional<GameScreen::DropCase> readCase(const json& c, const std::string& at, Reader& r) {
  if (!c.is_object()) {
    r.fail(at, "expected a case object {\"do\": ...}, found " + c.dump());
    return std::nullopt;
  }
  r.onlyKeys(c, at, {"do", "frame", "shows", "child"});
  GameScreen::DropCase out;
  auto d = c.find("do");
  const ActionName* act = nullptr;
  if (d == c.end() || !d->is_string()) {
    r.fail(at + ".do", "missing; one of " + actionWords());
  } else {
    for (const auto& a : kActions)
      if (*d == a.word) act = &a;
    if (!act) r.fail(at + ".do", "'" + d->get<std::string>() + "' is not an action (" + actionWords() + ")");
  }
  // Whether a frame is required or forbidden depends on the action, so this waits for a known one.
  // For example, {"do": "stop_at"} is reported for its missing frame, and {"do": "play_on",
  // "frame": 5} for having one.
  if (act) {
    out.action = act->action;
    auto f = c.find("frame");
    if (act->takesFrame && (f == c.end() || !positive(*f, out.frame)))
      r.fail(at + ".frame", std::string(act->word) + " needs the frame to go to, a whole number from 1");
    else if (!act->takesFrame && f != c.end())
      r.fail(at + ".frame", std::string(act->word) + " takes no frame");
  }
  // Left out, mustShow stays 0 and the case fits any frame. An explicit 0 is refused, because
  // positive starts at 1.
  if (auto s = c.find("shows"); s != c.end() && !positive(*s, out.mustShow))
    r.fail(at + ".shows", "expected the frame the target must show, a whole number from 1, found " + s->dump());
  // An empty name is refused because an empty actOn already means that the target itself moves.
  if (auto ch = c.find("child"); ch != c.end()) {
    if (ch->is_string() && !ch->get<std::string>().empty())
      out.actOn = ch->get<std::string>();
    else
      r.fail(at + ".child", "expected the instance name of a child of the target, found " + ch->dump());
  }
  // Without an action there is nothing to apply; readRow gives up the whole row when a case comes
  // back empty.
  if (!act) return std::nullopt;
  return out;
}

std::optional<GameScreen::DropRow> readRow(const json& row, const std::string& at, Reader& r) {
  if (!row.is_object()) {
    r.fail(at, "expected a row {\"items\", \"target\", \"cases\"}, found " + row.dump());
    return std::nullopt;
  }
  r.onlyKeys(row, at, {"items", "target", "cases"});
  GameScreen::DropRow out;
  // Cleared by any bad part while reading continues, so the author of the data sees the problems
  // of items, target and cases together.
  bool good = true;
  auto items = row.find("items");
  if (items == row.end() || !items->is_array() || items->empty()) {
    r.fail(at + ".items", "expected a list of item ids");
    good = false;
  } else {
    for (size_t i = 0; i < items->size(); ++i) {
      int id = 0;
      if (positive((*items)[i], id))
        out.ids.push_back(id);
      else {
        r.fail(at + ".items[" + std::to_string(i) + "]", "expected an item id, found " + (*items)[i].dump());
        good = false;
      }
    }
  }
  auto target = row.find("target");
  if (target == row.end() || !target->is_string() || target->get<std::string>().empty()) {
    r.fail(at + ".target", "expected the path of the clip the items work on (\"board1\", \"solve1.board1\")");
    good = false;
  } else {
    out.target = target->get<std::string>();
  }
  auto cases = row.find("cases");
  if (cases == row.end() || !cases->is_array() || cases->empty()) {
    r.fail(at + ".cases", "expected a list of what the items do");
    good = false;
  } else {
    for (size_t i = 0; i < cases->size(); ++i) {
      auto c = readCase((*cases)[i], at + ".cases[" + std::to_string(i) + "]", r);
      if (c)
        out.cases.push_back(std::move(*c));
      else
        good = false;
    }
  }
  // A row is kept whole or not at all: one that is returned has at least one id, a target path and
  // at least one case.
  if (!good) return std::nullopt;
  return out;
}

// The class placed at `path` (instance names) in the room of `level`; null
// when some name along it is not there.
const ClassDef* classAt(const Library& lib, int level, const std::string& path) {
  // Walks the library's class definitions, not live clips, so paths can be checked before a room
  // is shown. For "solve1.board1" it looks for solve1 on the game screen, then for board1 in the
  // class of solve1.
  const ClassDef* screen = lib.find(names::kGameScreen);
  if (!screen) return nullptr;
  int frame = content::levelFrame(level);
  const ClassDef* at = nullptr;
  size_t from = 0;
  // The <= lets a path with a trailing dot look up an empty last name instead of leaving the loop
  // with the clip before the dot.
  while (from <= path.size()) {
    size_t dot = path.find('.', from);
    std::string name = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    const ClassDef* parent = at ? at : screen;
    const ChildPlacement* found = nullptr;
    for (const ChildPlacement& c : parent->children)
      if (c.name == name && (at || c.covers(frame))) found = &c;
    if (!found) return nullptr;
    at = lib.find(found->className);
    if (!at) return nullptr;
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return at;
}

// The rows of a level's data that read, each with its index in data.drops.
std::vector<std::pair<size_t, GameScreen::DropRow>> readRows(const json& levelData, Reader& r) {
  // The index is kept because refused rows leave gaps: if drops[1] is malformed, the result holds
  // rows 0 and 2, and later messages must still name drops[2].
  std::vector<std::pair<size_t, GameScreen::DropRow>> out;
  if (!levelData.is_object()) return out;
  auto d = levelData.find("drops");
  // A level without drops is normal and reports nothing; a "drops" that is not a list is a
  // problem.
  if (d == levelData.end()) return out;
  if (!d->is_array()) {
    r.fail("drops", "expected a list of rows {\"items\", \"target\", \"cases\"}, found " + d->dump());
    return out;
  }
  for (size_t i = 0; i < d->size(); ++i)
    if (auto row = readRow((*d)[i], "drops[" + std::to_string(i) + "]", r)) out.emplace_back(i, std::move(*row));
  return out;
}

bool slotEmpty(const Clip* slot) {
  // The frame labelled "end" is the empty look of a slot. A slot clip without that label never
  // counts as empty, so ontake passes it over.
  int end = slot->frameOfLabel("end");
  return end > 0 && slot->currentFrame() == end;
}

}  // namespace

bool GameScreen::isItemId(const Library& lib, int id) {
  const ClassDef* proxy = lib.find(names::kDragProxy);
  if (!proxy || id < 1 || id > proxy->frames) return false;
  // A picture of its own means a layer with shapes that spans exactly that frame. A layer from 7
  // to 7 makes 7 an item id; a background from 1 to 20 makes none.
  return std::any_of(proxy->art.begin(), proxy->art.end(),
                     [&](const ArtLayer& l) { return l.from == id && l.to == id && !l.shapes.empty(); });
}

std::vector<GameScreen::DropRow> GameScreen::readDrops(const nlohmann::json& levelData,
                                                       std::vector<std::string>* problems) {
  std::vector<DropRow> out;
  Reader r{problems};
  for (auto& [index, row] : readRows(levelData, r)) out.push_back(std::move(row));
  return out;
}

void checkDrops(int level, const nlohmann::json& data, const Library& lib, std::vector<std::string>& problems) {
  Reader r{&problems};
  // Pickup classes with an unreadable id are listed as 0. That cannot match a row's item, because
  // ids read from a row start at 1.
  std::set<int> pickups;
  for (const PickupClass& p : pickupClasses(lib)) pickups.insert(p.id);
  std::map<int, size_t> rowOf;
  for (const auto& [i, row] : readRows(data, r)) {
    std::string at = "drops[" + std::to_string(i) + "]";
    for (size_t n = 0; n < row.ids.size(); ++n) {
      int id = row.ids[n];
      std::string itemAt = at + ".items[" + std::to_string(n) + "]";
      if (!pickups.count(id))
        problems.push_back(itemAt + ": no pickup class gives item " + std::to_string(id));
      // emplace keeps the first row of an item. If item 4 stands in drops[0] and drops[2], the
      // message is put at drops[2] and names drops[0]. The rule matters because dropRowFor stops
      // at the first row that names the item.
      auto [it, fresh] = rowOf.emplace(id, i);
      if (!fresh)
        problems.push_back(itemAt + ": item " + std::to_string(id) + " already has its row, drops[" +
                           std::to_string(it->second) + "]");
    }
    const ClassDef* target = classAt(lib, level, row.target);
    if (!target) {
      problems.push_back(at + ".target: '" + row.target + "' is not a clip of the room");
      // With no target class there are no frame counts to compare the cases with.
      continue;
    }
    for (size_t n = 0; n < row.cases.size(); ++n) {
      const GameScreen::DropCase& c = row.cases[n];
      std::string caseAt = at + ".cases[" + std::to_string(n) + "]";
      // A class that declares no frames is treated as having one.
      int frames = std::max(1, target->frames);
      if (c.mustShow > frames)
        problems.push_back(caseAt + ".shows: " + row.target + " has " + std::to_string(frames) + " frame(s)");
      // "shows" is measured against the target, but "frame" against the clip that moves, which is
      // the child when the case names one.
      const ClassDef* moved = target;
      if (!c.actOn.empty()) {
        moved = classAt(lib, level, row.target + "." + c.actOn);
        if (!moved) {
          problems.push_back(caseAt + ".child: '" + c.actOn + "' is not a child of " + row.target);
          continue;
        }
      }
      int movedFrames = std::max(1, moved->frames);
      // Actions that take no frame leave it at 0 and pass here.
      if (c.frame > movedFrames)
        problems.push_back(caseAt + ".frame: " + std::to_string(c.frame) + " is past the " +
                           std::to_string(movedFrames) + " frame(s) of " + moved->name);
    }
  }
}

std::optional<GameScreen::DropRow> GameScreen::dropRowFor(int id) const {
  // The rows are parsed from the level's data on each call and not cached. The level comes from
  // the frame shown, so the same item can work differently in another room.
  const json* data = levelData(contextOf(*this).content(), levelOfFrame(currentFrame()));
  if (!data) return std::nullopt;
  // A room's rows were checked before the game started.
  for (auto& row : readDrops(*data, nullptr))
    if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) return std::move(row);
  return std::nullopt;
}

// The first case whose frame fits decides alone. With one case for frame 1 and one for frame 5, a
// target on frame 5 skips the first and runs the second. If the proxy misses the target, no later
// case is tried.
bool GameScreen::applyDrop(int id, const Clip* proxy) {
  std::optional<DropRow> row = dropRowFor(id);
  if (!row || !proxy) return false;
  Clip* target = find(row->target);
  if (!target) return false;
  for (const DropCase& c : row->cases) {
    if (c.mustShow != 0 && target->currentFrame() != c.mustShow) continue;
    // Both boxes are taken on the stage, so a target inside a zoomed panel
    // counts at the size the player sees.
    if (!target->hitTestObject(proxy)) return false;
    // The child only receives the movement; the frame and the hit were judged on the target.
    Clip* moved = c.actOn.empty() ? target : target->child(c.actOn);
    if (!moved) return false;
    switch (c.action) {
      case DropAction::PlayFrom:
        moved->gotoAndPlay(c.frame);
        break;
      case DropAction::StopAt:
        moved->gotoAndStop(c.frame);
        break;
      case DropAction::PlayOn:
        moved->play();
        break;
      case DropAction::Advance:
        moved->nextFrame();
        break;
    }
    // True tells upFun that the item is used up, so the slot keeps its empty look.
    return true;
  }
  return false;
}

// --- picking up ------------------------------------------------------------------

void GameScreen::objtake(Clip* ob, int id) {
  if (!ob) return;
  // Kept beside the clip until ontake reads it back as the item to put in the slot.
  props.set(ob, "pos", id);
  ob->setHandCursor(true);
  ClipHandle h = ob->handle();
  ob->on(PointerEventType::Click, "ontake", [this, h](const PointerEvent&) {
    if (Clip* o = h.get()) ontake(o);
  });
}

void GameScreen::ontake(Clip* ob) {
  if (!ob) return;
  Clip* slot = nullptr;
  // The lowest-numbered empty slot wins; the loop ends once one is found.
  for (int n = 1; n <= kSlots && !slot; ++n) {
    Clip* s = child("inv" + std::to_string(n));
    if (s && slotEmpty(s)) slot = s;
  }
  // With every slot full the object stays where it lies, still listening,
  // so that it can be taken once a slot is free again.
  if (!slot) return;
  // The object is hidden, not discarded. Taking its listener off ends its part as a pickup.
  ob->off(PointerEventType::Click, "ontake");
  ob->setVisible(false);
  int pos = static_cast<int>(props.get(ob, "pos", 0));
  if (Shell* root = contextOf(*this).shell()) root->playSound("click_snd");
  // The value outlasts the drag: inv_fun empties the slot's look but not this number, which upFun
  // and upFun1 use to put the item back.
  props.set(slot, "val", pos);
  slot->gotoAndStop(pos);
  ClipHandle sh = slot->handle();
  slot->on(PointerEventType::Press, "inv_fun", [this, sh](const PointerEvent& e) {
    if (Clip* s = sh.get()) inv_fun(s, e.stageX, e.stageY);
  });
}

// --- dragging --------------------------------------------------------------------

void GameScreen::inv_fun(Clip* slot, double stageX, double stageY) {
  // One finger, one drag: a proxy already under way finishes first.
  if (!slot || dragmc.get()) return;
  iobj = slot->handle();
  // The press listener stays on the slot after its item is used, so a press on an empty slot ends
  // here.
  if (slotEmpty(slot)) return;
  Stage* st = stage();
  if (!st) return;
  int val = static_cast<int>(props.get(slot, "val", 0));
  std::unique_ptr<Clip> made = st->create(names::kDragProxy);
  if (!made) {
    contextOf(*this).report(std::string("the clip library has no class '") + names::kDragProxy +
                                "' (the drag proxy); items cannot be dragged");
    return;
  }
  // Set only once a proxy exists; upFun1 takes it as the sign that there is a drag to cancel.
  clicked = true;
  st->onStage(PointerEventType::StageLeave, handle(), "upFun1", [this](const PointerEvent&) { upFun1(); });
  st->onStage(PointerEventType::StageRelease, handle(), "upFun", [this](const PointerEvent&) { upFun(); });
  Clip* proxy = addChild(std::move(made));  // on top of everything, the zoom overlay too
  st->activate(proxy);
  proxy->gotoAndStop(val);
  // The proxy is a picture under the finger; presses and releases go to
  // what lies beneath it.
  proxy->setMouseEnabled(false);
  proxy->setMouseChildren(false);
  double lx = stageX, ly = stageY;
  // The proxy is a child of this screen, so its position must be in the screen's coordinates, not
  // the stage's.
  stageToLocal(stageX, stageY, lx, ly);
  proxy->setPosition(lx, ly);
  // From here until the handle is cleared a drag is under way, and inv_fun refuses to start
  // another.
  dragmc = proxy->handle();
  proxy->startDrag(true);
  // The item now shows under the finger, so the slot takes its empty look; its stored value is
  // kept for a drop that fails.
  slot->gotoAndStop("end");
}

void GameScreen::upFun() {
  Clip* proxy = dragmc.get();
  // The release listener stays registered after an ordinary drop, so releases without a drag
  // arrive here as well.
  if (!proxy) {
    dragmc = ClipHandle{};
    return;
  }
  proxy->stopDrag();
  clicked = false;
  Clip* slot = iobj.get();
  // Read before the drop is applied, because the reaction may change the screen and the slot with
  // it.
  int val = slot ? static_cast<int>(props.get(slot, "val", 0)) : 0;
  // The proxy is looked up again after the target's reaction: an animation
  // started by the drop may already have changed the screen.
  ClipHandle ph = dragmc;
  bool used = slot && applyDrop(val, proxy);
  // Empty if the reaction has already moved the screen to another frame: frameScript calls
  // dropDrag, which discards the proxy.
  if (Clip* p = ph.get()) {
    if (Clip* parent = p->parent()) parent->discardChild(p);
  }
  dragmc = ClipHandle{};
  // An unused item goes back by its frame: item 7 returns the slot to frame 7. The slot is looked
  // up again because it may have gone during the reaction.
  if (!used) {
    if (Clip* s = iobj.get()) s->gotoAndStop(val);
  }
}

void GameScreen::upFun1() {
  if (!clicked) return;
  if (Clip* p = dragmc.get()) {
    p->stopDrag();
    if (Clip* parent = p->parent()) parent->discardChild(p);
  }
  dragmc = ClipHandle{};
  clicked = false;
  // The release listener may stay, since upFun returns at once when there is no proxy. inv_fun
  // registers both again for the next drag.
  if (Stage* st = stage()) st->offStage(PointerEventType::StageLeave, handle(), "upFun1");
  if (Clip* s = iobj.get()) s->gotoAndStop(static_cast<int>(props.get(s, "val", 0)));
}

void GameScreen::dropDrag() {
  Clip* p = dragmc.get();
  // frameScript calls this on each frame it runs for, mostly with no drag under way, so it must
  // then change nothing.
  if (!p) return;
  p->stopDrag();
  if (Clip* parent = p->parent()) parent->discardChild(p);
  dragmc = ClipHandle{};
  clicked = false;
  // Both listeners go, so a finger lifted on the new screen does not reach upFun for a drag that
  // has ended.
  if (Stage* st = stage()) {
    st->offStage(PointerEventType::StageLeave, handle(), "upFun1");
    st->offStage(PointerEventType::StageRelease, handle(), "upFun");
  }
}

}  // namespace lk::game
