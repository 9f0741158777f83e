// Small rules of the game that are easiest to see as tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "test_support.h"

#include "game/shell/root.h"
#include "game/extras/extras.h"
#include "platform/core/house_ads.h"
#include "runtime/headless.h"
#include "game/screen/game_screen.h"

using namespace lk;
using namespace lk::game;

TEST(SavedLevel, IsReadAsAWholeNumberFrom1To101) {
  struct Case {
    StoreValue stored;
    int level;
    bool noted;
  } cases[] = {
      {37.0, 37, false},  {1.0, 1, false},     {101.0, 101, false}, {0.0, 1, true},   {-5.0, 1, true},
      {250.0, 101, true}, {3.6, 4, true},      {std::string("12"), 12, false},      {std::string("lots"), 1, true},
      {std::string(""), 1, true},              {std::string("nan"), 1, true},
  };
  for (const auto& c : cases) {
    std::string note;
    EXPECT_EQ(readGameLevel(c.stored, note), c.level);
    EXPECT_EQ(!note.empty(), c.noted) << note;
  }
}

TEST(Walkthroughs, EachBlockOfTenRoomsHasItsLink) {
  struct Case {
    const char* label;
    int link;
  } cases[] = {{"s1", 1},   {"s10", 1},   {"s11", 2},  {"s37", 4}, {"s91", 10}, {"s100", 10},
               {"s0", 0},   {"s101", 0},  {"menu", 0}, {"s", 0},   {"sx1", 0},  {"", 0}, {"s99999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(walkthroughIndex(c.label), c.link) << c.label;
}

TEST(LevelSelect, PagesTurnOnlyWithinTheFour) {
  // Grid positions: 960 first page, 480, 0, -480 last page.
  struct Case {
    double x;
    int offset;
    bool turns;
  } cases[] = {{960, 1, false}, {960, -1, true}, {480, 1, true}, {480, -1, true}, {0, -1, true},
               {-480, -1, false}, {-480, 1, true}, {960, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(GameScreen::canTurn(c.x, c.offset), c.turns) << c.x << " " << c.offset;
}

TEST(HouseAdverts, RecordRequestsAndTakeTapsOnlyWhereShown) {
  HouseAds ads({HouseAd{"Door Two", "More rooms", Color{0.2, 0.5, 0.3, 1}, "https://example.org/door-two"}}, true);
  RecordingLinks links;
  EXPECT_FALSE(ads.press(240, 770, &links));  // no banner yet
  EXPECT_FALSE(ads.wantsHandCursor(240, 770));
  ads.init(true);
  ads.showBanner("pub/banner", 468, 60);
  EXPECT_TRUE(ads.wantsHandCursor(240, 770));  // the whole banner is its button
  EXPECT_FALSE(ads.wantsHandCursor(240, 700));
  EXPECT_TRUE(ads.press(240, 770, &links));
  EXPECT_FALSE(ads.press(240, 400, &links));
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://example.org/door-two"}));
  EXPECT_FALSE(ads.isInterstitialReady());
  ads.cacheInterstitial("pub/inter");
  ads.showInterstitial();
  EXPECT_TRUE(ads.interstitialShown());
  EXPECT_TRUE(ads.press(240, 400, &links));  // a full-screen advert takes every press
  EXPECT_FALSE(ads.wantsHandCursor(240, 400));  // ...but only its buttons are buttons
  EXPECT_TRUE(ads.wantsHandCursor(240, 600));
  EXPECT_TRUE(ads.wantsHandCursor(435, 65));
  EXPECT_TRUE(ads.press(435, 65, &links));   // its close button
  EXPECT_FALSE(ads.interstitialShown());
  EXPECT_EQ(ads.requests(), (std::vector<std::string>{"banner", "interstitial"}));
  HouseAds off({}, false);
  EXPECT_FALSE(off.isSupported());
}

// Two games in one process: each has its own state record, root, services
// and reports, so nothing one does reaches the other.
TEST(GameContext, TwoGamesSideBySideShareNothing) {
  content::Content c;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(lk::testing::shippedContent(), c, errors)) << content::describe(errors);
  lk::testing::LiveGame a, b;
  a.store.records["vtlrj"]["saved"] = std::string("saved");
  a.store.records["vtlrj"]["game_level"] = 37.0;
  ASSERT_TRUE(a.start(c));
  ASSERT_TRUE(b.start(c));
  EXPECT_EQ(a.data().game_level, 37);
  EXPECT_EQ(b.data().game_level, 1);

  // A enters a room and takes a step; B stays on its title.
  a.enter(7);
  a.root()->solve1 = true;
  a.data().seen_c19 = true;
  a.data().enablefalse();
  EXPECT_EQ(a.data().currentlabel, "s7");
  EXPECT_EQ(b.data().currentlabel, "menu");
  EXPECT_FALSE(b.root()->solve1);
  EXPECT_FALSE(b.data().seen_c19);
  EXPECT_TRUE(b.g()->mouseChildren()) << "A's input lock acts on A's screen only";
  EXPECT_EQ(b.g()->currentFrame(), 1);

  // Each game's clips reach their own game.
  EXPECT_EQ(&contextOf(*a.g()), &a.game().context());
  EXPECT_EQ(&contextOf(*b.g()), &b.game().context());
  EXPECT_EQ(a.root()->gameScreen(), a.g());

  // Sounds and reports go to the game that made them.
  a.root()->playSound("click_snd");
  EXPECT_EQ(a.audio.played, std::vector<std::string>{"click_snd"});
  EXPECT_TRUE(b.audio.played.empty());
  a.game().context().reportOnce("only in A");
  a.game().context().reportOnce("only in A");
  b.game().context().reportOnce("only in A");
  EXPECT_EQ(std::count(a.notes.begin(), a.notes.end(), "only in A"), 1) << "said once per game";
  EXPECT_EQ(std::count(b.notes.begin(), b.notes.end(), "only in A"), 1) << "B says it for itself";

  // Focus goes to one game's pause overlay.
  a.game().focusChanged(false);
  EXPECT_EQ(a.root()->pauseMclip()->currentFrame(), 2);
  EXPECT_EQ(b.root()->pauseMclip()->currentFrame(), 1);

  // Ending one leaves the other playing.
  a.stop();
  b.enter(3);
  EXPECT_EQ(b.data().currentlabel, "s3");
}

TEST(SaveNotice, ShowsWhileProgressCannotReachTheDevice) {
  content::Content content;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(lk::testing::shippedContent(), content, errors)) << content::describe(errors);
  struct Case {
    const char* what;
    bool readOnly, failOpen, notice;
    int level;
  } cases[] = {
      {"a folder that can be written", false, false, false, 37},
      {"a read-only folder: progress is still read", true, false, true, 37},
      {"a record that cannot be opened", false, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lk::testing::LiveGame live;
    live.store.records[RootClip::kSaveRecord] = {{"saved", std::string("saved")}, {"game_level", 37.0}};
    live.store.readOnly = c.readOnly;
    live.store.failOpen = c.failOpen;
    ASSERT_TRUE(live.start(content));
    EXPECT_EQ(live.data().game_level, c.level);
    Clip* notice = live.root()->child("saveNotice");
    EXPECT_EQ(notice != nullptr, c.notice);
    if (!notice) continue;
    // It never takes a tap meant for the title, and goes after a while.
    EXPECT_FALSE(notice->mouseEnabled());
    live.wait(RootClip::kSaveNoticeMs + 100);
    EXPECT_FALSE(live.root()->child("saveNotice"));
    if (c.readOnly) {
      live.root()->save("game_level", StoreValue{40.0});
      EXPECT_EQ(std::get<double>(live.store.records[RootClip::kSaveRecord]["game_level"]), 37.0);
    }
  }
}
