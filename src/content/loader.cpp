// The content loader: reads the clip library, the game screen, the level
// files and the settings, and checks that they fit together (every class a
// placement names exists, every frame span and start frame lies inside its
// timeline, every level frame holds what the game addresses in it).
#include "content/loader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "content/art_reader.h"
#include "content/class_names.h"
#include "content/reader.h"

namespace lk::content {

namespace fs = std::filesystem;
using namespace detail;

// Two independent lanes of multiply-rotate mixing over 8-byte words: fast
// enough to fingerprint every start (about a third of a millisecond for the
// shipped content), with 128 bits against accidental collisions.
void ContentDigest::mix(uint64_t w) {
  auto rotl = [](uint64_t v, int r) { return (v << r) | (v >> (64 - r)); };
  a_ = rotl(a_ ^ (w * 0x9E3779B97F4A7C15ull), 27) * 0xC2B2AE3D27D4EB4Full + 0x165667B19E3779F9ull;
  b_ = rotl(b_ + (w ^ 0xD6E8FEB86659FD93ull) * 0xFF51AFD7ED558CCDull, 31) * 0xC4CEB9FE1A85EC53ull;
}

void ContentDigest::add(std::string_view name, std::string_view bytes) {
  auto words = [this](std::string_view v) {
    mix(v.size());
    size_t i = 0;
    for (; i + 8 <= v.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, v.data() + i, 8);
      mix(w);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, v.data() + i, v.size() - i);
    mix(tail);
  };
  words(name);
  words(bytes);
}

std::string ContentDigest::hex() const {
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(a_),
                static_cast<unsigned long long>(b_));
  return buf;
}

namespace {

// What a placement said that can only be settled once every class is read.
struct PendingChild {
  std::string file, path;
  bool hasStart = false;
  int startFrame = 1;
  std::string startLabel;  // non-empty: start at this label of the child's class
  bool hasText = false;
  std::string text;
  bool hasStyle = false;
  TextOverride style;
};

struct Staged {
  ClassDef def;
  std::string file, path;
  std::vector<PendingChild> pending;  // one per def.children entry
};

struct Level {
  int number = 0;
  std::string file;
  std::string door;
  bool zoom = false;
  std::vector<ChildPlacement> children;
  std::vector<PendingChild> pending;
};

bool validName(const std::string& s, bool allowEmpty) {
  if (s.empty()) return allowEmpty;
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string paramText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return v.dump();
}

void readParams(const Ctx& ctx, const json& j, const std::string& path, std::map<std::string, std::string>& out) {
  if (!j.is_object()) {
    ctx.error(path, "expected an object of settings, found " + describeType(j));
    return;
  }
  for (const auto& [k, v] : j.items()) {
    if (!(v.is_string() || v.is_number() || v.is_boolean())) {
      ctx.error(joinKey(path, k), "expected a string, number or boolean, found " + describeType(v));
      continue;
    }
    out[k] = paramText(v);
  }
}

// One placement of a child in a parent's timeline of `parentFrames` frames.
void readPlacement(const Ctx& ctx, const json& j, const std::string& path, int parentFrames, bool spanAllowed,
                   ChildPlacement& out, PendingChild& pend) {
  Obj o(ctx, j, path,
        {"name", "class", "frames", "x", "y", "rotation", "scaleX", "scaleY", "scale", "alpha", "visible", "start",
         "text", "textStyle", "params"});
  pend.file = ctx.file;
  pend.path = path;
  out.where = ctx.file + ": " + path;
  if (!o.ok()) return;
  if (o.string("name", out.name) && !validName(out.name, true))
    o.error("name", "instance name '" + out.name + "' may hold only letters, digits and '_'");
  if (o.require("class") && o.string("class", out.className) && !validName(out.className, false))
    o.error("class", "class name '" + out.className + "' may hold only letters, digits and '_'");
  out.from = 1;
  out.to = parentFrames;
  if (const json* f = o.get("frames")) {
    if (spanAllowed)
      readSpan(ctx, *f, o.at("frames"), parentFrames, out.from, out.to);
    else
      o.error("frames", "a level's children live on its own frame only; remove 'frames'");
  }
  o.number("x", out.x, -kMaxCoordinate, kMaxCoordinate);
  o.number("y", out.y, -kMaxCoordinate, kMaxCoordinate);
  o.number("rotation", out.rotation, -1e6, 1e6);
  double s;
  if (o.number("scale", s, -1000.0, 1000.0)) out.scaleX = out.scaleY = s;
  o.number("scaleX", out.scaleX, -1000.0, 1000.0);
  o.number("scaleY", out.scaleY, -1000.0, 1000.0);
  o.number("alpha", out.alpha, 0.0, 1.0);
  o.boolean("visible", out.visible);
  if (const json* st = o.get("start")) {
    pend.hasStart = true;
    if (st->is_number_integer() && st->get<long long>() >= 1 && st->get<long long>() <= 1000000)
      pend.startFrame = st->get<int>();
    else if (st->is_string() && !st->get<std::string>().empty())
      pend.startLabel = st->get<std::string>();
    else {
      o.error("start", "expected a frame number from 1 or a frame label, found " + describeType(*st));
      pend.hasStart = false;
    }
  }
  if (o.string("text", pend.text)) pend.hasText = true;
  if (const json* ts = o.get("textStyle")) {
    Obj so(ctx, *ts, o.at("textStyle"), {"at", "size", "bold", "align", "fill", "outline", "outlineWidth", "lineHeight"});
    if (so.ok()) {
      readTextOverride(so, pend.style);
      pend.hasStyle = true;
    }
  }
  if (const json* p = o.get("params")) readParams(ctx, *p, o.at("params"), out.params);
}

// The art of a class in content the build has checked, read when first drawn.
class CheckedArt final : public ArtSource {
 public:
  CheckedArt(std::string file, std::string path, int frames, std::string text, std::shared_ptr<ArtDefs> defs)
      : file_(std::move(file)), path_(std::move(path)), frames_(frames), text_(std::move(text)), defs_(std::move(defs)) {}

