// What a clip placed in a room knows of that room: which level is being
// played, the clip's instance path from the game screen (the key of its level
// data), the room's door, the flags, and how to say what is wrong with it.
// Props, locks and mini-games all read their room through this one helper.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lk {
class Clip;
}

namespace lk::game {

class GameContext;

// The number after the first character of a name ("s37" -> 37, "b2" -> 2);
// 0 when the rest is not all digits or the number is unreasonably large.
int numberAfterFirstChar(std::string_view name);

// The instance path of a clip from the game screen ("host1.lock"); "" when
// the clip is not under the game screen or a clip on the way has no name.
std::string pathFromGameScreen(const Clip& c);

class LevelContext {
 public:
  explicit LevelContext(const Clip& clip);

  GameContext& game() const { return game_; }
  // The level being played (from Data.currentlabel; 0 on the fixed screens).
  int number() const;
  // The clip's path from the game screen ("" when it has none).
  const std::string& path() const { return path_; }
  // The level data of the clip's path, or of another key of the level; null
  // when the level or the key has none.
  const nlohmann::json* data() const;
  const nlohmann::json* data(const std::string& key) const;
  // "levels/level_007.json: data.host1.lock", for messages about that data.
  std::string dataWhere() const;
  // The game screen that shows the room.
  Clip* screen() const;
  // Unlocks the room: its door stops at frame 2. False when there is no door.
  bool unlockDoor() const;
  // A progress flag of the state record (door7, seen_c1, ...) or a step flag
  // of the root (solve1..solve3); null when the name is neither.
  bool* flag(const std::string& name) const;
  // Says what is wrong, once per game for each distinct line.
  void reportOnce(const std::string& message) const;

 private:
  const Clip& clip_;
  GameContext& game_;
  std::string path_;
};

}  // namespace lk::game
