/*
 * Reads two kinds of level data entry into vectors that hold 0 at index 0 and the values from
 * index 1. Both readers look for unknown keys first and then hand the table itself to
 * readNumberedTable, so one call can report both sorts of problem. The caller gets the values when
 * all checks pass, and otherwise just the single 0.
 */
#include "game/props/prop_data.h"

#include "game/core/numbered_table.h"

namespace lk::props {

namespace {

using nlohmann::json;

// Keys an entry may hold besides its tables: anything else is a slip of the
// pen that would otherwise go unread.
bool onlyKeys(const json& entry, const std::string& path, std::initializer_list<const char*> keys,
              std::vector<std::string>& problems, const std::string& owner) {
  bool ok = true;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    bool known = false;
    std::string list;
    for (const char* k : keys) {
      if (it.key() == k) known = true;
      list += (list.empty() ? "" : ", ") + std::string(k);
    }
    if (!known) {
      problems.push_back(path + "." + it.key() + ": unknown key (this clip reads " + list + ") (" + owner + ")");
      ok = false;
    }
  }
  return ok;
}

}  // namespace

bool readAnswer(const json* entry, const std::string& path, int buttons, int length, std::vector<int>& out,
                std::vector<std::string>& problems, const std::string& owner) {
  out.assign(1, 0);
  // A null entry or one that is not an object skips the key check and is left to
  // readNumberedTable, which gets the same pointer.
  bool ok = entry && entry->is_object() ? onlyKeys(*entry, path, {"ans_arr", "leng"}, problems, owner) : true;
  game::TableShape shape;
  shape.count = length > 0 ? length : 0;
  shape.lo = 1;
  shape.hi = buttons;
  std::vector<int> v;
  if (!game::readNumberedTable(entry, path, "ans_arr", shape, v, problems, owner)) return false;
  // v also holds the unused entry 0: ["", 3, 1, 4, 2] gives size 5 and L = 4. leng must then be
  // the integer 4; "4" or 4.0 is refused.
  int L = static_cast<int>(v.size()) - 1;
  if (auto l = entry->find("leng"); l != entry->end() && !(l->is_number_integer() && l->get<long long>() == L)) {
    problems.push_back(path + ".leng: should be " + std::to_string(L) + ", the length of ans_arr (" + owner + ")");
    ok = false;
  }
  if (ok) out = std::move(v);
  return ok;
}

bool readTileTarget(const json* entry, const std::string& path, std::vector<int>& out,
                    std::vector<std::string>& problems, const std::string& owner) {
  out.assign(1, 0);
  bool ok = entry && entry->is_object() ? onlyKeys(*entry, path, {"numArr15"}, problems, owner) : true;
  game::TableShape shape;
  shape.count = 9;
  shape.lo = 1;
  shape.hi = 9;
  // Nine entries within 1..9 and no repeats leave only a permutation.
  shape.unique = true;
  std::vector<int> v;
  if (!game::readNumberedTable(entry, path, "numArr15", shape, v, problems, owner)) return false;
  if (ok) out = std::move(v);
  return ok;
}

}  // namespace lk::props