  std::vector<ArtLayer> build() const override {
    std::vector<LoadError> errors;
    Ctx ctx{file_, &errors};
    std::vector<ArtLayer> out;
    json doc;
    if (parseCheckedJson(text_, ctx, path_, doc)) {
      if (!doc.is_array()) ctx.error(path_, "expected an array of layers, found " + describeType(doc));
      for (size_t i = 0; doc.is_array() && i < doc.size(); ++i) {
        ArtLayer layer;
        if (readLayer(ctx, doc[i], joinIndex(path_, i), frames_, *defs_, layer)) out.push_back(std::move(layer));
      }
    }
    // The same art passed these checks when the game was built, so this
    // says the files changed under the running game.
    for (const LoadError& e : errors) std::fprintf(stderr, "latchkey: %s\n", e.str().c_str());
    return out;
  }

 private:
  std::string file_, path_;
  int frames_;
  std::string text_;
  std::shared_ptr<ArtDefs> defs_;
};

// `lazyArt`: the text of the class's art in checked content, built when it
// is first drawn (its "art" in `j` is then empty).
void readClass(const Ctx& ctx, const json& j, const std::string& path, const std::shared_ptr<ArtDefs>& defs,
               Staged& out, const std::string* lazyArt = nullptr) {
  Obj o(ctx, j, path, {"name", "frames", "labels", "stops", "static", "art", "children", "text", "params"});
  out.file = ctx.file;
  out.path = path;
  ClassDef& d = out.def;
  d.source = ctx.file;
  if (!o.ok()) return;
  if (o.require("name") && o.string("name", d.name) && !validName(d.name, false))
    o.error("name", "class name '" + d.name + "' may hold only letters, digits and '_'");
  o.integer("frames", d.frames, 1, 100000);
  if (const json* l = o.get("labels"); l && !l->is_object())
    o.error("labels", "expected an object of label: frame, found " + describeType(*l));
  if (const json* l = o.get("labels"); l && l->is_object()) {
    for (const auto& [label, f] : l->items()) {
      std::string lp = joinKey(o.at("labels"), label);
      if (label.empty()) {
        ctx.error(lp, "a label must not be empty");
        continue;
      }
      if (!f.is_number_integer()) {
        ctx.error(lp, "expected a frame number, found " + describeType(f));
        continue;
      }
      long long n = f.get<long long>();
      if (n < 1 || n > d.frames) {
        ctx.error(lp, "label '" + label + "' is on frame " + std::to_string(n) + ", outside the frames 1.." +
                          std::to_string(d.frames));
        continue;
      }
      d.labels[label] = static_cast<int>(n);
    }
  }
  if (const json* st = o.get("stops")) {
    std::vector<double> nums;
    if (readNumbers(ctx, *st, o.at("stops"), nums)) {
      for (size_t i = 0; i < nums.size(); ++i) {
        double n = nums[i];
        std::string sp = joinIndex(o.at("stops"), i);
        if (n != static_cast<int>(n) || n < 1 || n > d.frames) {
          ctx.error(sp, "stop frame " + (*st)[i].dump() + " is not one of the frames 1.." + std::to_string(d.frames));
          continue;
        }
        if (d.stopsAt(static_cast<int>(n))) {
          ctx.error(sp, "frame " + std::to_string(static_cast<int>(n)) + " is listed twice");
          continue;
        }
        d.stops.push_back(static_cast<int>(n));
      }
    }
  }
  o.boolean("static", d.staticArt);
  if (lazyArt) {
    d.art = ClassArt(std::make_shared<CheckedArt>(ctx.file, o.at("art"), d.frames, *lazyArt, defs));
  } else if (const json* a = o.get("art")) {
    if (!a->is_array()) {
      o.error("art", "expected an array of layers, found " + describeType(*a));
    } else {
      for (size_t i = 0; i < a->size(); ++i) {
        ArtLayer layer;
        if (readLayer(ctx, (*a)[i], joinIndex(o.at("art"), i), d.frames, *defs, layer)) d.art.push_back(std::move(layer));
      }
    }
  }
  if (d.staticArt && d.art.built()) {
    for (const auto& layer : d.art)
      if (layer.animated) {
        o.error("static", "a class with static art must not have moving layers");
        break;
      }
  }
  if (const json* c = o.get("children")) {
    if (!c->is_array()) {
      o.error("children", "expected an array of placements, found " + describeType(*c));
    } else {
      for (size_t i = 0; i < c->size(); ++i) {
        ChildPlacement p;
        PendingChild pend;
        readPlacement(ctx, (*c)[i], joinIndex(o.at("children"), i), d.frames, true, p, pend);
        d.children.push_back(std::move(p));
        out.pending.push_back(std::move(pend));
      }
    }
  }
  if (const json* t = o.get("text")) {
    TextField tf;
    if (readTextField(ctx, *t, o.at("text"), tf)) d.text = std::move(tf);
  }
  if (const json* p = o.get("params")) readParams(ctx, *p, o.at("params"), d.params);
}

std::vector<fs::path> jsonFiles(const fs::path& dir, const Ctx& ctx, bool required) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    if (required) ctx.error("", "missing folder " + dir.string());
    return out;
  }
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
  }
  if (ec) ctx.error("", "cannot list " + dir.string() + ": " + ec.message());
  std::sort(out.begin(), out.end());
  return out;
}

