// Reading the level data of sequence buttons and of the tile host, shared by
// the props (when they are shown) and the content check (at load).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lk::props {

// A sequence answer: {"ans_arr": ["", 3, 1, 4, 2], "leng": 4}, a numbered
// table of button numbers 1..buttons; its length must be `length` when that
// is known (> 0); "leng", if given, must be the length. `path` names the
// entry in messages and `owner` is the class reading it (see
// readNumberedTable); each problem is one line added to `problems`. `out`
// gets 0 for entry 0 and then the numbers.
bool readAnswer(const nlohmann::json* entry, const std::string& path, int buttons, int length,
                std::vector<int>& out, std::vector<std::string>& problems, const std::string& owner);

// The tile host's target: {"numArr15": ["", 1, 2, 3, 4, 6, 7, 8, 9, 5]}, entries
// 1..9 a permutation of 1..9.
bool readTileTarget(const nlohmann::json* entry, const std::string& path, std::vector<int>& out,
                    std::vector<std::string>& problems, const std::string& owner);

}  // namespace lk::props
