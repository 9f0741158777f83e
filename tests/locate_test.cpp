// Where the game looks for its content, in order, and what it says when it
// finds none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/locate.h"

namespace lk::content {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder tree in which a, b, tree and prefix/share/latchkey/content hold a
// root.json and so can be found, while empty and bare/bin hold none.
class LocateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at once out of each other's folders; tests in one
    // process share the path, so leftovers are removed first.
    root = fs::temp_directory_path() / ("lk_locate_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* d : {"a", "b", "tree", "prefix/share/latchkey/content"}) {
      fs::create_directories(root / d);
      std::ofstream(root / d / "root.json") << "{}";
    }
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "empty");
    fs::create_directories(root / "bare/bin");
  }
  void TearDown() override { fs::remove_all(root); }
  std::string at(const char* d) const { return (root / d).string(); }
  fs::path root;
};

TEST_F(LocateTest, SearchOrderAndAChosenFolderIsNeverSwappedForAnother) {
  const std::string installed = "../share/latchkey/content";
  struct Case {
    const char* what;
    ContentSearch search;
    std::string found;
    size_t looked;
  };
  // Each search lists option, environment, program folder, installed path relative to it, and
  // build tree. A non-empty option or environment ends the search at one place even if it fails;
  // empty entries are not counted. From bare/bin the installed path gives
  // bare/share/latchkey/content, which doesn't exist, so tree is the second place looked.
  const Case cases[] = {
      {"option first", {at("a"), at("b"), at("prefix/bin"), installed, at("tree")}, at("a"), 1},
      {"a wrong option stops there", {at("empty"), at("b"), at("prefix/bin"), installed, at("tree")}, "", 1},
      {"then the environment", {"", at("b"), at("prefix/bin"), installed, at("tree")}, at("b"), 1},
      {"a wrong environment stops there", {"", at("empty"), at("prefix/bin"), installed, at("tree")}, "", 1},
      {"then beside the program", {"", "", at("prefix/bin"), installed, at("tree")},
       at("prefix/share/latchkey/content"), 1},
      {"then the build tree", {"", "", at("bare/bin"), installed, at("tree")}, at("tree"), 2},
      {"nothing anywhere", {"", "", at("bare/bin"), installed, at("empty")}, "", 2},
      {"program folder unknown", {"", "", "", installed, ""}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContentFound f = locateContent(c.search);
    // Compared as text, so the folder beside the program must come back with its "bin/.." folded
    // away.
    EXPECT_EQ(f.dir, c.found);
    EXPECT_EQ(f.looked.size(), c.looked);
  }
}

TEST_F(LocateTest, NotFoundNamesEveryPlaceAndTheWayOut) {
  ContentFound f = locateContent({"", "", at("bare/bin"), "../share/latchkey/content", at("empty")});
  std::string m = notFoundMessage(f);
  EXPECT_NE(m.find(at("bare/share/latchkey/content") + " (installed with the program)"), std::string::npos) << m;
  EXPECT_NE(m.find(at("empty") + " (the build's source tree)"), std::string::npos) << m;
  EXPECT_NE(m.find("--content DIR or LATCHKEY_CONTENT=DIR"), std::string::npos) << m;
  EXPECT_EQ(m.find('\n'), std::string::npos);  // one line
  // A default result has looked nowhere, so the message needs wording for an empty list.
  EXPECT_NE(notFoundMessage(ContentFound{}).find("nowhere"), std::string::npos);
}

}  // namespace
}  // namespace lk::content
