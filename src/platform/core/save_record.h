// What a save record is on every device: a JSON object of named text and
// number values, read tolerantly and written whole. The file store and the
// browser's local storage both keep their records through this.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/services.h"

namespace lk {

// A record held in memory and written through to the device on each set.
class JsonRecord : public StoreRecord {
 public:
  explicit JsonRecord(nlohmann::json values) : values_(std::move(values)) {}

  std::optional<StoreValue> get(const std::string& key) const override;
  bool set(const std::string& key, const StoreValue& value, std::string* error) override;

 protected:
  // Keeps the record's whole text on the device; false (with why) when it
  // could not, and then the old text is still there.
  virtual bool persist(const std::string& text, std::string* error) = 0;

 private:
  nlohmann::json values_;
  // Values JSON cannot hold: kept for this run only, so they never block
  // the saving of the others.
  std::map<std::string, StoreValue> unsaved_;
};

// The outcome of reading a record's bytes.
struct RecordRead {
  nlohmann::json values = nlohmann::json::object();
  std::string problem;  // not empty: the bytes are no record (say why); keep them aside
  std::string warning;  // not empty: read, but with values the game does not read
};
// `where` names the record in messages.
RecordRead readRecord(const std::string& bytes, const std::string& where);

// The warning for a record that could not be read and was kept at `copy`.
std::string unreadableWarning(const std::string& where, const std::string& problem, const std::string& copy);

// A record longer than this is not one the game wrote: it is kept aside.
inline constexpr size_t kMaxRecordBytes = size_t{1} << 20;

enum class AsidePlace { Free, Holds, Taken };  // Taken: in use, but its bytes cannot be read

// Finds a place for an unreadable record's bytes: the first free
// `<base>.unreadable-N`, or an earlier copy that already holds exactly these
// bytes. `read` says whether a place is free and gives its bytes; `create` makes a new
// place with the bytes, setting `taken` when someone else got there first.
bool keepAside(const std::string& base, const std::string& bytes,
               const std::function<AsidePlace(const std::string&, std::string&)>& read,
               const std::function<bool(const std::string&, const std::string&, bool& taken, std::string& why)>& create,
               std::string& copy, std::string& why);

}  // namespace lk