class Loader {
 public:
  Loader(const std::string& dir, std::vector<LoadError>& errors) : dir_(dir), errors_(&errors) {}

  // Reads everything, or in checked content only the classes the title
  // shows (then split() is true and readRest() and addRest() read the rest).
  bool begin(Content& out, const std::string& checkedDigest) {
    size_t before = errors_->size();
    out.dir = dir_;
    readFiles();
    // Content with a file that could not be read is never taken as checked.
    checked_ = errors_->size() == before && levelErrors_.empty() && !checkedDigest.empty() &&
               digest_.hex() == checkedDigest;
    if (checked_ && layOutFiles()) {
      split_ = true;
      readTitle(out);
      out.digest = digest_.hex();
      bool ok = errors_->size() == before;
      // What the rest finds is said when it is added.
      errors_ = &restErrors_;
      return ok;
    }
    readClassFiles();
    readLevels();
    mergeLevels();
    resolvePlacements();
    // What only checks (and finds nothing in content the build checked).
    if (!checked_) {
      checkCycles();
      checkRootAndScreen();
    }
    loadSettings(file("settings.json"), out.settings, *errors_);
    for (auto& [lvl, data] : levelData_) out.levelData[lvl] = std::move(data);
    out.levelCovers = std::move(covers_);
    out.digest = digest_.hex();
    for (auto& name : order_) out.library.add(std::move(staged_[name].def));
    return errors_->size() == before;
  }

  bool split() const { return split_; }

  // The classes the title did not need, the levels, their data and their
  // places on the game screen. Touches only the loader's own state, and
  // reads (never writes) the classes begin() gave to the content, so it
  // may run on another thread while the game uses them.
  void readRest() {
    for (size_t f = 0; f < classFiles_.size(); ++f) {
      for (size_t k = 0; k < classFiles_[f].layout.classes.size(); ++k)
        if (!given_.count(std::string(classFiles_[f].layout.classes[k].name))) buildClass(f, k);
      classFiles_[f].text = std::string();
    }
    classFiles_.clear();
    readLevels();
    mergeLevels();
    resolvePlacements();
    if (!screenRest_.def.children.empty()) resolve(screenRest_);
  }

  // On the thread that uses `out`, once readRest() has returned.
  bool addRest(Content& out, std::vector<LoadError>& errors) {
    for (auto& name : order_) out.library.add(std::move(staged_[name].def));
    order_.clear();
    staged_.clear();
    std::vector<ChildPlacement>& on = screen_ ? screen_->children : screenRest_.def.children;
    if (screen_ && on.capacity() - on.size() < screenRest_.def.children.size()) {
      // The clips on the title keep pointers to their places on the game
      // screen, so its places never move: room was made for the levels'.
      Ctx{screenRest_.file, &restErrors_}.error("", "the levels place more clips than their files said when the game started (were they changed?)");
    } else if (screen_) {
      for (auto& p : screenRest_.def.children) on.push_back(std::move(p));
    }
    screenRest_ = Staged{};
    for (auto& [lvl, data] : levelData_) out.levelData[lvl] = std::move(data);
    levelData_.clear();
    for (auto& [lvl, covers] : covers_) out.levelCovers[lvl] = std::move(covers);
    covers_.clear();
    bool ok = restErrors_.empty();
    for (auto& e : restErrors_) errors.push_back(std::move(e));
    restErrors_.clear();
    return ok;
  }

 private:
  std::string file(const std::string& rel) const { return (fs::path(dir_) / rel).lexically_normal().string(); }
  // A file's name inside the content folder, as the digest knows it: its
  // folder under the content folder and its own name.
  std::string nameInside(const std::string& f) const {
    fs::path p(f);
    if (p == fs::path(file("root.json"))) return "root.json";
    return p.parent_path().filename().generic_string() + "/" + p.filename().generic_string();
  }

  struct ClassFile {
    std::string file;
    std::string text;  // until it is parsed
    json doc;
    bool opened = false, parsed = false;
    std::vector<ArtSpan> art;          // checked content: where each class's art was
    std::vector<std::string> artText;  // and its text, one per span
    ClassFileLayout layout;            // checked content read in parts: where each class is
  };
  struct LevelFile {
    std::string file;
    int fromName = 0;
    std::string text;
  };

