/*
 * Runs level props from a table parsed out of class params: created() parses it, and frameScript()
 * then brings the held clips in line with the frame, runs that frame's steps and shows or removes
 * the close button. Listen steps register click handlers that come back through onClick() into the
 * same run() the frame steps use. An action may take the prop off the stage, so code that touches
 * members after run() or a frame jump first checks a handle to itself. SequenceButtons and
 * TileHost refill their arrays from level data on frame 1, around the base frameScript().
 */
#include <algorithm>
#include <cstdio>
#include <set>

#include "game/core/context.h"
#include "game/core/level.h"
#include "game/core/refused.h"
#include "game/props/prop_data.h"
#include "game/props/props.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace lk::props {

namespace {

// The handlers of props are registered under keys of their own, so that a
// prop never mistakes another system's listener on the same child for its own.
std::string handlerKey(const std::string& handler) { return "prop:" + handler; }

// A flag that can't be resolved counts as false, so a plain condition on it fails while a negated
// one holds.
bool holds(const FlagRef& cond, game::GameContext& game) {
  if (cond.empty()) return true;
  bool* f = cond.resolve(game);
  bool v = f && *f;
  return cond.negate ? !v : v;
}

}  // namespace

// With `where` the line reads "levels/level_004.json: data.seq1: message (ClassName)"; without it,
// the source file of the class, if known, leads and "class ClassName" follows.
void TableProp::complain(const std::string& message, const std::string& where) const {
  std::string line;
  if (!where.empty()) line = where + ": " + message + " (" + className() + ")";
  else line = (def() && !def()->source.empty() ? def()->source + ": " : std::string()) + "class " + className() +
              ": " + message;
  game::contextOf(*this).reportOnce(line);
}

void TableProp::created() {
  std::vector<std::string> errors;
  if (def()) table_ = std::make_shared<PropTable>(parseTable(def()->params, errors));
  std::string holdText = param("holds");
  if (!holdText.empty()) holds_ = parseHolds(holdText, errors);
  for (const auto& e : errors) complain(e);
  // Each hold gets one entry in holdPlacements_, held_ and parked_ at its own index, even when its
  // class is unknown; syncHolds() relies on the four lists lining up.
  for (const Hold& h : holds_) {
    ChildPlacement p;
    p.name = h.name;
    p.className = h.className;
    p.x = h.x;
    p.y = h.y;
    p.rotation = h.rotation;
    p.scaleX = p.scaleY = h.scale;
    p.where = "holds of " + (name().empty() ? className() : name());
    if (const ClassDef* d = stage()->library().find(h.className)) {
      if (!h.start.empty()) {
        // A label wins over a number: "12" is first looked up as a label and read as frame 12 only
        // if none has that name. Text that is neither gives 0, which is reported and then raised
        // to frame 1.
        int f = d->labelFrame(h.start);
        if (f == 0) f = std::atoi(h.start.c_str());
        if (f < 1 || f > d->frames) complain("holds: '" + h.name + "' starts at '" + h.start + "', which " +
                                             h.className + " does not have");
        p.startFrame = std::max(1, f);
      }
    } else {
      complain("holds: '" + h.name + "': unknown class '" + h.className + "'");
    }
    holdPlacements_.push_back(std::move(p));
  }
  held_.resize(holds_.size());
  parked_.resize(holds_.size(), false);
}

// A name may occur in several holds with different spans, so the search goes on past an entry
// whose clip is not there now. A parked clip is still found.
Clip* TableProp::held(const std::string& n) const {
  for (size_t i = 0; i < holds_.size(); ++i)
    if (holds_[i].name == n)
      if (Clip* c = held_[i].get()) return c;
  return nullptr;
}

// A view the player closes keeps its puzzle where the player left it: the
// puzzle is parked this far off the stage, where nothing draws or touches it,
// while a move under way still ends there as its rules say, on the same board.
// Opening the view again brings it back unchanged. A puzzle that closes the
// view itself (solved) goes, as any clip of a frame no longer shown.
constexpr double kParkedOffset = 100000;

