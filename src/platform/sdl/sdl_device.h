// Device services on SDL2: keep-awake, opening links in the browser, and
// where the player's save files live.
#pragma once

#include <string>

#include "runtime/services.h"

namespace lk {

// Keep-awake stops the screen saver (and the screen from dimming); normal
// idle mode lets the system have it back.
class SdlDevice : public DeviceControl {
 public:
  void setKeepAwake(bool on) override;
  bool keepAwake() const override { return awake_; }

 private:
  bool awake_ = false;
};

// Hands web links to the system's browser; anything that is not an http or
// https link is refused.
class SdlLinkOpener : public LinkOpener {
 public:
  bool open(const std::string& url) override;
};

// The per-user directory for save files: SDL's preference path for
// Latchkey, else $XDG_DATA_HOME/latchkey, else ~/.local/share/latchkey.
std::string defaultSaveDir();

}  // namespace lk
