// Device services in the browser: the library sounds through Web Audio,
// the save record in local storage, links through window.open and
// keep-awake through the Screen Wake Lock.
#pragma once

#include <set>
#include <string>

#include "runtime/services.h"

namespace lk {

// Plays the same synthesised sounds as the window. Browsers allow sound
// only after a tap, so sounds asked for before the first one are silent.
class WebAudio : public AudioSink {
 public:
  WebAudio();
  void play(const std::string& soundClass) override;
  void stopAll() override;

 private:
  std::set<std::string> names_, warned_;
};

// Records in the page's local storage, one key per record name holding the
// same JSON text as the window's save file. A record that cannot be read is
// copied to "<name>.unreadable-N" first and never overwritten.
class WebStore : public Store {
 public:
  std::unique_ptr<StoreRecord> open(const std::string& name, std::string* error, std::string* warning) override;
};

class WebLinks : public LinkOpener {
 public:
  bool open(const std::string& url) override;
};

class WebDevice : public DeviceControl {
 public:
  void setKeepAwake(bool on) override;
  bool keepAwake() const override { return awake_; }

 private:
  bool awake_ = false;
};

}  // namespace lk