  // Reads the bytes of every file (the digest of them all says whether the
  // build has checked this content) before anything is parsed. What goes
  // wrong with the level files is said after the class files' errors, as the
  // levels are read after the classes.
  void readFiles() {
    Ctx dirCtx{file("library"), errors_};
    std::vector<std::string> files{file("root.json")};
    for (const auto& p : jsonFiles(fs::path(dir_) / "library", dirCtx, true)) files.push_back(p.lexically_normal().string());
    Ctx scrCtx{file("screens"), errors_};
    for (const auto& p : jsonFiles(fs::path(dir_) / "screens", scrCtx, true)) files.push_back(p.lexically_normal().string());
    for (const auto& f : files) {
      ClassFile cf{f, {}, {}, false, false, {}, {}, {}};
      if (!readTextFile(f, cf.text, *errors_)) continue;
      digest_.add(nameInside(f), cf.text);
      classFiles_.push_back(std::move(cf));
    }

    Ctx levelsCtx{file("levels"), &levelErrors_};
    static const std::regex kName(R"(level_(\d{3})\.json)");
    for (const auto& p : jsonFiles(fs::path(dir_) / "levels", levelsCtx, true)) {
      std::string f = p.lexically_normal().string();
      std::smatch m;
      std::string base = p.filename().string();
      if (!std::regex_match(base, m, kName)) {
        Ctx{f, &levelErrors_}.error("", "a level file is named level_NNN.json (NNN = 001 to 100)");
        continue;
      }
      LevelFile lf{f, std::stoi(m[1].str()), {}};
      if (!readTextFile(f, lf.text, levelErrors_)) continue;
      digest_.add(nameInside(f), lf.text);
      levelFiles_.push_back(std::move(lf));
    }
  }

  // Checked content is read a class at a time: where every class lies in
  // its file, and how many places the levels add to the game screen. False
  // (and the content is read whole) when some file does not lay out.
  bool layOutFiles() {
    for (size_t f = 0; f < classFiles_.size(); ++f) {
      ClassFile& cf = classFiles_[f];
      if (!findClassLayout(cf.text, cf.layout)) return false;
      if (!cf.layout.hasClasses && cf.layout.defsEnd == 0) return false;
      for (size_t k = 0; k < cf.layout.classes.size(); ++k)
        if (!classAt_.emplace(std::string(cf.layout.classes[k].name), std::make_pair(f, k)).second) return false;
    }
    for (const LevelFile& lf : levelFiles_) {
      size_t n = 0;
      if (!countArrayMembers(lf.text, "children", n)) return false;
      levelPlaces_ += n;
    }
    return true;
  }

  // The title's part of checked content: every group of shapes, the root
  // class and every class placed in it (and in those, all the way down;
  // the levels' places on the game screen come with the rest), and the
  // settings.
  void readTitle(Content& out) {
    for (ClassFile& cf : classFiles_) {
      if (cf.layout.defsEnd == 0) continue;
      Ctx ctx{cf.file, errors_};
      std::string_view text = std::string_view(cf.text).substr(cf.layout.defsBegin, cf.layout.defsEnd - cf.layout.defsBegin);
      // Each group is kept as its text and parsed when some art uses it.
      std::vector<MemberSpan> groups;
      if (findMembers(text, groups)) {
        for (const MemberSpan& g : groups)
          defs_->addChecked(ctx, g.key, text.substr(g.begin, g.end - g.begin), joinKey("art_defs", g.key));
        continue;
      }
      json defs;
      if (parseCheckedJson(text, ctx, "art_defs", defs)) defs_->add(ctx, defs, "art_defs");
    }
    std::vector<std::string> todo{names::kRoot};
    while (!todo.empty()) {
      std::string name = std::move(todo.back());
      todo.pop_back();
      auto at = classAt_.find(name);
      if (staged_.count(name) || at == classAt_.end()) continue;
      buildClass(at->second.first, at->second.second);
      auto st = staged_.find(name);
      if (st == staged_.end()) continue;
      for (const ChildPlacement& p : st->second.def.children) todo.push_back(p.className);
    }
    if (auto gs = staged_.find(names::kGameScreen); gs != staged_.end())
      gs->second.def.children.reserve(gs->second.def.children.size() + levelPlaces_);
    resolvePlacements();
    loadSettings(file("settings.json"), out.settings, *errors_);
    for (auto& name : order_) {
      ClassDef& def = out.library.add(std::move(staged_[name].def));
      given_[name] = &def;
      if (name == names::kGameScreen) screen_ = &def;
    }
    order_.clear();
    staged_.clear();
  }

  // One class of checked content, parsed from its own stretch of its file.
  void buildClass(size_t f, size_t k) {
    const ClassFile& cf = classFiles_[f];
    const ClassSpan& c = cf.layout.classes[k];
    std::string_view text(cf.text);
    Ctx ctx{cf.file, errors_};
    std::string path = joinIndex("classes", k);
    std::string object, art;
    if (c.artEnd != 0) {
      object.reserve(c.end - c.begin - (c.artEnd - c.artBegin) + 2);
      object.append(text.substr(c.begin, c.artBegin - c.begin)).append("[]").append(text.substr(c.artEnd, c.end - c.artEnd));
      art.assign(text.substr(c.artBegin, c.artEnd - c.artBegin));
    } else {
      object.assign(text.substr(c.begin, c.end - c.begin));
    }
    json doc;
    if (!parseCheckedJson(object, ctx, path, doc)) return;
    Staged st;
    readClass(ctx, doc, path, defs_, st, c.artEnd != 0 ? &art : nullptr);
    std::string name = st.def.name;
    if (name.empty() || staged_.count(name)) return;  // the layout found one name a class
    order_.push_back(name);
    staged_.emplace(std::move(name), std::move(st));
  }

  // A class read so far: one being read, or one given to the content.
  const ClassDef* classNamed(const std::string& name) const {
    if (auto it = staged_.find(name); it != staged_.end()) return &it->second.def;
    if (auto it = given_.find(name); it != given_.end()) return it->second;
    return nullptr;
  }

