// Pickups: clips placed in a level whose child `ob` is an object the player
// can take into the inventory. All of them behave alike; each class only
// names the item it holds.
#include <algorithm>
#include <cstdlib>

#include "game/screen/game_screen.h"
#include "runtime/registry.h"
#include "runtime/timeline.h"

namespace lk::game {

namespace {

// Holds just the item id; the taking itself is handed to objtake of the game screen the clip
// stands in.
class Pickup : public Clip {
 public:
  explicit Pickup(int id) : id_(id) {}

 protected:
  void frameScript(int frame) override {
    stop();
    // Each frame script stops the clip, but `ob` is offered to objtake on frame 1 alone, so a move
    // to another frame doesn't offer it again.
    if (frame != 1) return;
    Clip* ob = child("ob");
    if (!ob) return;
    if (GameScreen* g = gameScreenOf(*this)) g->objtake(ob, id_);
  }

 private:
  int id_;
};

}  // namespace

std::vector<PickupClass> pickupClasses(const Library& lib) {
  std::vector<PickupClass> out;
  for (const auto& [name, def] : lib.all()) {
    auto it = def->params.find("pickup");
    if (it == def->params.end()) continue;
    char* end = nullptr;
    long id = std::strtol(it->second.c_str(), &end, 10);
    // The whole text must be a number from 0 to 1000, tested before the cast to int. "12" gives
    // 12; "12a" leaves end at the 'a' and becomes 0, as do "" and "1001". The class is listed even
    // so, which lets checkPickupClasses report it.
    bool whole = !it->second.empty() && *end == '\0' && id >= 0 && id <= 1000;
    out.push_back(PickupClass{whole ? static_cast<int>(id) : 0, name});
  }
  return out;
}

std::vector<std::string> checkPickupClasses(const Library& lib) {
  std::vector<std::string> out;
  for (const PickupClass& p : pickupClasses(lib)) {
    const ClassDef* def = lib.find(p.className);
    std::string where = def->source + ": class " + p.className + ": ";
    // The message quotes the raw parameter, since p.id is already 0 for text that could not be
    // read.
    if (!GameScreen::isItemId(lib, p.id))
      out.push_back(where + "params.pickup: '" + def->params.at("pickup") + "' is not an item id (the drag proxy " +
                    names::kDragProxy + " draws no picture of its own on that frame)");
    if (std::none_of(def->children.begin(), def->children.end(),
                     [](const ChildPlacement& c) { return c.name == "ob" && c.covers(1); }))
      out.push_back(where + "a pickup needs its object, a child 'ob' on frame 1");
  }
  return out;
}

void registerPickupClasses(ClassRegistry& reg, const Library& lib) {
  for (const PickupClass& p : pickupClasses(lib)) {
    // The factory keeps its own copy of the id, because p refers to a temporary list that is gone
    // once the loop ends.
    int id = p.id;
    reg.add(p.className, [id] { return std::make_unique<Pickup>(id); });
  }
}

}  // namespace lk::game
