// Pickups: clips placed in a level whose child `ob` is an object the player
// can take into the inventory. All of them behave alike; each class only
// names the item it holds.
#include "runtime/registry.h"
#include "game/screen/game_screen.h"

namespace lk::game {

namespace {

class Pickup : public Clip {
 public:
  explicit Pickup(int id) : id_(id) {}

 protected:
  void frameScript(int frame) override {
    stop();
    if (frame != 1) return;
    Clip* ob = child("ob");
    if (!ob) return;
    if (GameScreen* g = gameScreenOf(*this)) g->objtake(ob, id_);
  }

 private:
  int id_;
};

}  // namespace

const std::vector<PickupClass>& pickupClasses() {
  static const std::vector<PickupClass> classes = {
      {1, "Symbol18_94"},         {2, "Symbol42_86"},         {3, "Symbol69_206"},     {4, "Symbol85_226"},
      {5, "Symbol104_240"},       {6, "Symbol108_245"},       {7, "Symbol141_265"},    {8, "Symbol189_277"},
      {9, "Symbol200_260"},       {10, "Symbol419_256"},      {11, "Symbol203_289"},   {12, "Symbol214copy_309"},
      {13, "Symbol229_336"},      {14, "Symbol247_357"},      {15, "Symbol252_369"},   {16, "Symbol256_373"},
      {17, "Symbol258_385"},      {18, "Symbol270_400"},      {19, "Symbol273_414"},   {20, "Symbol276_410"},
      {21, "Symbol285_443"},      {22, "Symbol288_463"},      {23, "Symbol289_467"},   {29, "Symbol359_722"},
      {30, "Symbol240_500"},      {31, "Symbol84_523"},       {32, "Symbol92_529"},    {33, "Symbol7_536"},
      {34, "Symbol291_548"},      {35, "Symbol294_558"},      {36, "Symbol300_572"},   {37, "Symbol303_576"},
      {38, "Symbol308_581"},      {39, "Symbol312_603"},      {40, "Symbol314_595"},   {41, "Symbol318_613"},
      {42, "Symbol319copy_612"},  {43, "Symbol320_609"},      {44, "Symbol327_625"},   {45, "Symbol330_644"},
      {46, "Symbol334_654"},      {47, "Symbol339_663"},      {48, "Symbol346_687"},   {49, "Symbol352_710"},
      {50, "Symbol357_714"},      {51, "Symbol409_981"},      {52, "Symbol411_979"},   {53, "Symbol414_995"},
      {54, "Symbol418_1029"},     {55, "Symbol431_1099"},     {56, "Symbol444_1265"},  {57, "Symbol459_1347"},
      {58, "Symbol459copy_1349"}, {59, "Symbol459copy2_1350"},
  };
  return classes;
}

void registerPickupClasses(ClassRegistry& reg) {
  for (const PickupClass& p : pickupClasses()) {
    int id = p.id;
    reg.add(p.className, [id] { return std::make_unique<Pickup>(id); });
  }
}

}  // namespace lk::game
