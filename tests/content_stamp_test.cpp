// The content the build checked is known again by its digest, wherever it
// lies; any other content is checked in full at start.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "app/checked_content.h"
#include "app/game.h"
#include "content/loader.h"
#include "content/reader.h"
#include "platform/core/cairo_painter.h"
#include "runtime/render.h"
#include "test_support.h"

namespace lk {
namespace {

// Loads the shipped content and altered copies of it, and compares digests, class descriptions and
// error texts to show what the build's stamp changes. load() reads a folder without a stamp, which
// gives the fully read side of the comparisons; a failed load is recorded but the content is still
// returned. describeArt() and describeClass() flatten a class into text, so two readings can be
// compared as strings. Later tests drive a ContentLoad in order: begin() reads the title's part,
// readRest() the remainder, on a second thread in one test, and addRest() joins it to the content.
content::Content load(const std::string& dir) {
  content::Content c;
  std::vector<content::LoadError> errors;
  EXPECT_TRUE(content::loadContent(dir, c, errors)) << content::describe(errors);
  return c;
}

TEST(CheckedContent, TheBuildStampsTheShippedContent) {
  content::Content shipped = load(testing::shippedContent());
  // The length is pinned as well, since two empty digests would also compare equal below.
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
    // Binary mode keeps the bytes as they lie on disk, so the added space is the sole difference
    // between this text and the shipped level.
    std::ifstream in(testing::shippedContent() + "/levels/level_007.json", std::ios::binary);
    level7.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A file that could not be opened reads as an empty string; the edited level would then be a
  // lone space, and the digest would differ for the wrong reason.
  ASSERT_FALSE(level7.empty());
  // One change to the content: `levels` goes from level number to the file's new text, `library`
  // from file name to text, in the form ContentCopy takes them.
  struct Edit {
    const char* what;
    std::map<int, std::string> levels;
    std::map<std::string, std::string> library;
  };
  // Neither edit changes what the parsed content means: a trailing space is nothing to JSON, and
  // the added file defines no class. A differing digest therefore comes from the files themselves.
  const Edit edits[] = {
      {"a space added to a level", {{7, level7 + " "}}, {}},
      {"a library file added", {}, {{"zz_extra.json", R"({"classes": []})"}}},
  };
  for (const Edit& e : edits) {
    // A fresh copy for each edit, so the second is judged without the first.
    testing::ContentCopy copy(e.levels, e.library);
    EXPECT_NE(load(copy.dir()).digest, shipped) << e.what;
  }
}

TEST(CheckedContent, OtherContentIsCheckedInFullEvenWithTheStamp) {
  // load() expects this file to read without errors; the pickup value is refused later, by
  // start().
  const std::string bad = R"({"classes": [{"name": "G_NoItem", "params": {"pickup": "24"}}]})";
  testing::ContentCopy copy({}, {{"zz_pickups.json", bad}});
  content::Content broken = load(copy.dir());
  game::Game g(broken, game::Services{});
  // Handing over the stamp proves nothing by itself: the same call gives false here and true for
  // the shipped content below, as the content's own digest has to match.
  g.setCheckedDigest(game::kCheckedContentDigest);
  EXPECT_FALSE(g.contentWasCheckedAtBuild());
  ASSERT_FALSE(g.start());
  bool named = false;
  // Other problems may be listed too; one entry that names the file and the class is enough.
  for (const auto& p : g.problems()) named = named || p.find("library/zz_pickups.json: class G_NoItem") != std::string::npos;
  EXPECT_TRUE(named) << ::testing::PrintToString(g.problems());

  content::Content shipped = load(testing::shippedContent());
  game::Game ok(shipped, game::Services{});
  ok.setCheckedDigest(game::kCheckedContentDigest);
  EXPECT_TRUE(ok.contentWasCheckedAtBuild());
}

// Everything a class's art says, to compare two readings of it.
std::string describeArt(const ClassDef& d) {
  std::ostringstream o;
  // 17 significant digits tell any two doubles apart. With the default of 6, 0.1234567 and
  // 0.1234568 would both print as 0.123457 and a difference would go unseen.
  o.precision(17);
  // The numbers are written whatever the kind of paint, so a difference in one that this kind does
  // not use shows up as well.
  auto paint = [&](const Paint& p) {
    o << " paint " << static_cast<int>(p.kind) << ' ' << p.color.r << ' ' << p.color.g << ' ' << p.color.b << ' '
      << p.color.a << ' ' << p.x0 << ' ' << p.y0 << ' ' << p.r0 << ' ' << p.x1 << ' ' << p.y1 << ' ' << p.r1;
    for (const GradientStop& s : p.stops) o << " stop " << s.offset << ' ' << s.color.r << ' ' << s.color.g << ' ' << s.color.b << ' ' << s.color.a;
  };
  auto pose = [&](const LayerPose& p) {
    o << " pose " << p.x << ' ' << p.y << ' ' << p.rotation << ' ' << p.scaleX << ' ' << p.scaleY << ' ' << p.alpha;
  };
  // On a class whose art is still to be built, this loop builds it: begin() goes through layers(),
  // which runs the ArtSource first.
  for (const ArtLayer& l : d.art) {
    Rect ink = l.ink();
    o << "layer " << l.from << ' ' << l.to << ' ' << l.animated << " ink " << ink.x << ' ' << ink.y << ' ' << ink.w
      << ' ' << ink.h;
    pose(l.pose0);
    pose(l.pose1);
    o << '\n';
    for (const Shape& s : l.shapes) {
      o << " shape " << static_cast<int>(s.kind) << ' ' << s.hit << ' ' << s.lineWidth << ' ' << s.alpha;
      paint(s.fill);
      paint(s.stroke);
      if (s.text) {
        o << " text '" << s.text->line << "' " << s.text->x << ' ' << s.text->y << ' ' << s.text->style.size << ' '
          << s.text->style.bold << ' ' << static_cast<int>(s.text->style.align) << ' ' << s.text->style.outlineWidth;
        paint(s.text->style.fill);
        paint(s.text->style.outline);
      }
      for (const PathCmd& c : s.path.cmds) {
        o << " op " << static_cast<int>(c.op);
        for (double v : c.p) o << ' ' << v;
      }
      o << '\n';
    }
  }
  return o.str();
}

// Everything else a class says: its timeline, text, settings and the places
// of its children.
std::string describeClass(const ClassDef& d) {
  // The art is left out on purpose of this text: touching it would build it, and the lazy art test
  // calls this before it checks that built() is still false.
  std::ostringstream o;
  o.precision(17);
  auto text = [&](const std::optional<TextField>& t) {
    // An absent field writes nothing, while one with empty text still writes its quotes and
    // numbers, so the two do not look alike.
    if (!t) return;
    o << " text '" << t->text << "' " << t->x << ' ' << t->y << ' ' << t->lineHeight << ' ' << t->style.size << ' '
      << t->style.bold << ' ' << static_cast<int>(t->style.align) << ' ' << t->style.outlineWidth << ' '
      << t->style.fill.color.r << ' ' << t->style.outline.color.a;
  };
  o << d.name << ' ' << d.frames << ' ' << d.staticArt << ' ' << d.source;
  // Labels and params sit in ordered maps and come out by key, whatever order they were read in;
  // the stops keep the order of their vector.
  for (const auto& [l, f] : d.labels) o << " label " << l << '=' << f;
  for (int f : d.stops) o << " stop " << f;
  for (const auto& [k, v] : d.params) o << " param " << k << '=' << v;
  text(d.text);
  o << '\n';
  for (const ChildPlacement& c : d.children) {
    o << " child " << c.name << ' ' << c.className << ' ' << c.from << ' ' << c.to << ' ' << c.x << ' ' << c.y << ' '
      << c.rotation << ' ' << c.scaleX << ' ' << c.scaleY << ' ' << c.alpha << ' ' << c.visible << ' ' << c.startFrame
      << ' ' << c.where;
    for (const auto& [k, v] : c.params) o << " param " << k << '=' << v;
    text(c.text);
    o << '\n';
  }
  return o.str();
}

TEST(CheckedContent, ArtOfCheckedContentIsBuiltWhenFirstWantedAndIsTheSameArt) {
  content::Content full = load(testing::shippedContent());
  content::Content checked;
  std::vector<content::LoadError> errors;
  ASSERT_TRUE(content::loadContent(testing::shippedContent(), checked, errors, game::kCheckedContentDigest))
      << content::describe(errors);
  // Equal counts, together with finding each name of the full library below, mean that both
  // libraries hold the same set of names.
  ASSERT_EQ(checked.library.all().size(), full.library.all().size());
  size_t withArt = 0;
  for (const auto& [name, def] : full.library.all()) {
    const ClassDef* lazy = checked.library.find(name);
    ASSERT_NE(lazy, nullptr) << name;
    EXPECT_EQ(describeClass(*lazy), describeClass(*def));
    // This asks the full reading, not the lazy one: empty() also goes through layers() and would
    // build the lazy art before the check that it is unbuilt.
    if (def->art.empty()) continue;
    ++withArt;
    EXPECT_FALSE(lazy->art.built()) << name << ": its art was built at load";
    EXPECT_EQ(describeArt(*lazy), describeArt(*def)) << name;
    EXPECT_TRUE(lazy->art.built()) << name;
  }
  // Keeps the loop from passing without having compared much, for example if the classes came out
  // with no art.
  EXPECT_GT(withArt, 500u);
  // The rest of what was read is the same too.
  EXPECT_EQ(checked.levelData, full.levelData);
  EXPECT_EQ(checked.levelCovers, full.levelCovers);
  EXPECT_EQ(checked.digest, full.digest);
  EXPECT_EQ(checked.settings.raw, full.settings.raw);
}

TEST(CheckedContent, TheTitleIsDrawnFromItsOwnPartAndTheRestIsAddedAfter) {
  content::Content c;
  std::vector<content::LoadError> errors;
  content::ContentLoad parts;
  ASSERT_TRUE(parts.begin(testing::shippedContent(), c, errors, game::kCheckedContentDigest)) << content::describe(errors);
  ASSERT_TRUE(parts.hasRest());
  // Taken before the rest is added, as the library grows later in the test.
  const size_t titlePart = c.library.all().size();
  EXPECT_LT(titlePart, 100u);
  EXPECT_TRUE(c.levelData.empty());
  // This pointer is used to the end of the test. The library owns its classes through unique_ptr,
  // so adding other classes does not move this one.
  const ClassDef* screen = c.library.find(names::kGameScreen);
  ASSERT_NE(screen, nullptr);
  const size_t screenPlaces = screen->children.size();
  // The rest is read on a thread while the game starts and draws the title
  // from the title part alone: nothing it does asks for another class.
  std::thread rest([&] { parts.readRest(); });
  bool asked = false;
  // The callback adds nothing, so a missed class stays missing and merely sets the flag. The
  // library drops the callback after its first call.
  c.library.whenMissing([&] { asked = true; });
  {
    // The block ends the game before addRest() changes the library it was reading.
    game::HeadlessGame g(c);
    g.game.setCheckedDigest(game::kCheckedContentDigest);
    ASSERT_TRUE(g.game.start());
    CairoPainter painter(480, 800);
    renderStage(g.game.stage(), painter);
  }
  EXPECT_FALSE(asked) << "the title asked for a class it was not given";
  // addRest() needs what readRest() gathered, so the thread has to be finished first.
  rest.join();
  // The levels' places join the game screen without moving its own (the
  // title's clips point at them).
  const ChildPlacement* first = &screen->children.front();
  ASSERT_TRUE(parts.addRest(c, errors)) << content::describe(errors);
  // Growing a vector past its capacity moves its elements. An unchanged address shows that the
  // levels' places went in without that.
  EXPECT_EQ(&screen->children.front(), first);
  EXPECT_GT(screen->children.size(), screenPlaces);
  // Library::add() under an existing name replaces the object; the same pointer shows that the
  // game screen was extended in place.
  EXPECT_EQ(c.library.find(names::kGameScreen), screen);

  content::Content full = load(testing::shippedContent());
  EXPECT_EQ(c.library.all().size(), full.library.all().size());
  EXPECT_EQ(describeClass(*screen), describeClass(*full.library.find(names::kGameScreen)));
  EXPECT_EQ(c.levelData, full.levelData);
}

TEST(CheckedContent, AClassTheTitlePartLacksBringsInTheRestWhenAskedFor) {
  content::Content c;
  std::vector<content::LoadError> errors;
  content::ContentLoad parts;
  ASSERT_TRUE(parts.begin(testing::shippedContent(), c, errors, game::kCheckedContentDigest));
  // Asked while no callback is set, so the miss returns null and loads nothing. Set the callback
  // earlier and this line would use it up.
  ASSERT_EQ(c.library.find(names::kAppIcon), nullptr);
  parts.readRest();
  int brought = 0;
  // Runs inside find(), which looks the name up again afterwards. The library clears its callback
  // before calling it, so a miss during addRest() could not start it a second time.
  c.library.whenMissing([&] {
    ++brought;
    EXPECT_TRUE(parts.addRest(c, errors));
  });
  EXPECT_NE(c.library.find(names::kAppIcon), nullptr);
  // The callback is spent by now, so an unknown name ends in null and the count stays at 1.
  EXPECT_EQ(c.library.find("G_NoSuchClass"), nullptr);
  EXPECT_EQ(brought, 1);
  EXPECT_EQ(c.levelData.size(), size_t(content::kLevelCount));
}

TEST(CheckedContent, AFaultOnlyTheRestFindsIsNamedWhenTheRestIsAdded) {
  // A level that places a class no file defines, stamped as checked: the
  // title part reads cleanly, the rest names the level's file.
  std::string level7;
  {
    std::ifstream in(testing::shippedContent() + "/levels/level_007.json", std::ios::binary);
    level7.assign(std::istreambuf_iterator<char>(in), {});
  }
  size_t at = level7.find("\"class\": \"");
  // Without a match, npos + 10 wraps round to 9 and the insert would land near the start of the
  // file.
  ASSERT_NE(at, std::string::npos);
  // The search text is 10 characters long, so this lands just inside the opening quote and puts
  // G_Gone before the old name: G_Slot would become G_GoneG_Slot. That is why the message is
  // matched below without a closing quote.
  level7.insert(at + 10, "G_Gone");
  testing::ContentCopy copy({{7, level7}});
  // The load's result is ignored, since the unknown class makes it fail; what counts is the
  // digest, which then serves as a stamp that matches this faulty copy.
  const std::string stamp = [&] {
    content::Content c;
    std::vector<content::LoadError> errors;
    content::loadContent(copy.dir(), c, errors);
    return c.digest;
  }();
  content::Content c;
  std::vector<content::LoadError> errors;
  content::ContentLoad parts;
  ASSERT_TRUE(parts.begin(copy.dir(), c, errors, stamp)) << content::describe(errors);
  ASSERT_TRUE(parts.hasRest());
  parts.readRest();
  EXPECT_FALSE(parts.addRest(c, errors));
  EXPECT_NE(content::describe(errors).find("levels/level_007.json: children["), std::string::npos)
      << content::describe(errors);
  EXPECT_NE(content::describe(errors).find("unknown class 'G_Gone"), std::string::npos) << content::describe(errors);
}

TEST(CheckedContent, EachClassArtIsFoundWhateverItsStringsHold) {
  // Brackets, braces and escaped quotes inside strings, nesting, classes
  // without art and "art" keys outside the classes.
  const std::string text =
      R"({"art_defs": {"art": [9]}, "classes": [{"name": "A", "art": [{"t": "]}\"[{"}], "frames": 2},)"
      R"( {"name": "B", "text": {"art": 1}}, {"art" : [[1, [2]], {"a": "\\"}] }]})";
  // Confirms that the sample is valid JSON, so a wrong span cannot be blamed on the text. With
  // exceptions turned off, a parse error gives a discarded value.
  ASSERT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded());
  std::vector<content::detail::ArtSpan> spans;
  ASSERT_TRUE(content::detail::findClassArt(text, spans));
  // Two, not four: the art under art_defs lies outside the classes, and the one in B is a key of
  // its text object.
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].index, 0u);
  EXPECT_EQ(text.substr(spans[0].begin, spans[0].end - spans[0].begin), R"([{"t": "]}\"[{"}])");
  // The index is the place in the classes array, so B, which has no art of its own, still counts
  // and the third class is 2.
  EXPECT_EQ(spans[1].index, 2u);
  EXPECT_EQ(text.substr(spans[1].begin, spans[1].end - spans[1].begin), R"([[1, [2]], {"a": "\\"}])");

  // Text that is not a whole class file says nothing.
  for (const char* bad : {R"({"classes": [{"art": [1, 2)", R"({"classes": []} x)", R"([1, 2])", R"({"classes": [{"art": "x})"})
    EXPECT_FALSE(content::detail::findClassArt(bad, spans)) << bad;
}

TEST(CheckedContent, EditedContentGivenTheStampIsStillCheckedInFullAtLoad) {
  // Broken art in a copy: its digest is not the stamp's, so the art is read
  // (and its fault named) before the game starts, not when first drawn.
  const std::string bad =
      R"({"classes": [{"name": "G_BadArt", "art": [{"shapes": [{"rect": [0, 0, 4, 4], "fill": "#12345"}]}]}]})";
  testing::ContentCopy copy({}, {{"zz_bad_art.json", bad}});
  content::Content c;
  std::vector<content::LoadError> errors;
  // The same stamp with the shipped folder lets loadContent() succeed and leave the art unbuilt;
  // here the call itself has to fail.
  EXPECT_FALSE(content::loadContent(copy.dir(), c, errors, game::kCheckedContentDigest));
  EXPECT_NE(content::describe(errors).find("library/zz_bad_art.json: classes[0].art[0].shapes[0].fill: bad colour '#12345'"),
            std::string::npos)
      << content::describe(errors);
}

}  // namespace
}  // namespace lk
