// The content loader: the shipped content loads cleanly, and broken content
// is reported with the file, the JSON path and what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "content/loader.h"

namespace fs = std::filesystem;
using lk::content::Content;
using lk::content::LoadError;
using nlohmann::json;

namespace {

// Tests the content loader from two sides. One fixture loads the shipped content once and probes
// its levels, doors and overlays. The other keeps a small valid content set as a map from relative
// path to file text, lets a case break one thing, writes the map to a temporary folder, loads it
// and looks for an error with the expected file, JSON path and message part. The JSON helpers fix
// where things stand in the broken files, and the expected paths rely on those positions. The last
// test reads a settings file alone, first a good one and then a broken one into the same object.
std::string shippedContentDir() { return std::string(LATCHKEY_TEST_DIR) + "/../content"; }

// Pads the number to three digits: 7 gives levels/level_007.json and 100 gives
// levels/level_100.json. That is 21 characters, well within the buffer.
std::string levelName(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "levels/level_%03d.json", n);
  return buf;
}

// ------------------------------------------------------------ shipped content

class ShippedContent : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the shipped content is read a single time. The tests share
  // the result and must leave it as they found it.
  static void SetUpTestSuite() {
    content_ = new Content;
    ok_ = lk::content::loadContent(shippedContentDir(), *content_, errors_);
  }
  static void TearDownTestSuite() {
    delete content_;
    content_ = nullptr;
  }
  // Finds a level's child on the game screen, where the children of all levels lie side by side.
  // Names such as door repeat from level to level, so the frame decides: level 12 is looked up on
  // frame 16. Returns null when no child fits. The game screen class has to exist, so a test
  // should check the load first.
  static const lk::ChildPlacement* levelChild(int level, const std::string& name) {
    const lk::ClassDef* gs = content_->library.find("Symbol188_1");
    for (const auto& c : gs->children)
      if (c.name == name && c.covers(level + 4)) return &c;
    return nullptr;
  }

  // Static because gtest makes a new fixture object for each test, while the loaded content has to
  // outlive them all.
  static Content* content_;
  static bool ok_;
  static std::vector<LoadError> errors_;
};
Content* ShippedContent::content_ = nullptr;
bool ShippedContent::ok_ = false;
std::vector<LoadError> ShippedContent::errors_;

// The load's result and the error list are both checked, so an error reported beside a successful
// return would fail here too.
TEST_F(ShippedContent, LoadsWithoutErrors) {
  EXPECT_TRUE(ok_) << lk::content::describe(errors_);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(content_->levelData.size(), 100u);
  EXPECT_EQ(content_->settings.walkthroughs.size(), 10u);
  EXPECT_EQ(content_->settings.storeLinks.size(), 3u);
}

TEST_F(ShippedContent, LevelsAreMergedIntoTheirOwnFrame) {
  // Stops here after a failed load, as levelChild() below uses the game screen without a null
  // check.
  ASSERT_TRUE(ok_);
  const lk::ClassDef* gs = content_->library.find("Symbol188_1");
  ASSERT_NE(gs, nullptr);
  EXPECT_EQ(gs->frames, 107);
  // Level n sits on frame n + 4, so s12 is frame 16 and level 100 is frame 104. The last of the
  // 107 frames is reset2.
  EXPECT_EQ(gs->labelFrame("s12"), 16);
  EXPECT_EQ(gs->labelFrame("reset2"), 107);
  // The first and last level and three between them; 28 and 75 are the ones whose door classes are
  // checked below.
  for (int level : {1, 28, 50, 75, 100}) {
    const lk::ChildPlacement* door = levelChild(level, "door");
    ASSERT_NE(door, nullptr) << "level " << level;
    // A span of one frame: the door is there while the timeline stands on its level and belongs to
    // no neighbouring one.
    EXPECT_EQ(door->from, level + 4);
    EXPECT_EQ(door->to, level + 4);
    EXPECT_NE(levelChild(level, "inv3"), nullptr);
  }
  // The plan's special doors and zoom levels.
  EXPECT_EQ(levelChild(28, "door")->className, "Symbol25_79");
  EXPECT_EQ(levelChild(75, "door")->className, "Symbol162copy_750");
  // The overlay clip belongs to some levels and not to others: level 3 has it, level 1 does not.
  EXPECT_NE(levelChild(3, "black_mc"), nullptr);
  EXPECT_EQ(levelChild(1, "black_mc"), nullptr);
  // Slots start on their empty frame.
  const lk::ChildPlacement* slot = levelChild(40, "inv1");
  // The loader has turned the label into a frame number by now. The expected number is looked up
  // in the slot's own class, so the test holds if that clip changes length.
  EXPECT_EQ(slot->startFrame, content_->library.find(slot->className)->labelFrame("end"));
}

