// The inventory: three slots, the objects that go into them, dragging an item
// out of its slot and the drop table that says which item works where.
#include <algorithm>

#include "content/class_names.h"
#include "game/core/context.h"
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
using Case = GameScreen::DropCase;

constexpr int kSlots = 3;

Case playFrom(int mustShow, int frame) { return Case{mustShow, Act::PlayFrom, frame, nullptr}; }
Case stopAt(int mustShow, int frame) { return Case{mustShow, Act::StopAt, frame, nullptr}; }
Case playOn() { return Case{0, Act::PlayOn, 0, nullptr}; }
Case advance() { return Case{0, Act::Advance, 0, nullptr}; }

// Where each item works. A target that takes several items moves on by one
// step per item, in whichever order they arrive.
const std::vector<GameScreen::DropRow>& table() {
  static const std::vector<GameScreen::DropRow> rows = {
      {{1}, {"s1"}, "board1", {playFrom(1, 2)}},
      {{2}, {"s1"}, "board2", {playFrom(1, 2)}},
      {{3}, {"s3"}, "solve1.board1", {playFrom(1, 2)}},
      {{4}, {"s6"}, "board1", {stopAt(2, 3)}},
      {{5}, {"s7"}, "board1", {playFrom(1, 2)}},
      {{6}, {"s7"}, "board2", {playFrom(1, 2)}},
      {{7}, {"s10"}, "solve1.board1", {playFrom(1, 2)}},
      {{8}, {"s10"}, "solve2.board2", {playFrom(1, 2)}},
      // The first fuse goes into the empty socket, the second starts the generator.
      {{9, 10}, {"s9"}, "board1", {stopAt(1, 2), playFrom(2, 3)}},
      // The winding key is tried on the clock; it is the bird inside that moves.
      {{11}, {"s11"}, "board1", {Case{1, Act::PlayFrom, 2, "m1"}}},
      {{12}, {"s12"}, "board1", {playFrom(1, 2)}},
      {{13}, {"s15"}, "board1", {playFrom(1, 2)}},
      {{14}, {"s17"}, "solve3.board1", {playFrom(1, 2)}},
      {{15}, {"s18"}, "solve1", {playFrom(1, 2)}},
      {{16}, {"s19"}, "solve2.board2", {playFrom(1, 2)}},
      {{17}, {"s19"}, "solve1.m1", {playFrom(1, 2)}},
      {{18}, {"s20"}, "solve1", {playFrom(1, 2)}},
      {{19, 20}, {"s21"}, "solve1.board1", {playOn()}},
      {{21}, {"s23"}, "solve1", {playFrom(1, 2)}},
      {{22}, {"s25"}, "board1", {playFrom(1, 2)}},
      {{23}, {"s26"}, "solve1.board1", {playFrom(1, 2)}},
      {{29}, {"s50"}, "solve1.board1", {playFrom(1, 2)}},
      {{30}, {"s29", "s30"}, "board1", {playFrom(1, 2)}},
      {{31, 32, 33, 34, 35, 36}, {}, "solve1.board1", {playFrom(1, 2)}},
      {{37}, {"s36"}, "board2", {playFrom(1, 2)}},
      {{38}, {"s37"}, "solve1.board1", {playFrom(1, 2)}},
      {{39}, {"s38"}, "board1", {playFrom(1, 2)}},
      {{40}, {"s38"}, "board2", {stopAt(1, 2)}},
      {{41, 42, 43}, {"s39"}, "solve1.board1", {playOn()}},
      {{44}, {"s40"}, "board1", {playFrom(1, 2)}},
      {{45}, {"s42"}, "solve3.board1", {playFrom(1, 2)}},
      {{46}, {"s43"}, "board1", {playFrom(1, 2)}},
      {{47}, {"s44"}, "solve1.board1", {playFrom(1, 2)}},
      {{48}, {"s46"}, "solve1.board1", {playFrom(1, 2)}},
      {{49}, {"s47"}, "board1", {playFrom(1, 2)}},
      {{50}, {"s48"}, "board1", {playFrom(1, 2)}},
      {{51}, {"s75"}, "board1", {playFrom(1, 2)}},
      {{52}, {"s75"}, "board2", {playFrom(1, 2)}},
      {{53}, {"s77"}, "solve1.board1", {playFrom(1, 2)}},
      {{54}, {"s79"}, "solve1.board1", {playFrom(1, 2)}},
      {{55}, {"s83"}, "board1", {playFrom(1, 2)}},
      {{56}, {"s93"}, "board1", {stopAt(1, 2)}},
      {{57, 58, 59}, {"s99"}, "solve1.board1", {advance()}},
  };
  return rows;
}

