// Buttons that leave the game for the browser: the hint button (the
// walkthrough video of the room's block of ten) and the store links.
#include <memory>
#include <string>

#include "game/core/app.h"
#include "game/core/data.h"
#include "content/loader.h"
#include "game/extras/extras.h"
#include "runtime/clip.h"
#include "runtime/registry.h"

namespace lk::game {

int walkthroughIndex(const std::string& label) {
  // The number after the first character; anything else reads as 0.
  if (label.size() < 2) return 0;
  long n = 0;
  for (size_t i = 1; i < label.size(); ++i) {
    if (label[i] < '0' || label[i] > '9') return 0;
    n = n * 10 + (label[i] - '0');
    if (n > 1000) return 0;
  }
  if (n < 1 || n > 100) return 0;
  return static_cast<int>((n - 1) / 10 + 1);
}

namespace {

void openLink(const std::string& url) {
  if (LinkOpener* l = App::services().links) {
    if (!l->open(url)) App::report("refused to open '" + url + "': only http and https links are opened");
  }
}

class HintButton : public Clip {
 public:
  void video_fun() {
    int k = walkthroughIndex(Data::currentlabel);
    const content::Settings* s = App::services().settings;
    if (k == 0 || !s || k > static_cast<int>(s->walkthroughs.size())) return;
    openLink(s->walkthroughs[k - 1]);
  }

 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 1) return;
    if (Clip* b = child("video_ad")) {
      b->setHandCursor(true);
      b->on(PointerEventType::Click, "video_fun", [this](const PointerEvent&) { video_fun(); });
    }
  }
};

class StoreLink : public Clip {
 public:
  void gamead_fun() {
    const content::Settings* s = App::services().settings;
    if (!s) return;
    auto it = s->storeLinks.find(className());
    if (it != s->storeLinks.end()) openLink(it->second);
  }

 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 1) return;
    setHandCursor(true);
    on(PointerEventType::Click, "gamead_fun", [this](const PointerEvent&) { gamead_fun(); });
  }
};

}  // namespace

void registerLinkClasses(ClassRegistry& reg) {
  reg.add("Symbol31copy4_112", [] { return std::make_unique<HintButton>(); });
  for (const char* c : {"Symbol194_37", "Symbol201_43", "Symbol21_6"})
    reg.add(c, [] { return std::make_unique<StoreLink>(); });
}

}  // namespace lk::game
