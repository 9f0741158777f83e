// Helpers shared by the content readers: reading JSON files with positions
// in their messages, checking the keys and types of objects, and building
// the JSON paths that errors name.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/loader.h"
#include "runtime/art.h"
#include "runtime/text_checks.h"

namespace lk::content::detail {

using nlohmann::json;

// The file being read and where its errors go.
struct Ctx {
  std::string file;
  std::vector<LoadError>* errors = nullptr;

  // Paths and messages are cut to a readable length: a name of a megabyte
  // is named by its start.
  void error(const std::string& path, const std::string& message) const {
    errors->push_back(LoadError{file, shortened(path, kMaxMessagePart), shortened(message, kMaxMessagePart)});
  }
  static constexpr size_t kMaxMessagePart = 400;
};

std::string joinKey(const std::string& path, std::string_view key);
std::string joinIndex(const std::string& path, size_t index);

// Reads and parses a JSON file. Syntax errors name the line and column;
// a key given twice in one object is an error too (the second would
// silently win otherwise).
// Reads a whole file; a file that cannot be opened or read is an error.
bool readTextFile(const std::string& file, std::string& out, std::vector<LoadError>& errors);
// With `digest`, the file's bytes are added to it under `name`.
bool readJsonFile(const std::string& file, json& out, std::vector<LoadError>& errors,
                  ContentDigest* digest = nullptr, std::string_view name = {});
bool parseJsonText(const std::string& text, const Ctx& ctx, json& out);
// Parses text the build has already checked, without the position tracking
// that messages need; a failure still says so.
bool parseCheckedJson(std::string_view text, const Ctx& ctx, const std::string& path, json& out);

// Where each class's "art" lies in the text of a class file ({"classes":
// [{..., "art": [...]}, ...], ...}): `index` is the class's place in
// "classes", [begin, end) the bytes of its art. False when the text is not of
// that shape (nothing can be said of it then).
struct ArtSpan {
  size_t index = 0, begin = 0, end = 0;
};
bool findClassArt(std::string_view text, std::vector<ArtSpan>& out);

// Where the parts of a class file lie in its text, so that one class can be
// parsed without the rest of its file: the "art_defs" value, and for each
// class of "classes" its object, its name and its "art" (an empty span when
// it has none). False when the text is not of that shape, or a class's name
// is not a plain string without escapes, or a class has two names or two art
// values.
struct ClassSpan {
  std::string_view name;
  size_t begin = 0, end = 0;        // the class's object
  size_t artBegin = 0, artEnd = 0;  // its "art" value (empty span: none)
};
struct ClassFileLayout {
  size_t defsBegin = 0, defsEnd = 0;  // the "art_defs" value (empty span: none)
  bool hasClasses = false;
  std::vector<ClassSpan> classes;
};
bool findClassLayout(std::string_view text, ClassFileLayout& out);

// The members of the object that is the whole text: each key as written and
// where its value lies. False when the text is not an object or a key holds
// an escape.
struct MemberSpan {
  std::string_view key;
  size_t begin = 0, end = 0;
};
bool findMembers(std::string_view text, std::vector<MemberSpan>& out);

// The number of values in the array under `key` of the object that is the
// whole text (0 when the key is absent); false when the text is not an
// object or the value is not an array.
bool countArrayMembers(std::string_view text, std::string_view key, size_t& count);

// "a number", "an object", ... for messages.
std::string describeType(const json& j);

bool parseColor(const std::string& s, Color& out);

// Checks one JSON object: its type and that every key is one it may hold
// (an unknown key is reported with the nearest allowed one, to catch
// typos). Typed getters report wrong types and values out of range and
// leave the output untouched when the key is absent or wrong.
class Obj {
 public:
  Obj(const Ctx& ctx, const json& j, std::string path, std::initializer_list<std::string_view> allowed);

  bool ok() const { return ok_; }
  const std::string& path() const { return path_; }
  std::string at(std::string_view key) const { return joinKey(path_, key); }
  const Ctx& ctx() const { return ctx_; }
  bool has(std::string_view key) const { return ok_ && j_.contains(key); }
  const json* get(std::string_view key) const;
  void error(std::string_view key, const std::string& message) const { ctx_.error(at(key), message); }
  // Reports a missing key; returns whether it is there.
  bool require(std::string_view key) const;

  bool number(std::string_view key, double& out, std::optional<double> lo = {}, std::optional<double> hi = {}) const;
  bool integer(std::string_view key, int& out, int lo, int hi) const;
  bool boolean(std::string_view key, bool& out) const;
  bool string(std::string_view key, std::string& out) const;
  // A fixed-length array of numbers (e.g. "rect": [x, y, w, h]).
  bool numbers(std::string_view key, std::vector<double>& out, size_t minCount, size_t maxCount = 0,
               bool even = false) const;

 private:
  const Ctx& ctx_;
  const json& j_;
  std::string path_;
  bool ok_ = false;
};

// Coordinates beyond this are a slip of the keyboard, not art.
inline constexpr double kMaxCoordinate = 100000;

// Numbers of a JSON array, each checked finite and within kMaxCoordinate.
bool readNumbers(const Ctx& ctx, const json& j, const std::string& path, std::vector<double>& out);

// A frame span: [from, to] or a single frame N, within 1..frames.
bool readSpan(const Ctx& ctx, const json& j, const std::string& path, int frames, int& from, int& to);

// Paint: "#rgb" / "#rrggbb" / "#rrggbbaa", or a linear or radial gradient.
bool readPaint(const Ctx& ctx, const json& j, const std::string& path, Paint& out);

// A text style given as keys of an object (size, bold, align, fill,
// outline, outlineWidth); only the keys present are changed.
struct TextOverride {
  std::optional<double> size, outlineWidth, lineHeight, x, y;
  std::optional<bool> bold;
  std::optional<TextAlign> align;
  std::optional<Paint> fill, outline;
  void applyTo(TextField& tf) const;
};
void readTextOverride(const Obj& o, TextOverride& out);

// Levenshtein distance, for "did you mean" hints.
size_t editDistance(std::string_view a, std::string_view b);
// The allowed name nearest to `word`, or "" when none is close (or the word
// is longer than any name a person types).
inline constexpr size_t kMaxHintedWord = 256;
std::string nearest(std::string_view word, const std::vector<std::string>& candidates);


}  // namespace lk::content::detail
