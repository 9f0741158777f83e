// Where a class is placed in a room, as the load checks of the puzzles find
// it: through the room's placements, the children of their classes, and the
// clips props hold.
#include <gtest/gtest.h>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/placements.h"
#include "test_support.h"

using namespace lk;

TEST(Placements, FoundThroughChildrenAndTheClipsPropsHold) {
  content::Content c;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(lk::testing::shippedContent(), c, errors));
  struct Case {
    int level;
    const char* cls;
    std::string path, holder;
  };
  const Case cases[] = {
      // A token board inside a tray that the host holds on its open frame.
      {96, names::kTokenTray, "host1.tray.board", "G_Tray_096"},
      // A memory game the host holds itself.
      {8, names::kMemorySmall, "host1.cards", ""},
      // A board placed straight in the room.
      {68, names::kTileSwap, "tiles", ""},
  };
  for (const Case& k : cases) {
    std::vector<game::Placed> found = game::placementsInLevel(c.library, k.level, k.cls);
    ASSERT_EQ(found.size(), 1u) << "room " << k.level << " " << k.cls;
    EXPECT_EQ(found[0].path, k.path);
    if (!k.holder.empty()) {
      EXPECT_EQ(found[0].holderClass, k.holder);
    }
  }
  // Not placed in a room: nothing, and nothing from the other rooms.
  EXPECT_TRUE(game::placementsInLevel(c.library, 1, names::kTokenTray).empty());
}
