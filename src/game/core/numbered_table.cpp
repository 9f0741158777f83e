#include "game/core/numbered_table.h"

#include <cmath>
#include <set>

namespace lk::game {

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

// What the table should look like, for the message that it is missing.
std::string expected(const TableShape& s) {
  std::string n = s.count > 0 ? std::to_string(s.count) + " whole numbers" : "whole numbers";
  std::string range;
  if (s.lo > -1000000 || s.hi < 1000000) range = " from " + std::to_string(s.lo) + " to " + std::to_string(s.hi);
  return "a list of the empty text \"\" and then " + n + range;
}

std::string entries(size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

}  // namespace

bool readNumberedTable(const json* entry, const std::string& path, const std::string& key, const TableShape& shape,
                       std::vector<int>& out, std::vector<std::string>& problems, const std::string& owner) {
  out.assign(1, 0);
  const std::string where = path.empty() ? key : path + "." + key;
  const std::string tail = owner.empty() ? "" : " (" + owner + ")";
  auto problem = [&](const std::string& at, const std::string& what) { problems.push_back(at + ": " + what + tail); };

  if (entry && !entry->is_object()) {
    problem(path.empty() ? "?" : path, "should be an object holding " + key + ", not " + typeOf(*entry));
    return false;
  }
  if (!entry || !entry->contains(key)) {
    problem(where, "missing (" + expected(shape) + ")");
    return false;
  }
  const json& list = *entry->find(key);
  if (!list.is_array()) {
    problem(where, "should be a list such as [\"\", 3, 1, 4, 2], not " + typeOf(list));
    return false;
  }
  if (list.empty()) {
    problem(where, "is empty; it needs " + expected(shape));
    return false;
  }
  bool ok = true;
  if (!list[0].is_string() || !list[0].get<std::string>().empty()) {
    // Most likely entry 0 was left out, which shifts every entry after it:
    // judging them would only repeat this one fault.
    problem(where + "[0]", "should be the empty text \"\" (the entries count from 1), not " + list[0].dump());
    return false;
  }
  const size_t after = list.size() - 1;
  if (shape.count > 0 && after != static_cast<size_t>(shape.count)) {
    problem(where, "has " + entries(after) + " after entry 0; " + std::to_string(shape.count) + " are needed");
    ok = false;  // its entries are still judged, so that one reading names every fault
  }
  if (after == 0) {
    problem(where, "has no entries after entry 0; it needs " + expected(shape));
    return false;
  }
  std::vector<int> values(1, 0);
  std::set<int> seen;
  for (size_t i = 1; i < list.size(); ++i) {
    const json& v = list[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    double d = v.is_number() ? v.get<double>() : NAN;
    if (!v.is_number() || d != std::floor(d)) {
      problem(at, "should be a whole number, not " + v.dump());
      ok = false;
      continue;
    }
    if (d < shape.lo || d > shape.hi) {
      problem(at, v.dump() + " is outside " + std::to_string(shape.lo) + ".." + std::to_string(shape.hi));
      ok = false;
      continue;
    }
    int n = static_cast<int>(d);
    if (shape.test) {
      std::string bad = shape.test(static_cast<int>(i), n);
      if (!bad.empty()) {
        problem(at, std::to_string(n) + " " + bad);
        ok = false;
      }
    }
    if (shape.unique && !seen.insert(n).second) {
      problem(at, std::to_string(n) + " appears twice (no value may repeat)");
      ok = false;
    }
    values.push_back(n);
  }
  if (ok) out = std::move(values);
  return ok;
}

}  // namespace lk::game