// Makes, parks, brings back or discards each held clip for `frame`, and returns just the newly
// made ones, which the caller must activate. A clip brought back from parking is left out, so its
// first steps do not run a second time.
std::vector<ClipHandle> TableProp::syncHolds(int frame) {
  std::vector<ClipHandle> fresh;
  int panel = panelFrame();
  for (size_t i = 0; i < holds_.size(); ++i) {
    const Hold& h = holds_[i];
    bool in = frame >= h.from && frame <= h.to;
    Clip* c = held_[i].get();
    // Parking needs the player's close (closing_), a landing on frame 1 and a hold whose span
    // covers the open view. With panel 2, a hold over frames 2 to 2 is parked when the player
    // closes the view, but discarded when a step sends the prop to frame 1.
    bool keep = closing_ && panel > 0 && frame == 1 && h.from <= panel && h.to >= panel && h.from > 1;
    if (c && !in && keep) {
      // The shift is relative and parked_ guards it, so it is applied once: a clip at x=0 waits at
      // 100000 and comes back to 0, and a clip that changed its x meanwhile keeps that change.
      if (!parked_[i]) c->setX(c->x() + kParkedOffset);
      parked_[i] = true;
    } else if (c && !in) {
      discardChild(c);
      held_[i] = ClipHandle{};
      parked_[i] = false;
    } else if (c && in && parked_[i]) {
      c->setX(c->x() - kParkedOffset);
      parked_[i] = false;
    } else if (!c && in) {
      auto made = stage()->create(h.className, &holdPlacements_[i]);
      if (!made) continue;  // unknown class: said when the prop was made
      Clip* added = addChild(std::move(made));
      held_[i] = added->handle();
      parked_[i] = false;
      fresh.push_back(held_[i]);
    }
  }
  return fresh;
}

// Held clips are placed before the steps run, so the steps already find them. `t` keeps the table
// alive while its actions run, even if the prop goes away.
void TableProp::frameScript(int frame) {
  ClipHandle self = handle();
  std::vector<ClipHandle> fresh = syncHolds(frame);
  std::shared_ptr<const PropTable> t = table_;
  auto it = t->steps.find(frame);
  if (it != t->steps.end()) run(it->second);
  if (!self.get()) return;
  // Clips the prop placed on this frame run their own first steps after
  // the prop's, as children placed by the timeline do.
  for (const ClipHandle& h : fresh)
    if (Clip* c = h.get()) stage()->activate(c);
  // Activating a held clip runs its own steps, which may also remove this prop, hence the second
  // check.
  if (!self.get()) return;
  int panel = panelFrame();
  if (panel == 0) return;
  if (Clip* close = closeButton_.get(); close && currentFrame() != panel) {
    discardChild(close);
    closeButton_ = ClipHandle{};
  }
  // `frame` is the frame this call was made for, currentFrame() the one the prop is on after its
  // steps. If the panel is 2 and a step on frame 2 jumps to 5, no button is added here, and one
  // left from before is discarded above.
  if (frame == panel && currentFrame() == panel) showPanel();
}

// Text that does not start with a number also gives 0, meaning no open view.
int TableProp::panelFrame() const {
  std::string p = param("panel");
  return p.empty() ? 0 : std::atoi(p.c_str());
}

void TableProp::showPanel() {
  // Raised on each arrival at the panel frame, even when the close button is already there.
  game::raiseOpenView(*this);
  if (closeButton_.get()) return;
  double sx = 0, sy = 0;
  if (!game::closeButtonPlace(stage()->library(), sx, sy)) {
    complain("its open view has no close button: the library places no " + std::string(names::kCloseButton) +
             " as close_btn in " + names::kOpenViewClose);
    return;
  }
  auto made = stage()->create(names::kCloseButton);
  if (!made) return;
  Clip* close = addChild(std::move(made));
  close->setName("close_btn");
  double lx = 0, ly = 0;
  // The place is given in stage coordinates, but the button is a child of the prop and needs the
  // prop's local ones.
  stageToLocal(sx, sy, lx, ly);
  close->setPosition(lx, ly);
  // The same size on the stage as the zoom view's, whatever the prop's scale.
  Rect b = close->stageBounds();
  // The bounds are measured before any scale is set here, so the wanted size divided by them is
  // the scale itself: bounds half the wanted size give 2. Empty bounds are skipped to avoid
  // dividing by zero.
  if (b.w > 0 && b.h > 0) {
    close->setScaleX(game::kCloseButtonSize / b.w);
    close->setScaleY(game::kCloseButtonSize / b.h);
  }
  closeButton_ = close->handle();
  stage()->activate(close);
  if (Clip* b = close->child("back_btn")) {
    ClipHandle self = handle();
    b->setHandCursor(true);
    // The listener holds a handle rather than `this`, so a click that comes after the prop is gone
    // does nothing.
    b->on(PointerEventType::Click, "close_panel", [self](const PointerEvent&) {
      if (auto* p = dynamic_cast<TableProp*>(self.get())) p->closePanel();
    });
  }
}