TEST_F(ShippedContent, DoorsAndOverlaysHaveTheFramesTheGameUses) {
  ASSERT_TRUE(ok_);
  const auto& lib = content_->library;
  // These three classes share one shape: three frames, with stops on the first two.
  for (const char* door : {"Symbol162_730", "Symbol185_522", "Symbol162copy_750"}) {
    ASSERT_NE(lib.find(door), nullptr) << door;
    EXPECT_EQ(lib.find(door)->frames, 3) << door;
    EXPECT_TRUE(lib.find(door)->stopsAt(1) && lib.find(door)->stopsAt(2)) << door;
  }
  // This door runs longer than the plain ones: it rests on frame 1 and on its end label at 31, and
  // frame 3, taken from between, must not stop it.
  const lk::ClassDef* puzzle = lib.find("Symbol25_79");
  EXPECT_EQ(puzzle->labelFrame("end"), 31);
  EXPECT_TRUE(puzzle->stopsAt(1) && puzzle->stopsAt(31));
  EXPECT_FALSE(puzzle->stopsAt(3));
  // The handle of Symbol162copy_750 exists on its closed frame only.
  const lk::ClassDef* handled = lib.find("Symbol162copy_750");
  // Asserted rather than expected, since children[0] is read next and an empty vector has no such
  // element.
  ASSERT_EQ(handled->children.size(), 1u);
  EXPECT_EQ(handled->children[0].name, "m1");
  EXPECT_TRUE(handled->children[0].covers(1));
  EXPECT_FALSE(handled->children[0].covers(2));
  // The close button lives on the close panel's second frame.
  const lk::ClassDef* back = lib.find("G_Back");
  // Exactly one child is required before its name, class and span are read.
  ASSERT_EQ(back->children.size(), 1u);
  EXPECT_EQ(back->children[0].name, "close_btn");
  EXPECT_EQ(back->children[0].className, "Symbol399copy_177");
  EXPECT_FALSE(back->children[0].covers(1));
  // Room backdrops may be cached.
  EXPECT_TRUE(lib.find("G_Room_012")->staticArt);
}

// ------------------------------------------------------------- broken content

