// The content the build checked is known again by its digest, wherever it
// lies; any other content is checked in full at start.
#include <gtest/gtest.h>

#include <fstream>

#include "app/checked_content.h"
#include "app/game.h"
#include "content/loader.h"
#include "test_support.h"

namespace lk {
namespace {

content::Content load(const std::string& dir) {
  content::Content c;
  std::vector<content::LoadError> errors;
  EXPECT_TRUE(content::loadContent(dir, c, errors)) << content::describe(errors);
  return c;
}

TEST(CheckedContent, TheBuildStampsTheShippedContent) {
  content::Content shipped = load(testing::shippedContent());
  EXPECT_EQ(shipped.digest.size(), 32u);
  EXPECT_EQ(shipped.digest, game::kCheckedContentDigest);
  // The same bytes in another folder are the same content.
  testing::ContentCopy copy({});
  EXPECT_EQ(load(copy.dir()).digest, shipped.digest);
}

TEST(CheckedContent, AnyEditChangesTheDigest) {
  const std::string shipped = load(testing::shippedContent()).digest;
  std::string level7;
  {
    std::ifstream in(testing::shippedContent() + "/levels/level_007.json", std::ios::binary);
    level7.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_FALSE(level7.empty());
  struct Edit {
    const char* what;
    std::map<int, std::string> levels;
    std::map<std::string, std::string> library;
  };
  const Edit edits[] = {
      {"a space added to a level", {{7, level7 + " "}}, {}},
      {"a library file added", {}, {{"zz_extra.json", R"({"classes": []})"}}},
  };
  for (const Edit& e : edits) {
    testing::ContentCopy copy(e.levels, e.library);
    EXPECT_NE(load(copy.dir()).digest, shipped) << e.what;
  }
}

TEST(CheckedContent, OtherContentIsCheckedInFullEvenWithTheStamp) {
  const std::string bad = R"({"classes": [{"name": "G_NoItem", "params": {"pickup": "24"}}]})";
  testing::ContentCopy copy({}, {{"zz_pickups.json", bad}});
  content::Content broken = load(copy.dir());
  game::Game g(broken, game::Services{});
  g.setCheckedDigest(game::kCheckedContentDigest);
  EXPECT_FALSE(g.contentWasCheckedAtBuild());
  ASSERT_FALSE(g.start());
  bool named = false;
  for (const auto& p : g.problems()) named = named || p.find("library/zz_pickups.json: class G_NoItem") != std::string::npos;
  EXPECT_TRUE(named) << ::testing::PrintToString(g.problems());

  content::Content shipped = load(testing::shippedContent());
  game::Game ok(shipped, game::Services{});
  ok.setCheckedDigest(game::kCheckedContentDigest);
  EXPECT_TRUE(ok.contentWasCheckedAtBuild());
}

}  // namespace
}  // namespace lk
