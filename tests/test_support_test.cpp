/*
 * Checks that a level file given to ContentCopy is the one a driver run shows, by counting the
 * children of the game screen.
 */
#include <gtest/gtest.h>

#include "test_support.h"

// A level replaced by a test's own file is what the game then plays.
TEST(TestSupport, ALevelOfTheCopyCanBeReplaced) {
  std::string level = R"({"level": 7, "door": "Symbol185_522", "zoom": false,
      "palette": {"wall": "#8699b8", "floor": "#a07a58", "trim": "#e8edf5", "door": "#e9a03b", "accent": "#f4a261"},
      "children": [
      {"name": "door", "class": "Symbol185_522", "x": 100, "y": 240},
      {"name": "inv1", "class": "G_Slot", "x": 60, "y": 692, "start": "end"},
      {"name": "inv2", "class": "G_Slot", "x": 150, "y": 692, "start": "end"},
      {"name": "inv3", "class": "G_Slot", "x": 240, "y": 692, "start": "end"},
      {"name": "reset", "class": "Symbol169_107", "x": 340, "y": 692},
      {"name": "menu", "class": "Symbol93copy26_1275", "x": 40, "y": 36}], "data": {}})";
  lk::testing::ContentCopy c({{7, level}});
  // The count of 6 matches the JSON above: the door, three slots, reset and menu. Adding or
  // removing a child there means changing this number as well.
  auto r = lk::testing::runScript(c.dir(), "start\ngoto gameMc s7\nexpect gameMc.numChildren 6\n");
  EXPECT_EQ(r.status, 0) << r.message;
  EXPECT_NE(r.message.find("ok"), std::string::npos) << r.message;
}
