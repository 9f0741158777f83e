// One running game: its state record, the device's services, the content it
// plays, the application root and where it says what went wrong. Every clip
// of the game reaches its game through its stage (contextOf), so nothing of a
// game is global to the process and two games can run side by side.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "game/core/context.h"
#include "game/core/data.h"
#include "game/core/level_data.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace lk::content {
struct Content;
struct Settings;
}  // namespace lk::content

namespace lk::game {

// What the game reaches of the device. The window fills it with the SDL
// services, the driver and the tests with the recording stand-ins.
struct Services {
  AudioSink* audio = nullptr;
  Store* store = nullptr;
  LinkOpener* links = nullptr;
  DeviceControl* device = nullptr;
  AdNetwork* ads = nullptr;  // null: adverts are off
  const content::Settings* settings = nullptr;  // null: the content's own settings
  // Where the game says what went wrong with the device or the save (one
  // line each; the window prints to stderr, the driver keeps them).
  std::function<void(const std::string&)> report;
};

// What the parts of the game ask of the application root (the root clip,
// which is built above them and registers itself when it starts).
class Shell {
 public:
  virtual ~Shell() = default;
  // The game screen `gameMc` (null before start-up built it).
  virtual Clip* gameScreen() const = 0;
  virtual void playSound(const std::string& soundClass) = 0;
  // Writes one key of the save record, saying so if it could not be kept.
  virtual void save(const std::string& key, const StoreValue& value) = 0;
  // The root's per-level step flags by name ("solve1"), null when unknown.
  virtual bool* stepFlag(const std::string& name) = 0;
  // Adverts: load the interstitial, show the banner, show the interstitial.
  virtual void ita_load() = 0;
  virtual void banner_Ad() = 0;
  virtual void ita_show() = 0;
  // The pause overlay (null before start-up).
  virtual Clip* pauseOverlay() const = 0;
  // Level entry: input back on, step flags cleared, door closed, slots
  // emptied, the level remembered, its zoomable clips registered.
  virtual void solve_reset() = 0;
};

class GameContext : public StageContext {
 public:
  GameContext(const content::Content& content, const Services& services);

  Data data;

  const content::Content& content() const { return content_; }
  const Services& services() const { return services_; }
  const content::Settings& settings() const { return *settings_; }
  const LevelDataChecks& levelChecks() const { return levelChecks_; }
  LevelDataChecks& levelChecks() { return levelChecks_; }

  // The application root, once it has started (null before).
  Shell* shell() const { return shell_; }
  void setShell(Shell* s) { shell_ = s; }

  // Says one line of what went wrong (to the report sink, else stderr).
  void report(const std::string& message) const;
  // The same, once per game for each distinct line: for faults of the
  // content that would otherwise repeat on every click.
  void reportOnce(const std::string& message);

  // Focus: start-up registers what to do; the platform reports changes.
  void setFocusHandlers(std::function<void()> gained, std::function<void()> lost);
  void focusChanged(bool gained) const;

 private:
  const content::Content& content_;
  Services services_;
  const content::Settings* settings_;
  LevelDataChecks levelChecks_;
  Shell* shell_ = nullptr;
  std::set<std::string> reported_;
  std::function<void()> gained_, lost_;
};

// The game a clip belongs to. Every clip of a game stands on the game's stage.
GameContext& contextOf(const Clip& c);
inline GameContext& contextOf(const Clip* c) { return contextOf(*c); }

}  // namespace lk::game