  // Parses a class file's text (and lets the text go); false when it is not
  // JSON or not an object of classes and shape groups. In checked content
  // the classes' art is cut out first and kept as text.
  bool openClassFile(ClassFile& cf) {
    cf.opened = true;
    std::string text = std::move(cf.text);
    cf.text = std::string();
    Ctx ctx{cf.file, errors_};
    if (checked_ && findClassArt(text, cf.art)) {
      std::string rest;
      rest.reserve(text.size());
      size_t from = 0;
      for (const ArtSpan& a : cf.art) {
        rest.append(text, from, a.begin - from);
        rest += "[]";
        cf.artText.emplace_back(text, a.begin, a.end - a.begin);
        from = a.end;
      }
      rest.append(text, from, std::string::npos);
      if (!parseCheckedJson(rest, ctx, "", cf.doc)) return false;
    } else {
      cf.art.clear();
      if (checked_ ? !parseCheckedJson(text, ctx, "", cf.doc) : !parseJsonText(text, ctx, cf.doc)) return false;
    }
    Obj o(ctx, cf.doc, "", {"classes", "art_defs"});
    if (!o.ok()) return false;
    cf.parsed = true;
    return true;
  }

  void readClassFiles() {
    // Shape groups first, so any class may use a group of any file. Only
    // the files that hold groups are parsed for them now; every other file
    // is parsed when its classes are built and freed right after, so the
    // documents of all files are never held at once.
    for (auto& cf : classFiles_) {
      if (cf.text.find("\"art_defs\"") == std::string::npos) continue;
      if (!openClassFile(cf)) continue;
      Ctx ctx{cf.file, errors_};
      if (const json* d = cf.doc.contains("art_defs") ? &cf.doc["art_defs"] : nullptr) defs_->add(ctx, *d, "art_defs");
    }
    for (auto& cf : classFiles_) {
      if (!cf.parsed && (cf.opened || !openClassFile(cf))) continue;
      Ctx ctx{cf.file, errors_};
      struct Release {
        ClassFile& cf;
        ~Release() {
          cf.doc = json();
          cf.artText = {};
        }
      } release{cf};
      const json* classes = cf.doc.contains("classes") ? &cf.doc["classes"] : nullptr;
      if (!classes) {
        if (!cf.doc.contains("art_defs")) ctx.error("", "missing key 'classes'");
        continue;
      }
      if (!classes->is_array()) {
        ctx.error("classes", "expected an array of classes, found " + describeType(*classes));
        continue;
      }
      size_t span = 0;
      for (size_t i = 0; i < classes->size(); ++i) {
        const std::string* lazyArt = nullptr;
        if (span < cf.art.size() && cf.art[span].index == i) lazyArt = &cf.artText[span++];
        Staged st;
        readClass(ctx, (*classes)[i], joinIndex("classes", i), defs_, st, lazyArt);
        const std::string& name = st.def.name;
        if (name.empty()) continue;
        auto it = staged_.find(name);
        if (it != staged_.end()) {
          ctx.error(joinKey(st.path, "name"),
                    "class '" + name + "' is already defined in " + it->second.file + ": " + it->second.path);
          continue;
        }
        order_.push_back(name);
        staged_.emplace(name, std::move(st));
      }
    }
    classFiles_.clear();
    // Checked content had every group read at the build; a group is read
    // when some art first uses it.
    if (!checked_) defs_->checkAll(*errors_);
  }

  void readLevels() {
    for (auto& e : levelErrors_) errors_->push_back(std::move(e));
    levelErrors_.clear();
    for (auto& lf : levelFiles_) {
      Ctx ctx{lf.file, errors_};
      json doc;
      std::string text = std::move(lf.text);
      if (checked_ ? !parseCheckedJson(text, ctx, "", doc) : !parseJsonText(text, ctx, doc)) continue;
      text = std::string();
      readLevel(ctx, doc, lf.fromName);
    }
    levelFiles_.clear();
    Ctx dirCtx{file("levels"), errors_};
    for (int n = 1; n <= kLevelCount; ++n) {
      if (levels_.count(n)) continue;
      char buf[32];
      std::snprintf(buf, sizeof buf, "level_%03d.json", n);
      dirCtx.error("", "level " + std::to_string(n) + " is missing (no " + buf + ")");
    }
  }

