// The settings file: advert units, the ten walkthrough links and the store
// links. The shipped file is content/settings.json; the driver may be given
// another one of the same form.
#include <regex>

#include "content/class_names.h"
#include "content/loader.h"
#include "content/reader.h"
#include "runtime/services.h"

namespace lk::content {

using namespace detail;

namespace {

constexpr size_t kWalkthroughs = 10;

// The whole string must match, so "pub/banner" passes while "pub/", "a/b/c" and a unit with a
// space in it are refused.
bool validUnit(const std::string& s) {
  static const std::regex kUnit(R"([A-Za-z0-9._-]+/[A-Za-z0-9._-]+)");
  return std::regex_match(s, kUnit);
}

// Writes `out` only when the key is there, is a string and has the right form. On any other path
// `out` keeps its value and an error is recorded, which makes loadSettings fail.
void readUnit(const Obj& ads, const char* key, std::string& out) {
  if (!ads.require(key)) return;
  std::string s;
  if (!ads.string(key, s)) return;
  if (!validUnit(s)) {
    ads.error(key, "advert unit '" + s + "' is not of the form publisher/placement");
    return;
  }
  out = s;
}

}  // namespace

// Fills a local Settings and hands it over only at the end, so a failed load leaves `out`
// untouched. Faults in the sections are gathered rather than stopping at the first, so one run
// names them all; only an unreadable file or a root that is not ok ends it early.
bool loadSettings(const std::string& file, Settings& out, std::vector<LoadError>& errors) {
  size_t before = errors.size();
  json doc;
  if (!readJsonFile(file, doc, errors)) return false;
  Ctx ctx{file, &errors};
  // Obj holds its context and JSON by reference, so `ctx` and `doc` must outlive it and the nested
  // readers below.
  Obj o(ctx, doc, "", {"ads", "walkthroughs", "stores", "window"});
  if (!o.ok()) return false;
  Settings s;
  // Copied, not moved: `o` and the store check of the house adverts still read `doc`.
  s.raw = doc;

  if (o.require("ads")) {
    Obj ads(ctx, *o.get("ads"), "ads", {"enabled", "banner", "interstitial", "house"});
    if (ads.ok()) {
      ads.boolean("enabled", s.adsEnabled);
      readUnit(ads, "banner", s.bannerUnit);
      readUnit(ads, "interstitial", s.interstitialUnit);
      // House adverts are optional and only checked here; no field of their own is filled, and
      // their data stays in `s.raw`.
      if (const json* h = ads.get("house")) {
        if (!h->is_array()) {
          ads.error("house", "expected an array of house adverts, found " + describeType(*h));
        } else {
          for (size_t i = 0; i < h->size(); ++i) {
            Obj ho(ctx, (*h)[i], joinIndex("ads.house", i), {"title", "tagline", "colour", "store"});
            if (!ho.ok()) continue;
            std::string title, colour, tagline, store;
            if (ho.get("tagline")) ho.string("tagline", tagline);
            // The advert leads to one of the store links below.
            if (ho.get("store") && ho.string("store", store)) {
              // The contains test comes first because operator[] on a non-const json would insert
              // a null "stores". Only the key is looked up here; the link behind it is checked in
              // the stores section.
              const json* stores = doc.contains("stores") ? &doc["stores"] : nullptr;
              if (!stores || !stores->is_object() || !stores->contains(store))
                ho.error("store", "'" + store + "' is not one of the store links in \"stores\"");
            }
            // The chain stops at its first failure, so a missing title is not also reported as
            // empty.
            if (ho.require("title") && ho.string("title", title) && title.empty())
              ho.error("title", "a house advert needs a title");
            // Only whether the colour parses matters; the parsed value is dropped.
            Color c;
            if (ho.require("colour") && ho.string("colour", colour) && !parseColor(colour, c))
              ho.error("colour", "bad colour '" + colour + "' (use #rgb, #rrggbb or #rrggbbaa)");
          }
        }
      }
    }
  }

  if (o.require("walkthroughs")) {
    const json& w = *o.get("walkthroughs");
    if (!w.is_array()) {
      o.error("walkthroughs", "expected an array of " + std::to_string(kWalkthroughs) + " links, found " +
                                  describeType(w));
    } else {
      // A wrong count does not end the check: with nine links, each of the nine is still looked
      // at.
      if (w.size() != kWalkthroughs)
        o.error("walkthroughs", "expected exactly " + std::to_string(kWalkthroughs) +
                                    " links (one per block of ten levels), found " + std::to_string(w.size()));
      for (size_t i = 0; i < w.size(); ++i) {
        std::string p = joinIndex("walkthroughs", i);
        if (!w[i].is_string()) {
          ctx.error(p, "expected a link, found " + describeType(w[i]));
          continue;
        }
        std::string link = w[i].get<std::string>();
        if (!isWebLink(link)) {
          ctx.error(p, "'" + link + "' is not an http or https link of printable ASCII (anything else percent-encoded)");
          continue;
        }
        // Skipping a bad link shifts the later ones, but its error also discards `s`. After a
        // successful load, entry i is therefore the file's link i and there are exactly ten.
        s.walkthroughs.push_back(link);
      }
    }
  }

  if (o.require("stores")) {
    Obj st(ctx, *o.get("stores"), "stores", {names::kStoreLinks[0], names::kStoreLinks[1], names::kStoreLinks[2]});
    if (st.ok()) {
      for (const char* cls : names::kStoreLinks) {
        std::string link;
        if (!st.require(cls) || !st.string(cls, link)) continue;
        if (!isWebLink(link)) {
          st.error(cls, "'" + link + "' is not an http or https link of printable ASCII (anything else percent-encoded)");
          continue;
        }
        s.storeLinks[cls] = link;
      }
    }
  }

  // How the stage fills a window; the window build knows the words.
  if (const json* w = o.get("window")) {
    Obj win(ctx, *w, "window", {"fit"});
    if (win.ok() && win.get("fit")) win.string("fit", s.fit);
  }

  // Compared with the count at entry, since the caller's list may already hold errors: two before
  // and two now is success, three is failure.
  if (errors.size() != before) return false;
  s.file = file;
  out = std::move(s);
  return true;
}

}  // namespace lk::content