// closing_ must be set before the jump, because syncHolds() reads it to park the puzzle instead of
// discarding it. The steps of frame 1 may remove the prop, so the flag is cleared only if it still
// exists.
void TableProp::closePanel() {
  ClipHandle self = handle();
  closing_ = true;
  gotoAndStop(1);
  if (self.get()) closing_ = false;
}

void TableProp::returnToClosedView() {
  // closing_ is not set here, so this jump discards a puzzle whose span leaves out frame 1, where
  // closePanel() would park it.
  if (currentFrame() != 1) {
    gotoAndStop(1);
    return;
  }
  // The player closed the view while the puzzle's last move was under way:
  // the closed view is shown already, and reads its flags again now.
  std::shared_ptr<const PropTable> t = table_;
  // Only the steps run, without frameScript(), so syncHolds() is not called and a parked puzzle
  // stays parked.
  if (auto it = t->steps.find(1); it != t->steps.end()) run(it->second);
}

// Runs the actions in order. `actions` usually points into table_, so `keep` holds the table until
// the loop ends, even if a step destroys the prop.
void TableProp::run(const Actions& actions, Clip* clicked, const std::string& key) {
  ClipHandle self = handle();
  ClipHandle clickedH = clicked ? clicked->handle() : ClipHandle{};
  std::shared_ptr<const PropTable> keep = table_;
  game::GameContext& game = game::contextOf(*this);
  for (const Action& a : actions) {
    if (!self.get()) return;  // a step took the prop off the stage
    // The condition is read just before its action, so a flag set earlier in the same list already
    // counts.
    if (!holds(a.cond, game)) continue;
    switch (a.verb) {
      case Verb::LockOn:
        game.data.enablefalse();
        break;
      case Verb::LockOff:
        game.data.enabletrue();
        break;
      case Verb::Set:
        // A flag that does not resolve, such as a root flag before there is a root clip, is left
        // unset without a message.
        if (bool* f = a.flag.resolve(game)) *f = true;
        break;
      case Verb::UnlockDoor:
        game::LevelContext(*this).unlockDoor();
        break;
      case Verb::Goto:
        if (a.frame > 0) gotoAndStop(a.frame);
        else gotoAndStop(a.label);
        break;
      case Verb::Play:
        if (a.frame > 0) gotoAndPlay(a.frame);
        else gotoAndPlay(a.label);
        break;
      case Verb::PlayOn:
        play();
        break;
      case Verb::Next:
        nextFrame();
        break;
      case Verb::SkipIfSeen:
        // The jump does not end the list: the actions after it still run, as they do after Goto
        // and Play.
        if (bool* f = a.flag.resolve(game); f && *f) gotoAndStop("end");
        break;
      case Verb::ParentTo:
        if (Clip* p = parent()) p->gotoAndStop(a.frame);
        break;
      case Verb::GrandparentChild:
        if (Clip* p = parent())
          if (Clip* g = p->parent())
            if (Clip* c = g->child(a.child)) c->gotoAndStop(a.frame);
        break;
      case Verb::ChildTo:
        if (Clip* c = child(a.child)) c->gotoAndStop(a.frame);
        break;
      case Verb::PlayChild:
        if (Clip* c = child(a.child)) c->play();
        break;
      case Verb::Listen:
        for (const std::string& n : a.listenTargets()) {
          Clip* c = child(n);
          if (!c) continue;  // a child this frame does not hold is skipped
          c->setHandCursor(true);
          std::string k = handlerKey(a.handler);
          ClipHandle ch = c->handle();
          std::string handler = a.handler;
          // The handler name and key are captured as copies, since the action they come from may
          // be gone by the time of the click. The name is looked up in the table when the click
          // comes.
          c->on(PointerEventType::Click, k, [self, ch, handler, k](const PointerEvent&) {
            if (auto* p = dynamic_cast<TableProp*>(self.get())) p->onClick(handler, ch, k);
          });
        }
        break;
      case Verb::Off:
        // Frame steps have no clicked child, so clickedH is empty and this verb and the two below
        // do nothing there.
        if (Clip* c = clickedH.get()) c->off(PointerEventType::Click, key);
        break;
      case Verb::ClickedTo:
        if (Clip* c = clickedH.get()) c->gotoAndStop(a.frame);
        break;
      case Verb::HideClicked:
        if (Clip* c = clickedH.get()) c->setVisible(false);
        break;
    }
  }
}

