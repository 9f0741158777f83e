// latchkey in the browser: the composition root for the web page. It wires
// the content (preloaded at /content), the game and the browser platform:
// canvas, touch and mouse, Web Audio, local storage, links, wake lock.
//
//   index.html                  plays the game
//   index.html?scenario=URL     runs a driver script in the page and sets
//                               document.title to "PASS ..." or "FAIL ..."
//   index.html?fit=MODE         auto, stretch or letterbox, as in the window
//   index.html?probe=startup    logs the time to the first drawn title
//   index.html?probe=door|maze  times the frames of a busy scene on the
//                               page's canvas and puts them in the title
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/checked_content.h"
#include "app/game.h"
#include "content/loader.h"
#include "platform/core/house_ads.h"
#include "platform/web/canvas_painter.h"
#include "platform/web/web_page.h"
#include "platform/web/web_services.h"
#include "app/driver.h"
#include "app/frame_probe.h"

extern "C" {
intptr_t lkw_query(const char* name);
void lkw_status(const char* text, int title);
void lkw_fetch_scenario(const char* url);
double lkw_now();
void lkc_finish(int id);
}

namespace {

constexpr const char* kContentDir = "/content";

std::string query(const char* name, bool& present) {
  intptr_t p = lkw_query(name);
  present = p != 0;
  if (!p) return {};
  char* s = reinterpret_cast<char*>(p);
  std::string v = s;
  std::free(s);
  return v;
}

void status(const std::string& text, bool title = false) { lkw_status(text.c_str(), title ? 1 : 0); }

// Everything one game in the page needs, kept for as long as the page lives.
struct WebGame {
  lk::content::Content content;
  lk::WebAudio audio;
  lk::WebStore store;
  lk::WebLinks links;
  lk::WebDevice device;
  std::unique_ptr<lk::HouseAds> ads;
  std::unique_ptr<lk::game::Game> game;
  std::unique_ptr<lk::WebPage> page;
};

WebGame* theGame = nullptr;

int play(double startMs, const std::string& probe) {
  bool startupProbe = probe == "startup";
  auto* g = new WebGame;  // lives as long as the page
  theGame = g;
  std::vector<lk::content::LoadError> errors;
  if (!lk::content::loadContent(kContentDir, g->content, errors, lk::game::kCheckedContentDigest)) {
    std::string m = "The game's content is broken:\n" + lk::content::describe(errors);
    std::fprintf(stderr, "latchkey: %s\n", m.c_str());
    status(m);
    return 1;
  }
  lk::game::Services sv;
  sv.audio = &g->audio;
  sv.store = &g->store;
  sv.links = &g->links;
  sv.device = &g->device;
  std::string adWarning;
  g->ads = std::make_unique<lk::HouseAds>(lk::HouseAds::fromSettings(g->content.settings.raw, &adWarning));
  if (!adWarning.empty()) std::fprintf(stderr, "latchkey: %s\n", adWarning.c_str());
  if (!g->content.settings.adsEnabled) g->ads = std::make_unique<lk::HouseAds>(std::vector<lk::HouseAd>{}, false);
  sv.ads = g->ads.get();
  sv.report = [](const std::string& m) { std::fprintf(stderr, "latchkey: %s\n", m.c_str()); };
  g->game = std::make_unique<lk::game::Game>(g->content, sv);
  g->game->setCheckedDigest(lk::game::kCheckedContentDigest);
  // Deals and shuffles differ from one visit to the next.
  g->game->stage().random().seed(static_cast<uint64_t>(lkw_now() * 1000.0) ^
                                 static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  if (!g->game->start()) {
    status("The game could not start: its content is broken (see the browser's console).");
    return 1;
  }
  g->page = std::make_unique<lk::WebPage>(g->game->stage());
  // The settings' fit, unless the address asks for another (?fit=letterbox).
  lk::Fit fit = lk::Fit::Auto;
  bool askedFit = false;
  std::string fitText = query("fit", askedFit);
  if (!askedFit) fitText = g->content.settings.fit;
  if (!lk::parseFit(fitText, fit)) {
    std::fprintf(stderr, "latchkey: fit '%s' is not auto, stretch or letterbox; the stage fits as auto\n",
                 fitText.c_str());
  }
  g->page->setFit(fit);
  g->page->setOverlay(g->ads.get());
  g->page->setPressFilter([g](double x, double y) { return g->ads->press(x, y, &g->links); });
  g->page->setFocusHandler([g](bool gained) { g->game->focusChanged(gained); });
  g->page->setFirstDrawn([startMs, startupProbe] {
    // The page's clock starts when the page is asked for.
    if (startupProbe) std::printf("startup-ms %.1f page-ms %.1f\n", lkw_now() - startMs, lkw_now());
  });
  if (!g->page->run()) {
    status("This page has no canvas to draw the game on.");
    return 1;
  }
  if (!probe.empty() && !startupProbe) {
    lk::CanvasPainter painter(0);
    lk::game::FrameTimes t;
    std::string err;
    bool ok = lk::game::probeFrames(*g->game, painter, probe, lkw_now, [] { lkc_finish(0); }, t, err);
    g->page->redraw();
    std::string line = ok ? "PROBE " + t.summary() : "FAIL probe: " + err;
    std::printf("%s\n", line.c_str());
    status(line, true);
  }
  return 0;
}

}  // namespace

extern "C" {

// The page fetched the script given with ?scenario=: run it here, in this
// page, with the driver's own code and the content the page plays with.
EMSCRIPTEN_KEEPALIVE void lkw_run_scenario(const char* text, const char* name) {
  lk::tools::DriverOptions opt;
  opt.contentDir = kContentDir;
  opt.checkedDigest = lk::game::kCheckedContentDigest;
  lk::tools::Driver driver(opt);
  lk::tools::DriverResult r = driver.runText(text, name);
  std::printf("%s\n", r.message.c_str());
  status((r.status == 0 ? "PASS " : "FAIL ") + r.message, true);
}

EMSCRIPTEN_KEEPALIVE void lkw_scenario_unreadable(const char* url, const char* why) {
  status(std::string("FAIL cannot fetch the script ") + url + ": " + why, true);
}

}

int main() {
  double startMs = lkw_now();
  bool hasScenario = false, hasProbe = false;
  std::string scenario = query("scenario", hasScenario);
  std::string probe = query("probe", hasProbe);
  if (hasScenario) {
    if (scenario.empty()) {
      status("FAIL ?scenario= names no script", true);
      return 0;
    }
    status("RUNNING " + scenario, true);
    lkw_fetch_scenario(scenario.c_str());
    return 0;
  }
  return play(startMs, hasProbe ? probe : std::string());
}
