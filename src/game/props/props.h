// Level props: animated props, click props, sequence buttons and hosts.
//
// They are one table-driven component (TableProp) configured per class by
// the class's content params (docs/props.md): the frame steps, the click
// handlers and the clips a prop places itself. Two small subclasses add
// what a table cannot say: the sequence buttons' answer check
// (SequenceButtons) and the tile host's arrays (TileHost).
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/props/prop_table.h"
#include "game/core/tile_host.h"
#include "game/core/open_view.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace lk::game {
class LevelDataChecks;
}

namespace lk {
class ClassRegistry;
class Library;
}  // namespace lk

namespace lk::props {

// Registers every prop class of the game with its component.
// Registers every class of the library that declares a prop kind, and the
// check of the level data props read.
void registerPropClasses(ClassRegistry& reg, game::LevelDataChecks& checks, const Library& lib);

// Checks the prop classes of the library: each registered class is defined
// and its table is sound. One message per problem, naming the file and the
// class; none when all is well.
std::vector<std::string> checkPropClasses(const Library& lib);

// Checks what one level gives its props (registered with the game's level
// data checks by registerPropClasses): the clips they hold, the sequence
// answers and the tile target, one "path: message" per problem.
void checkPropLevelData(int level, const nlohmann::json& data, const Library& lib,
                        std::vector<std::string>& problems);

// The component a class of the library declares by its params.kind:
// "sequence" buttons, a "tile_host", any other kind a table prop (whose
// check names an unknown kind); none for a class without a kind.
enum class Component { Table, Sequence, TileHost };
std::optional<Component> propComponent(const ClassDef& def);

class TableProp : public Clip, public game::OpenViewHost {
 public:
  const PropTable& table() const { return *table_; }
  // Runs actions as this prop; `clicked` is the child a click handler was
  // registered on (null for frame steps), `key` that handler's key.
  void run(const Actions& actions, Clip* clicked = nullptr, const std::string& key = "");
  // The clips held now under the names of the "holds" param.
  Clip* held(const std::string& name) const;
  // The player closes the open view: the closed view, frame 1, is shown and
  // its steps run as on any return there; the puzzle keeps its pieces.
  void closePanel();
  void returnToClosedView() override;

 protected:
  void created() override;
  void frameScript(int frame) override;
  // Says what is wrong with this prop's content, once per message: of its
  // class, or (with `where`, "levels/level_004.json: data.seq1") of its level.
  void complain(const std::string& message, const std::string& where = "") const;

 private:
  void onClick(const std::string& handler, ClipHandle child, const std::string& key);
  std::vector<ClipHandle> syncHolds(int frame);
  // The frame of the prop's open view ("panel" param; 0: it has none).
  int panelFrame() const;
  void showPanel();

  ClipHandle closeButton_;  // on the open view, while it is shown
  bool closing_ = false;    // the player, not the puzzle, is closing the view
  std::shared_ptr<const PropTable> table_ = std::make_shared<PropTable>();
  std::vector<Hold> holds_;
  std::deque<ChildPlacement> holdPlacements_;  // stable addresses: the held clips point at them
  std::vector<ClipHandle> held_;               // one per hold
  std::vector<bool> parked_;                   // one per hold: kept off the stage while the view is closed
};

// A row of numbered buttons b1..bK that must be clicked in a fixed order
// (the answer is level data: "ans_arr").
class SequenceButtons : public TableProp {
 public:
  // Entry 0 of each list stands for the unused empty entry and is never compared.
  std::vector<int> ans_arr{0};
  std::vector<int> chk_arr{0};
  int leng = 0;

  void clickFun7(Clip* button);

 protected:
  void created() override;
  void frameScript(int frame) override;

 private:
  void setUp();
  int buttons_ = 0;
  int countTo_ = 0;  // >0: success is tested against this fixed count instead of leng
  bool markPressed_ = false;
  bool wrongCue_ = false;  // a break is seen: the refused cue on the button that broke the order
  enum class Reset { None, Buttons, Replay } reset_ = Reset::None;
  Actions success_;
};

// The host of the sliding-tile picture: besides the host protocol it keeps
// the picture's arrangements, which the tile game on its frame 2 uses.
class TileHost : public TableProp, public game::TileHostState {
 public:
  std::vector<int> numArr15{0};  // target arrangement, entries 1..9 (level data)
  std::vector<int> numArr14{0};  // current arrangement, filled by the tile game
  int counts = 0;                // the tile game's running count of matches

  std::vector<int>& targetFaces() override { return numArr15; }
  std::vector<int>& currentFaces() override { return numArr14; }
  int& matchCount() override { return counts; }

 protected:
  void frameScript(int frame) override;
};

// For tests and tools: the components on their own, for classes of a
// fixture library configured the same way.
std::unique_ptr<Clip> makeTableProp();
std::unique_ptr<Clip> makeSequenceButtons();
std::unique_ptr<Clip> makeTileHost();

}  // namespace lk::props
