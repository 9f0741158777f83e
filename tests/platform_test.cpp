// The device side: save files on disk and, where the test binary has them,
// the SDL window and sound (run with the dummy drivers).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/core/file_store.h"

#ifdef LATCHKEY_TEST_SDL
#include <SDL.h>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/registry.h"
#include "runtime/render.h"
#include "runtime/stage.h"
#endif

namespace lk {
namespace {

namespace fs = std::filesystem;

// Reads the file byte for byte, so a comparison shows any changed byte. A missing file gives an
// empty string and no error, so comparing with non-empty text also fails when the file is gone.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces the whole file. It makes no folders and reports no failure, so the tests create the
// parent folder first.
void spit(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Gives each test its own folder, named after the process id and the test, so test binaries
// running side by side do not share saves. Tests change dir or durability before calling open,
// which reads both at each call.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("lk_store_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An ended process may have had the same id and left its folder behind; its saves would spoil
    // the tests that expect an empty first start.
    fs::remove_all(root);
    dir = root / "saves" / "deep";  // not there yet: open makes it
  }
  void TearDown() override { fs::remove_all(root); }

  // Builds a new store for each call, so a reopened record can only know what is on disk. The
  // store is gone once this returns, while the record lives on in the test. Clearing both texts
  // first means a test reads the messages of the latest open and not those of an earlier one.
  std::unique_ptr<StoreRecord> open(const std::string& name = "vtlrj") {
    FileStore store(dir.string(), durability);
    error.clear();
    warning.clear();
    return store.open(name, &error, &warning);
  }

  // The whole of root is removed before and after a test; dir is the folder handed to the store
  // and may be pointed elsewhere by a test, as long as it stays under root.
  fs::path root, dir;
  Durability durability = Durability::OnDevice;
  std::string error, warning;
};

TEST_F(FileStoreTest, ValuesSurviveReopeningAndWritesLeaveNoTempFile) {
  // A scratch store skips only the wait for the disk: what it writes is the same.
  for (Durability d : {Durability::OnDevice, Durability::UntilExit}) {
    SCOPED_TRACE(d == Durability::OnDevice ? "on the device" : "until exit");
    durability = d;
    // The second round must start from nothing too, or the values saved in the first would be
    // found where an empty record is expected.
    fs::remove_all(root);
    auto rec = open();
    ASSERT_TRUE(rec) << error;
    EXPECT_TRUE(warning.empty());
    EXPECT_FALSE(rec->get("saved"));  // first start: an empty record
    EXPECT_EQ(rec->location(), (dir / "vtlrj.json").string());

    std::string err;
    ASSERT_TRUE(rec->set("saved", StoreValue{std::string("saved")}, &err)) << err;
    ASSERT_TRUE(rec->set("game_level", StoreValue{37.0}, &err)) << err;
    // Setting a name again replaces its value: after 37 and then 38, the file and the reopened
    // record must both hold 38.
    ASSERT_TRUE(rec->set("game_level", StoreValue{38.0}, &err)) << err;
    ASSERT_TRUE(rec->set("ratio", StoreValue{0.25}, &err)) << err;

    // Every set is on disk at once, with nothing left beside it.
    std::vector<std::string> names;
    // Lists everything in the folder, so a temporary file under whatever name would show up as a
    // second entry.
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"vtlrj.json"});
    // The record is still open here, so finding the value in the file shows that a set does not
    // wait for the record to be closed.
    EXPECT_NE(slurp(dir / "vtlrj.json").find("\"game_level\": 38"), std::string::npos);

    // Drops the first record before reopening, so the values below come from the file and not from
    // an object still alive.
    rec.reset();
    auto again = open();
    ASSERT_TRUE(again) << error;
    ASSERT_TRUE(again->get("saved"));
    EXPECT_EQ(std::get<std::string>(*again->get("saved")), "saved");
    EXPECT_EQ(std::get<double>(*again->get("game_level")), 38.0);
    // A quarter has an exact binary form, so the value can be compared for equality after its trip
    // through text.
    EXPECT_EQ(std::get<double>(*again->get("ratio")), 0.25);
    EXPECT_FALSE(again->get("missing"));
  }
}

