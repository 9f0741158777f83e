// The small interfaces through which the game reaches the device. The window
// build implements them with SDL2; tests and the driver use the recording
// stand-ins in runtime/headless.h.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lk {

// Sounds of the clip library, played by class name, fire and forget.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void play(const std::string& soundClass) = 0;
  virtual void stopAll() = 0;
};

// One value of a stored record: text or a number.
using StoreValue = std::variant<std::string, double>;

// One named record of the local store, holding named values. Every set is
// written through to the device before it returns.
class StoreRecord {
 public:
  virtual ~StoreRecord() = default;
  virtual std::optional<StoreValue> get(const std::string& key) const = 0;
  // Returns false (and says why in `error`) when the value could not be kept
  // on the device; the value is still held for the rest of the run.
  virtual bool set(const std::string& key, const StoreValue& value, std::string* error) = 0;
  // Where the record lives, for messages.
  virtual std::string location() const = 0;
  // False when nothing set can reach the device (a read-only folder): the
  // game plays on with its progress in memory and tells the player.
  virtual bool writable() const { return true; }
};

class Store {
 public:
  virtual ~Store() = default;
  // Opens (or creates) the record. On failure returns null and fills `error`.
  // A record that exists but could not be read fully still opens, with what
  // could be read, and `warning` says what was wrong.
  virtual std::unique_ptr<StoreRecord> open(const std::string& name, std::string* error, std::string* warning) = 0;
};

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Opens the link in the external browser. Only http and https links are
  // opened; anything else is refused (returns false).
  virtual bool open(const std::string& url) = 0;
};

// Keep-awake (screen never dims) versus the device's normal idle behaviour.
class DeviceControl {
 public:
  virtual ~DeviceControl() = default;
  virtual void setKeepAwake(bool on) = 0;
  virtual bool keepAwake() const = 0;
};

// The advert network the game talks to. Requests are fire and forget; the
// game reads no result but the support test and the readiness test.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual bool isSupported() = 0;
  virtual void init(bool childDirected) = 0;
  virtual void showBanner(const std::string& unitId, int width, int height) = 0;  // bottom centre
  virtual void cacheInterstitial(const std::string& unitId) = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
};

// The one test of a link, made both when the settings load and when a link
// is opened: http:// or https:// (in any case) with a host, in printable
// ASCII with anything else percent-encoded.
bool isWebLink(const std::string& url);

}  // namespace lk