bool rowHasLevel(const GameScreen::DropRow& row, int id, const std::string& label) {
  if (row.levels.empty()) return label == "s" + std::to_string(id);
  return std::find(row.levels.begin(), row.levels.end(), label) != row.levels.end();
}

bool slotEmpty(const Clip* slot) {
  int end = slot->frameOfLabel("end");
  return end > 0 && slot->currentFrame() == end;
}

}  // namespace

bool GameScreen::isItemId(int id) { return (id >= 1 && id <= 23) || (id >= 29 && id <= 59); }

const std::vector<GameScreen::DropRow>& GameScreen::dropTable() { return table(); }

const GameScreen::DropRow* GameScreen::dropRowFor(int id) {
  for (const auto& row : table())
    if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) return &row;
  return nullptr;
}

bool GameScreen::applyDrop(int id, const Clip* proxy) {
  const DropRow* row = dropRowFor(id);
  if (!row || !proxy) return false;
  if (!rowHasLevel(*row, id, currentLabel())) return false;
  Clip* target = find(row->target);
  if (!target) return false;
  for (const DropCase& c : row->cases) {
    if (c.mustShow != 0 && target->currentFrame() != c.mustShow) continue;
    // Both boxes are taken on the stage, so a target inside a zoomed panel
    // counts at the size the player sees.
    if (!target->hitTestObject(proxy)) return false;
    Clip* moved = c.actOn ? target->child(c.actOn) : target;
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
    return true;
  }
  return false;
}

// --- picking up ------------------------------------------------------------------

void GameScreen::objtake(Clip* ob, int id) {
  if (!ob) return;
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
  for (int n = 1; n <= kSlots && !slot; ++n) {
    Clip* s = child("inv" + std::to_string(n));
    if (s && slotEmpty(s)) slot = s;
  }
  // With every slot full the object stays where it lies, still listening,
  // so that it can be taken once a slot is free again.
  if (!slot) return;
  ob->off(PointerEventType::Click, "ontake");
  ob->setVisible(false);
  int pos = static_cast<int>(props.get(ob, "pos", 0));
  if (Shell* root = contextOf(*this).shell()) root->playSound("click_snd");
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
  stageToLocal(stageX, stageY, lx, ly);
  proxy->setPosition(lx, ly);
  dragmc = proxy->handle();
  proxy->startDrag(true);
  slot->gotoAndStop("end");
}

void GameScreen::upFun() {
  Clip* proxy = dragmc.get();
  if (!proxy) {
    dragmc = ClipHandle{};
    return;
  }
  proxy->stopDrag();
  clicked = false;
  Clip* slot = iobj.get();
  int val = slot ? static_cast<int>(props.get(slot, "val", 0)) : 0;
  // The proxy is looked up again after the target's reaction: an animation
  // started by the drop may already have changed the screen.
  ClipHandle ph = dragmc;
  bool used = slot && applyDrop(val, proxy);
  if (Clip* p = ph.get()) {
    if (Clip* parent = p->parent()) parent->discardChild(p);
  }
  dragmc = ClipHandle{};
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
  if (Stage* st = stage()) st->offStage(PointerEventType::StageLeave, handle(), "upFun1");
  if (Clip* s = iobj.get()) s->gotoAndStop(static_cast<int>(props.get(s, "val", 0)));
}

void GameScreen::dropDrag() {
  Clip* p = dragmc.get();
  if (!p) return;
  p->stopDrag();
  if (Clip* parent = p->parent()) parent->discardChild(p);
  dragmc = ClipHandle{};
  clicked = false;
  if (Stage* st = stage()) {
    st->offStage(PointerEventType::StageLeave, handle(), "upFun1");
    st->offStage(PointerEventType::StageRelease, handle(), "upFun");
  }
}

}  // namespace lk::game
