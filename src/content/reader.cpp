/*
 * Turns content text into checked values and gathers problems as LoadErrors, with JSON paths grown
 * by joinKey and joinIndex. Text that needs checking goes through parseJsonText, which bounds the
 * nesting, parses, and refuses repeated keys. The find functions instead walk the raw text with
 * Skim and give back byte spans, whose pieces can be parsed one by one with parseCheckedJson.
 * Parsed values then pass through Obj and the read functions, which check type, count and range.
 * These report through the shared Ctx and return false on failure; an absent key also gives false,
 * but without an error unless require() asks for it.
 */
#include "content/reader.h"

#include <array>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "runtime/text_checks.h"

namespace lk::content {

std::string LoadError::str() const {
  std::string s = file;
  if (!path.empty()) s += ": " + path;
  s += ": " + message;
  return s;
}

std::string describe(const std::vector<LoadError>& errors, size_t limit) {
  std::string out;
  for (size_t i = 0; i < errors.size() && i < limit; ++i) out += errors[i].str() + "\n";
  // With 53 errors and a limit of 50, fifty lines are followed by "... and 3 more errors".
  if (errors.size() > limit) out += "... and " + std::to_string(errors.size() - limit) + " more errors\n";
  return out;
}

}  // namespace lk::content

namespace lk::content::detail {

std::string joinKey(const std::string& path, std::string_view key) {
  if (path.empty()) return std::string(key);
  return path + "." + std::string(key);
}

// Indices count from 0 and take no dot before them: key "children", index 3, then key "class" give
// "children[3].class".
std::string joinIndex(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

std::string describeType(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "a number";
    default: return "a value of another kind";
  }
}

namespace {

// Line and column (from 1) of a byte offset of the text.
void lineColumn(const std::string& text, size_t byte, size_t& line, size_t& column) {
  line = 1;
  column = 1;
  // An offset past the end stops at the end. Columns count bytes, so a two-byte UTF-8 letter moves
  // the column by two.
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

// Tracks where the parser is, to name duplicate keys by their path. Its
// levels are reused from one object to the next, and an object's keys are
// looked up in a short list until there are many of them, so tracking
// allocates next to nothing on ordinary content.
struct PathTracker {
  static constexpr size_t kListed = 16;  // keys of an object looked up in a list; beyond, in a set
  struct Level {
    bool array = false;
    long index = -1;
    std::string key;
    std::vector<std::string> keys;
    std::set<std::string> many;
  };
  std::vector<Level> levels;
  // Only the first depth entries of levels are in use; those beyond belong to finished objects and
  // arrays and wait to be used again by open().
  size_t depth = 0;
  std::vector<std::pair<std::string, std::string>> duplicates;  // path, key

  std::string currentPath() const {
    std::string p;
    // Stops one level short of the innermost, whose current key is the repeated one; parseJsonText
    // joins that key on itself.
    for (size_t i = 0; i + 1 < depth; ++i) {
      const auto& l = levels[i];
      p = l.array ? joinIndex(p, static_cast<size_t>(l.index)) : joinKey(p, l.key);
    }
    return p;
  }
  void element() {
    // An array's index moves as an element begins, from -1 to 0 for the first. In an object the
    // key names the position, so nothing is counted.
    if (depth > 0 && levels[depth - 1].array) ++levels[depth - 1].index;
  }
  void open(bool array) {
    // The new value is counted in its parent before its own level is pushed; after the push,
    // element() would look at the new level instead.
    element();
    if (depth == levels.size()) levels.emplace_back();
    Level& l = levels[depth++];
    l.array = array;
    l.index = -1;
    l.key.clear();
    l.keys.clear();
    l.many.clear();
  }
  void close() {
    if (depth > 0) --depth;
  }
  void key(const std::string& k) {
    if (depth == 0) return;
    Level& l = levels[depth - 1];
    l.key = k;
    bool fresh;
    if (l.many.empty() && l.keys.size() < kListed) {
      fresh = std::find(l.keys.begin(), l.keys.end(), k) == l.keys.end();
      if (fresh) l.keys.push_back(k);
    } else {
      // The first key to arrive once 16 are listed moves them all into the set. The set is then no
      // longer empty, which keeps the object's later keys on this branch.
      if (l.many.empty()) l.many.insert(l.keys.begin(), l.keys.end());
      fresh = l.many.insert(k).second;
    }
    if (!fresh) duplicates.emplace_back(currentPath(), k);
  }
};

}  // namespace

// The parser's events drive a PathTracker alongside the parse. For {"a":[1,{"b":2,"b":3}]} the
// array's index goes -1, 0, 1, the second b is met inside a[1], and the error names a[1].b.
bool parseJsonText(const std::string& text, const Ctx& ctx, json& out) {
  PathTracker tracker;
  json::parser_callback_t cb = [&tracker](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        tracker.open(false);
        break;
      case json::parse_event_t::array_start:
        tracker.open(true);
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        tracker.close();
        break;
      case json::parse_event_t::key:
        if (parsed.is_string()) tracker.key(parsed.get_ref<const std::string&>());
        break;
      case json::parse_event_t::value:
        tracker.element();
        break;
    }
    // True keeps the value just read; false would make the parser drop it from the result.
    return true;
  };
  // Reading, copying and writing a value go as deep as it is nested, so
  // nesting is bounded before anything parses it.
  std::string depthWhy;
  if (!jsonDepthWithin(text, kMaxJsonDepth, depthWhy)) {
    ctx.error("", depthWhy);
    return false;
  }
  try {
    out = json::parse(text, cb, /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const json::out_of_range& e) {
    // The only one the parser throws: a number no double can hold.
    std::string what = e.what();
    // The library quotes the number in its message, so cutting at the first quote leaves the
    // number itself.
    auto quote = what.find('\'');
    std::string number = quote == std::string::npos ? what : what.substr(quote);
    ctx.error("", "number " + shortened(number) + " is out of range");
    return false;
  } catch (const json::parse_error& e) {
    // The parser stops at the end of the token it could not use; name the
    // token's first character, which is where the eye should go.
    size_t at = e.byte == 0 ? 0 : std::min(e.byte - 1, text.empty() ? 0 : text.size() - 1);
    // A token that ends in a quote is a string, so step back to its opening quote, past escaped
    // ones. In {"a" "b"} the parser stops at the quote after b, offset 7; the search lands on
    // offset 5 and the error says column 6.
    if (at < text.size() && text[at] == '"' && at > 0) {
      size_t open = text.rfind('"', at - 1);
      while (open != std::string::npos && open > 0 && text[open - 1] == '\\') open = text.rfind('"', open - 2);
      // Taken only when no line break lies between the two quotes; otherwise the quote found may
      // belong to an earlier string, and the parser's own position stands.
      if (open != std::string::npos && text.find('\n', open) >= at) at = open;
    } else {
      // Numbers and bare words are walked back to their first character: in [1 23] from the 3 at
      // offset 4 to the 2 at offset 3.
      auto word = [&](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'; };
      while (at > 0 && at < text.size() && word(text[at]) && word(text[at - 1])) --at;
    }
    size_t line, column;
    lineColumn(text, at, line, column);
    std::string what = e.what();
    // The library's message reads "[json.exception.parse_error.101] parse error
    // at line L, column C: syntax error while ..."; keep the part that says why.
    std::string reason = what;
    // If the message has no "column", both searches find nothing and the whole message is kept as
    // the reason.
    auto colon = what.find(": ", what.find("column"));
    if (colon != std::string::npos) reason = what.substr(colon + 2);
    ctx.error("", "invalid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                      reason);
    return false;
  } catch (const std::exception& e) {
    ctx.error("", std::string("cannot be read as JSON: ") + e.what());
    return false;
  }
  // Repeated keys are reported only after the parse has succeeded, so out is already filled here
  // even when the result is false.
  for (const auto& [path, key] : tracker.duplicates)
    ctx.error(joinKey(path, key), "key '" + key + "' is given twice in the same object");
  return tracker.duplicates.empty();
}

// Does without the nesting bound and the repeated-key search of parseJsonText, so it is meant only
// for text that has been through them before.
bool parseCheckedJson(std::string_view text, const Ctx& ctx, const std::string& path, json& out) {
  out = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!out.is_discarded()) return true;
  ctx.error(path, "cannot be read as JSON, although the build checked it (was the file changed?)");
  // A failed parse yields the library's discarded marker, which is no JSON value; callers get null
  // in its place.
  out = json();
  return false;
}

namespace {

// A quick walk over JSON text that only finds where values begin and end.
struct Skim {
  static bool structural(char c) {
    static constexpr auto kTable = [] {
      std::array<bool, 256> t{};
      for (unsigned char c : {'"', '{', '}', '[', ']'}) t[c] = true;
      return t;
    }();
    // The cast keeps bytes above 127 from becoming negative indices where char is signed.
    return kTable[static_cast<unsigned char>(c)];
  }

  std::string_view t;
  size_t i = 0;

  void ws() {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
  }
  bool at(char c) {
    ws();
    return i < t.size() && t[i] == c;
  }
  bool eat(char c) {
    if (!at(c)) return false;
    ++i;
    return true;
  }
  // Leaves i just past the closing quote and gives the text between the quotes raw, with its
  // escapes undecoded, so callers that compare or keep it must allow for that.
  bool string(std::string_view* raw) {
    if (!at('"')) return false;
    size_t start = ++i;
    for (;;) {
      size_t q = t.find('"', i);
      if (q == std::string_view::npos) return false;
      // A quote after an odd run of backslashes is part of the string.
      size_t slashes = 0;
      while (q - slashes > start && t[q - slashes - 1] == '\\') ++slashes;
      i = q + 1;
      // After one backslash the quote is escaped and the search goes on; after two, the pair is an
      // escaped backslash and the quote ends the string.
      if (slashes % 2 == 0) break;
    }
    if (raw) *raw = t.substr(start, i - 1 - start);
    return true;
  }
  bool value() {
    ws();
    if (i >= t.size()) return false;
    char c = t[i];
    if (c == '"') return string(nullptr);
    if (c == '{' || c == '[') {
      // Counts { and [ together and steps over strings whole, so brackets inside strings do not
      // count: [{"a":"]"},2] goes 1, 2, 1, 0 and ends after the last bracket.
      int depth = 0;
      while (i < t.size()) {
        while (i < t.size() && !structural(t[i])) ++i;
        if (i >= t.size()) break;
        char d = t[i];
        if (d == '"') {
          if (!string(nullptr)) return false;
          // string() has already moved i past the closing quote, so the step at the end of the
          // loop must not run.
          continue;
        }
        if (d == '{' || d == '[') {
          ++depth;
        } else if (--depth == 0) {
          ++i;
          return true;
        }
        ++i;
      }
      i = t.size();
      return false;
    }
    size_t start = i;
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' ' && t[i] != '\n' &&
           t[i] != '\r' && t[i] != '\t')
      ++i;
    // Nothing read means that a comma or a closing bracket stood where a value was due, as in
    // {"a":,}.
    return i > start;
  }
  // Calls fn(key) at each key of the object that starts here, with the
  // position at its value; fn reads the value and returns false to stop.
  template <typename Fn>
  bool members(Fn&& fn) {
    if (!eat('{')) return false;
    if (eat('}')) return true;
    // A comma must be followed by another key, so {"a":1,} fails at string().
    do {
      std::string_view key;
      if (!string(&key) || !eat(':') || !fn(key)) return false;
    } while (eat(','));
    return eat('}');
  }
};

}  // namespace

// Records the byte range of each class's art with the class's place in the array, from 0. Elements
// that are not objects are passed over but still counted, so that the index keeps matching the
// array.
bool findClassArt(std::string_view text, std::vector<ArtSpan>& out) {
  Skim s{text};
  std::vector<ArtSpan> found;
  bool ok = s.members([&](std::string_view key) {
    if (key != "classes" || !s.at('[')) return s.value();
    // at() has left i on the opening bracket, so one step enters the array.
    ++s.i;
    if (s.eat(']')) return true;
    size_t index = 0;
    do {
      bool read = !s.at('{') ? s.value() : s.members([&](std::string_view k) {
        // Whitespace after the colon is skipped first, so that begin is the first byte of the
        // value itself.
        s.ws();
        size_t begin = s.i;
        if (!s.value()) return false;
        if (k == "art") found.push_back(ArtSpan{index, begin, s.i});
        return true;
      });
      if (!read) return false;
      ++index;
    } while (s.eat(','));
    return s.eat(']');
  });
  s.ws();
  // The spans are handed over only if the object closed properly and nothing but whitespace
  // follows it; otherwise out keeps what it had.
  if (!ok || s.i != text.size()) return false;
  out = std::move(found);
  return true;
}

// Stricter than findClassArt: each class must be an object with one name, and a second art_defs,
// classes, name or art fails the whole search. Spans run from a value's first byte to just past
// its last.
bool findClassLayout(std::string_view text, ClassFileLayout& out) {
  Skim s{text};
  ClassFileLayout found;
  bool ok = s.members([&](std::string_view key) {
    s.ws();
    if (key == "art_defs") {
      // An end of 0 marks a span not seen yet, since a value that was read ends at 1 or later.
      if (found.defsEnd != 0) return false;
      found.defsBegin = s.i;
      if (!s.value()) return false;
      found.defsEnd = s.i;
      return true;
    }
    if (key != "classes") return s.value();
    if (found.hasClasses || !s.at('[')) return false;
    found.hasClasses = true;
    ++s.i;
    if (s.eat(']')) return true;
    do {
      ClassSpan c;
      if (!s.at('{')) return false;
      c.begin = s.i;
      bool named = false;
      bool read = s.members([&](std::string_view k) {
        s.ws();
        size_t begin = s.i;
        if (k == "name") {
          std::string_view raw;
          // The name is taken raw, so one with a backslash is refused rather than given back
          // undecoded.
          if (named || !s.string(&raw) || raw.find('\\') != std::string_view::npos) return false;
          c.name = raw;
          named = true;
          return true;
        }
        if (!s.value()) return false;
        if (k == "art") {
          if (c.artEnd != 0) return false;
          c.artBegin = begin;
          c.artEnd = s.i;
        }
        return true;
      });
      if (!read || !named) return false;
      c.end = s.i;
      found.classes.push_back(c);
    } while (s.eat(','));
    return s.eat(']');
  });
  s.ws();
  if (!ok || s.i != text.size()) return false;
  out = std::move(found);
  return true;
}

// Gives the key and value span of each top-level member in file order, without looking inside the
// values. For {"a": 12} the value runs from 6 to 8. A repeated key gives two entries.
bool findMembers(std::string_view text, std::vector<MemberSpan>& out) {
  Skim s{text};
  std::vector<MemberSpan> found;
  bool ok = s.members([&](std::string_view key) {
    if (key.find('\\') != std::string_view::npos) return false;
    s.ws();
    size_t begin = s.i;
    if (!s.value()) return false;
    found.push_back(MemberSpan{key, begin, s.i});
    return true;
  });
  s.ws();
  if (!ok || s.i != text.size()) return false;
  out = std::move(found);
  return true;
}

// A text without the key succeeds with a count of 0, while a key whose value is not an array
// fails.
bool countArrayMembers(std::string_view text, std::string_view key, size_t& count) {
  Skim s{text};
  size_t n = 0;
  bool ok = s.members([&](std::string_view k) {
    if (k != key) return s.value();
    if (!s.eat('[')) return false;
    if (s.eat(']')) return true;
    do {
      if (!s.value()) return false;
      ++n;
    } while (s.eat(','));
    return s.eat(']');
  });
  s.ws();
  if (!ok || s.i != text.size()) return false;
  count = n;
  return true;
}

bool readTextFile(const std::string& file, std::string& out, std::vector<LoadError>& errors) {
  Ctx ctx{file, &errors};
  // Binary mode leaves line endings alone, so sizes, offsets and the digest all go by the file's
  // own bytes.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ctx.error("", "cannot open the file");
    return false;
  }
  // Read straight into the string at the size the file says, then whatever
  // more there turns out to be (a file that grew, or one with no size).
  std::string text;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0 && in) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    // Trimmed to what was really read, in case the file is shorter than its size said.
    text.resize(static_cast<size_t>(in.gcount()));
  }
  // A failed seek or a short read must not prevent the second read, so these two flags are
  // dropped; a bad stream stays bad.
  in.clear(in.rdstate() & ~(std::ios::failbit | std::ios::eofbit));
  if (!in.bad()) {
    std::ostringstream rest;
    rest << in.rdbuf();
    text += rest.str();
  }
  if (in.bad()) {
    ctx.error("", "cannot read the file");
    return false;
  }
  out = std::move(text);
  return true;
}

