// Numbered tables of level data: the lists a room's props, locks and puzzles
// read (a lock's dial targets, a puzzle's answer), written ["", 3, 1, 4, 2]:
// entry 0 is the empty text and is never read, entries 1..n are whole
// numbers. One reader, used by the load checks and by the clips when they are
// shown, so that a table is judged and described the same way everywhere.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lk::game {

// What a table must hold.
struct TableShape {
  int count = 0;  // entries after entry 0; 0: any number of them, at least one
  int lo = -1000000, hi = 1000000;
  bool unique = false;  // no value may appear twice
  // A further test of entry i holding v: "" when it is good, else what is
  // wrong with it, said after the value ("is not a frame of dial b2").
  std::function<std::string(int i, int v)> test;

  // `count` entries of any whole numbers.
  static TableShape entries(int count) {
    TableShape s;
    s.count = count;
    return s;
  }
};

// Reads the table `key` of a level-data entry (null when the level gives the
// entry no data). `path` names the entry in messages ("host1.lock", or with
// its file: "levels/level_007.json: data.host1.lock"); `owner`, when given,
// ends each message in brackets (the class that reads the table). Every
// problem is one line "PATH.KEY[i]: what is wrong", added to `problems`.
// On success `out` is 0 (for entry 0) and then the entries; otherwise {0}.
bool readNumberedTable(const nlohmann::json* entry, const std::string& path, const std::string& key,
                       const TableShape& shape, std::vector<int>& out, std::vector<std::string>& problems,
                       const std::string& owner = "");

}  // namespace lk::game