  void readLevel(const Ctx& ctx, const json& doc, int fromName) {
    Obj o(ctx, doc, "", {"level", "door", "zoom", "palette", "children", "data", "covers"});
    if (!o.ok()) return;
    Level lv;
    lv.file = ctx.file;
    bool haveNumber = o.require("level") && o.integer("level", lv.number, INT_MIN, INT_MAX);
    if (!haveNumber) return;
    if (lv.number < 1 || lv.number > kLevelCount) {
      o.error("level", "level " + std::to_string(lv.number) + " is outside 1.." + std::to_string(kLevelCount));
      return;
    }
    if (lv.number != fromName) {
      o.error("level", "the file name says level " + std::to_string(fromName) + " but \"level\" is " +
                           std::to_string(lv.number));
      return;
    }
    if (auto it = levels_.find(lv.number); it != levels_.end()) {
      o.error("level", "level " + std::to_string(lv.number) + " is already given by " + it->second.file);
      return;
    }
    if (o.require("door") && o.string("door", lv.door)) {
      // A door class is a class of the library that says how it works
      // (params.door); the class files are read before the levels.
      auto declaresDoor = [](const ClassDef& d) { return d.params.count("door") != 0; };
      const ClassDef* door = classNamed(lv.door);
      if (!door || !declaresDoor(*door)) {
        std::set<std::string> doors;
        for (const auto& [name, st] : staged_)
          if (declaresDoor(st.def)) doors.insert(name);
        for (const auto& [name, def] : given_)
          if (declaresDoor(*def)) doors.insert(name);
        std::string list;
        for (const std::string& d : doors) list += (list.empty() ? "" : ", ") + d;
        o.error("door", "door class '" + lv.door + "' is not one of the door classes (" +
                            (list.empty() ? "the library declares none" : list) + ")");
      }
    }
    if (o.require("zoom")) o.boolean("zoom", lv.zoom);
    if (o.require("palette") && !checked_) readPalette(ctx, *o.get("palette"), o.at("palette"));
    json data = json::object();
    if (const json* d = o.get("data")) {
      if (d->is_object())
        data = *d;
      else
        o.error("data", "expected an object, found " + describeType(*d));
    }
    if (o.require("children")) {
      const json& c = *o.get("children");
      if (!c.is_array()) {
        o.error("children", "expected an array of placements, found " + describeType(c));
      } else {
        int frame = levelFrame(lv.number);
        for (size_t i = 0; i < c.size(); ++i) {
          ChildPlacement p;
          PendingChild pend;
          readPlacement(ctx, c[i], joinIndex("children", i), kGameScreenFrames, false, p, pend);
          p.from = p.to = frame;
          lv.children.push_back(std::move(p));
          lv.pending.push_back(std::move(pend));
        }
        if (!checked_) checkLevelChildren(ctx, lv);
      }
    }
    if (const json* c = o.get("covers")) readCovers(ctx, *c, o.at("covers"), lv);
    levelData_[lv.number] = std::move(data);
    levels_.emplace(lv.number, std::move(lv));
  }

  // "covers": {"lid": ["what it hides", ...]}: paths of instance names from
  // the game screen whose first name is a child of the level.
  void readCovers(const Ctx& ctx, const json& j, const std::string& path, const Level& lv) {
    if (!j.is_object()) {
      ctx.error(path, "expected an object of lid -> [covered clips], found " + describeType(j));
      return;
    }
    auto known = [&](const std::string& p) {
      std::string first = p.substr(0, p.find('.'));
      return std::any_of(lv.children.begin(), lv.children.end(),
                         [&](const ChildPlacement& c) { return !first.empty() && c.name == first; });
    };
    auto& out = covers_[lv.number];
    for (const auto& [lid, hidden] : j.items()) {
      std::string at = joinKey(path, lid);
      if (!known(lid)) ctx.error(at, "'" + lid + "' is not a child of the level");
      if (!hidden.is_array()) {
        ctx.error(at, "expected an array of instance paths, found " + describeType(hidden));
        continue;
      }
      for (size_t i = 0; i < hidden.size(); ++i) {
        if (!hidden[i].is_string()) {
          ctx.error(joinIndex(at, i), "expected an instance path, found " + describeType(hidden[i]));
        } else if (!known(hidden[i].get<std::string>())) {
          ctx.error(joinIndex(at, i), "'" + hidden[i].get<std::string>() + "' is not a child of the level");
        } else {
          out[lid].push_back(hidden[i].get<std::string>());
        }
      }
    }
  }

  void readPalette(const Ctx& ctx, const json& j, const std::string& path) {
    Obj o(ctx, j, path, {"wall", "floor", "trim", "door", "accent"});
    if (!o.ok()) return;
    for (const char* k : {"wall", "floor", "trim", "door"}) o.require(k);
    for (const char* k : {"wall", "floor", "trim", "door", "accent"}) {
      const json* v = o.get(k);
      if (!v) continue;
      Paint p;
      if (v->is_string())
        readPaint(ctx, *v, o.at(k), p);
      else
        o.error(k, "expected a colour, found " + describeType(*v));
    }
  }

  // The clips the game addresses by name in every level frame.
  void checkLevelChildren(const Ctx& ctx, const Level& lv) {
    auto named = [&](const std::string& n) -> const ChildPlacement* {
      for (const auto& c : lv.children)
        if (c.name == n) return &c;
      return nullptr;
    };
    auto ofClass = [&](const std::string& cls) {
      return std::any_of(lv.children.begin(), lv.children.end(), [&](const auto& c) { return c.className == cls; });
    };
    std::string n = std::to_string(lv.number);
    const ChildPlacement* door = named("door");
    if (!door)
      ctx.error("children", "level " + n + " needs a child named 'door'");
    else if (!lv.door.empty() && door->className != lv.door)
      ctx.error("children", "the child 'door' is of class '" + door->className + "' but \"door\" says '" + lv.door + "'");
    for (const char* slot : {"inv1", "inv2", "inv3"})
      if (!named(slot)) ctx.error("children", "level " + n + " needs a child named '" + slot + "'");
    if (!ofClass(names::kResetButton)) ctx.error("children", "level " + n + " needs a reset button (class " + names::kResetButton + ")");
    if (!ofClass(names::kToLevelSelectButton))
      ctx.error("children", "level " + n + " needs a level-select button (class " + names::kToLevelSelectButton + ")");
    static const std::regex kZoomable(R"((hint|solve)([1-9]|10))");
    if (lv.zoom) {
      for (const char* z : {"black_mc", "back_mc", "clip1"})
        if (!named(z)) ctx.error("children", "zoom level " + n + " needs a child named '" + z + "'");
    } else {
      for (size_t i = 0; i < lv.children.size(); ++i)
        if (std::regex_match(lv.children[i].name, kZoomable))
          ctx.error(joinKey(joinIndex("children", i), "name"),
                    "'" + lv.children[i].name + "' can be zoomed, so the level needs \"zoom\": true");
    }
  }

