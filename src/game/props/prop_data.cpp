#include "game/props/prop_data.h"

#include <set>

namespace lk::props {

namespace {

using nlohmann::json;

std::string typeOf(const json& j) {
  if (j.is_string()) return "a text";
  if (j.is_number()) return "a number";
  if (j.is_boolean()) return "true/false";
  if (j.is_array()) return "a list";
  if (j.is_object()) return "an object";
  return "null";
}

bool wholeNumber(const json& j, int& out) {
  if (j.is_number_integer()) {
    long long v = j.get<long long>();
    if (v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (d != static_cast<double>(static_cast<long long>(d)) || d < -1000000 || d > 1000000) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

// A numbered table: entry 0 the empty text, then whole numbers lo..hi.
bool readTable(const json& list, const std::string& key, int lo, int hi, std::vector<int>& out,
               std::vector<DataProblem>& problems) {
  if (!list.is_array()) {
    problems.push_back({key, "should be a list such as [\"\", 3, 1, 4, 2], not " + typeOf(list)});
    return false;
  }
  if (list.empty() || !list[0].is_string() || !list[0].get<std::string>().empty()) {
    problems.push_back({key + "[0]", "entry 0 of a numbered table is the empty text \"\" (the entries count from 1)"});
    return false;
  }
  bool ok = true;
  out.assign(1, 0);
  for (size_t i = 1; i < list.size(); ++i) {
    int v = 0;
    std::string at = key + "[" + std::to_string(i) + "]";
    if (!wholeNumber(list[i], v)) {
      problems.push_back({at, "should be a whole number, not " + typeOf(list[i])});
      ok = false;
    } else if (v < lo || v > hi) {
      problems.push_back({at, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi)});
      ok = false;
    }
    out.push_back(v);
  }
  return ok;
}

bool onlyKeys(const json& entry, std::initializer_list<const char*> keys, std::vector<DataProblem>& problems) {
  bool ok = true;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    bool known = false;
    std::string list;
    for (const char* k : keys) {
      if (it.key() == k) known = true;
      list += (list.empty() ? "" : ", ") + std::string(k);
    }
    if (!known) {
      problems.push_back({it.key(), "unknown key (this clip reads " + list + ")"});
      ok = false;
    }
  }
  return ok;
}

}  // namespace

bool readAnswer(const json* entry, int buttons, int length, std::vector<int>& out,
                std::vector<DataProblem>& problems) {
  out.assign(1, 0);
  if (!entry) {
    problems.push_back({"", "no entry: the answer \"ans_arr\" is level data"});
    return false;
  }
  if (!entry->is_object()) {
    problems.push_back({"", "should be an object with \"ans_arr\", not " + typeOf(*entry)});
    return false;
  }
  bool ok = onlyKeys(*entry, {"ans_arr", "leng"}, problems);
  auto a = entry->find("ans_arr");
  if (a == entry->end()) {
    problems.push_back({"ans_arr", "missing: the buttons' answer"});
    return false;
  }
  std::vector<int> v;
  if (!readTable(*a, "ans_arr", 1, buttons, v, problems)) {
    ok = false;
    if (v.empty()) return false;  // not a numbered table at all
  }
  int L = static_cast<int>(v.size()) - 1;
  if (L < 1) {
    problems.push_back({"ans_arr", "the answer needs at least one button"});
    return false;
  }
  if (length > 0 && L != length) {
    problems.push_back({"ans_arr", "the answer has " + std::to_string(L) + " entries; these buttons take " +
                                       std::to_string(length)});
    ok = false;
  }
  if (auto l = entry->find("leng"); l != entry->end()) {
    int given = 0;
    if (!wholeNumber(*l, given) || given != L) {
      problems.push_back({"leng", "should be " + std::to_string(L) + ", the length of ans_arr"});
      ok = false;
    }
  }
  if (ok) out = std::move(v);
  return ok;
}

bool readTileTarget(const json* entry, std::vector<int>& out, std::vector<DataProblem>& problems) {
  out.assign(1, 0);
  if (!entry) {
    problems.push_back({"", "no entry: the tile target \"numArr15\" is level data"});
    return false;
  }
  if (!entry->is_object()) {
    problems.push_back({"", "should be an object with \"numArr15\", not " + typeOf(*entry)});
    return false;
  }
  bool ok = onlyKeys(*entry, {"numArr15"}, problems);
  auto a = entry->find("numArr15");
  if (a == entry->end()) {
    problems.push_back({"numArr15", "missing: the target arrangement of the nine tiles"});
    return false;
  }
  std::vector<int> v;
  if (!readTable(*a, "numArr15", 1, 9, v, problems)) return false;
  if (v.size() != 10) {
    problems.push_back({"numArr15", "has " + std::to_string(v.size() - 1) + " tiles; the picture has 9"});
    return false;
  }
  std::set<int> seen(v.begin() + 1, v.end());
  if (seen.size() != 9) {
    problems.push_back({"numArr15", "is not a permutation of 1..9 (a tile is given twice)"});
    return false;
  }
  if (ok) out = std::move(v);
  return ok;
}

}  // namespace lk::props
