// Loads and checks the authored content under content/: the clip library,
// the game screen with its 100 level frames, each level's data and the
// settings. Every problem found is reported with the file, the JSON path
// inside it and what is wrong; loading goes on after an error so that one
// run lists them all.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/class_names.h"
#include "runtime/timeline.h"

namespace lk::content {

struct LoadError {
  std::string file;     // as opened, e.g. "content/levels/level_012.json"
  std::string path;     // JSON path inside the file, e.g. "children[3].class"; may be empty
  std::string message;  // what is wrong
  // "content/levels/level_012.json: children[3].class: unknown class 'Symbol9'"
  std::string str() const;
};

// All errors, one per line (at most `limit` of them, then a count of the rest).
std::string describe(const std::vector<LoadError>& errors, size_t limit = 50);

struct Settings {
  bool adsEnabled = true;
  std::string bannerUnit, interstitialUnit;  // "publisher/placement"
  std::vector<std::string> walkthroughs;     // ten links, one per block of ten levels
  std::map<std::string, std::string> storeLinks;  // store-link class name -> link
  std::string fit = "auto";                  // window.fit: how the stage fills a window
  std::string file;                          // where these were read from
  nlohmann::json raw;                        // the whole file (house adverts and the like)
};

// A fingerprint of the files a content folder was built from (their names
// inside the folder and their bytes), so that content the build has already
// checked is known again wherever it is installed. It tells copies apart from
// edits, not friend from foe: it is no defence against forged content.
class ContentDigest {
 public:
  void add(std::string_view name, std::string_view bytes);
  std::string hex() const;  // 32 hex digits

 private:
  void mix(uint64_t word);
  uint64_t a_ = 0x243F6A8885A308D3ull, b_ = 0x13198A2E03707344ull;
};

struct Content {
  Library library;
  std::map<int, nlohmann::json> levelData;  // level number -> its "data" object
  // level number -> lid -> what the lid is laid over on purpose (instance paths)
  std::map<int, std::map<std::string, std::vector<std::string>>> levelCovers;
  Settings settings;
  std::string dir;
  // ContentDigest of root.json, library/, screens/ and levels/ as read.
  std::string digest;
};

inline constexpr int kLevelCount = 100;
// Level N is shown on this frame of the game screen.
inline constexpr int levelFrame(int level) { return level + 4; }
inline constexpr int kGameScreenFrames = 107;

// Reads everything under `dir` (root.json, library/*.json, screens/*.json,
// levels/level_NNN.json, settings.json). Returns true when no error was
// found; otherwise `out` holds what could be read and `errors` says what is
// wrong.
//
// `checkedDigest` is the digest of the content the build has checked (the
// stamp of latchkey-check-content). Content with that digest is read without
// checking it again, and the art of each class is built when it is first
// drawn (ClassArt), so start-up reads only what the first screens show. Any
// other content is checked in full before this returns.
bool loadContent(const std::string& dir, Content& out, std::vector<LoadError>& errors,
                 const std::string& checkedDigest = {});

// Content read in two parts, so that a game can draw its title before the
// rest is read: begin() reads what loadContent() does, except that in content
// the build has checked it reads only the classes the title shows (the root
// clip and every class placed in it, all the way down) and the settings;
// readRest() reads the other classes and the levels, and addRest() adds them
// to the content. What the content holds then is what loadContent() gives.
//
//   ContentLoad load;
//   if (!load.begin(dir, content, errors, digest)) ...  // broken: errors say why
//   std::thread rest([&] { load.readRest(); });       // while the title is drawn
//   rest.join();
//   if (!load.addRest(content, errors)) ...           // broken after all
class ContentLoad {
 public:
  ContentLoad();
  ~ContentLoad();
  ContentLoad(const ContentLoad&) = delete;
  ContentLoad& operator=(const ContentLoad&) = delete;

  // Returns true when no error was found (as loadContent() does).
  bool begin(const std::string& dir, Content& out, std::vector<LoadError>& errors,
             const std::string& checkedDigest = {});
  // Whether begin() left a rest to read and add.
  bool hasRest() const;
  // May run on another thread while the content begin() filled is used: it
  // touches only this object, and only reads the classes begin() gave.
  void readRest();
  // On the thread that uses the content, after readRest(): adds the rest.
  // False, with the errors, when the rest did not read cleanly; the game
  // must not go on with the content then.
  bool addRest(Content& out, std::vector<LoadError>& errors);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Reads one settings file (the shipped content/settings.json, or the file
// given to the driver with --settings).
bool loadSettings(const std::string& file, Settings& out, std::vector<LoadError>& errors);

}  // namespace lk::content