  void mergeLevels() {
    auto it = staged_.find(names::kGameScreen);
    if (screen_) {
      // Given with the title: its places from the levels are added to it later.
      screenRest_.file = file("levels");
    } else if (it == staged_.end()) {
      return;  // reported by checkRootAndScreen
    }
    Staged& gs = screen_ ? screenRest_ : it->second;
    for (auto& [n, lv] : levels_) {
      for (size_t i = 0; i < lv.children.size(); ++i) {
        gs.def.children.push_back(std::move(lv.children[i]));
        gs.pending.push_back(std::move(lv.pending[i]));
      }
    }
  }

  void resolvePlacements() {
    for (auto& name : order_) resolve(staged_[name]);
    if (!checked_) checkSlots();
  }

  // What a class's placements say of the classes they place: start frames
  // given by label, and text fields changed from the class's own.
  void resolve(Staged& st) {
    for (size_t i = 0; i < st.def.children.size(); ++i) {
      ChildPlacement& p = st.def.children[i];
      const PendingChild& pend = st.pending[i];
      Ctx ctx{pend.file, errors_};
      if (p.className.empty()) continue;  // reported where it was read
      const ClassDef* found = classNamed(p.className);
      if (!found) {
        std::vector<std::string> names(order_.begin(), order_.end());
        for (const auto& [name, def] : given_) names.push_back(name);
        std::string hint = nearest(p.className, names);
        ctx.error(joinKey(pend.path, "class"), "unknown class '" + p.className + "'" +
                                                   (hint.empty() ? std::string() : " (did you mean '" + hint + "'?)"));
        continue;
      }
      const ClassDef& child = *found;
      if (pend.hasStart) {
        int f = pend.startFrame;
        if (!pend.startLabel.empty()) {
          f = child.labelFrame(pend.startLabel);
          if (f == 0) {
            ctx.error(joinKey(pend.path, "start"),
                      "class '" + child.name + "' has no frame label '" + pend.startLabel + "'");
            f = 1;
          }
        } else if (f > child.frames) {
          ctx.error(joinKey(pend.path, "start"), "start frame " + std::to_string(f) + " is outside the frames 1.." +
                                                     std::to_string(child.frames) + " of class '" + child.name + "'");
          f = 1;
        }
        p.startFrame = f;
      }
      if (pend.hasText || pend.hasStyle) {
        TextField tf = child.text ? *child.text : TextField{};
        if (pend.hasText) tf.text = pend.text;
        if (pend.hasStyle) pend.style.applyTo(tf);
        p.text = std::move(tf);
      }
    }
    if (!checked_) checkInstanceNames(st);
  }

