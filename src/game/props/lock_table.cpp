// The lock table: one row per lock class. A row says how many dials the
// lock has, which flag must be set before its clicks count, what it does
// when solved and, for the few that differ, how its dials are turned and
// what it does when shown.
#include <map>

#include "game/props/locks.h"

namespace lk::props {

namespace {

LockRow door(const char* name, int dials, const char* gate = "") {
  return LockRow{name, dials, gate, LockEffect::Door, ""};
}

std::vector<LockArrow> forwardArrows(int n) {
  std::vector<LockArrow> a;
  for (int k = 1; k <= n; ++k) a.push_back({k, 0});
  return a;
}

// Six dials: a1..a6 turn their dial forward, a7..a9 turn dials 4..6 back.
std::vector<LockArrow> sixDialArrows() {
  std::vector<LockArrow> a = forwardArrows(6);
  for (int k = 4; k <= 6; ++k) a.push_back({k, 1});
  return a;
}

std::vector<LockRow> buildTable() {
  using E = LockEffect;
  using I = LockInput;
  using S = LockStartup;
  std::vector<LockRow> t = {
      door("Symbol109_247", 4, "Data.seen_c2"),
      {"Symbol10copy9_1073", 9, "", E::FlagHostFrame1, "solve1", I::Dials, S::DoorFrame2},
      {"Symbol158_459", 5, "", E::OwnAnimation, "", I::Dials, S::Dial1At2, 2, 9, 10},
      door("Symbol171_530", 3),
      {"Symbol172_754", 4, "", E::None, ""},
      door("Symbol172copy2_549", 4, "root.solve1"),
      door("Symbol172copy3_524", 4),
      door("Symbol172copy_469", 4),
      door("Symbol190_268", 4, "Data.seen_c5"),
      {"Symbol197_501", 4, "", E::FlagOwnFrame1, "solve1", I::Check},
      door("Symbol204_287", 4, "Data.door11"),
      door("Symbol215_311", 4, "Data.door12"),
      door("Symbol216_314", 3),
      door("Symbol219_1262", 4),
      door("Symbol21_695", 5),
      door("Symbol22_720", 4),
      door("Symbol237_340", 4, "Data.door16"),
      door("Symbol238_359", 7),
      door("Symbol254_371", 4, "Data.seen_c18"),
      door("Symbol25_825", 3),
      door("Symbol260_376", 5, "Data.seen_c19"),
      door("Symbol261_390", 3, "Data.seen_c19"),
      door("Symbol277_418", 3, "Data.h21"),
      {"Symbol278_427", 20, "", E::Door, "", I::Brush},
      door("Symbol282_442", 4, "Data.h23"),
      door("Symbol292_964", 4),
      door("Symbol292copy2_984", 4),
      door("Symbol292copy_969", 4),
      {"Symbol295_561", 6, "", E::FlagDoor, "solve2"},
      door("Symbol310_582", 4),
      {"Symbol325_627", 4, "", E::ParentPlays, "", I::PressPanel},
      door("Symbol328_639", 3),
      door("Symbol337_656", 4),
      door("Symbol341_664", 5),
      door("Symbol343_669", 3),
      door("Symbol349_681", 3),
      door("Symbol35_811", 4),
      door("Symbol360_723", 4),
      {"Symbol361_733", 3, "", E::SeenC20, ""},
      {"Symbol363_738", 6, "", E::Door, "", I::Arrows, S::None, 0, 0, 0, sixDialArrows()},
      {"Symbol363_936", 6, "", E::Door, "", I::Arrows, S::None, 0, 0, 0, sixDialArrows()},
      {"Symbol373_757", 4, "", E::FlagHostFrame1, "solve2", I::Arrows, S::None, 0, 0, 0, forwardArrows(4)},
      door("Symbol381_807", 3),
      door("Symbol385_821", 3),
      {"Symbol386_830", 6, "", E::FlagDoor, "solve1"},
      door("Symbol394_860", 2),
      door("Symbol397_881", 8),
      door("Symbol3copy12_622", 3),
      door("Symbol402_914", 5),
      door("Symbol403_916", 4),
      door("Symbol40_218", 5),
      door("Symbol415_998", 4),
      door("Symbol419_1031", 4),
      door("Symbol419copy_491", 4),
      door("Symbol421_1049", 6),
      door("Symbol426_1070", 4),
      door("Symbol432_1101", 4),
      door("Symbol434_1103", 4),
      door("Symbol447_1266", 4),
      door("Symbol452_1304", 4),
      door("Symbol460_1351", 3),
      door("Symbol461_1282", 6),
      door("Symbol66_331", 3, "Data.door15"),
      door("Symbol73_198", 5, "Data.seen_c1"),
      {"Symbol7copy6_541", 8, "", E::OwnAnimation, "", I::Dials, S::None, 2, 11, 12},
      door("Symbol8copy7_847", 4),
      door("Symbol9_537", 4),
      // Shown again once solved (the flag is all they remember), these two
      // send their holder straight to its open frame.
      {"Tween113_601", 5, "", E::ParentPlays, "solve2", I::Dials, S::EndIfFlag, 0, 0, 0, {}, "solve2"},
      {"Tween114_684", 5, "", E::ParentPlays, "", I::Dials, S::EndIfFlag, 0, 0, 0, {}, "solve1"},
  };
  return t;
}

}  // namespace

const std::vector<LockRow>& lockTable() {
  static const std::vector<LockRow> t = buildTable();
  return t;
}

const LockRow* lockRow(const std::string& className) {
  static const std::map<std::string, const LockRow*> index = [] {
    std::map<std::string, const LockRow*> m;
    for (const LockRow& r : lockTable()) m[r.name] = &r;
    return m;
  }();
  auto it = index.find(className);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace lk::props
