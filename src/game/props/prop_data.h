// Reading the level data of sequence buttons and of the tile host, shared by
// the props (when they are shown) and the content check (at load).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lk::props {

// One thing wrong with an entry: the JSON path inside the entry ("ans_arr[3]")
// and what is wrong.
struct DataProblem {
  std::string path, message;
};

// A sequence answer: {"ans_arr": ["", 3, 1, 4, 2], "leng": 4}. Entry 0 is the
// empty text; entries 1..L are button numbers 1..buttons; L must be `length`
// when that is known (> 0); "leng", if given, must be L. `out` gets 0 for
// entry 0 and then the numbers.
bool readAnswer(const nlohmann::json* entry, int buttons, int length, std::vector<int>& out,
                std::vector<DataProblem>& problems);

// The tile host's target: {"numArr15": ["", 1, 2, 3, 4, 6, 7, 8, 9, 5]}, entries
// 1..9 a permutation of 1..9.
bool readTileTarget(const nlohmann::json* entry, std::vector<int>& out, std::vector<DataProblem>& problems);

}  // namespace lk::props
