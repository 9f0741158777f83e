// The game's own advert network: no network at all. Its "adverts" are
// pictures of the publisher's other games, from the settings: a 468 x 60
// banner at the bottom centre of the screen, above every screen once asked
// for, and a full-screen card when an interstitial is shown. It keeps a log
// of every request, which the scenario driver checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/art.h"
#include "runtime/render.h"
#include "runtime/services.h"

namespace lk {

class Painter;

struct HouseAd {
  std::string title;
  std::string tagline;
  Color colour{0.2, 0.4, 0.8, 1};
  std::string link;  // store page of the game
};

class HouseAds : public AdNetwork, public StageOverlay {
 public:
  HouseAds(std::vector<HouseAd> ads, bool enabled);
  // Reads the "ads" object of the settings ({"enabled", "house": [{"title",
  // "tagline", "colour", "store"}]}, "store" naming one of the store links).
  static HouseAds fromSettings(const nlohmann::json& settings, std::string* warning);

  bool isSupported() override;
  void init(bool childDirected) override;
  void showBanner(const std::string& unitId, int width, int height) override;
  void cacheInterstitial(const std::string& unitId) override;
  bool isInterstitialReady() override { return cached_; }
  void showInterstitial() override;

  // Draws what is on screen (banner, interstitial) over the stage picture.
  void paint(Painter& p) const override;
  uint64_t overlayRevision() const override { return revision_; }
  Rect overlayBounds() const override;
  // A press at a stage point: true when an advert took it (the game then
  // does not see it). Tapping an advert opens its game's store page.
  bool press(double x, double y, LinkOpener* links);
  // Over the banner (all of it is its button) and the interstitial's buttons.
  bool wantsHandCursor(double x, double y) const override;
  // Changes whenever the adverts' picture changes.
  uint64_t revision() const { return revision_; }

  bool bannerShown() const { return bannerShown_; }
  bool interstitialShown() const { return interstitialShown_; }
  // "banner" and "interstitial" (a cache request), in order.
  const std::vector<std::string>& requests() const { return requests_; }
  // Every call, in order ("support", "init child", "banner UNIT 468x60", "cache UNIT", "show").
  const std::vector<std::string>& calls() const { return calls_; }

  static constexpr double kBannerW = 468, kBannerH = 60;
  static Rect bannerRect();

 private:
  // What a press at a stage point lands on.
  enum class Spot { None, Banner, Close, InterstitialPlay, Cover };
  Spot spotAt(double x, double y) const;

  std::vector<HouseAd> ads_;
  bool enabled_;
  bool bannerShown_ = false, cached_ = false, interstitialShown_ = false;
  size_t bannerAd_ = 0, interstitialAd_ = 0, served_ = 0;
  uint64_t revision_ = 1;
  std::vector<std::string> requests_, calls_;
};

}  // namespace lk