bool readJsonFile(const std::string& file, json& out, std::vector<LoadError>& errors, ContentDigest* digest,
                  std::string_view name) {
  std::string text;
  if (!readTextFile(file, text, errors)) return false;
  // The digest takes the raw bytes before parsing, so a file that turns out to be broken JSON
  // still counts towards it.
  if (digest) digest->add(name, text);
  return parseJsonText(text, Ctx{file, &errors}, out);
}

bool parseColor(const std::string& s, Color& out) {
  if (s.size() != 4 && s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 1; i < s.size(); ++i)
    if (hex(s[i]) < 0) return false;
  if (s.size() == 4) {
    // Times 17 doubles a hex digit: the 8 in #f80 becomes 136, which is 88 in hex, so #f80 equals
    // #ff8800.
    out = Color{hex(s[1]) * 17 / 255.0, hex(s[2]) * 17 / 255.0, hex(s[3]) * 17 / 255.0, 1};
    return true;
  }
  // Two digits make one byte, so 80 gives 128 / 255, about 0.5. Alpha is the last pair, and 1 when
  // left out.
  auto byte = [&](size_t i) { return (hex(s[i]) * 16 + hex(s[i + 1])) / 255.0; };
  out = Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0};
  return true;
}

size_t editDistance(std::string_view a, std::string_view b) {
  // Counts the insertions, deletions and substitutions that turn a into b, ignoring case. Two rows
  // of the table are enough: prev holds the distances for the first i - 1 letters of a, cur those
  // for the first i.
  std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t subst = prev[j - 1] + (std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                                            std::tolower(static_cast<unsigned char>(b[j - 1]))
                                        ? 0
                                        : 1);
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, subst});
    }
    // The finished row becomes prev, which is why the answer is read from prev, also when a is
    // empty and the loop never runs.
    std::swap(prev, cur);
  }
  return prev[b.size()];
}

