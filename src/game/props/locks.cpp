// The dial lock component: one behaviour for every lock class, configured by
// the class's row of the lock table.
#include "game/props/locks.h"

#include <set>

#include "game/core/context.h"
#include "game/core/level.h"
#include "game/core/level_data.h"
#include "game/core/numbered_table.h"
#include "game/core/refused.h"
#include "runtime/registry.h"

namespace lk::props {

namespace {

// Our handlers go under keys of their own, so that a lock never mistakes a
// listener another clip put on the same child (a host's on m1) for its own.
constexpr const char* kDialKey = "lock:onclk1";
constexpr const char* kCoverKey = "lock:onclk";
constexpr const char* kCheckKey = "lock:chkn_fun";
constexpr const char* kGateKey = "lock:gate";
// A lock that waits for an earlier step shows this child until the step is done.
constexpr const char* kAsleep = "asleep";

}  // namespace

int nextDialFrame(const Clip& dial) {
  int f = dial.currentFrame() + 1;
  if (f <= dial.totalFrames()) return f;
  return dial.param("wrap", "true") == "false" ? dial.totalFrames() : 1;
}

void DialLock::complain(const std::string& message) const {
  std::string path = game::pathFromGameScreen(*this);
  game::contextOf(*this).reportOnce("lock " + className() + (path.empty() ? "" : " (" + path + ")") + ": " + message);
}

Clip* DialLock::dial(int i) const { return child("b" + std::to_string(i)); }

bool* DialLock::rootFlag(const std::string& name) const {
  game::Shell* r = game::contextOf(*this).shell();
  return r ? r->stepFlag(name) : nullptr;
}

bool DialLock::gateOpen() const {
  std::string g = row_.gate;
  if (g.empty()) return true;
  bool* f = nullptr;
  if (g.rfind("Data.", 0) == 0) f = game::contextOf(*this).data.flag(g.substr(5));
  else if (g.rfind("root.", 0) == 0) f = rootFlag(g.substr(5));
  return f && *f;
}

void DialLock::wire(Clip* c, const std::string& key, std::function<void(DialLock&, Clip*)> fn) {
  c->stop();
  c->setHandCursor(true);
  ClipHandle self = handle(), target = c->handle();
  c->on(PointerEventType::Click, key, [self, target, fn](const PointerEvent&) {
    auto* lock = dynamic_cast<DialLock*>(self.get());
    Clip* t = target.get();
    if (lock && t) fn(*lock, t);
  });
}

bool DialLock::readTargets() {
  frame_arr.assign(row_.dials + 1, 0);
  game::LevelContext level(*this);
  if (level.path().empty()) {
    complain("placed without an instance path, so it has no combination");
    return false;
  }
  // The load check refuses a level whose targets are wrong; a lock shown
  // anyway says what is wrong and stays shut (no dial shows frame 0).
  game::TableShape shape;
  shape.count = row_.dials;
  std::vector<int> targets;
  std::vector<std::string> said;
  if (!game::readNumberedTable(level.data(), level.dataWhere(), "frame_arr", shape, targets, said, className())) {
    for (const auto& m : said) level.reportOnce(m + "; the lock stays shut");
    return false;
  }
  frame_arr = targets;
  return true;
}

void DialLock::setUp() {
  readTargets();
  for (int i = 1; i <= row_.dials; ++i) {
    Clip* d = dial(i);
    if (!d) {
      complain("has no dial b" + std::to_string(i));
      continue;
    }
    if (row_.input == LockInput::Arrows) d->stop();  // the arrows turn it
    else wire(d, kDialKey, &DialLock::onclk1);
  }
  if (row_.input == LockInput::Arrows) {
    for (size_t k = 1; k <= row_.arrows.size(); ++k) {
      if (Clip* a = child("a" + std::to_string(k))) wire(a, kDialKey, &DialLock::onclk1);
      else complain("has no arrow a" + std::to_string(k));
    }
  }
  if (row_.input == LockInput::Brush) {
    if (Clip* h = child("h1")) wire(h, kDialKey, &DialLock::onclk1);
    else complain("has no brush h1");
  }
  watchGate();
}

// The gate's flag is set by other clips (a tape ejected, a film shown), so
// the lock looks at it every frame until it opens, and then wakes: its
// sleeping cover goes and stays gone.
void DialLock::watchGate() {
  Clip* cover = child(kAsleep);
  if (!cover) return;
  cover->setMouseEnabled(false);
  cover->setMouseChildren(false);
  if (gateOpen()) {
    cover->setVisible(false);
    return;
  }
  cover->setVisible(true);
  everyFrame(kGateKey, [this] { wakeIfGateOpen(); });
}

void DialLock::wakeIfGateOpen() {
  if (row_.gate.empty() || !gateOpen()) return;
  if (Clip* c = child(kAsleep)) c->setVisible(false);
  stopEveryFrame(kGateKey);
}

void DialLock::frameScript(int frame) {
  ClipHandle self = handle();
  if (row_.input == LockInput::Check) {
    stop();
    if (frame == 1) {
      bool* s = rootFlag("solve1");
      if (s && *s) {
        unlockDoor();
      } else if (Clip* m = child("m1")) {
        m->setHandCursor(true);
        m->on(PointerEventType::Click, kCoverKey, [self](const PointerEvent&) {
          if (auto* l = dynamic_cast<DialLock*>(self.get())) l->onclk();
        });
      } else {
        complain("has no cover button m1");
      }
    } else if (frame == 2) {
      readTargets();
      for (int i = 1; i <= row_.dials; ++i) {
        if (Clip* d = dial(i)) wire(d, kDialKey, &DialLock::advanceOnly);
        else complain("has no dial b" + std::to_string(i));
      }
      if (Clip* b = child("btn1")) wire(b, kCheckKey, [](DialLock& l, Clip*) { l.chkn_fun(); });
      else complain("has no check button btn1");
    }
    return;
  }

  if (row_.input == LockInput::PressPanel) {
    if (frame == 1) {
      stop();
      cc = 0;
      for (int i = 1; i <= row_.dials; ++i) {
        if (Clip* b = dial(i)) wire(b, kDialKey, &DialLock::onclk1);
        else complain("has no button b" + std::to_string(i));
      }
    }
    return;
  }

  if (frame == 1) {
    stop();
    if (row_.startup == LockStartup::EndIfFlag) {
      bool* f = rootFlag(row_.startFlag);
      if (f && *f) {
        // Solved before: the holder shows itself open and the lock takes no clicks.
        Clip* p = parent();
        if (p && !p->gotoAndStop(std::string("end"))) complain("its holder has no frame labelled \"end\"");
        return;
      }
    }
    setUp();
    if (!self.get()) return;
    if (row_.startup == LockStartup::Dial1At2)
      if (Clip* d = dial(1)) d->gotoAndStop(2);
    return;
  }
  if (row_.startup == LockStartup::DoorFrame2 && frame == 2) {
    stop();
    unlockDoor();
    return;
  }
  if (row_.effect == LockEffect::OwnAnimation) {
    if (frame == row_.lockOn) game::contextOf(*this).data.enablefalse();
    if (frame == row_.lockOff) game::contextOf(*this).data.enabletrue();
    if (frame == row_.stopAt) stop();
  }
}

int DialLock::matches() const {
  int count = 0;
  for (int i = 1; i <= row_.dials && i < static_cast<int>(frame_arr.size()); ++i) {
    Clip* d = dial(i);
    if (d && d->currentFrame() == frame_arr[i]) ++count;
  }
  return count;
}

void DialLock::onclk1(Clip* clicked) {
  if (!clicked) return;
  if (row_.input == LockInput::PressPanel) {
    // A button counts once: only while it still shows its first frame.
    if (clicked->currentFrame() != 1) return;
    mclip = clicked->handle();
    clicked->play();
    ++cc;
    if (cc >= 4) {
      ClipHandle self = handle();
      // Bound to the panel: dropped if the panel has gone by then.
      after(1000, [self] {
        if (auto* l = dynamic_cast<DialLock*>(self.get())) l->open_fun();
      });
    }
    return;
  }
  if (!gateOpen()) {
    // Asleep: the dial stays, and the tap is seen to be refused.
    game::showRefused(*clicked);
    return;
  }
  wakeIfGateOpen();  // the gate may have opened since the last frame
  mclip = clicked->handle();
  switch (row_.input) {
    case LockInput::Arrows: {
      int k = game::numberAfterFirstChar(clicked->name());
      if (k < 1 || k > static_cast<int>(row_.arrows.size())) return;
      const LockArrow& a = row_.arrows[k - 1];
      Clip* d = dial(a.val);
      if (!d) return;
      if (a.pos == 0) d->gotoAndStop(nextDialFrame(*d));
      else d->gotoAndStop(std::max(1, d->currentFrame() - 1));
      break;
    }
    case LockInput::Brush: {
      Clip* brush = child("h1");
      if (clicked == brush) {
        // Picking a colour is not a move: no test.
        brush->gotoAndStop(nextDialFrame(*brush));
        return;
      }
      if (!brush) return;
      clicked->gotoAndStop(brush->currentFrame());
      break;
    }
    default:
      clicked->gotoAndStop(nextDialFrame(*clicked));
      break;
  }
  testAndAct();
}

void DialLock::advanceOnly(Clip* clicked) {
  mclip = clicked->handle();
  clicked->gotoAndStop(nextDialFrame(*clicked));
}

void DialLock::onclk() { gotoAndStop(2); }

void DialLock::chkn_fun() {
  if (matches() < row_.dials) return;
  if (bool* s = rootFlag("solve1")) *s = true;
  gotoAndStop(1);
}

void DialLock::open_fun() {
  if (!alive()) return;
  if (Clip* p = parent()) p->gotoAndPlay(2);
}

void DialLock::testAndAct() {
  if (matches() >= row_.dials) succeed();
}

void DialLock::unlockDoor() {
  if (!game::LevelContext(*this).unlockDoor()) complain("found no door to unlock");
}

void DialLock::succeed() {
  auto setFlag = [this] {
    if (!row_.flag.empty())
      if (bool* f = rootFlag(row_.flag)) *f = true;
  };
  switch (row_.effect) {
    case LockEffect::Door:
      unlockDoor();
      break;
    case LockEffect::FlagDoor:
      setFlag();
      unlockDoor();
      break;
    case LockEffect::FlagHostFrame1:
      // The flag first: the host's frame 1 reads it.
      setFlag();
      if (Clip* p = parent()) p->gotoAndStop(1);
      break;
    case LockEffect::FlagOwnFrame1:
      setFlag();
      gotoAndStop(1);
      break;
    case LockEffect::SeenC20:
      game::contextOf(*this).data.seen_c20 = true;
      break;
    case LockEffect::OwnAnimation:
      gotoAndPlay(2);
      break;
    case LockEffect::ParentPlays:
      setFlag();
      if (Clip* p = parent()) p->gotoAndPlay(2);
      break;
    case LockEffect::None:
      break;
  }
}

void registerLockClasses(ClassRegistry& reg, game::LevelDataChecks& checks, const Library& lib) {
  for (LockRow& r : lockRows(lib)) {
    std::string name = r.name;
    reg.add(name, [row = std::move(r)] { return std::make_unique<DialLock>(row); });
  }
  checks.add(checkLockLevelData);
}

}  // namespace lk::props
