/*
 * Sets up content directories for a test and runs the game on them, either through a driver script
 * or as a live game in the test's own process. Content goes from a temporary copy through the
 * loader into the object a live game is made on. Finger actions turn a clip, often found by its
 * path from the game screen, into a touchable point and send it to the stage as pointer events.
 * The live helpers work on the game made by start(), so call them between start() and stop().
 */
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "app/finger.h"
#include "app/game.h"
#include "game/core/data.h"
#include "game/shell/root.h"
#include "content/loader.h"
#include "runtime/geometry.h"
#include "game/screen/game_screen.h"

namespace fs = std::filesystem;

namespace lk::testing {

std::string shippedContent() { return LATCHKEY_CONTENT_DIR; }

ContentCopy::ContentCopy(const std::map<int, std::string>& levels, const std::map<std::string, std::string>& library) {
  std::string tmpl = (fs::temp_directory_path() / "latchkey-content-XXXXXX").string();
  // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable, null-terminated
  // buffer, and the real name is read back from it.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) std::abort();
  dir_ = buf.data();
  fs::copy(shippedContent(), dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Written after the copy, so a file here replaces the shipped one of the same name: level 7 goes
  // to levels/level_007.json.
  for (const auto& [n, text] : levels) {
    char name[64];
    std::snprintf(name, sizeof name, "levels/level_%03d.json", n);
    std::ofstream(fs::path(dir_) / name, std::ios::binary) << text;
  }
  for (const auto& [file, text] : library) std::ofstream(fs::path(dir_) / "library" / file, std::ios::binary) << text;
}

ContentCopy::~ContentCopy() {
  // With an error_code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

std::vector<std::string> loadProblems(const content::Content& content) {
  return game::Game(content, game::Services{}).check();
}

tools::DriverResult runScript(const std::string& contentDir, const std::string& script) {
  tools::DriverOptions opt;
  opt.contentDir = contentDir;
  opt.quiet = true;
  tools::Driver d(opt);
  return d.runText(script, "test");
}

std::string fixtureScript(const std::string& name) {
  fs::path path = fs::path(LATCHKEY_TEST_DIR) / "scenarios" / "fixture_rooms" / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Records the failure without leaving the function, so the caller goes on with an empty
    // script.
    ADD_FAILURE() << "cannot read the script " << path.string();
    return "";
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LiveGame::LiveGame() = default;

// The services point at this object's members and the report callback captures this, so the game
// must not outlive it. The game is kept even when its start() returns false, which lets a test
// still read its problems().
bool LiveGame::start(const content::Content& content, const std::function<void(ClassRegistry&)>& before) {
  game::Services sv;
  sv.audio = &audio;
  sv.store = &store;
  sv.links = &links;
  sv.device = &device;
  sv.report = [this](const std::string& m) { notes.push_back(m); };
  game_ = std::make_unique<game::Game>(content, sv);
  if (before) before(game_->registry());
  stage = &game_->stage();
  return game_->start();
}

LiveGame::~LiveGame() { stop(); }

// The stage belongs to the game, so the pointer is cleared along with it. A second call changes
// nothing, which lets the destructor follow an explicit stop().
void LiveGame::stop() {
  stage = nullptr;
  game_.reset();
}

game::Data& LiveGame::data() { return game_->context().data; }
game::RootClip* LiveGame::root() { return game_->root(); }
game::GameScreen* LiveGame::g() { return game_->gameMc(); }

Clip* LiveGame::at(const std::string& path) { return g()->find(path); }

void LiveGame::enter(int level) {
  data().bullcount = level;
  g()->gotoAndStop("s" + std::to_string(level));
}

void LiveGame::enter(int level, uint64_t seed) {
  // Seeded before entering, so that random draws made while the level is being shown follow from
  // the seed too.
  stage->random().seed(seed);
  enter(level);
}

bool LiveGame::tap(Clip* c, tools::Reach reach) {
  if (!c) return false;
  std::string why;
  auto pts = tools::touchPoints(*stage, *c, reach, why);
  if (pts.empty()) return false;
  stage->pointerMove(pts.front().first, pts.front().second);
  stage->pointerDown(pts.front().first, pts.front().second);
  stage->pointerUp(pts.front().first, pts.front().second);
  return true;
}

// Aims at the centre of the stage bounds without asking whether the clip can be touched there,
// unlike tap() and press().
void LiveGame::moveTo(const Clip* c) {
  Rect b = c->stageBounds();
  stage->pointerMove(b.x + b.w / 2, b.y + b.h / 2);
}

void LiveGame::ticks(int n) {
  for (int i = 0; i < n; ++i) stage->tickOnce();
}

bool LiveGame::inputOn() { return g()->mouseEnabled() && g()->mouseChildren(); }

// On false, x and y keep their old values, so callers must check the result before using them.
bool LiveGame::touchPoint(Clip* c, double& x, double& y) {
  if (!c) return false;
  std::string why;
  auto pts = tools::touchPoints(*stage, *c, tools::Reach::Received, why);
  if (pts.empty()) return false;
  x = pts.front().first;
  y = pts.front().second;
  return true;
}

::testing::AssertionResult LiveGame::press(const std::string& path) {
  double x, y;
  if (!touchPoint(at(path), x, y)) return ::testing::AssertionFailure() << path << " cannot be touched";
  stage->pointerMove(x, y);
  stage->pointerDown(x, y);
  return ::testing::AssertionSuccess();
}

// Lifts at the pointer's current place, not where the press began, so a moveTo() in between makes
// a drag.
void LiveGame::release() { stage->pointerUp(stage->pointerX(), stage->pointerY()); }

::testing::AssertionResult LiveGame::click(const std::string& path) {
  auto r = press(path);
  // A failed press sent no pointer down, so there is nothing to release.
  if (r) release();
  return r;
}

int LiveGame::frame(const std::string& path) {
  Clip* c = at(path);
  // A missing clip gives -1, so doorUnlocked(), which asks for frame 2 or later, reads a missing
  // door as locked.
  return c ? c->currentFrame() : -1;
}

RoomsContent::RoomsContent(const std::map<int, std::string>& levels, const std::map<std::string, std::string>& library)
    : copy(levels, library) {
  std::vector<content::LoadError> e;
  loaded = content::loadContent(copy.dir(), content, e);
  errors = content::describe(e);
}

std::string bareRoom(int level, const nlohmann::json& clips, const nlohmann::json& data) {
  char name[40];
  std::snprintf(name, sizeof name, "levels/level_%03d.json", level);
  std::ifstream in(fs::path(shippedContent()) / name);
  nlohmann::json lv = nlohmann::json::parse(in);
  const std::set<std::string> keep = {"door", "inv1", "inv2", "inv3", "reset", "hintbtn", "menu",
                                      "black_mc", "back_mc", "clip1"};
  nlohmann::json kids = nlohmann::json::array();
  for (const auto& c : lv["children"]) {
    bool backdrop = c.value("class", "").rfind("G_Room", 0) == 0;
    // A child stays if its class begins with G_Room or its name is in the list; a missing class or
    // name counts as empty.
    if (!backdrop && !keep.count(c.value("name", ""))) continue;
    kids.push_back(c);
    // Children [backdrop, lamp, door, inv1] with clips [x] become [backdrop, door, x, inv1].
    // Without a child named door, the clips are not added.
    if (c.value("name", "") == "door")
      for (const auto& x : clips) kids.push_back(x);
  }
  lv["children"] = kids;
  lv["data"] = data;
  lv.erase("covers");  // what the shipped furniture covers is gone with it
  return lv.dump();
}

RoomsGame::RoomsGame(const RoomsContent& rooms, const std::function<void(ClassRegistry&)>& before) {
  EXPECT_TRUE(rooms.loaded) << rooms.errors;
  // The failed expectation does not stop the test, and no game exists on this path, so check
  // started before using the helpers.
  if (!rooms.loaded) return;
  started = start(rooms.content, before);
  problems = game().problems();
  data().game_level = 100;
}

}  // namespace lk::testing