std::string nearest(std::string_view word, const std::vector<std::string>& candidates) {
  std::string best;
  size_t bestD = std::string::npos;
  // Close enough to be a slip of the keyboard, not a different word: a
  // candidate whose length alone is further off than that is never taken,
  // so a very long word costs no comparison at all.
  auto limitFor = [&](size_t other) { return std::max<size_t>(1, std::min(word.size(), other) / 3); };
  if (word.size() > kMaxHintedWord) return best;
  for (const auto& c : candidates) {
    size_t gap = c.size() > word.size() ? c.size() - word.size() : word.size() - c.size();
    // Two words are at least as many edits apart as their lengths differ, so a candidate with too
    // large a gap cannot win and is not compared.
    if (gap > limitFor(c.size()) || gap >= bestD) continue;
    size_t d = editDistance(word, c);
    // Strictly less, so the first listed of equally near candidates wins.
    if (d < bestD) {
      bestD = d;
      best = c;
    }
  }
  // The limit is a third of the shorter word, at least 1: color for colour is one edit away and is
  // offered, frame for name is two away and is not. With no candidate compared, bestD is still
  // huge and the hint is empty.
  return bestD <= limitFor(best.size()) ? best : std::string();
}

// ------------------------------------------------------------------ Obj

Obj::Obj(const Ctx& ctx, const json& j, std::string path, std::initializer_list<std::string_view> allowed)
    : ctx_(ctx), j_(j), path_(std::move(path)) {
  if (!j.is_object()) {
    ctx_.error(path_, "expected an object, found " + describeType(j));
    return;
  }
  // Unknown keys are reported below but leave ok_ true, so the known ones can still be read and
  // checked.
  ok_ = true;
  for (const auto& [key, value] : j.items()) {
    (void)value;
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    std::vector<std::string> names(allowed.begin(), allowed.end());
    std::string hint = nearest(key, names);
    std::string msg = "unknown key '" + key + "'";
    if (!hint.empty()) msg += " (did you mean '" + hint + "'?)";
    ctx_.error(at(key), msg);
  }
}