void TableProp::onClick(const std::string& handler, ClipHandle child, const std::string& key) {
  Clip* c = child.get();
  // The child may have left the stage since it was registered; its click is then dropped.
  if (!c) return;
  auto it = table_->handlers.find(handler);
  if (it == table_->handlers.end()) return;
  std::shared_ptr<const PropTable> keep = table_;
  run(it->second, c, key);
}

// --- sequence buttons ----------------------------------------------------------

void SequenceButtons::created() {
  // The base call comes first: it parses the table and the holds that the shared frame code works
  // from.
  TableProp::created();
  std::vector<std::string> errors;
  // Reads a whole number from 1 to 99. "12" is taken, while "12a" (text left over) and "100" are
  // reported and leave `out` at its default 0, which means no buttons for buttons_ and no fixed
  // count for countTo_.
  auto num = [&](const char* key, int& out, bool required) {
    std::string v = param(key);
    if (v.empty()) {
      if (required) errors.push_back(std::string("params.") + key + " is missing");
      return;
    }
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (*end != '\0' || n < 1 || n > 99) errors.push_back(std::string("params.") + key + ": '" + v + "' is not 1..99");
    else out = static_cast<int>(n);
  };
  num("buttons", buttons_, true);
  num("count_to", countTo_, false);
  std::string mark = param("mark"), reset = param("reset", "none");
  if (mark == "pressed") markPressed_ = true;
  else if (!mark.empty()) errors.push_back("params.mark: '" + mark + "' (only \"pressed\" is known)");
  std::string wrong = param("wrong", "none");
  if (wrong == "cue") wrongCue_ = true;
  else if (wrong != "none") errors.push_back("params.wrong: '" + wrong + "' (none or cue)");
  if (reset == "buttons") reset_ = Reset::Buttons;
  else if (reset == "replay") reset_ = Reset::Replay;
  else if (reset != "none") errors.push_back("params.reset: '" + reset + "' (none, buttons or replay)");
  success_ = parseActions(param("success"), "params.success", false, errors);
  if (success_.empty()) errors.push_back("params.success: the buttons need a success action");
  for (const auto& e : errors) complain(e);
}

void SequenceButtons::frameScript(int frame) {
  ClipHandle self = handle();
  TableProp::frameScript(frame);
  // The buttons are set up after the frame's steps, and only if those left the prop on frame 1.
  if (frame == 1 && self.get() && currentFrame() == 1) setUp();
}

void SequenceButtons::setUp() {
  int length = 0;
  std::string l = param("length");
  if (!l.empty()) length = std::atoi(l.c_str());
  game::LevelContext level(*this);
  std::vector<std::string> problems;
  if (!readAnswer(level.data(), level.dataWhere(), buttons_, length, ans_arr, problems, className()))
    for (const auto& p : problems) game::contextOf(*this).reportOnce(p + "; the buttons do nothing");
  // Each return to frame 1 starts the entry afresh. Entry 0 is the unused one, so an answer list
  // of {0,3,1,2} gives a leng of 3.
  chk_arr.assign(1, 0);
  leng = static_cast<int>(ans_arr.size()) - 1;
  // Without an answer the buttons stay inert: any click would count as a success.
  if (leng < 1) return;
  ClipHandle self = handle();
  for (int i = 1; i <= buttons_; ++i) {
    Clip* b = child("b" + std::to_string(i));
    if (!b) continue;
    b->setHandCursor(true);
    ClipHandle bh = b->handle();
    b->on(PointerEventType::Click, "clickFun7", [self, bh](const PointerEvent&) {
      auto* s = dynamic_cast<SequenceButtons*>(self.get());
      Clip* button = bh.get();
      if (s && button) s->clickFun7(button);
    });
  }
}

