#include "game/extras/extras.h"

#include <memory>

#include "content/class_names.h"
#include "game/core/context.h"
#include "runtime/registry.h"

namespace lk::game {

namespace {

// The pause overlay: hidden on frame 1, shown on frame 2 (focus loss). Its
// back button hides it again and asks for a fresh interstitial.
class PauseOverlay : public Clip {
 public:
  void clk_fun() {
    if (Shell* r = contextOf(*this).shell()) r->ita_load();
    gotoAndStop(1);
  }

 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 2) return;
    if (Clip* b = child("back_btn")) {
      b->setHandCursor(true);
      b->on(PointerEventType::Click, "clk_fun", [this](const PointerEvent&) { clk_fun(); });
    }
  }
};

// The sound toggle: frame 1 sound on (button m1), frame 2 sound off (m2).
// Its frame is the only record of the setting; every run starts with sound on.
class SoundToggle : public Clip {
 public:
  void on_snd() { gotoAndStop(2); }
  void on_snd1() { gotoAndStop(1); }

 protected:
  void frameScript(int frame) override {
    stop();
    if (frame == 1) {
      if (Clip* b = child("m1")) {
        b->setHandCursor(true);
        b->on(PointerEventType::Press, "on_snd", [this](const PointerEvent&) { on_snd(); });
      }
    } else if (frame == 2) {
      if (Clip* b = child("m2")) {
        b->setHandCursor(true);
        b->on(PointerEventType::Press, "on_snd1", [this](const PointerEvent&) { on_snd1(); });
      }
    }
  }
};

// The advert wait screen: rests on frame 1; played from frame 2 it shows a
// ready interstitial at 42, pauses the game at 49 and is done at 50.
class WaitScreen : public Clip {
 protected:
  void frameScript(int frame) override {
    Shell* r = contextOf(*this).shell();
    if (frame == 1) stop();
    if (frame == 42 && r) r->ita_show();
    if (frame == 49 && r) {
      if (Clip* p = r->pauseOverlay()) p->gotoAndStop(2);
    }
    if (frame == 50) gotoAndStop(1);
  }
};

}  // namespace

void registerExtrasClasses(ClassRegistry& reg) {
  reg.add(names::kPauseOverlay, [] { return std::make_unique<PauseOverlay>(); });
  reg.add(names::kSoundToggle, [] { return std::make_unique<SoundToggle>(); });
  reg.add(names::kWaitScreen, [] { return std::make_unique<WaitScreen>(); });
  registerLinkClasses(reg);
}

}  // namespace lk::game
