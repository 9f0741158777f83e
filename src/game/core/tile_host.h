// The arrangement a tile host keeps for the sliding tile puzzle it holds:
// the host's own steps and the puzzle both read it, so it lives with the
// host and the puzzle reaches it through this interface.
#pragma once

#include <vector>

namespace lk::game {

class TileHostState {
 public:
  virtual ~TileHostState() = default;
  virtual std::vector<int>& targetFaces() = 0;   // entries 1..9 (level data)
  virtual std::vector<int>& currentFaces() = 0;  // entries 1..9, filled by the puzzle
  virtual int& matchCount() = 0;                 // the puzzle's running count of matches
};

}  // namespace lk::game