  // Two children with one instance name on the same frame would make every
  // lookup by that name ambiguous.
  void checkInstanceNames(const Staged& st) {
    std::map<std::string, std::vector<size_t>> byName;
    for (size_t i = 0; i < st.def.children.size(); ++i)
      if (!st.def.children[i].name.empty()) byName[st.def.children[i].name].push_back(i);
    for (const auto& [name, idx] : byName) {
      for (size_t a = 0; a < idx.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
          const auto& pa = st.def.children[idx[a]];
          const auto& pb = st.def.children[idx[b]];
          if (pa.from <= pb.to && pb.from <= pa.to) {
            const PendingChild& pend = st.pending[idx[a]];
            Ctx{pend.file, errors_}.error(joinKey(pend.path, "name"),
                                           "instance name '" + name + "' is already used on frame " +
                                               std::to_string(std::max(pa.from, pb.from)) + " by " + pb.where);
            break;
          }
        }
      }
    }
  }

  // The slots are stopped at their label "end" on every level entry.
  void checkSlots() {
    auto gs = staged_.find(names::kGameScreen);
    if (gs == staged_.end()) return;
    for (size_t i = 0; i < gs->second.def.children.size(); ++i) {
      const ChildPlacement& p = gs->second.def.children[i];
      if (p.name != "inv1" && p.name != "inv2" && p.name != "inv3") continue;
      auto c = staged_.find(p.className);
      if (c == staged_.end() || c->second.def.labelFrame("end") != 0) continue;
      const PendingChild& pend = gs->second.pending[i];
      Ctx{pend.file, errors_}.error(joinKey(pend.path, "class"),
                                     "slot class '" + p.className + "' needs a frame label 'end' (the empty slot)");
    }
  }

  void checkCycles() {
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> trail;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
      state[name] = 1;
      trail.push_back(name);
      Staged& st = staged_[name];
      for (size_t i = 0; i < st.def.children.size(); ++i) {
        const std::string& c = st.def.children[i].className;
        if (!staged_.count(c)) continue;
        if (state[c] == 1) {
          std::string chain;
          auto from = std::find(trail.begin(), trail.end(), c);
          for (auto it = from; it != trail.end(); ++it) chain += *it + " > ";
          chain += c;
          Ctx{st.pending[i].file, errors_}.error(joinKey(st.pending[i].path, "class"),
                                                  "class '" + c + "' would contain itself (" + chain + ")");
        } else if (state[c] == 0) {
          visit(c);
        }
      }
      trail.pop_back();
      state[name] = 2;
    };
    for (const auto& name : order_)
      if (state[name] == 0) visit(name);
  }

  void checkRootAndScreen() {
    Ctx rootCtx{file("root.json"), errors_};
    auto root = staged_.find(names::kRoot);
    if (root == staged_.end()) {
      rootCtx.error("", std::string("missing class '") + names::kRoot + "' (the application's root clip)");
    } else {
      Ctx ctx{root->second.file, errors_};
      const ClassDef& d = root->second.def;
      if (d.frames != 1) ctx.error(joinKey(root->second.path, "frames"), "the root clip has one frame");
      const std::pair<const char*, const char*> need[] = {{"gameMc", names::kGameScreen},
                                                          {"waitMc", names::kWaitScreen},
                                                          {"pauseMclip", names::kPauseOverlay},
                                                          {"sound_mc", names::kSoundToggle}};
      for (const auto& [inst, cls] : need) {
        const std::string wanted = inst;
        auto it = std::find_if(d.children.begin(), d.children.end(), [&](const auto& c) { return c.name == wanted; });
        if (it == d.children.end())
          ctx.error(joinKey(root->second.path, "children"), std::string("the root clip needs a child named '") + inst +
                                                                "' of class " + cls);
        else if (it->className != cls)
          ctx.error(joinKey(root->second.path, "children"), std::string("the root's '") + inst + "' must be of class " +
                                                                cls + ", not '" + it->className + "'");
      }
    }
    auto gs = staged_.find(names::kGameScreen);
    if (gs == staged_.end()) {
      Ctx{file("screens/game_screen.json"), errors_}.error("", std::string("missing class '") + names::kGameScreen + "' (the game screen)");
      return;
    }
    Ctx ctx{gs->second.file, errors_};
    const ClassDef& d = gs->second.def;
    std::string p = gs->second.path;
    if (d.frames != kGameScreenFrames) {
      ctx.error(joinKey(p, "frames"), "the game screen has " + std::to_string(kGameScreenFrames) + " frames, not " +
                                          std::to_string(d.frames));
      return;
    }
    auto needLabel = [&](const std::string& label, int frame) {
      int f = d.labelFrame(label);
      if (f != frame)
        ctx.error(joinKey(p, "labels"), "label '" + label + "' must be on frame " + std::to_string(frame) +
                                            (f ? ", not " + std::to_string(f) : " (it is missing)"));
    };
    needLabel("moregame", 2);
    for (int n = 1; n <= kLevelCount; ++n) needLabel("s" + std::to_string(n), levelFrame(n));
    needLabel("reset", 106);
    needLabel("reset2", 107);
    if (d.labelFrame("inst") == 0) ctx.error(joinKey(p, "labels"), "missing label 'inst' (the instructions screen)");
    if (!d.stops.empty())
      ctx.error(joinKey(p, "stops"), "the game screen has no authored stops; its frame steps stop it");
  }

  std::string dir_;
  std::vector<LoadError>* errors_;
  ContentDigest digest_;
  std::shared_ptr<ArtDefs> defs_ = std::make_shared<ArtDefs>();
  bool checked_ = false;  // the build has checked this very content
  std::vector<ClassFile> classFiles_;
  std::vector<LevelFile> levelFiles_;
  std::vector<LoadError> levelErrors_;
  std::map<std::string, Staged> staged_;
  std::vector<std::string> order_;
  std::map<int, Level> levels_;
  std::map<int, json> levelData_;
  std::map<int, std::map<std::string, std::vector<std::string>>> covers_;
  // Checked content read in two parts.
  bool split_ = false;
  std::map<std::string, std::pair<size_t, size_t>> classAt_;  // class -> file, place in "classes"
  size_t levelPlaces_ = 0;  // the children of every level file
  std::map<std::string, const ClassDef*> given_;  // classes begin() gave to the content
  ClassDef* screen_ = nullptr;  // the game screen, when given with the title
  Staged screenRest_;           // then the levels' places on it
  std::vector<LoadError> restErrors_;
};

}  // namespace

namespace {

void releaseFreedMemory() {
#if defined(__GLIBC__)
  // The parsed documents were freed in many small pieces; give the pages
  // they held back to the system rather than keeping them for the heap.
  malloc_trim(0);
#endif
}

}  // namespace

struct ContentLoad::State {
  State(const std::string& dir, std::vector<LoadError>& errors) : loader(dir, errors) {}
  Loader loader;
};

ContentLoad::ContentLoad() = default;
ContentLoad::~ContentLoad() = default;

bool ContentLoad::begin(const std::string& dir, Content& out, std::vector<LoadError>& errors,
                        const std::string& checkedDigest) {
  state_ = std::make_unique<State>(dir, errors);
  bool ok = state_->loader.begin(out, checkedDigest);
  if (!state_->loader.split()) {
    state_.reset();
    releaseFreedMemory();
  }
  return ok;
}

bool ContentLoad::hasRest() const { return state_ != nullptr; }

void ContentLoad::readRest() {
  if (!state_) return;
  state_->loader.readRest();
  releaseFreedMemory();
}

bool ContentLoad::addRest(Content& out, std::vector<LoadError>& errors) {
  if (!state_) return true;
  bool ok = state_->loader.addRest(out, errors);
  state_.reset();
  return ok;
}

bool loadContent(const std::string& dir, Content& out, std::vector<LoadError>& errors,
                 const std::string& checkedDigest) {
  ContentLoad load;
  bool ok = load.begin(dir, out, errors, checkedDigest);
  load.readRest();
  return load.addRest(out, errors) && ok;
}

}  // namespace lk::content
