// What the game reaches of the device and the shipped settings, for the
// whole run. The window build fills it with the SDL services, the driver and
// the tests with the recording stand-ins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace lk::content {
struct Settings;
}

namespace lk::game {

struct Services {
  AudioSink* audio = nullptr;
  Store* store = nullptr;
  LinkOpener* links = nullptr;
  DeviceControl* device = nullptr;
  AdNetwork* ads = nullptr;  // null: adverts are off
  const content::Settings* settings = nullptr;
  // Where the game says what went wrong with the device or the save (one
  // line each; the window prints to stderr, the driver keeps them).
  std::function<void(const std::string&)> report;
};

class App {
 public:
  static Services& services();
  static void report(const std::string& message);

  // Focus handlers: start-up registers them; the platform reports changes.
  static void setFocusHandlers(std::function<void()> gained, std::function<void()> lost);
  static void focusChanged(bool gained);
  static void clearFocusHandlers();
};

}  // namespace lk::game
