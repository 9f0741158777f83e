// latchkey-driver [--content DIR] [--settings FILE] [--quiet] [--finger N] [--compare-damage WxH] SCRIPT...
// Runs each scenario script headless; prints one summary line per script, or
// the failing line and what it saw (exit status 1).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/checked_content.h"
#include "app/driver.h"
#include "app/content_search.h"

// Options are read in full before anything runs, so a bad one ends the program with status 1 and
// no script started. The scripts then run in the order given on one Driver, and a failing script
// does not stop those after it.
int main(int argc, char** argv) {
  lk::tools::DriverOptions opt;
  opt.checkedDigest = lk::game::kCheckedContentDigest;
  std::vector<std::string> scripts;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // A value option given last fails the i + 1 test and falls through to the unknown option
    // message, so argv is never read past its end.
    if ((a == "--content" || a == "--settings") && i + 1 < argc) {
      (a == "--content" ? opt.contentDir : opt.settingsFile) = argv[++i];
    } else if (a == "--quiet") {
      opt.quiet = true;
    } else if (a == "--compare-damage" && i + 1 < argc) {
      // WxH: compare the picture drawn from changes with whole redraws.
      std::string size = argv[++i];
      int w = 0, h = 0;
      char x = 0, extra = 0;
      // Exactly 3 conversions means nothing follows the height: "480x800" gives 3, "480x800p"
      // fills extra and gives 4, and "480*800" gives 3 but fails on x.
      if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w <= 0 || h <= 0 ||
          w > 4096 || h > 4096) {
        std::fprintf(stderr, "latchkey-driver: --compare-damage takes a size such as 480x800, not %s\n", size.c_str());
        return 1;
      }
      opt.compareWidth = w;
      opt.compareHeight = h;
    } else if (a == "--finger" && i + 1 < argc) {
      char* end = nullptr;
      opt.minTarget = std::strtod(argv[++i], &end);
      // By now i stands on the value. The range test is negated so that "nan", which strtod
      // accepts, is refused too; 0 is refused because minTarget 0 means no minimum.
      if (end == argv[i] || *end != '\0' || !(opt.minTarget > 0 && opt.minTarget < 1000)) {
        std::fprintf(stderr, "latchkey-driver: --finger takes a size in stage units (above 0, below 1000), not %s\n",
                     argv[i]);
        return 1;
      }
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: latchkey-driver [--content DIR] [--settings FILE] [--quiet] [--finger N] [--compare-damage WxH] SCRIPT...\n");
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "latchkey-driver: unknown option %s\n", a.c_str());
      return 1;
    } else {
      scripts.push_back(a);
    }
  }
  if (scripts.empty()) {
    std::fprintf(stderr, "usage: latchkey-driver [--content DIR] [--settings FILE] [--quiet] [--finger N] [--compare-damage WxH] SCRIPT...\n");
    return 1;
  }
  // The same search as the game's.
  std::string programDir;
  // SDL allocates this string, so it goes back through SDL_free; on null programDir stays empty.
  if (char* base = SDL_GetBasePath()) {
    programDir = base;
    SDL_free(base);
  }
  lk::content::ContentFound found = lk::app::locateGameContent(opt.contentDir, programDir);
  if (found.dir.empty()) {
    std::fprintf(stderr, "latchkey-driver: %s\n", lk::content::notFoundMessage(found).c_str());
    return 1;
  }
  opt.contentDir = found.dir;
  lk::tools::Driver driver(opt);
  int status = 0;
  for (const auto& s : scripts) {
    auto r = driver.runFile(s);
    std::printf("%s\n", r.message.c_str());
    // Statuses 1 and 2 both end as exit status 1, and a later pass does not clear it.
    if (r.status != 0) status = 1;
  }
  return status;
}
