/*
 * Backs the runtime's sound, storage, link and device interfaces with the browser, through C
 * functions that take plain pointers, C strings and ints. The sounds are handed over once, when
 * the audio sink is built, and later played by name. Opening a record checks its name, reads the
 * stored text and parses it. Text that cannot be read must first be copied under another key
 * before an empty record is handed out, since saving that record writes to the original key.
 */
#include "platform/web/web_services.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/file_store.h"
#include "platform/core/save_record.h"
#include "platform/core/sounds.h"

extern "C" {
void lkw_sound_add(const char* name, const int16_t* samples, int count, int rate);
int lkw_sound_play(const char* name);
void lkw_sound_stop_all();
intptr_t lkw_storage_get(const char* key);
int lkw_storage_set(const char* key, const char* value);
int lkw_open_link(const char* url);
int lkw_keep_awake(int on);
}

namespace lk {

// Registers each library sound under its name and keeps the same names in names_, so play() can
// tell an unknown sound without asking the browser.
WebAudio::WebAudio() {
  for (const auto& [name, sound] : librarySounds()) {
    lkw_sound_add(name.c_str(), sound.samples.data(), static_cast<int>(sound.samples.size()), kSoundRate);
    names_.insert(name);
  }
}

void WebAudio::play(const std::string& soundClass) {
  if (!names_.count(soundClass)) {
    // insert().second is true only the first time a name is added, so a missing sound asked for
    // again and again is reported once.
    if (warned_.insert(soundClass).second)
      std::fprintf(stderr, "latchkey: no library sound named \"%s\"; nothing played\n", soundClass.c_str());
    return;
  }
  lkw_sound_play(soundClass.c_str());
}

void WebAudio::stopAll() { lkw_sound_stop_all(); }

namespace {

enum class Got { Missing, Text, Unreachable };

Got storageGet(const std::string& key, std::string& out) {
  // The result is a number with two reserved values, -1 for unreachable and 0 for missing;
  // anything else is the address of a C string that is copied here and must then be freed.
  intptr_t p = lkw_storage_get(key.c_str());
  if (p == -1) return Got::Unreachable;
  if (p == 0) return Got::Missing;
  char* s = reinterpret_cast<char*>(p);
  out = s;
  std::free(s);
  return Got::Text;
}

std::string where(const std::string& key) { return "browser storage \"" + key + "\""; }

class WebRecord : public JsonRecord {
 public:
  WebRecord(std::string key, nlohmann::json values) : JsonRecord(std::move(values)), key_(std::move(key)) {}
  std::string location() const override { return where(key_); }

 protected:
  bool persist(const std::string& text, std::string* error) override {
    if (lkw_storage_set(key_.c_str(), text.c_str())) return true;
    if (error) {
      *error = "cannot save " + location() +
               " (the browser refused: its storage is full or turned off); progress is kept until the page closes";
    }
    return false;
  }

 private:
  std::string key_;
};

}  // namespace

std::unique_ptr<StoreRecord> WebStore::open(const std::string& name, std::string* error, std::string* warning) {
  auto fail = [&](const std::string& msg) -> std::unique_ptr<StoreRecord> {
    if (error) *error = msg;
    return nullptr;
  };
  if (!FileStore::validRecordName(name))
    return fail("bad save record name \"" + name + "\": use 1 to 64 letters, digits, '_' or '-'");
  std::string bytes;
  Got got = storageGet(name, bytes);
  if (got == Got::Unreachable) return fail("cannot reach the browser's storage for " + where(name) + " (it is turned off)");
  if (got == Got::Missing) return std::make_unique<WebRecord>(name, nlohmann::json::object());  // first start

  RecordRead r = readRecord(bytes, where(name));
  if (!r.problem.empty()) {
    auto read = [](const std::string& key, std::string& old) {
      return storageGet(key, old) == Got::Text ? AsidePlace::Holds : AsidePlace::Free;
    };
    auto create = [](const std::string& key, const std::string& b, bool& taken, std::string& why) {
      taken = false;
      if (lkw_storage_set(key.c_str(), b.c_str())) return true;
      why = "the browser refused to keep " + where(key);
      return false;
    };
    std::string copy, why;
    if (!keepAside(name, bytes, read, create, copy, why)) {
      return fail("the save record " + where(name) + " cannot be read (" + r.problem + ") and no copy of it could be kept (" +
                  why + "); it is left untouched");
    }
    if (warning) *warning = unreadableWarning(where(name), r.problem, where(copy));
    // The new record keeps the original key, so its first successful save replaces the unreadable
    // text; that is why a failed copy ends in an error above.
    return std::make_unique<WebRecord>(name, nlohmann::json::object());
  }
  if (!r.warning.empty() && warning) *warning = r.warning;
  return std::make_unique<WebRecord>(name, std::move(r.values));
}

bool WebLinks::open(const std::string& url) {
  if (!isWebLink(url)) return false;
  return lkw_open_link(url.c_str()) != 0;
}

void WebDevice::setKeepAwake(bool on) {
  lkw_keep_awake(on ? 1 : 0);
  awake_ = on;
}

}  // namespace lk
