// The game screen: one frame per screen of the game.
//   1 title, 2 "moregame", 3 level select, 4 "inst", 5..104 "s1".."s100",
//   105 "finale" (after the last room), 106 "reset", 107 "reset2".
// It never plays on by itself: every move stops at the target frame.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/class_names.h"
#include "content/loader.h"
#include "runtime/clip.h"

namespace lk {
class ClassRegistry;
class Library;
}

namespace lk::game {

// Numbers the game screen keeps about clips placed in a level (an object's
// item id, a slot's item, where a zoomed clip came from). Entries are held by
// weak handle, so those of a discarded clip simply lapse.
class ClipValues {
 public:
  void set(const Clip* c, const std::string& key, double value);
  std::optional<double> get(const Clip* c, const std::string& key) const;
  double get(const Clip* c, const std::string& key, double fallback) const;

 private:
  struct Entry {
    ClipHandle clip;
    std::string key;
    double value = 0;
  };
  std::vector<Entry> entries_;
};

class GameScreen : public Clip {
 public:
  static constexpr int kFirstLevelFrame = content::levelFrame(1);
  static constexpr int kLevels = content::kLevelCount;

  void gonext_fun();
  void door_open_fun(ClipHandle door);
  void door_open_fun1();
  void board_null_fun();
  void more_fun();
  void start_fun();
  void on_reset();
  // Registers the zoomable clips of the level frame shown.
  void zoom_listener();
  void zoom_out();

  // The level select.
  double num_x = 0;  // where the page turn under way ends
  void onSwipe(int offsetX);
  void btnfun();
  void btnfun1();
  void cl_fun();
  void cl_btn();
  void onclk(Clip* tile, int lvl);
  // Whether a swipe with this offset may turn the page from the grid position.
  static bool canTurn(double gridX, int offsetX);

  // --- inventory --------------------------------------------------------
  // Item ids name the inventory items. An id is the frame of the item's
  // picture in the slots and in the drag proxy, so the ids are the frames on
  // which the library's drag proxy draws a picture of its own.
  static bool isItemId(const Library& lib, int id);
  // Registers an object a pickup holds: its item id goes into its `pos`, and
  // a click on it takes it into the first empty slot.
  void objtake(Clip* ob, int id);
  void ontake(Clip* ob);
  // A press on a slot that holds an item starts dragging it.
  void inv_fun(Clip* slot, double stageX, double stageY);
  // Any release on the stage ends a drag and applies the drop table.
  void upFun();
  // The pointer leaving the stage cancels a drag.
  void upFun1();
  // Ends a drag that is under way without using its item: the screen it
  // started on is being left, so its proxy must not follow the player.
  void dropDrag();
  ClipHandle iobj;    // the slot the drag started from
  ClipHandle dragmc;  // the drag proxy (a tweenMc) while a drag is under way
  bool clicked = false;
  ClipValues props;  // pos of objects, val of slots, px/py/sw/sh/hnt/idx of zoomables

  // One row of a room's drop table (data.drops of its level): the items it
  // names and what a hit does to the target.
  enum class DropAction { PlayFrom, StopAt, PlayOn, Advance };
  struct DropCase {
    int mustShow = 0;              // the frame the target must show; 0: any frame
    DropAction action = DropAction::PlayFrom;
    int frame = 0;                 // for PlayFrom and StopAt
    std::string actOn;             // a child of the target that the action moves instead
  };
  struct DropRow {
    std::vector<int> ids;
    std::string target;               // path of instance names from the game screen
    std::vector<DropCase> cases;      // tried in order; the first whose frame fits applies
  };
  // The rows of a level's data ("drops"); a level without any has none.
  // Each problem of a malformed row is added to `problems` (when given) as
  // "drops[i].key: message", and the row is left out.
  static std::vector<DropRow> readDrops(const nlohmann::json& levelData, std::vector<std::string>* problems);
  // The row of the current room that names the item, if any.
  std::optional<DropRow> dropRowFor(int id) const;
  // Applies the row of the item to its target when the proxy lies over it in
  // the right level and frame; says whether the item was used.
  bool applyDrop(int id, const Clip* proxy);

  // --- zoom view ---------------------------------------------------------
  void on_down(Clip* zoomable);
  void on_zoom();
  void zoom_end();
  void off_zoom();
  ClipHandle mclip;  // the zoomed clip
  double mclip_width = 0, mclip_height = 0;
  // The zoomed size of a clip shown at sw x sh: grown by thirds of its size
  // until its width reaches 420 or its height 550 (at most 100 steps).
  static std::pair<double, double> zoomSize(double sw, double sh);
  enum class ZoomPhase { Idle, MovingIn, Growing, Zoomed, Shrinking, MovingBack };
  ZoomPhase zoomPhase = ZoomPhase::Idle;

  // --- busy sign ---------------------------------------------------------
  // A press that the input lock keeps from the game screen shows the busy
  // sign (a root child of this name) at the finger until input returns.
  static constexpr const char* kBusySignName = "busy";
  void watchLockedPresses();
  void showBusy(double x, double y);
  Clip* busySign() const;

  // --- pressed looks -----------------------------------------------------
  // A button whose class labels a frame "down" (the reset and hint icons)
  // shows that frame while the finger that pressed it is down on it, and its
  // first frame once the finger lifts or slides off it.
  void watchPressedLooks();
  void liftPressedLook();
  ClipHandle pressedLook_;

  // Level number of a frame (0 for the fixed screens).
  static int levelOfFrame(int frame);
  // Shows "s"N, or the finale past the last room.
  void showLevel(int n);

 protected:
  void frameScript(int frame) override;

 private:
  void enterLevelSelect();
  void turnByArrow(int dir);
  void turnBusySign();
  double busySinceMs_ = 0;
};

// The game screen a clip of the game stands on (the one above it, else the
// game's); null before start-up built it.
GameScreen* gameScreenOf(const Clip& c);

void registerScreenClasses(ClassRegistry& reg);
// The door classes: each says in content how it works (params.door: plain,
// handle or animated); the check names a kind that is none of them.
void registerDoorClasses(ClassRegistry& reg, const Library& lib);
std::vector<std::string> checkDoorClasses(const Library& lib);

// The pickup classes: one component, configured by the item id each class
// declares in content (params.pickup).
struct PickupClass {
  int id;  // 0 when the class's pickup param is not a whole number
  std::string className;
};
std::vector<PickupClass> pickupClasses(const Library& lib);
void registerPickupClasses(ClassRegistry& reg, const Library& lib);
// One message per problem of a pickup class (an id that names no item, no
// object to take), naming its file and class.
std::vector<std::string> checkPickupClasses(const Library& lib);
// The level check of the rooms' drop tables: each row's items have a pickup,
// its target is a clip of the room (its child too, for a case that moves a
// child), its frames lie on that clip's timeline, and no item has two rows.
void checkDrops(int level, const nlohmann::json& data, const Library& lib, std::vector<std::string>& problems);
// The zoom view's close button (Symbol399copy_177).
void registerZoomClasses(ClassRegistry& reg);

}  // namespace lk::game
