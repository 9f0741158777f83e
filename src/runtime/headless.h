// Headless stand-ins for the device services: they do nothing on a device
// and remember what they were asked, for tests and the scenario driver.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace lk {

class RecordingAudio : public AudioSink {
 public:
  void play(const std::string& soundClass) override { played.push_back(soundClass); }
  void stopAll() override { ++stops; }
  std::vector<std::string> played;
  int stops = 0;
};

class RecordingLinks : public LinkOpener {
 public:
  bool open(const std::string& url) override {
    if (!isWebLink(url)) {
      refused.push_back(url);
      return false;
    }
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
  std::vector<std::string> refused;
};

class RecordingDevice : public DeviceControl {
 public:
  void setKeepAwake(bool on) override { awake_ = on; }
  bool keepAwake() const override { return awake_; }

 private:
  bool awake_ = false;
};

// An advert network that records its calls. "banner" and "interstitial" name
// a banner request and an interstitial cache request.
class RecordingAds : public AdNetwork {
 public:
  explicit RecordingAds(bool supported = true) : supported_(supported) {}
  bool isSupported() override {
    calls.push_back("support");
    return supported_;
  }
  void init(bool childDirected) override { calls.push_back(childDirected ? "init child" : "init"); }
  void showBanner(const std::string& unitId, int width, int height) override {
    calls.push_back("banner " + unitId + " " + std::to_string(width) + "x" + std::to_string(height));
    requests.push_back("banner");
  }
  void cacheInterstitial(const std::string& unitId) override {
    calls.push_back("cache " + unitId);
    requests.push_back("interstitial");
    ready_ = true;
  }
  bool isInterstitialReady() override { return ready_; }
  void showInterstitial() override {
    calls.push_back("show");
    ready_ = false;
  }
  void setSupported(bool s) { supported_ = s; }

  std::vector<std::string> calls;     // every call, in order
  std::vector<std::string> requests;  // banner / interstitial requests only

 private:
  bool supported_;
  bool ready_ = false;
};

// A store that keeps its records in memory (tests that need no files).
class MemoryStore : public Store {
 public:
  std::unique_ptr<StoreRecord> open(const std::string& name, std::string* error, std::string* warning) override;
  std::map<std::string, std::map<std::string, StoreValue>> records;
  bool failOpen = false;
  bool readOnly = false;  // records read as usual, but nothing set reaches `records`
};

}  // namespace lk