TEST_F(FileStoreTest, ValuesOfOtherKindsAreKeptOnRewrite) {
  fs::create_directories(dir);
  // The list and the boolean are neither text nor number, the two kinds of value these tests
  // store; the other two entries are ordinary ones the record must still give back.
  spit(dir / "vtlrj.json", R"({"saved":"saved","flags":[1,2],"sound":true,"game_level":4})");
  auto rec = open();
  ASSERT_TRUE(rec) << error;
  EXPECT_NE(warning.find("flags"), std::string::npos) << warning;
  EXPECT_FALSE(rec->get("sound"));  // not a value the game reads
  EXPECT_EQ(std::get<double>(*rec->get("game_level")), 4.0);
  std::string err;
  ASSERT_TRUE(rec->set("game_level", StoreValue{5.0}, &err)) << err;
  // The input has no space after its colons, while the searches below expect one. They therefore
  // match only if the file was really written anew, with the two foreign values carried over.
  std::string text = slurp(dir / "vtlrj.json");
  EXPECT_NE(text.find("\"flags\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"sound\": true"), std::string::npos) << text;
  EXPECT_NE(text.find("\"game_level\": 5"), std::string::npos) << text;
}

// Each case pairs the bytes of a damaged record with a part of the warning it must cause. The
// damage ranges from a cut-off text to valid JSON of the wrong shape. 1e400 is beyond the largest
// double, about 1.8e308, and the last case exceeds the size limit by the 13 characters around its
// run of x.
TEST_F(FileStoreTest, UnreadableRecordIsKeptAsideNeverOverwritten) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {"broken json", "{\"saved\": \"saved\", \"game_le", "not valid JSON"},
      {"a list", "[1, 2, 3]", "array"},
      {"empty", "", "empty"},
      {"bad utf-8", "{\"saved\": \"\xff\xfe\"}", "not valid JSON"},
      {"a number beyond a double", R"({"saved": "saved", "game_level": 1e400})", "out of range"},
      {"nested thousands deep", "{\"saved\": " + std::string(5000, '[') + std::string(5000, ']') + "}", "nested"},
      {"far too long", "{\"saved\": \"" + std::string(FileStore::kMaxRecordBytes, 'x') + "\"}", "bytes long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a clean folder the copy numbered 2 from the case before would still be there, and
    // this case would get number 3.
    fs::remove_all(root);
    fs::create_directories(dir);
    spit(dir / "vtlrj.json", c.bytes);
    // Takes number 1 beforehand, so the store has to look for a free number and must not write
    // over this file.
    spit(dir / "vtlrj.json.unreadable-1", "an older copy of something else");

    auto rec = open();
    // Damage is no reason to refuse: open gives a usable record without the old values and tells
    // of the loss in the warning, not in the error.
    ASSERT_TRUE(rec) << error;
    EXPECT_FALSE(rec->get("saved"));
    EXPECT_NE(warning.find((dir / "vtlrj.json").string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.says), std::string::npos) << warning;
    // The first free number; the older copy is left alone.
    EXPECT_NE(warning.find("vtlrj.json.unreadable-2"), std::string::npos) << warning;
    // The copy must match byte for byte, also for the bytes that are not UTF-8 and for the empty
    // file.
    EXPECT_EQ(slurp(dir / "vtlrj.json.unreadable-2"), c.bytes);
    EXPECT_EQ(slurp(dir / "vtlrj.json.unreadable-1"), "an older copy of something else");
    // Opening it again before anything is saved makes no second copy.
    rec = open();
    ASSERT_TRUE(rec) << error;
    EXPECT_FALSE(fs::exists(dir / "vtlrj.json.unreadable-3"));

    std::string err;
    // The first save after the damage writes a fresh record; the copy set aside must come through
    // it unchanged.
    ASSERT_TRUE(rec->set("game_level", StoreValue{2.0}, &err)) << err;
    EXPECT_EQ(slurp(dir / "vtlrj.json.unreadable-2"), c.bytes);
  }
}

