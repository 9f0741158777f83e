// The lock rows: what each lock class declares in content about how it
// works. A class is a lock when its params name a "lock" effect; its dials
// are its children b1..bN. The words:
//
//   "lock":        door | flag_door | flag_host_frame1 | flag_own_frame1 | seen_c20 |
//                  own_animation | parent_plays | none            what a solved lock does
//   "lock_gate":   Data.FLAG or root.solveN                      clicks count only once it is set
//   "lock_flag":   solve1 | solve2 | solve3                      the root flag the effect sets first
//   "lock_input":  dials (default) | arrows | brush | check | press_panel
//   "lock_startup": dial1_at_2 | end_if_flag | door_frame_2      extra steps when shown
//   "lock_start_flag": solveN                                     end_if_flag: the flag it reads
//   "lock_frames": "ON OFF STOP"                                  own_animation: input off, on, last frame
//   "lock_arrows": "1+ 2+ 4-"                                     arrows a1, a2, ...: the dial each turns, +/-
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "game/core/data.h"
#include "game/props/locks.h"
#include "runtime/timeline.h"

namespace lk::props {

namespace {

template <typename T>
struct Word {
  const char* text;
  T value;
};

constexpr Word<LockEffect> kEffects[] = {
    {"door", LockEffect::Door},
    {"flag_door", LockEffect::FlagDoor},
    {"flag_host_frame1", LockEffect::FlagHostFrame1},
    {"flag_own_frame1", LockEffect::FlagOwnFrame1},
    {"seen_c20", LockEffect::SeenC20},
    {"own_animation", LockEffect::OwnAnimation},
    {"parent_plays", LockEffect::ParentPlays},
    {"none", LockEffect::None},
};
constexpr Word<LockInput> kInputs[] = {
    {"dials", LockInput::Dials}, {"arrows", LockInput::Arrows},          {"brush", LockInput::Brush},
    {"check", LockInput::Check}, {"press_panel", LockInput::PressPanel},
};
constexpr Word<LockStartup> kStartups[] = {
    {"none", LockStartup::None},
    {"dial1_at_2", LockStartup::Dial1At2},
    {"end_if_flag", LockStartup::EndIfFlag},
    {"door_frame_2", LockStartup::DoorFrame2},
};

template <typename T, size_t N>
bool readWord(const std::string& key, const std::string& text, const Word<T> (&words)[N], T& out,
              std::vector<std::string>& problems) {
  for (const auto& w : words)
    if (text == w.text) {
      out = w.value;
      return true;
    }
  std::string known;
  for (const auto& w : words) known += std::string(known.empty() ? "" : ", ") + w.text;
  problems.push_back("params." + key + ": '" + text + "' is not one of " + known);
  return false;
}

bool isRootFlag(const std::string& f) { return f == "solve1" || f == "solve2" || f == "solve3"; }

// The number of dials: children b1..bN, counted until the first missing one.
int countDials(const ClassDef& def) {
  int n = 0;
  auto has = [&](int i) {
    std::string name = "b" + std::to_string(i);
    return std::any_of(def.children.begin(), def.children.end(), [&](const ChildPlacement& c) { return c.name == name; });
  };
  while (has(n + 1)) ++n;
  return n;
}

}  // namespace

bool declaresLock(const ClassDef& def) { return def.params.count("lock") != 0; }

std::optional<LockRow> readLockRow(const ClassDef& def, std::vector<std::string>& problems) {
  if (!declaresLock(def)) return std::nullopt;
  size_t before = problems.size();
  auto param = [&](const char* key) -> std::string {
    auto it = def.params.find(key);
    return it == def.params.end() ? std::string() : it->second;
  };
  LockRow row;
  row.name = def.name;
  row.dials = countDials(def);
  readWord("lock", param("lock"), kEffects, row.effect, problems);
  if (std::string in = param("lock_input"); !in.empty()) readWord("lock_input", in, kInputs, row.input, problems);
  if (std::string st = param("lock_startup"); !st.empty())
    readWord("lock_startup", st, kStartups, row.startup, problems);
  row.gate = param("lock_gate");
  if (!row.gate.empty()) {
    bool data = row.gate.rfind("Data.", 0) == 0 && game::Data::isFlag(row.gate.substr(5));
    bool root = row.gate.rfind("root.", 0) == 0 && isRootFlag(row.gate.substr(5));
    if (!data && !root)
      problems.push_back("params.lock_gate: '" + row.gate + "' is not a flag (Data.seen_c2, root.solve1, ...)");
  }
  row.flag = param("lock_flag");
  if (!row.flag.empty() && !isRootFlag(row.flag))
    problems.push_back("params.lock_flag: '" + row.flag + "' is not a root flag (solve1, solve2, solve3)");
  row.startFlag = param("lock_start_flag");
  if (row.startup == LockStartup::EndIfFlag && !isRootFlag(row.startFlag))
    problems.push_back("params.lock_start_flag: end_if_flag needs the root flag it reads (solve1, solve2, solve3)");
  if (std::string fr = param("lock_frames"); !fr.empty() || row.effect == LockEffect::OwnAnimation) {
    std::istringstream in(fr);
    std::string extra;
    if (!(in >> row.lockOn >> row.lockOff >> row.stopAt) || (in >> extra) || row.lockOn < 1 ||
        row.lockOff < row.lockOn || row.stopAt < row.lockOff)
      problems.push_back("params.lock_frames: '" + fr +
                         "' should be three frames ON OFF STOP in that order (input off, on again, the last frame)");
  }
  if (std::string ar = param("lock_arrows"); !ar.empty()) {
    std::istringstream in(ar);
    std::string w;
    while (in >> w) {
      char* end = nullptr;
      long dial = std::strtol(w.c_str(), &end, 10);
      bool ok = end != w.c_str() && (*end == '+' || *end == '-') && end[1] == '\0' && dial >= 1 && dial <= row.dials;
      if (!ok) {
        problems.push_back("params.lock_arrows: '" + w + "' should be a dial 1.." + std::to_string(row.dials) +
                           " and + (forward) or - (back)");
        continue;
      }
      row.arrows.push_back(LockArrow{static_cast<int>(dial), *end == '+' ? 0 : 1});
    }
  }
  if ((row.input == LockInput::Arrows) != !row.arrows.empty())
    problems.push_back(row.input == LockInput::Arrows ? "params.lock_arrows: an arrows lock lists its arrows"
                                                      : "params.lock_arrows: only an arrows lock has arrows");
  if (row.dials == 0) problems.push_back("a lock needs its dials (children b1..bN)");
  if (problems.size() != before) return std::nullopt;
  return row;
}

std::vector<LockRow> lockRows(const Library& lib) {
  std::vector<LockRow> out;
  for (const auto& [name, def] : lib.all()) {
    std::vector<std::string> ignored;  // checkLockClasses reports them
    if (auto row = readLockRow(*def, ignored)) out.push_back(std::move(*row));
  }
  return out;
}

}  // namespace lk::props
