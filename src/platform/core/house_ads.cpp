/*
 * Serves house adverts as an advert network and paints them over the stage. Each request is logged
 * first; showing a banner or a cached interstitial then takes the next advert from one shared
 * rotation and raises the revision, so that a viewer can tell the picture has changed. Painting,
 * presses and the hand cursor all work from the same flags, and the interstitial outranks the
 * banner: it is drawn last and asked first.
 */
#include "platform/core/house_ads.h"

#include <cstdio>

#include "runtime/painter.h"
#include "runtime/stage.h"

namespace lk {

namespace {

// "#3366cc" gives 51, 102 and 204, so 0.2, 0.4 and 0.8. Another length, such as "#36c", or a
// missing '#' gives the fallback.
Color parseColour(const std::string& s, Color fallback) {
  unsigned r, g, b;
  if (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b) == 3)
    return Color{r / 255.0, g / 255.0, b / 255.0, 1};
  return fallback;
}

Color shade(Color c, double k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }
// Goes from a at t = 0 to b at t = 1: a channel of 0.2 mixed with white at 0.3 gives 0.44. The
// result is opaque whatever the two alphas were, while shade keeps the alpha.
Color mix(Color a, Color b, double t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Paint vertical(double y0, double y1, Color top, Color bottom) {
  Paint p;
  p.kind = Paint::Kind::Linear;
  p.x0 = 0;
  p.y0 = y0;
  p.x1 = 0;
  p.y1 = y1;
  p.stops = {{0, top}, {1, bottom}};
  return p;
}

TextStyle text(double size, bool bold, Color c, TextAlign align = TextAlign::Left) {
  TextStyle t;
  t.size = size;
  t.bold = bold;
  t.fill = Paint::solid(c);
  t.align = align;
  return t;
}

// A small key-and-door badge in the game's colour: the publisher's mark.
void drawBadge(Painter& p, double cx, double cy, double r, Color c) {
  p.fillPath(Path::ellipse(cx, cy, r, r), Paint::solid(Color{1, 1, 1, 1}), 1);
  p.fillPath(Path::ellipse(cx, cy, r * 0.86, r * 0.86), vertical(cy - r, cy + r, mix(c, {1, 1, 1, 1}, 0.3), shade(c, 0.8)), 1);
  p.fillPath(Path::rect(cx - r * 0.32, cy - r * 0.5, r * 0.64, r * 0.95, r * 0.1), Paint::solid(Color{1, 1, 1, 0.92}), 1);
  p.fillPath(Path::ellipse(cx + r * 0.16, cy + r * 0.02, r * 0.08, r * 0.08), Paint::solid(shade(c, 0.7)), 1);
}

// Shared by spotAt and paint, so the cross is drawn where presses are tested. The press area is
// the full square from (410, 40) to (460, 90), a little more than the circle drawn in it.
const Rect kInterstitialClose{410, 40, 50, 50};

// The banner along the foot of the stage: badge, title, tagline, button.
void drawBanner(Painter& p, const HouseAd& ad, const Rect& r) {
  p.save();
  p.fillPath(Path::rect(r.x, r.y, r.w, r.h, 6), vertical(r.y, r.bottom(), mix(ad.colour, {1, 1, 1, 1}, 0.15), shade(ad.colour, 0.75)), 1);
  p.strokePath(Path::rect(r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1, 6), Paint::solid(Color{1, 1, 1, 0.35}), 1, 1);
  drawBadge(p, r.x + 32, r.y + 30, 22, ad.colour);
  p.drawText(ad.title, r.x + 64, r.y + 27, text(19, true, Color{1, 1, 1, 1}), 1);
  p.drawText(ad.tagline, r.x + 64, r.y + 47, text(13, false, Color{1, 1, 1, 0.9}), 1);
  // For the eye only: presses are tested against the whole banner, not this button.
  Rect b{r.right() - 92, r.y + 14, 80, 32};
  p.fillPath(Path::rect(b.x, b.y, b.w, b.h, 16), Paint::solid(Color{1, 1, 1, 1}), 1);
  p.drawText("Play", b.x + b.w / 2, b.y + 22, text(16, true, shade(ad.colour, 0.8), TextAlign::Center), 1);
  p.fillPath(Path::rect(r.x + 4, r.y + 4, 20, 12, 3), Paint::solid(Color{0, 0, 0, 0.35}), 1);
  p.drawText("Ad", r.x + 14, r.y + 14, text(9, true, Color{1, 1, 1, 1}, TextAlign::Center), 1);
  p.restore();
}

}  // namespace

Rect HouseAds::bannerRect() { return Rect{(kStageWidth - kBannerW) / 2, kStageHeight - kBannerH, kBannerW, kBannerH}; }

// The list is never left empty, because choosing an advert divides by its size and paint indexes
// it without a check.
HouseAds::HouseAds(std::vector<HouseAd> ads, bool enabled) : ads_(std::move(ads)), enabled_(enabled) {
  if (ads_.empty()) ads_.push_back(HouseAd{"Latchkey", "100 rooms. One way out.", Color{0.85, 0.45, 0.2, 1}, ""});
}

HouseAds HouseAds::fromSettings(const nlohmann::json& settings, std::string* warning) {
  std::vector<HouseAd> ads;
  bool enabled = true;
  const nlohmann::json* a = settings.contains("ads") ? &settings["ads"] : nullptr;
  if (a && a->is_object()) {
    if (a->contains("enabled") && (*a)["enabled"].is_boolean()) enabled = (*a)["enabled"].get<bool>();
    if (a->contains("house") && (*a)["house"].is_array()) {
      for (const auto& h : (*a)["house"]) {
        if (!h.is_object() || !h.contains("title") || !h["title"].is_string()) {
          if (warning) *warning = "settings: ads.house: each entry needs a \"title\"";
          continue;
        }
        HouseAd ad;
        ad.title = h["title"].get<std::string>();
        if (h.contains("tagline") && h["tagline"].is_string()) ad.tagline = h["tagline"].get<std::string>();
        if (h.contains("colour") && h["colour"].is_string()) ad.colour = parseColour(h["colour"].get<std::string>(), ad.colour);
        if (h.contains("store") && h["store"].is_string() && settings.contains("stores") &&
            settings["stores"].is_object()) {
          // A store name that is not in "stores" leaves the link empty; a press on that advert is
          // then taken without opening anything.
          auto s = settings["stores"].find(h["store"].get<std::string>());
          if (s != settings["stores"].end() && s->is_string()) ad.link = s->get<std::string>();
        }
        ads.push_back(ad);
      }
    }
  }
  return HouseAds(std::move(ads), enabled);
}

// The only place where `enabled_` has an effect: the methods that show adverts do not look at it,
// so a caller must ask here first.
bool HouseAds::isSupported() {
  calls_.push_back("support");
  return enabled_;
}

void HouseAds::init(bool childDirected) { calls_.push_back(childDirected ? "init child" : "init"); }

void HouseAds::showBanner(const std::string& unitId, int width, int height) {
  calls_.push_back("banner " + unitId + " " + std::to_string(width) + "x" + std::to_string(height));
  requests_.push_back("banner");
  // Each request serves the next game, like a rotating banner.
  bannerAd_ = served_++ % ads_.size();
  bannerShown_ = true;
  ++revision_;
}

// The revision stays as it is, since nothing on screen changes.
void HouseAds::cacheInterstitial(const std::string& unitId) {
  calls_.push_back("cache " + unitId);
  requests_.push_back("interstitial");
  cached_ = true;
}

void HouseAds::showInterstitial() {
  calls_.push_back("show");
  // One cache request pays for one showing: a second call without a new cacheInterstitial is
  // logged and shows nothing.
  if (!cached_) return;
  cached_ = false;
  // The counter is shared with the banner: with three adverts, the calls banner, interstitial,
  // banner, banner show adverts 0, 1, 2 and 0.
  interstitialAd_ = served_++ % ads_.size();
  interstitialShown_ = true;
  ++revision_;
}

HouseAds::Spot HouseAds::spotAt(double x, double y) const {
  if (interstitialShown_) {
    if (kInterstitialClose.contains(x, y)) return Spot::Close;
    // Must stay equal to the button's box in paint, which repeats these numbers.
    if (Rect{60, 560, 360, 80}.contains(x, y)) return Spot::InterstitialPlay;
    return Spot::Cover;  // a full-screen advert takes every press
  }
  if (bannerShown_ && bannerRect().contains(x, y)) return Spot::Banner;
  return Spot::None;
}

// Only the close button changes what is shown; opening a store page leaves the advert up. An
// advert without a link, or a null `links`, still takes the press, so it does not fall through to
// the game.
bool HouseAds::press(double x, double y, LinkOpener* links) {
  switch (spotAt(x, y)) {
    case Spot::None:
      return false;
    case Spot::Close:
      interstitialShown_ = false;
      ++revision_;
      break;
    case Spot::InterstitialPlay:
      if (links && !ads_[interstitialAd_].link.empty()) links->open(ads_[interstitialAd_].link);
      break;
    case Spot::Banner:
      if (links && !ads_[bannerAd_].link.empty()) links->open(ads_[bannerAd_].link);
      break;
    case Spot::Cover:
      break;
  }
  return true;
}

bool HouseAds::wantsHandCursor(double x, double y) const {
  Spot s = spotAt(x, y);
  return s != Spot::None && s != Spot::Cover;
}

namespace {

// The banner's own box, with a little room for its antialiased edges and
// for a title that runs past it.
Rect bannerBounds(const Rect& r) { return Rect{0, r.y - 4, kStageWidth, r.h + 8}; }

// Each banner is one picture the painter may keep, named by the adverts
// that show it and the advert shown.
uint64_t bannerKey(const HouseAds* ads, size_t ad) {
  // A 64-bit FNV-1a hash: each byte is xored in, then multiplied by the prime. The address tells
  // two HouseAds objects apart and the index tells their adverts apart. Inside this function the
  // lambda hides the colour helper of the same name.
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](const void* data, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      h ^= static_cast<const unsigned char*>(data)[i];
      h *= 1099511628211ull;
    }
  };
  mix("house banner", 12);
  mix(&ads, sizeof ads);
  mix(&ad, sizeof ad);
  return h;
}

}  // namespace

