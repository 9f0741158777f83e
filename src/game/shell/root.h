// The root clip: the application. It holds the game screen, the pause
// overlay, the sound toggle and the advert wait screen, and carries the
// per-level step flags and the operations every clip reaches through it.
#pragma once

#include <memory>
#include <string>

#include "content/class_names.h"
#include "game/core/context.h"
#include "runtime/clip.h"
#include "runtime/services.h"

namespace lk::game {

class GameScreen;

// The parameters sent with every initialisation of the advert network.
struct AdRequestParams {
  bool childDirected = false;
};

class RootClip : public Clip, public Shell {
 public:
  static constexpr const char* kSaveRecord = "vtlrj";
  // The notice that progress stays in memory only, and how long it shows.
  static constexpr const char* kSaveNoticeClass = names::kSaveNotice;
  static constexpr double kSaveNoticeMs = 8000;

  // Per-level step flags, cleared on every level entry.
  bool solve1 = false, solve2 = false, solve3 = false;
  // The open save record (null when the store could not be opened: progress
  // is then kept for this run only).
  std::unique_ptr<StoreRecord> sharedobj;
  std::string bta, ita;  // banner and interstitial unit identifiers
  AdRequestParams extraParam;
  AdNetwork* extension = nullptr;
  // The stage is stretched to fill the screen (width and height separately).
  std::string scaleMode;

  void solve_reset() override;
  void playSound(const std::string& soundClass) override;
  void sharedfun();
  void actfun();
  void deactfun();
  void ita_load() override;
  void banner_Ad() override;
  void ita_show() override;
  // The advert pacing step: every 240th call while the game is not paused
  // plays the wait screen, every other 60th caches an interstitial. Nothing
  // in the game calls it, so no interstitial ever interrupts play.
  void pacing();
  int pacingCount = 0;

  // Writes one key of the save record, saying so if it could not be kept.
  void save(const std::string& key, const StoreValue& value) override;
  bool hasSaveKey(const std::string& key) const;

  GameScreen* gameMc() const;
  Clip* sound_mc() const { return child("sound_mc"); }
  Clip* pauseMclip() const { return child("pauseMclip"); }
  Clip* waitMc() const { return child("waitMc"); }

  // Names usable from the driver ("root.solve1").
  bool* flag(const std::string& name);

  // What the rest of the game asks of the root.
  Clip* gameScreen() const override;
  bool* stepFlag(const std::string& name) override { return flag(name); }
  Clip* pauseOverlay() const override { return pauseMclip(); }

 protected:
  void frameScript(int frame) override;

 private:
  void startUp();
  void showSaveNotice();
};

// Reads a stored "game_level" as the game uses it: a whole number 1..101.
// Anything else is mended to the nearest valid value (1 when it is not a
// number at all), and `note` says what was wrong.
int readGameLevel(const StoreValue& v, std::string& note);

}  // namespace lk::game
