// Buttons that leave the game for the browser: the hint button (the
// walkthrough video of the room's block of ten) and the store links.
#include <memory>
#include <string>

#include "content/class_names.h"
#include "content/loader.h"
#include "game/core/context.h"
#include "game/core/level.h"
#include "game/extras/extras.h"
#include "runtime/clip.h"
#include "runtime/registry.h"

namespace lk::game {

int walkthroughIndex(const std::string& label) {
  int n = numberAfterFirstChar(label);
  if (n < 1 || n > content::kLevelCount) return 0;
  return (n - 1) / 10 + 1;
}

namespace {

void openLink(const Clip& from, const std::string& url) {
  const GameContext& game = contextOf(from);
  if (LinkOpener* l = game.services().links) {
    if (!l->open(url)) game.report("refused to open '" + url + "': only http and https links are opened");
  }
}

class HintButton : public Clip {
 public:
  void video_fun() {
    int k = walkthroughIndex(contextOf(*this).data.currentlabel);
    const content::Settings& s = contextOf(*this).settings();
    if (k == 0 || k > static_cast<int>(s.walkthroughs.size())) return;
    openLink(*this, s.walkthroughs[size_t(k - 1)]);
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
    const content::Settings& s = contextOf(*this).settings();
    auto it = s.storeLinks.find(className());
    if (it != s.storeLinks.end()) openLink(*this, it->second);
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
  reg.add(names::kHintButton, [] { return std::make_unique<HintButton>(); });
  for (const char* c : names::kStoreLinks)
    reg.add(c, [] { return std::make_unique<StoreLink>(); });
}

}  // namespace lk::game