Rect HouseAds::overlayBounds() const {
  if (interstitialShown_) return Rect{0, 0, kStageWidth, kStageHeight};
  if (bannerShown_) return bannerBounds(bannerRect());
  return Rect{};
}

void HouseAds::paint(Painter& p) const {
  if (bannerShown_) {
    const HouseAd& ad = ads_[bannerAd_];
    Rect r = bannerRect();
    uint64_t key = bannerKey(this, bannerAd_);
    Rect box = bannerBounds(r);
    // When no kept picture could be drawn, the banner is drawn whether or not the painter agrees
    // to keep it. endCache is called only after beginCache said yes, so the two stay paired.
    bool kept = p.drawCached(key, box);
    bool keeping = !kept && p.beginCache(key, box);
    if (!kept) drawBanner(p, ad, r);
    if (keeping) p.endCache(key);
  }
  if (interstitialShown_) {
    const HouseAd& ad = ads_[interstitialAd_];
    p.save();
    p.fillPath(Path::rect(0, 0, kStageWidth, kStageHeight), vertical(0, kStageHeight, mix(ad.colour, {1, 1, 1, 1}, 0.2), shade(ad.colour, 0.45)), 1);
    drawBadge(p, 240, 300, 110, ad.colour);
    p.drawText(ad.title, 240, 470, text(38, true, Color{1, 1, 1, 1}, TextAlign::Center), 1);
    p.drawText(ad.tagline, 240, 510, text(18, false, Color{1, 1, 1, 0.92}, TextAlign::Center), 1);
    p.fillPath(Path::rect(60, 560, 360, 80, 40), Paint::solid(Color{1, 1, 1, 1}), 1);
    p.drawText("Play now", 240, 611, text(28, true, shade(ad.colour, 0.75), TextAlign::Center), 1);
    Rect c = kInterstitialClose;
    p.fillPath(Path::ellipse(c.x + c.w / 2, c.y + c.h / 2, c.w / 2, c.h / 2), Paint::solid(Color{0, 0, 0, 0.4}), 1);
    // The cross is inset by 16 on each side, so it runs from (426, 56) to (444, 74), inside the
    // circle of radius 25 around (435, 65).
    Path x;
    x.moveTo(c.x + 16, c.y + 16);
    x.lineTo(c.right() - 16, c.bottom() - 16);
    x.moveTo(c.right() - 16, c.y + 16);
    x.lineTo(c.x + 16, c.bottom() - 16);
    p.strokePath(x, Paint::solid(Color{1, 1, 1, 1}), 4, 1);
    p.drawText("Ad", 30, 60, text(14, true, Color{1, 1, 1, 0.8}), 1);
    p.restore();
  }
}

}  // namespace lk
