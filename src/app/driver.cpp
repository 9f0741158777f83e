/*
 * Runs text scripts against a headless game: each line is split into words, matched to a row of a
 * command table, checked for argument count and carried out on the stage through the same pointer,
 * key and time calls a player's input would use. Content is loaded once per driver, while the save
 * directory, recorders, adverts and game are rebuilt at the start of each run. Recorders keep what
 * the game played, opened or reported, and cursors into those logs let later checks see only what
 * is new. A problem in a command is thrown as a Failure, which ends the script and becomes a
 * result naming the line.
 */
#include "app/driver.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/core/data.h"
#include "app/finger.h"
#include "app/game.h"
#include "game/shell/root.h"
#include "content/loader.h"
#include "content/reader.h"
#include "platform/core/file_store.h"
#include "platform/core/house_ads.h"
#include "platform/core/screenshot.h"
#include "runtime/decimal.h"
#include "runtime/geometry.h"
#include "runtime/headless.h"
#include "runtime/render.h"
#include "runtime/text_checks.h"
#include "game/screen/back_key.h"
#include "game/screen/game_screen.h"

namespace fs = std::filesystem;

namespace lk::tools {

namespace {

// Thrown by fail() and caught in runLines, which adds the script name, line number and command.
// Helpers therefore need only say what went wrong. Other exception types are not caught there and
// would leave the driver.
struct Failure {
  std::string message;
};

[[noreturn]] void fail(const std::string& m) { throw Failure{m}; }

// Splits on whitespace, so a run of blanks separates words just as one blank does, and a blank
// line gives an empty vector, which runLines skips. There is no quoting: text with spaces arrives
// as several words and is put back together by joinFrom.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Rejoins words with single blanks, whatever spacing the script had. With from at or past the end
// the result is an empty string, so "store raw" with no text writes an empty file.
std::string joinFrom(const std::vector<std::string>& w, size_t from) {
  std::string s;
  for (size_t i = from; i < w.size(); ++i) {
    if (i > from) s += ' ';
    s += w[i];
  }
  return s;
}

bool parseNumber(const std::string& s, double& out) { return parseDecimal(s, out); }

// Gives numbers one short spelling for messages and printed values. Values within 1e-9 of a whole
// number lose their fraction, so 3.0000000001 gives "3"; the rest get three decimals with trailing
// zeros removed, so 2.5 goes from "2.500" to "2.5".
std::string fmtNumber(double v) {
  if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The zero stripping stops at the point, so 10.0001 goes from "10.000" to "10." and needs this
  // step to end as "10".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// An empty list is spelled out as "(none)", which is also the text a script must give to "expect
// adcalls" when it expects no calls.
std::string joinList(const std::vector<std::string>& v) {
  if (v.empty()) return "(none)";
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + v[i];
  return s;
}

// The names value() accepts after the last dot of a path. Keep it in step with clipProp: a name
// missing here is refused before clipProp is reached, and a name only here ends in its "unknown
// property" failure.
const char* const kClipProps[] = {"frame",        "label",         "x",       "y",        "width",
                                  "height",       "scaleX",        "scaleY",  "rotation", "alpha",
                                  "visible",      "mouseEnabled",  "mouseChildren", "text", "playing",
                                  "class",        "name",          "numChildren",   "frameLabel", "handCursor",
                                  "touchPoint",   "dropPoint"};

bool isClipProp(const std::string& s) {
  for (const char* p : kClipProps)
    if (s == p) return true;
  return false;
}

}  // namespace

struct Driver::Impl {
  using Args = std::vector<std::string>;  // the words of a command after its name
  DriverOptions opt;
  // Loaded in the constructor and shared by the driver's runs; the game is built from it, and its
  // settings serve when there is no override.
  content::Content content;
  bool contentOk = false;
  std::string contentErrors;
  // The game receives a pointer to this object when an override is in use, so it must not change
  // once the game exists. cmdSettings refuses to run after start for that reason.
  content::Settings settingsOverride;  // this run's (from --settings or a settings command)
  bool haveOverride = false;
  content::Settings cliSettings;  // from --settings
  bool haveCli = false;

  // One run of a script.
  fs::path storeDir;
  RecordingAudio audio;
  RecordingLinks links;
  RecordingDevice device;
  std::unique_ptr<HouseAds> ads;
  std::unique_ptr<FileStore> store;
  std::unique_ptr<game::Game> game;
  std::vector<std::string> notes;
  // How far each log has been checked, as an index of the first entry not yet seen. Both a print
  // and an expect of a log move its cursor.
  size_t soundsSeen = 0, linksSeen = 0, adsSeen = 0, notesSeen = 0;
  // Empty until a seed command; start() then falls back to 1, so a script without a seed still
  // repeats exactly.
  std::optional<uint64_t> seed;
  int checks = 0;
  std::vector<std::string> printed;
  fs::path scriptDir;

  // Pictures kept for comparing damage-driven drawing with whole redraws.
  std::unique_ptr<PixelPicture> damagePicture, wholePicture;
  DamageRenderer damageRenderer;
  uint64_t comparedRevision = 0;
  uint64_t comparedOverlay = 0;
  uint64_t picturesCompared = 0;

  // Load errors are stored, not thrown, so constructing a driver succeeds even with bad content. A
  // bad settings file clears contentOk too, and runLines then refuses each script with status 2.
  explicit Impl(DriverOptions o) : opt(std::move(o)) {
    std::vector<content::LoadError> errors;
    contentOk = content::loadContent(opt.contentDir, content, errors, opt.checkedDigest);
    if (!contentOk) contentErrors = content::describe(errors, 20);
    if (!opt.settingsFile.empty()) {
      std::vector<content::LoadError> serr;
      if (!content::loadSettings(opt.settingsFile, cliSettings, serr)) {
        contentOk = false;
        contentErrors += content::describe(serr, 20);
      }
      haveCli = true;
    }
  }

