// The one reader of the numbered tables in level data: what it accepts, and
// the one line it gives for each way a table can be wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/numbered_table.h"

using lk::game::readNumberedTable;
using lk::game::TableShape;
using nlohmann::json;

TEST(NumberedTable, ReadsEntriesFromOneAndNamesEachFaultByItsPath) {
  TableShape four{4, 1, 4, true, nullptr};
  struct Case {
    const char* entry;  // "-" for no entry at all
    TableShape shape;
    std::vector<std::string> says;  // empty: the table is good
  };
  const std::vector<Case> cases = {
      {R"({"ans": ["", 3, 1, 4, 2]})", four, {}},
      {R"({"ans": ["", 3.0, 1, 4, 2]})", four, {}},  // a whole number written with a point
      {"-", four, {"lock1.ans: missing (a list of the empty text \"\" and then 4 whole numbers from 1 to 4) (L)"}},
      {R"({"other": 1})", four, {"lock1.ans: missing"}},
      {R"([1, 2])", four, {"lock1: should be an object holding ans, not a list (L)"}},
      {R"({"ans": "3142"})", four, {"lock1.ans: should be a list such as [\"\", 3, 1, 4, 2], not a text (L)"}},
      {R"({"ans": []})", four, {"lock1.ans: is empty"}},
      // Entry 0 left out: one line, not one for every entry it shifts.
      {R"({"ans": [3, 1, 4, 2]})", four, {"lock1.ans[0]: should be the empty text \"\" (the entries count from 1), not 3 (L)"}},
      {R"({"ans": [""]})", TableShape{}, {"lock1.ans: has no entries after entry 0"}},
      // A wrong length still has its entries judged.
      {R"({"ans": ["", 3, 9]})", four, {"lock1.ans: has 2 entries after entry 0; 4 are needed (L)", "lock1.ans[2]: 9 is outside 1..4 (L)"}},
      {R"({"ans": ["", 3, 1, 4, "2"]})", four, {"lock1.ans[4]: should be a whole number, not \"2\" (L)"}},
      {R"({"ans": ["", 3, 1, 4, 2.5]})", four, {"lock1.ans[4]: should be a whole number, not 2.5 (L)"}},
      {R"({"ans": ["", 3, 1, 4, 1e300]})", four, {"lock1.ans[4]: 1e+300 is outside 1..4 (L)"}},
      {R"({"ans": ["", 3, 1, 3, 2]})", four, {"lock1.ans[3]: 3 appears twice (no value may repeat) (L)"}},
      {R"({"ans": ["", 0, 7]})",
       TableShape{2, 0, 100, false, [](int i, int v) { return v % i == 0 ? std::string() : "is no multiple of " + std::to_string(i); }},
       {"lock1.ans[2]: 7 is no multiple of 2 (L)"}},
  };
  for (const Case& c : cases) {
    json entry = std::string(c.entry) == "-" ? json() : json::parse(c.entry);
    std::vector<int> out = {5, 5};
    std::vector<std::string> problems;
    bool ok = readNumberedTable(std::string(c.entry) == "-" ? nullptr : &entry, "lock1", "ans", c.shape, out, problems, "L");
    EXPECT_EQ(ok, c.says.empty()) << c.entry;
    if (ok) {
      EXPECT_EQ(out.size(), entry["ans"].size()) << c.entry;
      EXPECT_EQ(out[0], 0) << c.entry;
      EXPECT_EQ(out[1], entry["ans"][1].get<int>()) << c.entry;
      continue;
    }
    EXPECT_EQ(out, std::vector<int>{0}) << "a broken table reads as no table: " << c.entry;
    ASSERT_EQ(problems.size(), c.says.size()) << c.entry << "\n" << ::testing::PrintToString(problems);
    for (size_t i = 0; i < c.says.size(); ++i)
      EXPECT_EQ(problems[i].rfind(c.says[i], 0), 0u) << c.entry << "\nwanted: " << c.says[i] << "\ngot:    " << problems[i];
  }
}