// Compares the whole entry with the answer after each click. For {0,3,1,2}, b3 gives one match in
// one click and the buttons wait; b2 next gives one match in two clicks, so the entry is cleared,
// and b3 must be clicked again. b3, b1, b2 gives three matches, which is success; with countTo_ at
// 2, b3 and b1 are enough.
void SequenceButtons::clickFun7(Clip* button) {
  if (leng < 1) return;
  int j = game::numberAfterFirstChar(button->name());
  // The mark is set before the click is judged, so a Buttons reset below also puts the wrong
  // button back to frame 1.
  if (markPressed_) button->gotoAndStop(2);
  chk_arr.push_back(j);
  int entered = static_cast<int>(chk_arr.size()) - 1;
  int count = 0;
  // A success does not clear chk_arr, so further clicks can make it longer than ans_arr; the
  // second bound keeps the reads inside the answer.
  for (int i = 1; i <= entered && i < static_cast<int>(ans_arr.size()); ++i)
    if (chk_arr[i] == ans_arr[i]) ++count;
  if (count >= (countTo_ > 0 ? countTo_ : leng)) {
    // Nothing may touch members after this, since a success action can take the prop off the
    // stage.
    run(success_);
    return;
  }
  if (count != entered) {
    // The click broke the order: the entry starts over, without it.
    chk_arr.assign(1, 0);
    if (wrongCue_) game::showRefused(*button);
    if (reset_ == Reset::Buttons) {
      for (int i = 1; i <= buttons_; ++i)
        if (Clip* b = child("b" + std::to_string(i))) b->gotoAndStop(1);
    } else if (reset_ == Reset::Replay) {
      gotoAndStop(2);
    }
  }
}

// --- the tile host -------------------------------------------------------------

void TileHost::frameScript(int frame) {
  // The target is loaded and the current arrangement emptied before the base call, so that clips
  // placed and steps run on frame 1 already see the fresh arrays. Other frames leave both alone,
  // which keeps the arrangement through frame 2.
  if (frame == 1) {
    game::LevelContext level(*this);
    std::vector<std::string> problems;
    if (!readTileTarget(level.data(), level.dataWhere(), numArr15, problems, className()))
      for (const auto& p : problems) game::contextOf(*this).reportOnce(p);
    numArr14.assign(1, 0);
  }
  TableProp::frameScript(frame);
}

// --- registration --------------------------------------------------------------

std::unique_ptr<Clip> makeTableProp() { return std::make_unique<TableProp>(); }
std::unique_ptr<Clip> makeSequenceButtons() { return std::make_unique<SequenceButtons>(); }
std::unique_ptr<Clip> makeTileHost() { return std::make_unique<TileHost>(); }

std::optional<Component> propComponent(const ClassDef& def) {
  auto kind = def.params.find("kind");
  // A "kind" that is present but empty still counts as a table prop; only a missing one gives
  // none.
  if (kind == def.params.end()) return std::nullopt;
  if (kind->second == "sequence") return Component::Sequence;
  if (kind->second == "tile_host") return Component::TileHost;
  return Component::Table;
}

void registerPropClasses(ClassRegistry& reg, game::LevelDataChecks& checks, const Library& lib) {
  checks.add(checkPropLevelData);
  // Classes are found by their params alone, so a new prop class needs a "kind" in its content and
  // no new line here.
  for (const auto& [name, def] : lib.all()) {
    std::optional<Component> c = propComponent(*def);
    if (!c) continue;
    switch (*c) {
      case Component::Table:
        reg.add(name, makeTableProp);
        break;
      case Component::Sequence:
        reg.add(name, makeSequenceButtons);
        break;
      case Component::TileHost:
        reg.add(name, makeTileHost);
        break;
    }
  }
}

}  // namespace lk::props