  // Puts back the state a script can change, so one script cannot affect the next. It runs at the
  // start of a run and not at the end, which leaves the last game available through
  // Driver::game().
  void resetRun() {
    // The game goes first because it was given raw pointers to the recorders, adverts, store and
    // settings that are replaced below.
    game.reset();
    audio = RecordingAudio{};
    links = RecordingLinks{};
    device = RecordingDevice{};
    settingsOverride = cliSettings;
    haveOverride = haveCli;
    const content::Settings& s = haveOverride ? settingsOverride : content.settings;
    std::string warning;
    ads = std::make_unique<HouseAds>(HouseAds::fromSettings(s.raw, &warning));
    // Switched-off adverts still get a HouseAds object, with an empty list. The advert checks and
    // the drawing code can then use ads without a null test after this point.
    if (!s.adsEnabled) ads = std::make_unique<HouseAds>(std::vector<HouseAd>{}, false);
    notes.clear();
    soundsSeen = linksSeen = adsSeen = notesSeen = 0;
    seed.reset();
    checks = 0;
    printed.clear();
    // Without a picture the next comparison cannot take the "nothing changed" exit, so a new game
    // is compared even if its revision number equals the last one of the previous game.
    damagePicture.reset();
    wholePicture.reset();
    damageRenderer.invalidate();
    picturesCompared = 0;
    if (!storeDir.empty()) {
      std::error_code ec;
      fs::remove_all(storeDir, ec);
    }
    std::string tmpl = (fs::temp_directory_path() / "latchkey-driver-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer with its own
    // terminating zero. The unique name keeps driver processes running side by side out of each
    // other's saves.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) fail("cannot make a temporary store directory");
    storeDir = buf.data();
    // The store lives only as long as this run: no need to wait for the disk.
    store = std::make_unique<FileStore>(storeDir.string(), Durability::UntilExit);
  }

  // Destroys the game before deleting the directory its store works in. Removal errors go into ec
  // and are ignored, since a destructor must not throw.
  ~Impl() {
    game.reset();
    if (!storeDir.empty()) {
      std::error_code ec;
      fs::remove_all(storeDir, ec);
    }
  }

  // --- the game ------------------------------------------------------------

  Stage& stage() {
    // The guard for commands that need a running game. Several callers call stage() just for this
    // failure and ignore the result before using game directly.
    if (!game) fail("the game has not started (use: start)");
    return game->stage();
  }

  game::RootClip* root() {
    stage();
    auto* r = game->root();
    if (!r) fail("the game has no root clip");
    return r;
  }

  void start() {
    if (game) fail("the game has already started");
    // The services are raw pointers to members of this Impl, and the report callback captures
    // this, so the Impl must outlive the game. Notes are stored even when quiet; quiet only stops
    // the echo to stderr.
    game::Services sv;
    sv.audio = &audio;
    sv.store = store.get();
    sv.links = &links;
    sv.device = &device;
    sv.ads = ads.get();
    sv.settings = haveOverride ? &settingsOverride : &content.settings;
    sv.report = [this](const std::string& m) {
      notes.push_back(m);
      if (!opt.quiet) std::fprintf(stderr, "note: %s\n", m.c_str());
    };
    game = std::make_unique<game::Game>(content, sv);
    game->setCheckedDigest(opt.checkedDigest);
    // The generator is seeded before game->start(), so random draws made while the game starts are
    // repeatable as well.
    if (seed) game->stage().random().seed(*seed);
    else game->stage().random().seed(1);
    if (!game->start()) {
      std::string why;
      for (const auto& p : game->problems()) why += "\n  " + p;
      fail(why.empty() ? "the content has no root class" : "the level data is broken:" + why);
    }
  }

  // A path of instance names from the root ("gameMc.solve1.board1"); "root"
  // is the root clip itself.
  Clip* findClip(const std::string& path) {
    Clip* r = root();
    if (path == "root") return r;
    std::string p = path;
    // The prefix is optional: "root.gameMc" loses its first five characters and is looked up as
    // "gameMc", relative to the root clip.
    if (p.rfind("root.", 0) == 0) p = p.substr(5);
    return r->find(p);
  }

  // For commands that cannot go on without the clip. "expect missing" uses findClip instead,
  // because there a null result is the success.
  Clip* needClip(const std::string& path) {
    Clip* c = findClip(path);
    if (!c) fail("no clip at " + path + describeMissing(path));
    return c;
  }

  // With --finger, what a tap or a drag touches must be big enough for a
  // finger as placed on the stage (scale included).
  void needFingerSized(const Clip* c, const std::string& path) {
    // A zero or negative minimum turns the check off. Otherwise both sides must reach it: with a
    // minimum of 40, a clip of 60 by 30 fails on its height.
    if (opt.minTarget <= 0) return;
    Rect b = c->stageBounds();
    if (b.w >= opt.minTarget && b.h >= opt.minTarget) return;
    char buf[160];
    std::snprintf(buf, sizeof buf, " is %.0f x %.0f on the stage, smaller than a finger (%.0f x %.0f)", b.w, b.h,
                  opt.minTarget, opt.minTarget);
    fail(path + buf);
  }

  // Says how far a path got, to make a wrong name easy to spot.
  std::string describeMissing(const std::string& path) {
    // Repeats the lookup one segment at a time and stops at the first name that is not there. For
    // "gameMc.solve9" with no such child, it reports that gameMc has no 'solve9' and gives
    // gameMc's frame and children, since the child may exist only on other frames.
    Clip* cur = root();
    std::string p = path.rfind("root.", 0) == 0 ? path.substr(5) : path;
    std::string walked;
    size_t pos = 0;
    while (true) {
      size_t dot = p.find('.', pos);
      std::string seg = p.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
      // A segment starting with '@' is looked up by class name. The list of children uses the same
      // spelling for clips without a name, so what it prints can be used as a path segment.
      Clip* next = seg.empty() ? nullptr : seg[0] == '@' ? cur->childOfClass(seg.substr(1)) : cur->child(seg);
      if (!next) {
        std::string names;
        int n = 0;
        for (const auto& ch : cur->children()) {
          // Lists at most twelve children; the thirteenth turns into "..." to keep the message
          // readable.
          if (n++ == 12) {
            names += " ...";
            break;
          }
          names += " " + (ch->name().empty() ? "@" + ch->className() : ch->name());
        }
        return " (" + (walked.empty() ? std::string("root") : walked) + " at frame " +
               std::to_string(cur->currentFrame()) + " has no '" + seg + "'; it holds:" + names + ")";
      }
      walked += (walked.empty() ? "" : ".") + seg;
      cur = next;
      // The last segment was found, so this walk has nothing to explain and adds nothing to the
      // message.
      if (dot == std::string::npos) return "";
      pos = dot + 1;
    }
  }

  // Turns a clip into stage coordinates for the pointer. The flag picks the reach test: Press for
  // something to be pressed, Drawn for the end of a drag. If no point qualifies, the reason filled
  // into why becomes the failure.
  tools::Point touchPoint(Clip* c, bool uncovered = true) {
    std::string why;
    auto p = tools::touchPoint(stage(), *c, uncovered ? tools::Reach::Press : tools::Reach::Drawn, why);
    if (!p) fail(why);
    return *p;
  }

  // Moves the pointer to the spot before pressing, as cmdDrag and cmdSwipe also do, so the press
  // does not come from wherever the pointer was last.
  void tap(double x, double y) {
    stage().pointerMove(x, y);
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
  }

  // --- values --------------------------------------------------------------

  std::string storeValue(const std::string& key) {
    // Reads through a second FileStore on the same directory, so the check sees what was really
    // written and not what the game's own store object holds in memory. It needs no running game,
    // so a seeded save can be checked before start.
    FileStore fresh(storeDir.string(), Durability::UntilExit);
    std::string err, warn;
    auto rec = fresh.open(game::RootClip::kSaveRecord, &err, &warn);
    // A missing record and a missing key both read as "none", which is the word to expect for
    // either. A saved text "none" looks the same.
    if (!rec) return "none";
    auto v = rec->get(key);
    if (!v) return "none";
    if (auto* d = std::get_if<double>(&*v)) return fmtNumber(*d);
    return std::get<std::string>(*v);
  }

  std::string clipProp(Clip* c, const std::string& prop) {
    if (prop == "frame") return std::to_string(c->currentFrame());
    if (prop == "label") return c->currentLabel();
    if (prop == "frameLabel") return c->currentFrameLabel();
    if (prop == "x") return fmtNumber(c->x());
    if (prop == "y") return fmtNumber(c->y());
    if (prop == "width") return fmtNumber(c->width());
    if (prop == "height") return fmtNumber(c->height());
    if (prop == "scaleX") return fmtNumber(c->scaleX());
    if (prop == "scaleY") return fmtNumber(c->scaleY());
    if (prop == "rotation") return fmtNumber(c->rotation());
    if (prop == "alpha") return fmtNumber(c->alpha());
    if (prop == "visible") return c->visible() ? "true" : "false";
    if (prop == "mouseEnabled") return c->mouseEnabled() ? "true" : "false";
    if (prop == "mouseChildren") return c->mouseChildren() ? "true" : "false";
    if (prop == "handCursor") return c->handCursor() ? "true" : "false";
    if (prop == "text") return c->text();
    if (prop == "playing") return c->isPlaying() ? "true" : "false";
    if (prop == "class") return c->className();
    if (prop == "name") return c->name();
    if (prop == "numChildren") return std::to_string(c->numChildren());
    if (prop == "touchPoint" || prop == "dropPoint") {
      // Where `click` would put the finger (and where `drag` lets go), in
      // stage units: for replaying a script with a real device's input.
      auto [x, y] = touchPoint(c, prop == "touchPoint");
      return fmtNumber(x) + "," + fmtNumber(y);
    }
    fail("unknown property " + prop);
  }

  // Tries the prefixed forms first and clip properties last. A root name that is not a flag falls
  // through on purpose: "root.frame" is no flag, so it is split into the path "root" and the
  // property "frame".
  std::string value(const std::string& expr) {
    if (expr.rfind("Data.", 0) == 0) {
      std::string v;
      stage();
      if (!game->context().data.get(expr.substr(5), v)) fail("Data has no field '" + expr.substr(5) + "'");
      return v;
    }
    if (expr.rfind("store.", 0) == 0) return storeValue(expr.substr(6));
    if (expr.rfind("root.", 0) == 0) {
      if (bool* f = root()->flag(expr.substr(5))) return *f ? "true" : "false";
    }
    // Splits at the last dot because the path has dots of its own: "gameMc.solve1.board1.x" is
    // property x of the clip gameMc.solve1.board1.
    size_t dot = expr.rfind('.');
    if (dot == std::string::npos || !isClipProp(expr.substr(dot + 1)))
      fail("'" + expr + "' names no value (PATH.property, Data.field, root.solveN or store.key)");
    return clipProp(needClip(expr.substr(0, dot)), expr.substr(dot + 1));
  }

  // Compares as numbers only if both sides parse as numbers, otherwise as exact text. The
  // variables a and b are set only in the numeric case, so nothing may read them without testing
  // numeric first.
  void compare(const std::string& what, const std::string& seen, const std::string& op, const std::string& want) {
    ++checks;
    double a, b;
    bool numeric = parseNumber(seen, a) && parseNumber(want, b);
    bool ok;
    if (op == "<" || op == ">") {
      if (!numeric) fail(what + " is '" + seen + "', which is not a number to compare with " + want);
      ok = op == "<" ? a < b : a > b;
    } else if (numeric) {
      // Equality allows half a unit either way, so an expected 100 accepts 100.4 but not 100.6.
      // The < and > forms have no such allowance.
      ok = std::fabs(a - b) <= 0.5;
    } else {
      ok = seen == want;
    }
    if (!ok) fail("expected " + what + (op.empty() ? " " : " " + op + " ") + want + ", saw " + seen);
  }

  // Log checks: what was recorded since the last check of that log.
  void expectLog(const std::string& what, const std::vector<std::string>& log, size_t& seen,
                 const std::vector<std::string>& want) {
    ++checks;
    // An empty list of expected entries is a real check: "expect sounds" alone passes only if
    // nothing was played since the last look. The min keeps the start iterator inside the log.
    std::vector<std::string> got(log.begin() + static_cast<long>(std::min(seen, log.size())), log.end());
    // The cursor moves before the comparison, so entries count as seen whatever the outcome.
    seen = log.size();
    if (got != want) fail("expected " + what + " " + joinList(want) + ", saw " + joinList(got));
  }

  // Writes one line per clip and then its children, indented two more blanks per level. "playing"
  // is left out for clips of a single frame, where it would say nothing.
  void dump(Clip* c, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << (c->name().empty() ? "(unnamed)" : c->name()) << " : " << c->className()
        << " frame " << c->currentFrame();
    std::string lab = c->currentFrameLabel();
    if (!lab.empty()) out << " \"" << lab << "\"";
    out << " at " << fmtNumber(c->x()) << "," << fmtNumber(c->y());
    if (!c->visible()) out << " hidden";
    if (!c->mouseEnabled() || !c->mouseChildren()) out << " no-input";
    if (c->isPlaying() && c->totalFrames() > 1) out << " playing";
    if (!c->text().empty()) out << " text \"" << c->text() << "\"";
    out << "\n";
    for (const auto& ch : c->children()) dump(ch.get(), depth + 1, out);
  }

  // --- commands ------------------------------------------------------------

  void writeStore(const Args& a) {
    // Refused after start, because this writes the file directly and goes around the store object
    // the running game uses.
    if (game) fail("store seeds the save before start");
    fs::path file = storeDir / (std::string(game::RootClip::kSaveRecord) + ".json");
    // The argument count was checked in run(), so a[0] exists. Removing a file that is not there
    // is no error here: the wanted result, no save, already holds.
    if (a[0] == "none") {
      if (a.size() != 1) fail("store none takes nothing after it");
      std::error_code ec;
      fs::remove(file, ec);
      return;
    }
    if (a[0] == "raw") {
      // Bytes as they are: this is how a broken save is made.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << joinFrom(a, 1);
      if (!out) fail("cannot write " + file.string());
      return;
    }
    nlohmann::json j = nlohmann::json::object();
    for (const std::string& pair : a) {
      // The first '=' divides key from value, so "a=b=c" stores "b=c" under "a". A leading '='
      // would leave the key empty and is refused.
      size_t eq = pair.find('=');
      if (eq == std::string::npos || eq == 0)
        fail("store takes KEY=VALUE pairs, none, or raw TEXT; not '" + shortened(pair) + "'");
      std::string k = pair.substr(0, eq), v = pair.substr(eq + 1);
      // Checked here because dump() throws on text that is not UTF-8, and that exception is not a
      // Failure, so the script would end without a line number.
      if (!validUtf8(k)) fail("the key of '" + shortened(pair) + "' is not UTF-8 text (use store raw for bytes)");
      if (!validUtf8(v)) fail("the value of '" + shortened(pair) + "' is not UTF-8 text (use store raw for bytes)");
      if (j.contains(k)) fail("the key '" + shortened(k) + "' is given twice");
      double d;
      // Text that reads as a decimal is saved as a JSON number, so "level=5" gives a number and
      // "level=five" a string. Use store raw to save digits as a string.
      if (parseDecimal(v, d)) j[k] = d;
      else j[k] = v;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << j.dump();
    if (!out) fail("cannot write " + file.string());
  }

  void call(const std::string& target) {
    // The operations that can be called by name, skipping the buttons that normally lead to them.
    // The Data entries use game without a check of their own, so stage() below must come before
    // any of them is run.
    static const std::map<std::string, std::function<void(Impl&)>> ops = {
        {"Data.enablefalse", [](Impl& d) { d.game->context().data.enablefalse(); }},
        {"Data.enabletrue", [](Impl& d) { d.game->context().data.enabletrue(); }},
        {"Data.resets", [](Impl& d) { d.game->context().data.resets(); }},
        {"root.solve_reset", [](Impl& d) { d.root()->solve_reset(); }},
        {"root.sharedfun", [](Impl& d) { d.root()->sharedfun(); }},
        {"root.actfun", [](Impl& d) { d.root()->actfun(); }},
        {"root.deactfun", [](Impl& d) { d.root()->deactfun(); }},
        {"root.ita_load", [](Impl& d) { d.root()->ita_load(); }},
        {"root.banner_Ad", [](Impl& d) { d.root()->banner_Ad(); }},
        {"root.ita_show", [](Impl& d) { d.root()->ita_show(); }},
        {"gameMc.gonext_fun", [](Impl& d) { d.gameScreen()->gonext_fun(); }},
        {"gameMc.board_null_fun", [](Impl& d) { d.gameScreen()->board_null_fun(); }},
        {"gameMc.more_fun", [](Impl& d) { d.gameScreen()->more_fun(); }},
        {"gameMc.start_fun", [](Impl& d) { d.gameScreen()->start_fun(); }},
        {"gameMc.zoom_out", [](Impl& d) { d.gameScreen()->zoom_out(); }},
    };
    stage();
    auto it = ops.find(target);
    if (it == ops.end()) {
      std::string known;
      for (auto& [k, f] : ops) known += " " + k;
      fail("cannot call '" + target + "'; known:" + known);
    }
    it->second(*this);
    stage().collect();
  }

  game::GameScreen* gameScreen() {
    auto* g = root()->gameMc();
    if (!g) fail("the root has no gameMc");
    return g;
  }

  // --- the commands: one row each, checked before it runs ------------------

  static constexpr size_t kAnyCount = SIZE_MAX;
  // Handlers index their arguments without checking the size, relying on minArgs and maxArgs.
  // Lowering minArgs in a row therefore means the handler must cope with the shorter list.
  struct Command {
    const char* name;
    size_t minArgs, maxArgs;
    const char* usage;
    void (Impl::*run)(const Args&);
  };

  static const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"store", 1, kAnyCount, "store KEY=VALUE ... | store none | store raw TEXT", &Impl::cmdStore},
        {"settings", 1, 1, "settings FILE (relative to the script)", &Impl::cmdSettings},
        {"seed", 1, 1, "seed N (a whole number from 0)", &Impl::cmdSeed},
        {"start", 0, 0, "start", &Impl::cmdStart},
        {"click", 1, 2, "click PATH [TIMES]", &Impl::cmdClick},
        {"press", 2, 2, "press X Y", &Impl::cmdPointer},
        {"release", 2, 2, "release X Y", &Impl::cmdPointer},
        {"move", 2, 2, "move X Y", &Impl::cmdPointer},
        {"leave", 0, 0, "leave", &Impl::cmdLeave},
        {"drag", 2, 2, "drag FROM TO", &Impl::cmdDrag},
        {"swipe", 2, 2, "swipe +1|-1 PATH", &Impl::cmdSwipe},
        {"wait", 1, 1, "wait MS", &Impl::cmdWait},
        {"focus", 1, 1, "focus lost|gained", &Impl::cmdFocus},
        {"key", 1, 1, "key escape|back|enter|space", &Impl::cmdKey},
        {"expect", 1, kAnyCount, "expect WHAT [<|>] VALUE", &Impl::cmdExpect},
        {"print", 1, 1, "print VALUE | print sounds|links|ads", &Impl::cmdPrint},
        {"screenshot", 1, 1, "screenshot FILE.png", &Impl::cmdScreenshot},
        {"dump", 0, 1, "dump [PATH]", &Impl::cmdDump},
        {"goto", 2, 2, "goto PATH FRAME|LABEL", &Impl::cmdGoto},
        {"set", 2, kAnyCount, "set Data.FIELD VALUE | set root.solveN true|false", &Impl::cmdSet},
        {"call", 1, 1, "call Data.OPERATION | root.OPERATION | gameMc.OPERATION", &Impl::cmdCall},
    };
    return table;
  }