// Null both for an absent key and when the value was no object, so the typed readers stay silent
// after the constructor's one error.
const json* Obj::get(std::string_view key) const {
  if (!ok_) return nullptr;
  auto it = j_.find(key);
  return it == j_.end() ? nullptr : &*it;
}

bool Obj::require(std::string_view key) const {
  if (!ok_) return false;
  if (j_.contains(key)) return true;
  ctx_.error(path_, "missing key '" + std::string(key) + "'");
  return false;
}

bool Obj::number(std::string_view key, double& out, std::optional<double> lo, std::optional<double> hi) const {
  const json* v = get(key);
  if (!v) return false;
  if (!v->is_number()) {
    error(key, "expected a number, found " + describeType(*v));
    return false;
  }
  double d = v->get<double>();
  if (!std::isfinite(d)) {
    error(key, "number is not finite");
    return false;
  }
  // Both bounds are themselves allowed, and one left out is open: -1 with only a lower bound of 0
  // is reported as outside 0..inf.
  if ((lo && d < *lo) || (hi && d > *hi)) {
    std::ostringstream msg;
    msg << "value " << d << " is outside " << (lo ? *lo : -INFINITY) << ".." << (hi ? *hi : INFINITY);
    error(key, msg.str());
    return false;
  }
  out = d;
  return true;
}