TEST_F(FileStoreTest, BadRecordNamesAreRejected) {
  // A name becomes a file name with .json added, so path separators, dots, spaces, control
  // characters and the empty name are refused. The name accepted at the end shows that letters,
  // digits, an underscore and a hyphen are allowed.
  for (const char* name : {"", "../escape", "a/b", "vtlrj.json", "..", "spa ce", "dot.", "nul\x01"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(open(name));
    EXPECT_NE(error.find("bad save record name"), std::string::npos) << error;
  }
  EXPECT_FALSE(fs::exists(root / "escape.json"));
  EXPECT_TRUE(open("vtlrj_2-b")) << error;
}

TEST_F(FileStoreTest, UnusableDirectoryIsAnErrorAndTouchesNothing) {
  fs::create_directories(root);
  spit(root / "blocker", "a file where the directory should be");
  // One part of the path is an ordinary file, so the folder cannot be made beneath it. The error
  // must name the path, so that the player can find what is in the way.
  dir = root / "blocker" / "saves";
  EXPECT_FALSE(open());
  EXPECT_NE(error.find((root / "blocker").string()), std::string::npos) << error;

  // Here the path exists in full but is a file and not a folder, which open must tell apart from a
  // folder that is already there.
  dir = root / "blocker";
  EXPECT_FALSE(open());
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(slurp(root / "blocker"), "a file where the directory should be");

  // A record that is itself a directory cannot be replaced.
  dir = root / "ok";
  fs::create_directories(dir / "vtlrj.json");
  EXPECT_FALSE(open());
  EXPECT_NE(error.find("vtlrj.json"), std::string::npos) << error;
}

TEST_F(FileStoreTest, FailedWriteKeepsTheValueInMemory) {
  auto rec = open();
  ASSERT_TRUE(rec) << error;
  std::string err;
  ASSERT_TRUE(rec->set("game_level", StoreValue{3.0}, &err)) << err;
  // The record's file can no longer be replaced: a directory took its place.
  fs::remove(dir / "vtlrj.json");
  // The directory has something in it, so neither a rename over it nor the removal of an empty
  // directory can clear the way for the record.
  fs::create_directories(dir / "vtlrj.json" / "x");
  EXPECT_FALSE(rec->set("game_level", StoreValue{4.0}, &err));
  EXPECT_NE(err.find("vtlrj.json"), std::string::npos) << err;
  // The failed set still changed the record: it answers 4, while the last value written to disk
  // was 3. The game can go on with it until it closes.
  EXPECT_EQ(std::get<double>(*rec->get("game_level")), 4.0);
  // The failed save must also clear away the temporary file it had begun with.
  EXPECT_FALSE(fs::exists(dir / ".vtlrj.json.tmp"));

  // Values JSON cannot hold stay in memory and do not block the others.
  fs::remove_all(dir / "vtlrj.json");
  // A lone 0xFF byte is not UTF-8, so this text cannot be written as JSON. The set reports
  // failure, yet the value stays readable in memory.
  EXPECT_FALSE(rec->set("name", StoreValue{std::string("\xff")}, &err));
  EXPECT_TRUE(rec->get("name"));
  EXPECT_TRUE(rec->set("game_level", StoreValue{6.0}, &err)) << err;
  // The unwritable value is left out of the file, so one bad entry does not cost the others their
  // save.
  EXPECT_EQ(slurp(dir / "vtlrj.json").find("name"), std::string::npos);
}

// Runs `body` where the folder's permissions hold: in a child process
// without root's right to write anywhere, when the tests run as root.
// Returns what `body` returned (0 for all well).
int withoutRootRights(const std::function<int()>& body) {
  // An ordinary user is already bound by the permissions, so the body can run right here.
  if (::geteuid() != 0) return body();
  // Giving up root cannot be taken back, so it happens in a child and the test process keeps its
  // rights. Whatever the body changes in captured variables stays in the child; the exit code is
  // all that comes back.
  pid_t pid = ::fork();
  if (pid == 0) {
    // The group goes first, because after the change of user the process would no longer have the
    // right to change its group. The code 100 lies outside the step numbers the body uses.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The code 101 stands for a child that did not end by itself, such as one stopped by a crash.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(FileStoreTest, ReadOnlyFolderStillGivesTheProgressAndKeepsItInMemory) {
  fs::create_directories(dir);
  spit(dir / "vtlrj.json", R"({"saved":"saved","game_level":37})");
  // The child may run as another user, so it needs to read and enter each folder on the way. The
  // walk covers deep, saves and root, and stops before the shared temporary folder.
  for (fs::path p = dir; p != root.parent_path(); p = p.parent_path())
    fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  // Takes the right to write from the innermost folder alone. A save needs it to create its
  // temporary file there, while reading the record still works.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The body returns the number of the first step that failed, and 0 when all passed. Test
  // assertions made inside a child process would not be counted by the parent.
  int result = withoutRootRights([&] {
    auto rec = open();
    if (!rec) return 1;
    if (warning.find("cannot be written") == std::string::npos) return 2;
    if (rec->writable()) return 3;
    auto level = rec->get("game_level");
    if (!level || std::get<double>(*level) != 37.0) return 4;
    std::string err;
    // The set must answer false, as nothing reached the disk, and say how long the value will
    // last. Step 7 then checks that the record gives 38 all the same.
    if (rec->set("game_level", StoreValue{38.0}, &err)) return 5;
    if (err.find("kept until the game closes") == std::string::npos) return 6;
    level = rec->get("game_level");
    if (!level || std::get<double>(*level) != 38.0) return 7;
    return 0;
  });
  // The owner gets the right to write back before TearDown, which otherwise could not delete the
  // record inside.
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(result, 0) << "step " << result << " failed";
  EXPECT_EQ(slurp(dir / "vtlrj.json"), R"({"saved":"saved","game_level":37})");
  EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "vtlrj.json");
}

// A child saves over and over and is killed at random instants, as a
// phone's system kills a game: every time, the record reads back whole and
// the saved level never goes down.
TEST_F(FileStoreTest, KilledWhileSavingTheRecordStaysWholeAndNeverGoesBack) {
  // Makes the folder and closes the record again at once; each child below opens its own.
  ASSERT_TRUE(open()) << error;
  // The fixed seed gives the same delays in every run, though where in a write a kill falls still
  // depends on the machine.
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> instant(0, 20000);  // microseconds after the child's first save
  // The level read back after the latest kill. The next child starts one above it, so the number
  // climbs through all the trials.
  double last = 0;
  int killedWhileWriting = 0;
  const int kTrials = 60;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // Through this pipe the child tells that its first save is done; killing it earlier would
    // leave nothing to check.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child never leaves this block: it loops until killed, or stops through _exit, so it
    // cannot run on into the parent's checks and cleanup.
    if (pid == 0) {
      ::close(ready[0]);
      FileStore store(dir.string());
      std::string err, warn;
      auto rec = store.open("vtlrj", &err, &warn);
      if (!rec) ::_exit(3);
      // Has no end condition on purpose of the trial: the kill is what stops it. Two sets per
      // round mean that a kill can also fall between them.
      for (double level = last + 1;; ++level) {
        rec->set("saved", StoreValue{std::string("saved")}, &err);
        rec->set("game_level", StoreValue{level}, &err);
        // The byte is sent only once level last + 1 has been set, which gives the parent a lower
        // bound for what it must find.
        if (level == last + 1) {
          // Saved once: from here on the kill may come at any instant.
          char one = 1;
          if (::write(ready[1], &one, 1) != 1) ::_exit(4);
          ::close(ready[1]);
        }
      }
    }
    ::close(ready[1]);
    char got = 0;
    // Waits for the child's byte. If the child dies first, the read returns 0 instead of hanging,
    // because the parent has already closed its own writing end.
    ssize_t n = ::read(ready[0], &got, 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(instant(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Checked only after the kill and the wait, so a failed assertion leaves no child running.
    ASSERT_EQ(n, 1) << "the child never saved (status " << status << ")";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status;
    // A temporary file left behind shows that the kill fell inside a save. This is counted and not
    // required, as chance decides it; the next open has to cope with the leftover.
    if (fs::exists(dir / ".vtlrj.json.tmp")) ++killedWhileWriting;

    auto rec = open();
    ASSERT_TRUE(rec) << error;
    EXPECT_TRUE(warning.empty()) << warning;
    EXPECT_FALSE(fs::exists(dir / "vtlrj.json.unreadable-1"));
    auto level = rec->get("game_level");
    ASSERT_TRUE(level) << "the saved level is gone";
    double now = std::get<double>(*level);
    // Strictly greater: with last at 12 the child saves 13 before it reports, so 13 is the least
    // that may be read back.
    EXPECT_GT(now, last) << "the child's first save is lost, or the level went back";
    last = now;
  }
  std::printf("%d kills, %d of them in the middle of a write, level %.0f reached\n", kTrials, killedWhileWriting,
              last);
}

#ifdef LATCHKEY_TEST_SDL

class SdlTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite brings up SDL, which picks its drivers from
  // these variables. The 1 overrides values already set on the machine.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

TEST_F(SdlTest, SynthesisedSoundsHaveTheirLengthsAndNeverClip) {
  SynthSound door = synthDoorOpen(), click = synthClick();
  EXPECT_NEAR(door.seconds(), 0.9, 0.01);
  EXPECT_NEAR(click.seconds(), 0.08, 0.005);
  // A 16-bit sample ends at 32767. The upper bound leaves room below that, and the lower one makes
  // sure the sounds are not too faint.
  for (const SynthSound* s : {&door, &click}) {
    EXPECT_LT(s->peak(), 32000);
    EXPECT_GT(s->peak(), 20000);
  }
  EXPECT_EQ(synthDoorOpen().samples, door.samples);  // the same every time
  // The door's creak is heard before the latch, not drowned by it.
  double creak = 0;
  // Takes the loudest sample between 0.1 and 0.5 seconds, before the later part of the 0.9-second
  // sound. It must exceed a quarter of the overall peak: with a peak of 24000, more than 6000.
  for (size_t i = static_cast<size_t>(0.1 * kSoundRate); i < static_cast<size_t>(0.5 * kSoundRate); ++i)
    creak = std::max(creak, std::abs(static_cast<double>(door.samples[i])));
  EXPECT_GT(creak, 0.25 * door.peak());
}

TEST_F(SdlTest, AudioPlaysOverlappingSoundsAndStopsThemWithoutADevice) {
  SdlAudio audio;
  // Nothing is waited for between the plays, so they overlap, clicks and doors in turn.
  for (int i = 0; i < 40; ++i) audio.play(i % 2 ? "door_open" : "click_snd");  // more plays than channels
  // A name without a sound must be passed over without upsetting the ones playing.
  audio.play("no_such_sound");
  audio.stopAll();
  auto path = fs::temp_directory_path() / ("lk_door_" + std::to_string(::getpid()) + ".wav");
  std::string err;
  ASSERT_TRUE(audio.writeWav("door_open", path.string(), &err)) << err;
  // A plain WAV header takes 44 bytes, followed by two bytes for each 16-bit sample.
  EXPECT_EQ(fs::file_size(path), 44 + synthDoorOpen().samples.size() * 2);
  fs::remove(path);
  EXPECT_FALSE(audio.writeWav("nothing", path.string(), &err));
}

TEST_F(SdlTest, LinksOnlyOpenWebAddresses) {
  SdlLinkOpener links;
  // Both addresses use a scheme that is not a web one, so open has to refuse them before anything
  // is handed to the system.
  EXPECT_FALSE(links.open("file:///etc/passwd"));
  EXPECT_FALSE(links.open("javascript:alert(1)"));
  SdlDevice dev;
  dev.setKeepAwake(true);
  EXPECT_TRUE(dev.keepAwake());
  dev.setKeepAwake(false);
  EXPECT_FALSE(dev.keepAwake());
  EXPECT_FALSE(defaultSaveDir().empty());
}

TEST_F(SdlTest, WindowMapsInputStretchedAndDrawsOnlyOnChange) {
  Library lib;
  ClassDef root;
  root.name = "Root";
  ArtLayer layer;
  Shape s;
  s.path = Path::rect(0, 0, 480, 800);
  s.fill = Paint::solid(Color{0, 0, 1, 1});
  layer.shapes.push_back(s);
  root.art.push_back(layer);
  lib.add(root);
  ClassRegistry reg;
  Stage st(lib, reg);
  ASSERT_TRUE(st.start("Root"));

  SdlWindow win;
  std::string err;
  // The window is far narrower than the stage's 480 by 800, so the two directions get different
  // scales when the picture is stretched.
  ASSERT_TRUE(win.open("test", 240, 800, &err)) << err;
  int w, h;
  // The size is asked for, since the system may give another one than requested; the checks below
  // are worked out from w and h.
  win.windowSize(w, h);
  ASSERT_GT(w, 0);

  EXPECT_TRUE(win.present(st));
  EXPECT_FALSE(win.present(st));  // nothing changed: nothing drawn
  EXPECT_EQ(win.framesDrawn(), 1u);
  // Moving the root by one unit changes the stage, which is enough for the next present to draw
  // again.
  st.root()->setX(1);
  EXPECT_TRUE(win.present(st));
  EXPECT_EQ(win.framesDrawn(), 2u);

  std::vector<bool> focus;
  auto onFocus = [&](bool g) { focus.push_back(g); };
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = w / 2;
  e.motion.y = h / 4;
  win.handleEvent(e, st, onFocus);
  // Half the width of the window is half of 480. The tolerance is one window pixel in stage units:
  // for a width of 240 that is 480 / 240 = 2, plus a little for rounding.
  EXPECT_NEAR(st.pointerX(), 240, 480.0 / w + 0.01);  // stretched in width...
  EXPECT_NEAR(st.pointerY(), 200, 800.0 / h + 0.01);  // ...and in height on its own
  // SDL also sends mouse events for touches. Following them would handle each touch twice, so this
  // one, which points at the left edge, must leave the pointer at 240.
  e.motion.which = SDL_TOUCH_MOUSEID;                  // a copy made from a touch
  e.motion.x = 0;
  win.handleEvent(e, st, onFocus);
  EXPECT_NEAR(st.pointerX(), 240, 480.0 / w + 0.01);

  e = SDL_Event{};
  e.type = SDL_FINGERDOWN;
  // SDL gives finger positions as fractions of the window, so 0.25 * 480 = 120 and 0.5 * 800 =
  // 400, whatever the window's size.
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.5f;
  win.handleEvent(e, st, onFocus);
  EXPECT_TRUE(st.pointerIsDown());
  EXPECT_NEAR(st.pointerX(), 120, 0.01);
  EXPECT_NEAR(st.pointerY(), 400, 0.01);
  e.type = SDL_FINGERUP;
  win.handleEvent(e, st, onFocus);
  EXPECT_FALSE(st.pointerIsDown());

  e = SDL_Event{};
  e.type = SDL_WINDOWEVENT;
  // Lost and minimised both mean out of focus and give one false; the two gains give one true. The
  // move to the background that follows adds the last false.
  for (auto ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED,
                  SDL_WINDOWEVENT_FOCUS_GAINED}) {
    e.window.event = static_cast<Uint8>(ev);
    win.handleEvent(e, st, onFocus);
  }
  e = SDL_Event{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  win.handleEvent(e, st, onFocus);
  EXPECT_EQ(focus, (std::vector<bool>{false, true, false}));  // each change once

  e = SDL_Event{};
  e.type = SDL_QUIT;
  // A false answer tells the caller's loop to end.
  EXPECT_FALSE(win.handleEvent(e, st, onFocus));
}

TEST_F(SdlTest, WideWindowsLetterboxAndKeysReachTheGameOrTheWindow) {
  Library lib;
  ClassDef root;
  root.name = "Root";
  lib.add(root);
  ClassRegistry reg;
  Stage st(lib, reg);
  ASSERT_TRUE(st.start("Root"));

  SdlWindow win;
  std::string err;
  ASSERT_TRUE(win.open("test", 800, 500, &err)) << err;
  int w, h;
  win.windowSize(w, h);
  ASSERT_GT(w, h);
  auto moveTo = [&](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    win.handleEvent(e, st, nullptr);
  };
  // Wider than upright: the stage keeps its shape, centred between bars.
  Rect v = win.stageView();
  // For a window of 800 by 500 the stage is 500 high and 500 * 480 / 800 = 300 wide, starting at
  // (800 - 300) / 2 = 250.
  EXPECT_NEAR(v.h, h, 0.5);
  EXPECT_NEAR(v.w, h * 480.0 / 800.0, 0.5);
  EXPECT_NEAR(v.x, (w - v.w) / 2, 0.5);
  moveTo(w / 2, h / 2);
  EXPECT_NEAR(st.pointerX(), 240, 2);
  EXPECT_NEAR(st.pointerY(), 400, 2);
  // With that window, x = 2 lies 248 pixels left of the stage and maps to about -397, so a press
  // on a bar cannot hit something at the stage's edge.
  moveTo(2, h / 2);  // on a bar: off the stage
  EXPECT_LT(st.pointerX(), 0);
  win.setFit(Fit::Stretch);
  // Stretched, a quarter of the width is 120 on the stage. Letterboxed, the same point would have
  // been on the left bar, so this shows that the new fit reaches the input too.
  moveTo(w / 4, h / 2);
  EXPECT_NEAR(st.pointerX(), 120, 2);
  win.setFit(Fit::Letterbox);
  EXPECT_TRUE(win.present(st));

  // Keys: the game's actions once per press; fullscreen stays in the window.
  std::vector<KeyAction> asked;
  win.setKeyHandler([&](KeyAction k) { asked.push_back(k); });
  auto key = [&](SDL_Keycode k, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    win.handleEvent(e, st, nullptr);
  };
  // Seven presses give five actions: Escape and the Back key each ask for Back, both Enter keys
  // and Space confirm, while the repeated Escape and the letter are dropped.
  key(SDLK_ESCAPE);
  key(SDLK_AC_BACK);
  key(SDLK_ESCAPE, 0, true);
  key(SDLK_RETURN);
  key(SDLK_KP_ENTER);
  key(SDLK_SPACE);
  key(SDLK_a);
  EXPECT_EQ(asked, (std::vector<KeyAction>{KeyAction::Back, KeyAction::Back, KeyAction::Confirm,
                                           KeyAction::Confirm, KeyAction::Confirm}));
  asked.clear();
  bool before = win.fullscreen();
  key(SDLK_F11);
  EXPECT_NE(win.fullscreen(), before);
  // With Alt held, Return switches fullscreen and must not confirm as well, which the empty list
  // at the end shows.
  key(SDLK_RETURN, KMOD_LALT);
  EXPECT_EQ(win.fullscreen(), before);
  key(SDLK_F11, 0, true);  // held: no flicker
  EXPECT_EQ(win.fullscreen(), before);
  EXPECT_TRUE(asked.empty());
}

TEST_F(SdlTest, HandCursorOverTheStagesAndTheOverlaysButtons) {
  Library lib;
  ClassDef root;
  root.name = "Root";
  lib.add(root);
  ClassRegistry reg;
  Stage st(lib, reg);
  ASSERT_TRUE(st.start("Root"));
  // Stands for a bar along the bottom of the stage. The root has no art and no buttons, so a hand
  // cursor can only come from this overlay's answer.
  struct Banner : StageOverlay {
    void paint(Painter&) const override {}
    uint64_t overlayRevision() const override { return 1; }
    bool wantsHandCursor(double, double y) const override { return y > 740; }
  } banner;
  SdlWindow win;
  std::string err;
  ASSERT_TRUE(win.open("test", 480, 800, &err)) << err;
  // The window is given a pointer, so the overlay has to outlive it; declared earlier in the test,
  // it is destroyed later.
  win.setOverlay(&banner);
  int w, h;
  win.windowSize(w, h);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = w / 2;
  // Maps to y = 770 on the stage, below the overlay's limit of 740; half the height, used next, is
  // 400 and lies above it.
  e.motion.y = h * 770 / 800;
  win.handleEvent(e, st, nullptr);
  EXPECT_TRUE(win.handCursorShown());
  e.motion.y = h / 2;
  win.handleEvent(e, st, nullptr);
  EXPECT_FALSE(win.handCursorShown());
}

#endif  // LATCHKEY_TEST_SDL

}  // namespace
}  // namespace lk
