// The scenario driver refuses what it does not understand: every malformed
// command fails on its own line with a message, never passes silently and
// never brings the driver down.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "test_support.h"

namespace {

TEST(Driver, MalformedCommandsFailOnTheirLine) {
  lk::tools::DriverOptions opt;
  opt.contentDir = lk::testing::shippedContent();
  opt.quiet = true;
  lk::tools::Driver driver(opt);
  struct Case {
    std::string script;
    int line;
    // Only a fragment that must occur somewhere in the message, so the wording around it may
    // change.
    const char* says;
  } cases[] = {
      {"start\nfrobnicate gameMc", 2, "unknown command 'frobnicate'"},
      {"start\nclik gameMc.play_btn", 2, "did you mean 'click'"},
      {"start\nclick", 2, "too few arguments; usage: click PATH [TIMES]"},
      {"start\nclick gameMc.play_btn 0", 2, "a whole number from 1"},
      {"start\nclick gameMc.play_btn -2", 2, "a whole number from 1"},
      {"start\nclick gameMc.play_btn 2.5", 2, "a whole number from 1"},
      {"start\nclick gameMc.play_btn 3x", 2, "a whole number from 1"},
      {"start\nclick gameMc.play_btn 99999999999999999999999", 2, "a whole number from 1"},
      {"start\nclick gameMc.play_btn 1 2", 2, "too many arguments"},
      {"start\nswipe left gameMc", 2, "unknown swipe direction 'left'"},
      {"start\nswipe 0 gameMc", 2, "unknown swipe direction"},
      {"start\npress 10", 2, "usage: press X Y"},
      {"start\npress 10 nan", 2, "Y must be a number"},
      {"start\nmove 1e400 2", 2, "X must be a number"},
      {"start\nmove 0x10 2", 2, "X must be a number"},
      {"start\nwait -1", 2, "the wait must be from 0"},
      {"start\nwait inf", 2, "must be a number"},
      {"start\nwait 1e300", 2, "the wait must be from 0"},
      {"start\nfocus away", 2, "focus lost or focus gained"},
      {"start\nleave now", 2, "too many arguments"},
      {"start\ngoto gameMc 2.5", 2, "the frame must be a whole number"},
      {"start\ngoto gameMc 0", 2, "the frame must be a whole number"},
      {"seed -1", 1, "the seed must be a whole number"},
      {"seed 4.5", 1, "the seed must be a whole number"},
      {"store game_level", 1, "KEY=VALUE"},
      {"store =5", 1, "KEY=VALUE"},
      {"store none extra", 1, "store none takes nothing"},
      {"store game_level=3 game_level=4", 1, "given twice"},
      {"store \xff\xfe=1", 1, "the key of"},
      {"store saved=\xc3\x28", 1, "the value of"},
      {"# a comment\n\nstart start", 3, "too many arguments"},
      {"set Data.game_level 5", 1, "the game has not started"},
      {"call Data.enablefalse", 1, "the game has not started"},
      {"print Data.game_level", 1, "the game has not started"},
      {"start\nstart", 2, "already started"},
  };
  for (const Case& c : cases) {
    // All rows share the checks below, so the trace tells which script failed.
    SCOPED_TRACE(c.script);
    auto r = driver.runText(c.script, "bad.lk");
    EXPECT_EQ(r.status, 1) << r.message;
    EXPECT_EQ(r.line, c.line) << r.message;
    EXPECT_NE(r.message.find("bad.lk:" + std::to_string(c.line) + ": "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
  }
  // What it does understand still runs, the same as ever.
  auto ok = driver.runText("store saved=saved game_level=12\nseed 7\nstart\nclick gameMc.play_btn 1\n"
                           "swipe +1 gameMc\nwait 0.5\nmove 1e2 -3.5\nexpect Data.game_level 12\n",
                           "good.lk");
  // The script sets game_level to 12 before start and expects it afterwards, so the stored value
  // has to reach the game. Its +1 and 1e2 are near neighbours of the refused 0 and 1e400.
  EXPECT_EQ(ok.status, 0) << ok.message;
}

}  // namespace
