#include "game/shell/root.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/core/context.h"
#include "game/core/data.h"
#include "content/loader.h"
#include "runtime/stage.h"
#include "game/screen/game_screen.h"

namespace lk::game {

GameScreen* RootClip::gameMc() const { return dynamic_cast<GameScreen*>(child("gameMc")); }

Clip* RootClip::gameScreen() const { return child("gameMc"); }

bool* RootClip::flag(const std::string& name) {
  if (name == "solve1") return &solve1;
  if (name == "solve2") return &solve2;
  if (name == "solve3") return &solve3;
  return nullptr;
}

void RootClip::frameScript(int frame) {
  if (frame == 1) startUp();
}

void RootClip::startUp() {
  GameContext& game = contextOf(*this);
  game.setShell(this);
  const Services& sv = game.services();
  // 1. The root has one frame and stays on it.
  stop();
  // 2. Stretch to fit: the platform scales width and height separately.
  scaleMode = "exactFit";
  // 3. Until the title shows, the lock would act on the whole application.
  game.data.stageIns = handle();
  // 4. The save record.
  if (sv.store) {
    std::string error, warning;
    sharedobj = sv.store->open(kSaveRecord, &error, &warning);
    if (!warning.empty()) game.report(warning);
    if (!sharedobj) {
      game.report("the save record could not be opened (" + error +
                  "); progress is kept only until the game closes");
    }
  } else {
    game.report("no save store on this device; progress is kept only until the game closes");
  }
  // 5. Per-level flags.
  solve1 = solve2 = solve3 = false;
  // 6. First start, or load the saved progress.
  if (!hasSaveKey("saved")) {
    game.data.resets();
  } else {
    sharedfun();
  }
  // 7. Keep the screen awake while playing.
  if (sv.device) sv.device->setKeepAwake(true);
  // 8. Focus handlers.
  ClipHandle self = handle();
  game.setFocusHandlers(
      [self] {
        if (auto* r = dynamic_cast<RootClip*>(self.get())) r->actfun();
      },
      [self] {
        if (auto* r = dynamic_cast<RootClip*>(self.get())) r->deactfun();
      });
  // 9. Adverts: child-directed requests, unit identifiers from the settings,
  // and an interstitial cached from the start.
  extraParam = AdRequestParams{};
  extraParam.childDirected = true;
  extension = sv.ads;
  bta = game.settings().bannerUnit;
  ita = game.settings().interstitialUnit;
  ita_load();
  // 10. The title. Its own step makes the game screen the clip the lock covers.
  if (Clip* g = child("gameMc")) g->gotoAndStop(1);
  // 11. Progress that cannot reach the device is said in the window too.
  if (sv.store && (!sharedobj || !sharedobj->writable())) showSaveNotice();
}

void RootClip::showSaveNotice() {
  Stage* st = stage();
  if (!st) return;
  std::unique_ptr<Clip> made = st->create(kSaveNoticeClass);
  if (!made) {
    contextOf(*this).report(std::string("the clip library has no class '") + kSaveNoticeClass + "' (the save notice)");
    return;
  }
  made->setName("saveNotice");
  made->setMouseEnabled(false);
  made->setMouseChildren(false);
  Clip* notice = addChild(std::move(made));
  st->activate(notice);
  ClipHandle self = handle(), shown = notice->handle();
  notice->after(kSaveNoticeMs, [self, shown] {
    if (Clip* r = self.get(); r && shown.get()) r->discardChild(shown.get());
  });
}

bool RootClip::hasSaveKey(const std::string& key) const { return sharedobj && sharedobj->get(key).has_value(); }

void RootClip::save(const std::string& key, const StoreValue& value) {
  if (!sharedobj) return;
  std::string error;
  if (!sharedobj->set(key, value, &error)) {
    contextOf(*this).report("could not save \"" + key + "\" to " + sharedobj->location() + ": " + error +
                "; progress is kept until the game closes");
  }
}

int readGameLevel(const StoreValue& v, std::string& note) {
  double d;
  if (const double* num = std::get_if<double>(&v)) {
    d = *num;
  } else {
    const std::string& s = std::get<std::string>(v);
    char* end = nullptr;
    d = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0') {
      note = "saved \"game_level\" is '" + s + "', not a number; starting from level 1";
      return 1;
    }
  }
  if (!std::isfinite(d)) {
    note = "saved \"game_level\" is not a finite number; starting from level 1";
    return 1;
  }
  double mended = std::clamp(std::round(d), 1.0, 101.0);
  if (mended != d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    note = "saved \"game_level\" " + std::string(buf) + " is not a whole number from 1 to 101; read as " +
           std::to_string(static_cast<int>(mended));
  }
  return static_cast<int>(mended);
}

void RootClip::sharedfun() {
  contextOf(*this).data.game_level = 1;
  if (!sharedobj) return;
  auto v = sharedobj->get("game_level");
  if (!v) return;
  std::string note;
  contextOf(*this).data.game_level = readGameLevel(*v, note);
  if (!note.empty()) contextOf(*this).report(sharedobj->location() + ": " + note);
}

void RootClip::playSound(const std::string& soundClass) {
  Clip* s = sound_mc();
  if (s && s->currentFrame() != 1) return;
  if (AudioSink* a = contextOf(*this).services().audio) a->play(soundClass);
}

void RootClip::actfun() {
  if (DeviceControl* d = contextOf(*this).services().device) d->setKeepAwake(true);
}

void RootClip::deactfun() {
  if (AudioSink* a = contextOf(*this).services().audio) a->stopAll();
  if (Clip* p = pauseMclip()) p->gotoAndStop(2);
  if (DeviceControl* d = contextOf(*this).services().device) d->setKeepAwake(false);
}

void RootClip::ita_load() {
  if (!extension || !extension->isSupported()) return;
  extension->init(extraParam.childDirected);
  extension->cacheInterstitial(ita);
}

void RootClip::banner_Ad() {
  if (!extension || !extension->isSupported()) return;
  extension->init(extraParam.childDirected);
  extension->showBanner(bta, 468, 60);
}

void RootClip::ita_show() {
  if (!extension) return;
  if (extension->isInterstitialReady()) extension->showInterstitial();
}

void RootClip::pacing() {
  Clip* p = pauseMclip();
  if (!p || p->currentFrame() != 1) return;
  ++pacingCount;
  if (pacingCount % 240 == 0) {
    if (Clip* w = waitMc()) w->gotoAndPlay(2);
  } else if (pacingCount % 60 == 0) {
    ita_load();
  }
}

void RootClip::solve_reset() {
  GameScreen* g = gameMc();
  // 1. Input back on, whatever the last level left behind.
  contextOf(*this).data.enabletrue();
  // 2. Per-level flags cleared.
  solve1 = solve2 = solve3 = false;
  if (!g) return;
  // 3. Door closed.
  if (Clip* d = g->child("door")) d->gotoAndStop(1);
  // 4. Slots empty.
  for (int n = 1; n <= 3; ++n)
    if (Clip* s = g->child("inv" + std::to_string(n))) s->gotoAndStop("end");
  // 5. Remember the level, for rebuilding and advancing.
  contextOf(*this).data.currentlabel = g->currentLabel();
  // 6. Zoomable clips of the level.
  g->zoom_listener();
}

}  // namespace lk::game