bool Obj::integer(std::string_view key, int& out, int lo, int hi) const {
  const json* v = get(key);
  if (!v) return false;
  // Goes by how the number was written: 3.0 is held as a floating value and is refused.
  if (!v->is_number_integer()) {
    error(key, "expected a whole number, found " + (v->is_number() ? std::string("a fraction") : describeType(*v)));
    return false;
  }
  // Compared while still unsigned: 18446744073709551615 would become -1 as a long long and could
  // pass a range that includes -1.
  if (v->is_number_unsigned() && v->get<unsigned long long>() > static_cast<unsigned long long>(hi)) {
    error(key, "value " + v->dump() + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return false;
  }
  long long n = v->get<long long>();
  if (n < lo || n > hi) {
    error(key, "value " + std::to_string(n) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return false;
  }
  out = static_cast<int>(n);
  return true;
}

bool Obj::boolean(std::string_view key, bool& out) const {
  const json* v = get(key);
  if (!v) return false;
  if (!v->is_boolean()) {
    error(key, "expected true or false, found " + describeType(*v));
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool Obj::string(std::string_view key, std::string& out) const {
  const json* v = get(key);
  if (!v) return false;
  if (!v->is_string()) {
    error(key, "expected a string, found " + describeType(*v));
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool Obj::numbers(std::string_view key, std::vector<double>& out, size_t minCount, size_t maxCount,
                  bool even) const {
  const json* v = get(key);
  if (!v) return false;
  std::vector<double> tmp;
  // Read into a temporary, because readNumbers can leave a partial list behind when it fails.
  if (!readNumbers(ctx_, *v, at(key), tmp)) return false;
  // A maxCount of 0 means no upper limit.
  if (tmp.size() < minCount || (maxCount && tmp.size() > maxCount) || (even && tmp.size() % 2)) {
    std::string want = maxCount == minCount ? std::to_string(minCount) + " numbers"
                       : maxCount           ? std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers"
                                            : "at least " + std::to_string(minCount) + " numbers";
    if (even) want += " (x, y pairs)";
    error(key, "expected " + want + ", found " + std::to_string(tmp.size()));
    return false;
  }
  out = std::move(tmp);
  return true;
}

bool readNumbers(const Ctx& ctx, const json& j, const std::string& path, std::vector<double>& out) {
  if (!j.is_array()) {
    ctx.error(path, "expected an array of numbers, found " + describeType(j));
    return false;
  }
  out.clear();
  // The loop goes on past a bad element so that each one is reported; out then holds only the good
  // ones and the result is false.
  bool good = true;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
      ctx.error(joinIndex(path, i), "expected a number, found " + describeType(j[i]));
      good = false;
      continue;
    }
    double v = j[i].get<double>();
    if (std::fabs(v) > kMaxCoordinate) {
      ctx.error(joinIndex(path, i), "number " + j[i].dump() + " is out of range (art lies within " +
                                        std::to_string(static_cast<int>(kMaxCoordinate)) + " units of the origin)");
      good = false;
      continue;
    }
    out.push_back(v);
  }
  return good;
}

bool readSpan(const Ctx& ctx, const json& j, const std::string& path, int frames, int& from, int& to) {
  auto whole = [](const json& v) { return v.is_number_integer(); };
  long long f, t;
  if (whole(j)) {
    // A single number is a span of one frame: 7 gives 7..7.
    f = t = j.get<long long>();
  } else if (j.is_array() && j.size() == 2 && whole(j[0]) && whole(j[1])) {
    f = j[0].get<long long>();
    t = j[1].get<long long>();
  } else {
    ctx.error(path, "expected a frame number or [from, to], found " + describeType(j));
    return false;
  }
  if (f > t) {
    ctx.error(path, "span " + std::to_string(f) + ".." + std::to_string(t) + " ends before it starts");
    return false;
  }
  if (f < 1 || t > frames) {
    ctx.error(path, "span " + std::to_string(f) + ".." + std::to_string(t) + " is outside the frames 1.." +
                        std::to_string(frames));
    return false;
  }
  // Both ends now lie in 1..frames, which is an int, so the narrowing loses nothing.
  from = static_cast<int>(f);
  to = static_cast<int>(t);
  return true;
}

bool readPaint(const Ctx& ctx, const json& j, const std::string& path, Paint& out) {
  if (j.is_string()) {
    Color c;
    if (!parseColor(j.get<std::string>(), c)) {
      ctx.error(path, "bad colour '" + j.get<std::string>() + "' (use #rgb, #rrggbb or #rrggbbaa)");
      return false;
    }
    out = Paint::solid(c);
    return true;
  }
  if (!j.is_object()) {
    ctx.error(path, "expected a colour or a gradient, found " + describeType(j));
    return false;
  }
  Obj o(ctx, j, path, {"linear", "radial", "stops"});
  if (!o.ok()) return false;
  bool lin = o.has("linear"), rad = o.has("radial");
  // Equal flags mean that both kinds were given or neither was.
  if (lin == rad) {
    ctx.error(path, "a gradient needs exactly one of 'linear' or 'radial'");
    return false;
  }
  Paint p;
  std::vector<double> g;
  if (lin) {
    if (!o.numbers("linear", g, 4, 4)) return false;
    p.kind = Paint::Kind::Linear;
    p.x0 = g[0];
    p.y0 = g[1];
    p.x1 = g[2];
    p.y1 = g[3];
  } else {
    if (!o.numbers("radial", g, 6, 6)) return false;
    if (g[2] < 0 || g[5] < 0) {
      o.error("radial", "radii must not be negative");
      return false;
    }
    p.kind = Paint::Kind::Radial;
    p.x0 = g[0];
    p.y0 = g[1];
    p.r0 = g[2];
    p.x1 = g[3];
    p.y1 = g[4];
    p.r1 = g[5];
  }
  if (!o.require("stops")) return false;
  // require() has just found the key, so get() cannot return null here.
  const json& stops = *o.get("stops");
  std::string sp = o.at("stops");
  if (!stops.is_array() || stops.size() < 2) {
    ctx.error(sp, "expected an array of at least two [offset, colour] stops");
    return false;
  }
  bool good = true;
  double last = 0;
  for (size_t i = 0; i < stops.size(); ++i) {
    const json& s = stops[i];
    std::string ip = joinIndex(sp, i);
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_string()) {
      ctx.error(ip, "expected [offset, \"#colour\"]");
      good = false;
      continue;
    }
    double off = s[0].get<double>();
    if (!(off >= 0 && off <= 1)) {
      ctx.error(joinIndex(ip, 0), "stop offset must lie in 0..1");
      good = false;
      continue;
    }
    if (off < last) {
      ctx.error(joinIndex(ip, 0), "stop offsets must not decrease");
      good = false;
    }
    // Set even after a decrease, so each stop is compared with the last valid offset before it: 0,
    // 0.6, 0.4, 0.5 gives one error, not two. Equal offsets pass and make a sharp change of
    // colour.
    last = off;
    GradientStop st;
    st.offset = off;
    if (!parseColor(s[1].get<std::string>(), st.color)) {
      ctx.error(joinIndex(ip, 1), "bad colour '" + s[1].get<std::string>() + "' (use #rgb, #rrggbb or #rrggbbaa)");
      good = false;
      continue;
    }
    p.stops.push_back(st);
  }
  if (!good) return false;
  out = std::move(p);
  return true;
}

// Copies only the members that were given; the rest of the field keeps what it had.
void TextOverride::applyTo(TextField& tf) const {
  if (size) tf.style.size = *size;
  if (bold) tf.style.bold = *bold;
  if (align) tf.style.align = *align;
  if (fill) tf.style.fill = *fill;
  if (outline) tf.style.outline = *outline;
  if (outlineWidth) tf.style.outlineWidth = *outlineWidth;
  if (lineHeight) tf.lineHeight = *lineHeight;
  if (x) tf.x = *x;
  if (y) tf.y = *y;
}

// A bad value is reported by its reader and the member is left as it was, so the other keys are
// still read. Sharing d and p between keys works because the readers write them only on success.
void readTextOverride(const Obj& o, TextOverride& out) {
  double d;
  if (o.number("size", d, 1, 1000)) out.size = d;
  if (o.number("outlineWidth", d, 0, 100)) out.outlineWidth = d;
  if (o.number("lineHeight", d, 0, 2000)) out.lineHeight = d;
  bool b;
  if (o.boolean("bold", b)) out.bold = b;
  std::string a;
  if (o.string("align", a)) {
    if (a == "left")
      out.align = TextAlign::Left;
    else if (a == "center")
      out.align = TextAlign::Center;
    else if (a == "right")
      out.align = TextAlign::Right;
    else
      o.error("align", "expected \"left\", \"center\" or \"right\", found \"" + a + "\"");
  }
  Paint p;
  if (const json* f = o.get("fill"); f && readPaint(o.ctx(), *f, o.at("fill"), p)) out.fill = p;
  if (const json* f = o.get("outline"); f && readPaint(o.ctx(), *f, o.at("outline"), p)) out.outline = p;
  std::vector<double> xy;
  // Position comes as a pair, so x and y are set together or not at all.
  if (o.numbers("at", xy, 2, 2)) {
    out.x = xy[0];
    out.y = xy[1];
  }
}

}  // namespace lk::content::detail