  // The word the command was given as (commands that share a row need it).
  std::string current;

  void run(const std::vector<std::string>& w) {
    const Command* cmd = nullptr;
    for (const Command& c : commands())
      if (w[0] == c.name) cmd = &c;
    if (!cmd) {
      std::vector<std::string> names;
      for (const Command& c : commands()) names.push_back(c.name);
      std::string hint = content::detail::nearest(w[0], names);
      fail("unknown command '" + shortened(w[0]) + "'" + (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
    }
    Args args(w.begin() + 1, w.end());
    if (args.size() < cmd->minArgs || args.size() > cmd->maxArgs) {
      std::string count = args.size() < cmd->minArgs ? "too few arguments" : "too many arguments";
      fail(count + "; usage: " + cmd->usage);
    }
    // Set before the handler runs, because press, release and move share cmdPointer and are told
    // apart only by this word.
    current = w[0];
    (this->*cmd->run)(args);
  }

  // Numbers as a person writes them: decimal, finite, nothing after them.
  static double number(const std::string& word, const char* what) {
    double d;
    if (!parseDecimal(word, d)) fail(std::string(what) + " must be a number, not '" + shortened(word) + "'");
    return d;
  }

  static uint64_t wholeNumber(const std::string& word, const char* what, uint64_t lo, uint64_t hi) {
    uint64_t n = 0;
    // Twenty characters are enough for the largest 64-bit value, so a longer word is refused at
    // once. Signs, blanks and points fail the digit test in the loop.
    bool ok = !word.empty() && word.size() <= 20;
    for (char c : word) {
      if (c < '0' || c > '9') ok = false;
      if (!ok) break;
      uint64_t digit = static_cast<uint64_t>(c - '0');
      // Tests before multiplying, so n cannot wrap round. With n at 1844674407370955161 a digit 5
      // still fits and gives the 64-bit maximum, while a digit 6 lowers the limit to
      // 1844674407370955160 and is refused.
      if (n > (UINT64_MAX - digit) / 10) ok = false;
      else n = n * 10 + digit;
    }
    if (!ok || n < lo || n > hi)
      fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
           ", not '" + shortened(word) + "'");
    return n;
  }

  void cmdStore(const Args& a) { writeStore(a); }

  void cmdSettings(const Args& a) {
    // The game holds pointers to both the settings and the adverts object. Replacing either below
    // a running game would change or free what it is using.
    if (game) fail("settings come before start");
    fs::path f = a[0];
    // A relative path is taken from the script's directory, so a script and its settings file can
    // be moved together. Without a script directory it stays relative to the process's working
    // directory.
    if (f.is_relative() && !scriptDir.empty()) f = scriptDir / f;
    std::vector<content::LoadError> errs;
    content::Settings s;
    if (!content::loadSettings(f.string(), s, errs)) fail(content::describe(errs, 5));
    settingsOverride = s;
    haveOverride = true;
    std::string warning;
    ads = std::make_unique<HouseAds>(HouseAds::fromSettings(s.raw, &warning));
    if (!s.adsEnabled) ads = std::make_unique<HouseAds>(std::vector<HouseAd>{}, false);
  }

  void cmdSeed(const Args& a) {
    seed = wholeNumber(a[0], "the seed", 0, UINT64_MAX);
    // Before start the number is only stored, and start() applies it. Afterwards it also reseeds
    // the live generator, so a script can fix the draws from this point on.
    if (game) game->stage().random().seed(*seed);
  }

  void cmdStart(const Args&) { start(); }

  // A count of taps that is a typing slip (a million) should not hang the run.
  static constexpr uint64_t kMaxTaps = 10000;

  void cmdClick(const Args& a) {
    uint64_t times = a.size() == 2 ? wholeNumber(a[1], "the number of taps", 1, kMaxTaps) : 1;
    for (uint64_t i = 0; i < times; ++i) {
      // The clip is looked up and measured again for each tap, because the previous tap may have
      // moved, replaced or removed it. If it is gone, the remaining taps fail instead of using an
      // old pointer.
      Clip* c = needClip(a[0]);
      needFingerSized(c, a[0]);
      auto [x, y] = touchPoint(c);
      tap(x, y);
    }
  }

  void cmdPointer(const Args& a) {
    double x = number(a[0], "X"), y = number(a[1], "Y");
    if (current == "press") stage().pointerDown(x, y);
    else if (current == "release") stage().pointerUp(x, y);
    else stage().pointerMove(x, y);
  }

  void cmdLeave(const Args&) { stage().pointerLeave(); }

  void cmdDrag(const Args& a) {
    Clip* from = needClip(a[0]);
    Clip* to = needClip(a[1]);
    needFingerSized(from, a[0]);
    needFingerSized(to, a[1]);
    // Both ends are worked out before the press, so the drop point reflects the stage as it was
    // before anything was picked up.
    auto [x0, y0] = touchPoint(from);
    auto [x1, y1] = touchPoint(to, false);
    stage().pointerMove(x0, y0);
    stage().pointerDown(x0, y0);
    const int steps = 12;
    // Twelve equal moves instead of one jump, so code that follows the pointer sees the way in
    // between. From x 0 to x 120 it visits 10, 20 and so on up to 120, the point of release.
    for (int i = 1; i <= steps; ++i) stage().pointerMove(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    stage().pointerUp(x1, y1);
  }

  void cmdSwipe(const Args& a) {
    int dir;
    if (a[0] == "+1" || a[0] == "1") dir = 1;
    else if (a[0] == "-1") dir = -1;
    else fail("unknown swipe direction '" + shortened(a[0]) + "' (use +1 or -1)");
    Clip* c = needClip(a[1]);
    const double len = 160;
    // Start where the whole flick stays on the stage, or else at the best point.
    std::string why;
    // The extra condition accepts only starting points from which all 160 units fit on the stage
    // in the swipe direction.
    auto p = tools::touchPoint(stage(), *c, tools::Reach::Press, why, [&](const tools::Point& q) {
      double end = q.first + dir * len;
      return end >= 1 && end <= kStageWidth - 1;
    });
    if (!p) p = touchPoint(c);
    auto [x0, y0] = *p;
    // Matters for the fallback point. Starting at x 100 and going left, the end would be -60; it
    // is clamped to 1, so the flick covers 99 units instead of 160.
    double x1 = std::clamp(x0 + dir * len, 1.0, kStageWidth - 1);
    stage().pointerMove(x0, y0);
    stage().pointerDown(x0, y0);
    for (int i = 1; i <= 8; ++i) stage().pointerMove(x0 + (x1 - x0) * i / 8, y0);
    stage().pointerUp(x1, y0);
  }

  // One wait is at most an hour of game time: more is a slip that would
  // keep the run going for minutes.
  static constexpr double kMaxWaitMs = 3600 * 1000;

  void cmdWait(const Args& a) {
    double ms = number(a[0], "the wait");
    if (ms < 0 || ms > kMaxWaitMs) fail("the wait must be from 0 to " + fmtNumber(kMaxWaitMs) + " ms, not " + a[0]);
    // Time must pass tick by tick when pictures are compared or handed out, or the states between
    // would be missed. Otherwise one call covers the whole wait.
    if (opt.compareWidth > 0 || opt.onPicture)
      advanceComparing(ms);
    else
      stage().advance(ms);
  }

  void cmdFocus(const Args& a) {
    if (a[0] != "lost" && a[0] != "gained") fail("focus lost or focus gained, not '" + shortened(a[0]) + "'");
    stage();
    game->focusChanged(a[0] == "gained");
    stage().collect();
  }

  // The keys the window passes to the game: a keyboard's, a phone's or a
  // browser's back key, and the keys that resume from the pause. A key may
  // do nothing; what follows checks what it did.
  void cmdKey(const Args& a) {
    if (a[0] == "escape" || a[0] == "back") game::back(stage());
    else if (a[0] == "enter" || a[0] == "space") game::confirm(stage());
    else fail("key escape, back, enter or space, not '" + shortened(a[0]) + "'");
  }

  void cmdExpect(const Args& a) {
    // Puts the command word back in front, because expect() counts from it: the subject is w[1]
    // and the wanted value starts at w[2].
    std::vector<std::string> w{"expect"};
    w.insert(w.end(), a.begin(), a.end());
    expect(w);
  }

  void cmdPrint(const Args& a) {
    std::string v;
    if (a[0] == "sounds") {
      // Printing marks the entries as seen, so a later "expect sounds" covers only what was played
      // after the print.
      v = joinList({audio.played.begin() + static_cast<long>(soundsSeen), audio.played.end()});
      soundsSeen = audio.played.size();
    } else if (a[0] == "links") {
      v = joinList({links.opened.begin() + static_cast<long>(linksSeen), links.opened.end()});
      linksSeen = links.opened.size();
    } else if (a[0] == "ads") {
      v = joinList({ads->requests().begin() + static_cast<long>(adsSeen), ads->requests().end()});
      adsSeen = ads->requests().size();
    } else {
      v = value(a[0]);
    }
    printed.push_back(a[0] + " = " + v);
    std::printf("%s = %s\n", a[0].c_str(), v.c_str());
  }

  void cmdScreenshot(const Args& a) {
    fs::path out = a[0];
    if (out.has_parent_path()) {
      std::error_code ec;
      // An error here is ignored because writing the picture fails next and gives the message.
      // Unlike a settings path, the file name is not taken relative to the script.
      fs::create_directories(out.parent_path(), ec);
    }
    std::string err;
    if (!screenshotPng(stage(), out.string(), &err, ads.get())) fail("screenshot: " + err);
  }

  void cmdDump(const Args& a) {
    Clip* c = a.empty() ? root() : needClip(a[0]);
    std::ostringstream out;
    dump(c, 0, out);
    printed.push_back(out.str());
    std::printf("%s", out.str().c_str());
  }

  void cmdGoto(const Args& a) {
    Clip* c = needClip(a[0]);
    const std::string& target = a[1];
    // A sign, digit or point at the start means a frame number, so "-5" is refused as out of range
    // and not searched for as a label. Labels that begin with these characters cannot be reached
    // by this command.
    bool numeric = !target.empty() && (std::isdigit(static_cast<unsigned char>(target[0])) || target[0] == '-' ||
                                       target[0] == '+' || target[0] == '.');
    if (numeric) {
      // The max keeps the allowed range from being empty for a clip that reports no frames.
      auto f = wholeNumber(target, "the frame", 1, static_cast<uint64_t>(std::max(1, c->totalFrames())));
      c->gotoAndStop(static_cast<int>(f));
    } else if (!c->gotoAndStop(target)) {
      fail(pathOf(c) + " has no label '" + shortened(target) + "'");
    }
    stage().collect();
  }

  void cmdSet(const Args& a) {
    std::string v = joinFrom(a, 1);
    if (a[0].rfind("Data.", 0) == 0) {
      std::string err;
      stage();
      if (!game->context().data.set(a[0].substr(5), v, err)) fail(err);
    } else if (a[0].rfind("root.", 0) == 0 && root()->flag(a[0].substr(5))) {
      if (v != "true" && v != "false") fail(a[0] + " takes true or false");
      *root()->flag(a[0].substr(5)) = v == "true";
    } else {
      fail("set works on Data.FIELD and root.solve1..3, not " + shortened(a[0]));
    }
  }

  void cmdCall(const Args& a) { call(a[0]); }

  void expect(const std::vector<std::string>& w) {
    const std::string& what = w[1];
    std::vector<std::string> rest(w.begin() + 2, w.end());
    // These words come before the general form, so they are never looked up as values. Sounds,
    // links and ads are checked against entries since the last look.
    if (what == "sounds") return expectLog("sounds", audio.played, soundsSeen, rest);
    if (what == "links") return expectLog("links", links.opened, linksSeen, rest);
    if (what == "ads") return expectLog("ads", ads->requests(), adsSeen, rest);
    if (what == "adcalls") {
      ++checks;
      // Compares the whole list of calls since the run began, joined into one text, and moves no
      // cursor. A second check must repeat the earlier calls as well.
      std::string got = joinList(ads->calls());
      if (got != joinFrom(w, 2)) fail("expected advert calls " + joinFrom(w, 2) + ", saw " + got);
      return;
    }
    if (what == "awake") {
      if (rest.size() != 1) fail("usage: expect awake true|false");
      return compare("awake", device.keepAwake() ? "true" : "false", "", rest[0]);
    }
    if (what == "missing") {
      ++checks;
      if (rest.size() != 1) fail("usage: expect missing PATH");
      if (Clip* c = findClip(rest[0])) fail("expected nothing at " + rest[0] + ", saw " + c->className());
      return;
    }
    if (what == "reported") {
      ++checks;
      // Matches part of a note, and moves the cursor just past the match. With notes A, B and C,
      // expecting B also passes over A, so expected notes must be listed in the order they were
      // reported.
      std::string needle = joinFrom(w, 2);
      for (size_t i = notesSeen; i < notes.size(); ++i) {
        if (notes[i].find(needle) != std::string::npos) {
          notesSeen = i + 1;
          return;
        }
      }
      fail("expected a note containing '" + needle + "', saw " +
           (notes.size() > notesSeen ? "'" + notes.back() + "'" : std::string("none")));
    }
    if (rest.empty()) fail("usage: expect WHAT [<|>] VALUE");
    std::string op;
    size_t from = 0;
    // The operator is optional: "expect gameMc.x < 200" gives "<" and "200", while "expect
    // gameMc.x 200" leaves it empty and means equal.
    if (rest[0] == "<" || rest[0] == ">") {
      op = rest[0];
      from = 1;
    }
    std::string want;
    for (size_t i = from; i < rest.size(); ++i) want += (i > from ? " " : "") + rest[i];
    compare(what, value(what), op, want);
  }

  // Brings the damage-driven picture up to date and compares it with a
  // whole redraw; only runs when something may have changed.
  void comparePictures() {
    // The callback gets its turn before the exits below, so it works with comparing off and is
    // called even if nothing on the stage changed.
    if (opt.onPicture && game) opt.onPicture(game->stage(), ads.get());
    if (opt.compareWidth <= 0 || opt.compareHeight <= 0 || !game) return;
    const Stage& st = game->stage();
    uint64_t overlayRev = ads ? ads->overlayRevision() : 0;
    // Both revisions must match to skip the work, since the advert overlay can change while the
    // stage stands still.
    if (damagePicture && st.revision() == comparedRevision && overlayRev == comparedOverlay) return;
    if (!damagePicture) {
      damagePicture = makePixelPicture(opt.compareWidth, opt.compareHeight);
      wholePicture = makePixelPicture(opt.compareWidth, opt.compareHeight);
      // A new picture has nothing on it yet, so the renderer must forget what it drew before and
      // paint everything once. Later calls then draw on top of the kept picture.
      damageRenderer.invalidate();
    }
    comparedRevision = st.revision();
    comparedOverlay = overlayRev;
    const std::vector<PixelBox>& boxes =
        damageRenderer.render(st, damagePicture->painter(), opt.compareWidth, opt.compareHeight, kStageBackground, ads.get());
    renderStage(st, wholePicture->painter(), kStageBackground, ads.get());
    ++picturesCompared;
    const uint32_t* a = damagePicture->pixels();
    const uint32_t* b = wholePicture->pixels();
    // The stride is in bytes and a pixel takes four, so a stride of 448 means 112 pixels from row
    // to row even if the picture is 100 wide. Only the first compareWidth pixels are compared;
    // padding is not.
    size_t rowA = static_cast<size_t>(damagePicture->stride() / 4), rowB = static_cast<size_t>(wholePicture->stride() / 4);
    for (int y = 0; y < opt.compareHeight; ++y) {
      for (int x = 0; x < opt.compareWidth; ++x) {
        uint32_t pa = a[y * rowA + x], pb = b[y * rowB + x];
        if (pa == pb) continue;
        // Both pictures are kept for a look.
        std::string drawnPng = (fs::temp_directory_path() / "latchkey-damage-drawn.png").string();
        std::string wholePng = (fs::temp_directory_path() / "latchkey-damage-whole.png").string();
        damagePicture->writePng(drawnPng);
        wholePicture->writePng(wholePng);
        char buf[200];
        std::snprintf(buf, sizeof buf,
                      "the picture drawn from changes differs from a whole redraw at pixel (%d, %d): %08x against "
                      "%08x, tick %llu",
                      x, y, static_cast<unsigned>(pa), static_cast<unsigned>(pb),
                      static_cast<unsigned long long>(st.ticks()));
        std::string redrawn;
        for (const PixelBox& r : boxes)
          redrawn += " " + std::to_string(r.x0) + "," + std::to_string(r.y0) + "-" + std::to_string(r.x1) + "," +
                     std::to_string(r.y1);
        // Stops at the first differing pixel. runLines calls this inside the same try block as the
        // command, so the failure is reported on the line that caused the change.
        fail(buf + std::string("; redrawn:") + (redrawn.empty() ? " nothing" : redrawn) + " (pictures: " + drawnPng +
             ", " + wholePng + ")");
      }
    }
  }

  // Waits tick by tick, comparing pictures after each one.
  void advanceComparing(double ms) {
    Stage& st = stage();
    // The target is kept in whole microseconds, so rounding errors do not add up over many ticks
    // and a tick due exactly at the end is still run.
    int64_t target = st.nowUs() + static_cast<int64_t>(std::llround(ms * 1000));
    while (st.nowUs() + static_cast<int64_t>(std::llround(st.msToNextTick() * 1000)) <= target) {
      st.tickOnce();
      comparePictures();
    }
    // Passes the time left after the last whole tick. If ticks were 40 ms apart and one had just
    // run, a wait of 100 would run two of them and leave 20 ms here.
    st.advance(static_cast<double>(target - st.nowUs()) / 1000.0);
  }

  // Status 2 means the script could not begin, through bad content or no store directory; status 1
  // means one of its lines failed, and that line ends the run. Output printed before a failure is
  // still returned.
  DriverResult runLines(const std::string& text, const std::string& name) {
    DriverResult res;
    if (!contentOk) {
      res.status = 2;
      res.message = "content could not be loaded:\n" + contentErrors;
      return res;
    }
    try {
      resetRun();
    } catch (const Failure& f) {
      res.status = 2;
      res.message = f.message;
      return res;
    }
    std::istringstream in(text);
    std::string line;
    int lineNo = 0, commands = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      // A '#' starts a comment wherever it stands, even inside a word, so no argument can contain
      // one. Line numbers count comments and blank lines too, to match an editor.
      size_t hash = line.find('#');
      std::string code = hash == std::string::npos ? line : line.substr(0, hash);
      auto w = splitWords(code);
      if (w.empty()) continue;
      ++commands;
      try {
        run(w);
        // Comparing after each command, not only after waits, catches drawing faults caused by
        // input, set or goto while no time passes.
        comparePictures();
      } catch (const Failure& f) {
        res.status = 1;
        res.line = lineNo;
        std::string trimmed = joinFrom(w, 0);
        res.message = name + ":" + std::to_string(lineNo) + ": " + trimmed + ": " + f.message;
        res.printed = printed;
        return res;
      }
    }
    // A script may finish without starting the game, for example one that only checks a seeded
    // save; its game time is then 0.
    double ms = game ? game->stage().nowMs() : 0;
    res.message = "ok " + name + ": " + std::to_string(commands) + " commands, " + std::to_string(checks) +
                  " checks, " + fmtNumber(ms) + " ms of game time";
    if (opt.compareWidth > 0) res.message += ", " + std::to_string(picturesCompared) + " pictures compared";
    res.printed = printed;
    return res;
  }
};

Driver::Driver(DriverOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
Driver::~Driver() = default;

DriverResult Driver::runFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    DriverResult r;
    r.status = 2;
    r.message = "cannot read script " + path;
    return r;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // Must be set before runLines, because settings commands in the script resolve relative paths
  // against it.
  impl_->scriptDir = fs::path(path).parent_path();
  return impl_->runLines(ss.str(), path);
}

DriverResult Driver::runText(const std::string& script, const std::string& name) {
  return impl_->runLines(script, name);
}

// Null until a start command has created the game. The driver keeps ownership, and the next run or
// the driver's destruction ends the pointer's life.
game::Game* Driver::game() { return impl_->game.get(); }

}  // namespace lk::tools
