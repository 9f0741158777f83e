/*
 * Named values live in memory as one JSON object and reach the device as its whole text.
 * JsonRecord::set checks a value, changes the memory and hands the full dump to persist, while get
 * looks first at values JSON could not hold. readRecord sorts raw bytes into values, a problem or
 * a warning, and keepAside finds a numbered name for unreadable bytes, which unreadableWarning can
 * then report.
 */
#include "platform/core/save_record.h"

#include <cmath>

#include "runtime/text_checks.h"

namespace lk {

using nlohmann::json;

namespace {

const char* typeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "true/false value";
    case json::value_t::array: return "list";
    case json::value_t::object: return "nested object";
    case json::value_t::binary: return "binary value";
    default: return "value";
  }
}

}  // namespace

std::optional<StoreValue> JsonRecord::get(const std::string& key) const {
  // A refused value hides the older one under the same key, so the game reads back what it last
  // set.
  if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (it->is_string()) return StoreValue{it->get<std::string>()};
  if (it->is_number()) return StoreValue{it->get<double>()};
  // Lists, true/false values and the like read as if absent, yet stay in values_ and go out with
  // the next dump.
  return std::nullopt;
}

bool JsonRecord::set(const std::string& key, const StoreValue& value, std::string* error) {
  std::string bad;
  if (!validUtf8(key)) bad = "the key is not valid UTF-8 text";
  if (const auto* s = std::get_if<std::string>(&value); s && !validUtf8(*s)) bad = "the text is not valid UTF-8";
  if (const auto* d = std::get_if<double>(&value); d && !std::isfinite(*d)) bad = "the number is not finite";
  if (!bad.empty()) {
    // values_ keeps its earlier entry for this key, so that older value is what later saves write.
    unsaved_[key] = value;
    if (error) *error = "cannot save \"" + key + "\" in " + location() + ": " + bad + "; it is kept until the game closes";
    return false;
  }
  unsaved_.erase(key);
  if (const auto* s = std::get_if<std::string>(&value)) {
    values_[key] = *s;
  } else {
    // get reads whole numbers back as double, exact below 2^53: 3.0 is stored as 3 and returns as
    // 3.0, while 0.5 is stored as it is.
    double d = std::get<double>(value);
    // Whole numbers are written as such, the way a person would read them.
    if (std::floor(d) == d && std::fabs(d) < 9007199254740992.0)
      values_[key] = static_cast<int64_t>(d);
    else
      values_[key] = d;
  }
  std::string text;
  try {
    text = values_.dump(2) + "\n";
  } catch (const std::exception& e) {
    if (error) *error = "cannot save " + location() + ": " + e.what();
    return false;
  }
  // A failed persist leaves the new value in values_, so the next successful set writes it too.
  return persist(text, error);
}

RecordRead readRecord(const std::string& bytes, const std::string& where) {
  RecordRead r;
  // Anything the reader does not expect makes the record unreadable, never
  // the game unable to start.
  std::string depthWhy;
  // Size and depth are checked before the parser sees the bytes; exactly kMaxRecordBytes still
  // passes.
  if (bytes.empty()) {
    r.problem = "the file is empty";
  } else if (bytes.size() > kMaxRecordBytes) {
    r.problem = "it is " + std::to_string(bytes.size()) + " bytes long, far more than a save record holds";
  } else if (!jsonDepthWithin(bytes, kMaxJsonDepth, depthWhy)) {
    r.problem = "in it " + depthWhy;
  } else {
    try {
      json parsed = json::parse(bytes);
      if (parsed.is_object()) {
        r.values = std::move(parsed);
      } else {
        r.problem = std::string("it holds a JSON ") + parsed.type_name() + ", not an object of named values";
      }
    } catch (const json::parse_error& e) {
      r.problem = std::string("it is not valid JSON (") + e.what() + ")";
    } catch (const json::out_of_range& e) {
      r.problem = std::string("it holds a number out of range (") + e.what() + ")";
    } catch (const std::exception& e) {
      r.problem = std::string("it cannot be read (") + e.what() + ")";
    }
  }
  // values is still the empty object here, since only a parsed object replaces it.
  if (!r.problem.empty()) return r;
  std::string odd;
  for (auto it = r.values.begin(); it != r.values.end(); ++it) {
    if (it->is_string() || it->is_number()) continue;
    odd += (odd.empty() ? "" : ", ") + ("\"" + it.key() + "\" (a " + typeName(*it) + ")");
  }
  if (!odd.empty()) {
    r.warning = "the save record " + where + " has values the game does not read: " + shortened(odd, 200) +
                "; they are kept as they are";
  }
  return r;
}

std::string unreadableWarning(const std::string& where, const std::string& problem, const std::string& copy) {
  return "the save record " + where + " cannot be read: " + problem + ". It was copied to " + copy +
         " and the game starts from a new record.";
}

bool keepAside(const std::string& base, const std::string& bytes,
               const std::function<AsidePlace(const std::string&, std::string&)>& read,
               const std::function<bool(const std::string&, const std::string&, bool& taken, std::string& why)>& create,
               std::string& copy, std::string& why) {
  // With -1 holding other bytes and -2 free, the copy goes to -2; the same bytes met again find
  // that copy rather than adding one.
  for (int n = 1; n < 10000; ++n) {
    std::string candidate = base + ".unreadable-" + std::to_string(n);
    std::string old;
    AsidePlace place = read(candidate, old);
    if (place == AsidePlace::Holds && old == bytes) {
      copy = candidate;
      return true;
    }
    if (place != AsidePlace::Free) continue;
    bool taken = false;
    if (create(candidate, bytes, taken, why)) {
      copy = candidate;
      return true;
    }
    // Losing the race for a name moves on to the next; any other failure ends the search with
    // whatever create put in why.
    if (taken) continue;
    return false;
  }
  why = "too many earlier copies beside " + base;
  return false;
}

}  // namespace lk