// A small, complete content set written to a temporary folder; each case
// breaks one thing in it.
class BrokenContent : public ::testing::Test {
 protected:
  // The process id and the counter give each test a folder of its own, even when several test
  // processes run at once. Leftovers under the same name are removed first. The files exist just
  // in the map at this point; load() writes them.
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() / ("lk_content_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::remove_all(dir_);
    files_ = minimalContent();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Leaves out the frames key when the count is 1, the value a ClassDef starts with, so the small
  // classes also show that the key may be missing.
  static json cls(const std::string& name, int frames = 1) {
    json c = {{"name", name}};
    if (frames != 1) c["frames"] = frames;
    return c;
  }

  // Builds the whole valid set: root, game screen, library, a hundred levels and the settings. The
  // classes that the root and the levels place are defined in it, so a case that breaks one thing
  // starts from content without other faults.
  static std::map<std::string, std::string> minimalContent() {
    json root = cls("Root");
    root["stops"] = {1};
    // json::array() is spelled out in these helpers because nlohmann turns a bare brace list into
    // an object when all its items are pairs that start with a string.
    root["children"] = json::array({{{"name", "gameMc"}, {"class", "Symbol188_1"}},
                                    {{"name", "waitMc"}, {"class", "Symbol226copy_1376"}},
                                    {{"name", "pauseMclip"}, {"class", "Symbol1copy69_1380"}},
                                    {{"name", "sound_mc"}, {"class", "Symbol48copy_1373"}}});
    json gs = cls("Symbol188_1", 107);
    gs["labels"] = {{"moregame", 2}, {"inst", 4}, {"reset", 106}, {"reset2", 107}};
    // The same n + 4 rule as in the shipped content: s1 is frame 5 and s100 is frame 104, which
    // keeps clear of the two reset labels on 106 and 107.
    for (int n = 1; n <= 100; ++n) gs["labels"]["s" + std::to_string(n)] = n + 4;
    json slot = cls("G_Slot", 60);
    // The first slot of a level starts at this label, so the class has to carry it.
    slot["labels"] = {{"end", 60}};
    json door = cls("Symbol162_730", 3);
    door["params"] = {{"door", "plain"}};
    door["art"] = json::array({{{"shapes", json::array({{{"rect", {0, 0, 150, 260}}, {"fill", "#884422"}}})}}});
    json lib = {{"classes", json::array({cls("Symbol226copy_1376", 50), cls("Symbol1copy69_1380", 2),
                                         cls("Symbol48copy_1373", 2), slot, door, cls("Symbol169_107"),
                                         cls("Symbol93copy26_1275"), cls("G_Black", 2), cls("G_Back", 2),
                                         cls("G_Bar")})}};
    std::map<std::string, std::string> f;
    f["root.json"] = json{{"classes", json::array({root})}}.dump(2);
    f["screens/game_screen.json"] = json{{"classes", json::array({gs})}}.dump(2);
    f["library/base.json"] = lib.dump(2);
    // A file for each number from 1 to 100, as the loader reports a gap as a missing level.
    for (int n = 1; n <= 100; ++n) f[levelName(n)] = level(n).dump(2);
    json walk = json::array();
    // Ten links, since the loader accepts no other number.
    for (int i = 0; i < 10; ++i) walk.push_back("https://latchkey-games.example/walkthrough/" + std::to_string(i));
    f["settings.json"] = json{{"ads", {{"banner", "pub/banner"}, {"interstitial", "pub/inter"}}},
                              {"walkthroughs", walk},
                              {"stores",
                               {{"Symbol194_37", "https://a.example/1"},
                                {"Symbol201_43", "https://a.example/2"},
                                {"Symbol21_6", "https://a.example/3"}}}}
                             .dump(2);
    return f;
  }

  // One valid level. The order of the children matters to the cases below, which erase by index: 0
  // is the door, 1 to 3 are the inventory slots, 4 is reset and 5 is menu.
  static json level(int n, bool zoom = false) {
    json children = json::array({{{"name", "door"}, {"class", "Symbol162_730"}, {"x", 40}, {"y", 240}},
                                 {{"name", "inv1"}, {"class", "G_Slot"}, {"start", "end"}},
                                 {{"name", "inv2"}, {"class", "G_Slot"}},
                                 {{"name", "inv3"}, {"class", "G_Slot"}},
                                 {{"name", "reset"}, {"class", "Symbol169_107"}},
                                 {{"name", "menu"}, {"class", "Symbol93copy26_1275"}}});
    // A zoom level needs overlay clips that a plain one does without. The flag written below has
    // to agree with the children.
    if (zoom) {
      children.push_back({{"name", "black_mc"}, {"class", "G_Black"}});
      children.push_back({{"name", "back_mc"}, {"class", "G_Back"}});
      children.push_back({{"name", "clip1"}, {"class", "G_Bar"}});
    }
    return {{"level", n},
            {"door", "Symbol162_730"},
            {"zoom", zoom},
            {"palette", {{"wall", "#eeddcc"}, {"floor", "#aa8866"}, {"trim", "#ffffff"}, {"door", "#884422"}}},
            {"children", children},
            {"data", json::object()}};
  }

  // Writes the files and loads them.
  bool load(std::vector<LoadError>& errors) {
    // Writes what the map holds and deletes nothing: a file erased from the map stays on disk if
    // an earlier load() wrote it. Whoever loads twice in one test has to clear the folder between.
    for (const auto& [rel, text] : files_) {
      fs::path p = dir_ / rel;
      fs::create_directories(p.parent_path());
      // The stream is a temporary, so it is flushed and closed at the end of this statement,
      // before the loader opens the file.
      std::ofstream(p) << text;
    }
    // The content read is thrown away; the tests look at the result and the errors.
    Content c;
    return lk::content::loadContent(dir_.string(), c, errors);
  }

  // The path as the errors are expected to give it. It is normalised because the comparison is
  // between strings, where a stray ./ would count as a difference.
  std::string file(const std::string& rel) const { return (dir_ / rel).lexically_normal().string(); }

  fs::path dir_;
  // Path relative to the content folder, to the text of that file. Changes have to be made before
  // load().
  std::map<std::string, std::string> files_;
};

// The baseline for the cases below: if the untouched set had a fault, a failing load would say
// nothing about the thing a case broke.
TEST_F(BrokenContent, TheMinimalSetLoads) {
  std::vector<LoadError> errors;
  EXPECT_TRUE(load(errors)) << lk::content::describe(errors);
}

struct BrokenCase {
  const char* what;
  // Gets a fresh minimal set and may add, replace or erase files in it.
  std::function<void(std::map<std::string, std::string>&)> breakIt;
  const char* file;     // relative to the content folder
  const char* path;     // JSON path of the error
  const char* message;  // part of the message
};

// Wraps a list of classes as the text of a library file expects it, so the first class is found at
// classes[0].
json libraryWith(json classes) { return json{{"classes", classes}}; }

// One class with one layer and one shape, so a fault in the shape is reported under
// classes[0].art[0].shapes[0].
json classWithShape(json shape) {
  return libraryWith(json::array({{{"name", "X"}, {"art", json::array({{{"shapes", json::array({shape})}}})}}}));
}

// A valid level with one more child at the end. The required children take the places 0 to 5, so
// the added one is children[6] in the expected paths. The number n goes into the level field
// alone; the caller has to store the text under levelName(n), or the file name and number
// disagree.
json levelWithChild(int n, json child) {
  json lv = {{"level", n},
        {"door", "Symbol162_730"},
        {"zoom", false},
        {"palette", {{"wall", "#eeddcc"}, {"floor", "#aa8866"}, {"trim", "#ffffff"}, {"door", "#884422"}}},
        {"children",
         json::array({{{"name", "door"}, {"class", "Symbol162_730"}},
                      {{"name", "inv1"}, {"class", "G_Slot"}},
                      {{"name", "inv2"}, {"class", "G_Slot"}},
                      {{"name", "inv3"}, {"class", "G_Slot"}},
                      {{"name", "reset"}, {"class", "Symbol169_107"}},
                      {{"name", "menu"}, {"class", "Symbol93copy26_1275"}},
                      child})}};
  return lv;
}

// Valid settings with one change made to them. The change works on the parsed value before it is
// dumped, so a case can reach a single link or key by name.
json settingsWith(const std::function<void(json&)>& change) {
  json walk = json::array();
  for (int i = 0; i < 10; ++i) walk.push_back("https://latchkey-games.example/walkthrough/" + std::to_string(i));
  json s = {{"ads", {{"banner", "pub/banner"}, {"interstitial", "pub/inter"}}},
            {"walkthroughs", walk},
            {"stores",
             {{"Symbol194_37", "https://a.example/1"},
              {"Symbol201_43", "https://a.example/2"},
              {"Symbol21_6", "https://a.example/3"}}}};
  change(s);
  return s;
}

// For each case: what is broken, how, and the file, JSON path and part of the message to expect.
// An empty path stands for errors that concern the file or folder as a whole, such as JSON that
// does not parse.
const BrokenCase kCases[] = {
    {"invalid JSON names the line and column",
     [](auto& f) { f["library/x.json"] = "{\n  \"classes\": [\n    {\"name\": \"A\" \"frames\": 2}\n  ]\n}\n"; },
     "library/x.json", "", "invalid JSON at line 3, column 18"},
    {"a key given twice", [](auto& f) { f["library/x.json"] = R"({"classes": [{"name": "A", "frames": 2, "frames": 3}]})"; },
     "library/x.json", "classes[0].frames", "given twice"},
    {"unknown key with a hint",
     [](auto& f) { f["library/x.json"] = libraryWith(json::array({{{"name", "A"}, {"frame", 2}}})).dump(); },
     "library/x.json", "classes[0].frame", "unknown key 'frame' (did you mean 'frames'?)"},
    {"wrong type",
     [](auto& f) { f["library/x.json"] = libraryWith(json::array({{{"name", "A"}, {"frames", "two"}}})).dump(); },
     "library/x.json", "classes[0].frames", "expected a whole number, found a string"},
    {"unknown class in a level",
     [](auto& f) { f[levelName(12)] = levelWithChild(12, {{"name", "p1"}, {"class", "Symbol9"}}).dump(); },
     "levels/level_012.json", "children[6].class", "unknown class 'Symbol9'"},
    {"bad colour",
     [](auto& f) { f["library/x.json"] = classWithShape({{"rect", {0, 0, 10, 10}}, {"fill", "#12345"}}).dump(); },
     "library/x.json", "classes[0].art[0].shapes[0].fill", "bad colour '#12345'"},
    {"bad colour in a gradient stop",
     [](auto& f) {
       // The first stop is good and the second is not, so the path has to end in stops[1][1]:
       // second stop, then its colour, which follows the offset.
       f["library/x.json"] =
           classWithShape({{"circle", {0, 0, 5}},
                           {"fill", {{"linear", {0, 0, 1, 1}}, {"stops", json::array({{0, "#fff"}, {1, "red"}})}}}})
               .dump();
     },
     "library/x.json", "classes[0].art[0].shapes[0].fill.stops[1][1]", "bad colour 'red'"},
    {"bad SVG path",
     [](auto& f) { f["library/x.json"] = classWithShape({{"path", "M 0 0 L 5 5 A 1 1 0 0 0 3 3"}}).dump(); },
     "library/x.json", "classes[0].art[0].shapes[0].path", "bad SVG path: unsupported path command 'A'"},
    {"two geometries in one shape",
     [](auto& f) { f["library/x.json"] = classWithShape({{"rect", {0, 0, 1, 1}}, {"circle", {0, 0, 1}}}).dump(); },
     "library/x.json", "classes[0].art[0].shapes[0]", "found both 'rect' and 'circle'"},
    {"placement span outside the parent's frames",
     [](auto& f) {
       // Class A has 3 frames, and the span begins inside them at 2 but runs on to 5, so the end
       // has to be checked as well as the start.
       f["library/x.json"] =
           libraryWith(json::array({{{"name", "A"}, {"frames", 3},
                                     {"children", json::array({{{"class", "G_Bar"}, {"frames", {2, 5}}}})}}}))
               .dump();
     },
     "library/x.json", "classes[0].children[0].frames", "span 2..5 is outside the frames 1..3"},
    {"layer span outside the frames",
     [](auto& f) {
       // A single number in place of a pair; the layer asks for frame 4 of a class that has 2.
       f["library/x.json"] =
           libraryWith(json::array({{{"name", "A"}, {"frames", 2},
                                     {"art", json::array({{{"frames", 4}, {"shapes", json::array()}}})}}}))
               .dump();
     },
     "library/x.json", "classes[0].art[0].frames", "outside the frames 1..2"},
    {"label outside the frames",
     [](auto& f) {
       f["library/x.json"] = libraryWith(json::array({{{"name", "A"}, {"frames", 2}, {"labels", {{"end", 9}}}}})).dump();
     },
     "library/x.json", "classes[0].labels.end", "outside the frames 1..2"},
    {"start at a label the child does not have",
     [](auto& f) {
       // The slot class does have a label, end, so the error must come from looking up this very
       // name.
       f["library/x.json"] =
           libraryWith(json::array({{{"name", "A"},
                                     {"children", json::array({{{"class", "G_Slot"}, {"start", "open"}}})}}}))
               .dump();
     },
     "library/x.json", "classes[0].children[0].start", "has no frame label 'open'"},
    {"start frame past the child's last frame",
     [](auto& f) {
       // G_Bar is made without a frame count and so has one frame; 2 is the first number past it.
       f["library/x.json"] =
           libraryWith(json::array({{{"name", "A"}, {"children", json::array({{{"class", "G_Bar"}, {"start", 2}}})}}}))
               .dump();
     },
     "library/x.json", "classes[0].children[0].start", "start frame 2 is outside the frames 1..1"},
    {"duplicate class across files",
     [](auto& f) { f["library/x.json"] = libraryWith(json::array({{{"name", "G_Bar"}}})).dump(); }, "library/x.json",
     "classes[0].name", "class 'G_Bar' is already defined"},
    {"a class that contains itself",
     [](auto& f) {
       // The loop takes two classes to close: A places B, and B places A. The error belongs to the
       // placement that closes it, in the second class, and the message spells out the way round.
       f["library/x.json"] =
           libraryWith(json::array({{{"name", "A"}, {"children", json::array({{{"class", "B"}}})}},
                                    {{"name", "B"}, {"children", json::array({{{"class", "A"}}})}}}))
               .dump();
     },
     "library/x.json", "classes[1].children[0].class", "would contain itself (A > B > A)"},
    {"two children with one name on one frame",
     [](auto& f) { f[levelName(3)] = levelWithChild(3, {{"name", "inv2"}, {"class", "G_Bar"}}).dump(); },
     "levels/level_003.json", "children[6].name", "instance name 'inv2' is already used on frame 7"},
    {"missing door",
     [](auto& f) {
       // The level is parsed back, edited and dumped again, so all but the door, child 0, stays
       // valid.
       json lv = json::parse(f[levelName(7)]);
       lv["children"].erase(0);
       f[levelName(7)] = lv.dump();
     },
     "levels/level_007.json", "children", "level 7 needs a child named 'door'"},
    {"door of a class that is no door",
     [](auto& f) {
       // G_Bar is defined in the library, so the class is known and the complaint has to be that
       // it is no door.
       json lv = json::parse(f[levelName(8)]);
       lv["door"] = "G_Bar";
       f[levelName(8)] = lv.dump();
     },
     "levels/level_008.json", "door", "door class 'G_Bar' is not one of"},
    {"missing slot",
     [](auto& f) {
       // Index 3 is inv3, after the door, inv1 and inv2.
       json lv = json::parse(f[levelName(9)]);
       lv["children"].erase(3);
       f[levelName(9)] = lv.dump();
     },
     "levels/level_009.json", "children", "level 9 needs a child named 'inv3'"},
    {"zoom level without its overlay",
     [](auto& f) {
       // Just the flag is switched; the overlay clips that level() adds for a zoom level are not
       // there.
       json lv = json::parse(f[levelName(10)]);
       lv["zoom"] = true;
       f[levelName(10)] = lv.dump();
     },
     "levels/level_010.json", "children", "zoom level 10 needs a child named 'black_mc'"},
    {"zoomable clip in a level without zoom",
     [](auto& f) { f[levelName(11)] = levelWithChild(11, {{"name", "hint1"}, {"class", "G_Bar"}}).dump(); },
     "levels/level_011.json", "children[6].name", "needs \"zoom\": true"},
    {"a level child may not choose its frames",
     [](auto& f) { f[levelName(13)] = levelWithChild(13, {{"class", "G_Bar"}, {"frames", 2}}).dump(); },
     "levels/level_013.json", "children[6].frames", "remove 'frames'"},
    {"level number outside 1..100",
     [](auto& f) {
       // Level 1 serves as the pattern for an additional file. The hundred real levels stay, so
       // the number 101 is the fault, not a gap.
       json lv = json::parse(f[levelName(1)]);
       lv["level"] = 101;
       f["levels/level_101.json"] = lv.dump();
     },
     "levels/level_101.json", "level", "level 101 is outside 1..100"},
    {"file name and level number disagree",
     [](auto& f) {
       // 15 is a valid level number, which leaves the disagreement with the file name as the thing
       // to report.
       json lv = json::parse(f[levelName(14)]);
       lv["level"] = 15;
       f[levelName(14)] = lv.dump();
     },
     "levels/level_014.json", "level", "the file name says level 14"},
    {"missing level", [](auto& f) { f.erase(levelName(50)); }, "levels", "", "level 50 is missing"},
    {"level data that is no object",
     [](auto& f) {
       // An empty array instead of an empty object: both hold nothing, but the kind of value is
       // wrong.
       json lv = json::parse(f[levelName(15)]);
       lv["data"] = json::array();
       f[levelName(15)] = lv.dump();
     },
     "levels/level_015.json", "data", "expected an object"},
    {"a lid over something the level does not hold",
     [](auto& f) {
       // The door on the left is a real child of the level, so the error must point at the entry
       // in its list, covers.door[0].
       json lv = json::parse(f[levelName(16)]);
       lv["covers"] = {{"door", {"p99"}}};
       f[levelName(16)] = lv.dump();
     },
     "levels/level_016.json", "covers.door[0]", "'p99' is not a child of the level"},
    {"nine walkthrough links",
     [](auto& f) { f["settings.json"] = settingsWith([](json& s) { s["walkthroughs"].erase(0); }).dump(); },
     "settings.json", "walkthroughs", "expected exactly 10 links"},
    {"walkthrough that is no web link",
     [](auto& f) { f["settings.json"] = settingsWith([](json& s) { s["walkthroughs"][4] = "ftp://x.example/v"; }).dump(); },
     "settings.json", "walkthroughs[4]", "is not an http or https link"},
    {"store link that is no web link",
     [](auto& f) {
       // The key is one of the three known ones, so it is the value that has to be refused.
       f["settings.json"] = settingsWith([](json& s) { s["stores"]["Symbol21_6"] = "store page"; }).dump();
     },
     "settings.json", "stores.Symbol21_6", "is not an http or https link"},
    {"unknown store link",
     [](auto& f) { f["settings.json"] = settingsWith([](json& s) { s["stores"]["Symbol21_7"] = "https://a.example"; }).dump(); },
     "settings.json", "stores.Symbol21_7", "did you mean 'Symbol21_6'"},
    {"walkthrough with a Unicode line separator",
     [](auto& f) {
       // U+2028 is allowed inside a JSON string, so the file parses and the link check has to
       // catch it, although the text begins with https.
       f["settings.json"] = settingsWith([](json& s) { s["walkthroughs"][2] = "https://a.example/\u2028v"; }).dump();
     },
     "settings.json", "walkthroughs[2]", "is not an http or https link"},
    {"a number no double holds",
     [](auto& f) { f["library/x.json"] = R"({"classes": [{"name": "X", "frames": 1e400}]})"; },
     "library/x.json", "", "number '1e400' is out of range"},
    {"a whole number past every integer type",
     [](auto& f) { f["library/x.json"] = R"({"classes": [{"name": "X", "frames": 18446744073709551615}]})"; },
     "library/x.json", "classes[0].frames", "is outside"},
    {"nesting past the limit",
     [](auto& f) { f["library/x.json"] = "{\"classes\": " + std::string(100000, '[') + std::string(100000, ']') + "}"; },
     "library/x.json", "", "nested more than 256 deep"},
    {"invalid UTF-8",
     [](auto& f) { f["library/x.json"] = "{\"classes\": [{\"name\": \"X\xc3\x28\"}]}"; },
     "library/x.json", "", "invalid JSON at line 1"},
    {"a class name of a megabyte, used in a level",
     [](auto& f) { f[levelName(16)] = levelWithChild(16, {{"class", std::string(1 << 20, 'Q')}}).dump(); },
     "levels/level_016.json", "children[6].class", "unknown class 'QQQQ"},
    {"advert unit without a placement",
     [](auto& f) { f["settings.json"] = settingsWith([](json& s) { s["ads"]["banner"] = "bannerbottom"; }).dump(); },
     "settings.json", "ads.banner", "not of the form publisher/placement"},
};

TEST_F(BrokenContent, EachBreakageIsNamed) {
  for (const BrokenCase& c : kCases) {
    // Adds the case's description to a failure, which the loop would otherwise leave without a
    // hint of which case it was.
    SCOPED_TRACE(c.what);
    // The set is rebuilt and the folder emptied for each case. Without the second step, the file
    // one case added, often library/x.json, would still lie there for the next.
    files_ = minimalContent();
    fs::remove_all(dir_);
    c.breakIt(files_);
    std::vector<LoadError> errors;
    EXPECT_FALSE(load(errors));
    std::string want = file(c.file);
    // One break can bring several errors, so a single entry that matches in file, path and message
    // is enough. File and path must be equal; the message need only contain the wanted part.
    bool found = false;
    for (const auto& e : errors)
      if (e.file == want && e.path == c.path && e.message.find(c.message) != std::string::npos) found = true;
    EXPECT_TRUE(found) << "wanted " << want << ": " << c.path << ": ..." << c.message << "...\ngot:\n"
                       << lk::content::describe(errors);
  }
}

TEST_F(BrokenContent, AllErrorsAreReportedInOneRun) {
  // Three faults in three files, two of them in levels and one in a class's art. The loader must
  // carry on after the first, so that an author sees them together.
  files_[levelName(20)] = levelWithChild(20, {{"class", "Nope1"}}).dump();
  files_[levelName(21)] = levelWithChild(21, {{"class", "Nope2"}}).dump();
  files_["library/x.json"] = classWithShape({{"rect", {0, 0, 1, 1}}, {"stroke", "#ggg"}}).dump();
  std::vector<LoadError> errors;
  EXPECT_FALSE(load(errors));
  // Searches the whole text of an error, where file, path and message are joined by colons. The
  // needles start at the file's own name, so the temporary folder does not matter.
  auto has = [&](const std::string& needle) {
    for (const auto& e : errors)
      if (e.str().find(needle) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("level_020.json: children[6].class: unknown class 'Nope1'"));
  EXPECT_TRUE(has("level_021.json: children[6].class: unknown class 'Nope2'"));
  EXPECT_TRUE(has("x.json: classes[0].art[0].shapes[0].stroke: bad colour '#ggg'"));
}

TEST_F(BrokenContent, MissingFolderAndFileAreReported) {
  std::vector<LoadError> errors;
  Content c;
  // Nothing has been written in this test, as load() of the fixture is not called, so neither the
  // root file nor the levels folder exists.
  EXPECT_FALSE(lk::content::loadContent((dir_ / "nowhere").string(), c, errors));
  // Two flags, because both errors have to come from the same run: a missing root file must not
  // keep the levels folder from being looked for.
  bool root = false, levels = false;
  for (const auto& e : errors) {
    root = root || (e.file.find("root.json") != std::string::npos && e.message == "cannot open the file");
    levels = levels || e.message.find("missing folder") != std::string::npos;
  }
  EXPECT_TRUE(root);
  EXPECT_TRUE(levels);
}

TEST(ContentSettings, ReadsTheValuesAndKeepsTheRest) {
  fs::path p = fs::temp_directory_path() / ("lk_settings_" + std::to_string(::getpid()) + ".json");
  // Adds two keys under ads: enabled, which has a field of its own in the settings, and house,
  // which is read back through the raw JSON.
  json s = settingsWith([](json& j) {
    j["ads"]["enabled"] = false;
    j["ads"]["house"] = json::array({{{"title", "Keyhole Manor"}, {"colour", "#5b3f8a"}}});
  });
  // The temporary stream closes here, so the whole file is on disk before it is read.
  std::ofstream(p) << s.dump();
  // The same object takes both reads, so the second can be seen to leave the first one's values
  // alone.
  lk::content::Settings out;
  std::vector<LoadError> errors;
  EXPECT_TRUE(lk::content::loadSettings(p.string(), out, errors)) << lk::content::describe(errors);
  EXPECT_FALSE(out.adsEnabled);
  EXPECT_EQ(out.bannerUnit, "pub/banner");
  EXPECT_EQ(out.interstitialUnit, "pub/inter");
  ASSERT_EQ(out.walkthroughs.size(), 10u);
  // The last of the ten: the links keep the order of the file.
  EXPECT_EQ(out.walkthroughs[9], "https://latchkey-games.example/walkthrough/9");
  EXPECT_EQ(out.storeLinks.at("Symbol201_43"), "https://a.example/2");
  EXPECT_EQ(out.raw["ads"]["house"][0]["title"], "Keyhole Manor");

  // A broken file leaves what was there untouched.
  std::ofstream(p) << R"({"ads": {"banner": "a/b", "interstitial": "a/c"}, "walkthroughs": [], "stores": {}})";
  // Cleared so that the check for errors below speaks of the second read alone.
  errors.clear();
  EXPECT_FALSE(lk::content::loadSettings(p.string(), out, errors));
  // The broken file has an empty list, so ten links means the old ones were kept.
  EXPECT_EQ(out.walkthroughs.size(), 10u);
  EXPECT_FALSE(errors.empty());
  // This test uses no fixture, so it removes its own file.
  fs::remove(p);
}

}  // namespace
