#pragma once
// Small plans for the chart tests, their tasks worked out by hand from the crop table.

#include <chrono>

#include "chart/chart_input.h"

namespace plotmere {

inline std::chrono::sys_days Day(int y, unsigned m, unsigned d) {
  return std::chrono::sys_days{std::chrono::year{y} / m / d};
}

// Frosts 2027-04-20 (a Tuesday) and 2027-10-15 (a Friday).
// CORN, 30 ft, sown directly at the last frost; first harvest 9-13 weeks on, harvest 3 weeks.
// LETTUCE, 10 ft, with a fall sowing: sown indoors 7 weeks before the last frost, transplanted 3
// weeks later, first harvest 4 weeks after that, harvest 3 weeks; fall sowing 7 weeks before
// the first fall frost.
// WATERMELONS, 10 ft: no schedule.
inline ChartInput SpringPlan() {
  ChartInput input;
  input.lastSpringFrost = Day(2027, 4, 20);
  input.firstFallFrost = Day(2027, 10, 15);
  input.rows.push_back({"CORN (30 ft)",
                        {{TaskKind::SowOutdoors, Day(2027, 4, 20), {}},
                         {TaskKind::FirstHarvest, Day(2027, 6, 22), Day(2027, 7, 20)},
                         {TaskKind::HarvestEnds, Day(2027, 7, 13), Day(2027, 8, 10)}},
                        true,
                        false});
  input.rows.push_back({"LETTUCE (10 ft)",
                        {{TaskKind::SowIndoors, Day(2027, 3, 2), {}},
                         {TaskKind::Transplant, Day(2027, 3, 23), {}},
                         {TaskKind::FirstHarvest, Day(2027, 4, 20), {}},
                         {TaskKind::HarvestEnds, Day(2027, 5, 11), {}},
                         {TaskKind::SowForFall, Day(2027, 8, 27), {}}},
                        true,
                        true});
  input.rows.push_back({"WATERMELONS (10 ft)", {}, false, false});
  return input;
}

// Frosts 2027-01-04 and 2027-12-27, both Mondays, nearly a year apart.
// BROCCOLI, 10 ft, with a fall sowing: sown indoors 12 weeks before the last frost, transplanted
// 7 weeks later, first harvest 9 weeks after that, harvest 3 weeks; fall sowing 16 weeks before
// the first fall frost.
inline ChartInput LongPlan() {
  ChartInput input;
  input.lastSpringFrost = Day(2027, 1, 4);
  input.firstFallFrost = Day(2027, 12, 27);
  input.rows.push_back({"BROCCOLI (10 ft)",
                        {{TaskKind::SowIndoors, Day(2026, 10, 12), {}},
                         {TaskKind::Transplant, Day(2026, 11, 30), {}},
                         {TaskKind::FirstHarvest, Day(2027, 2, 1), {}},
                         {TaskKind::HarvestEnds, Day(2027, 2, 22), {}},
                         {TaskKind::SowForFall, Day(2027, 9, 6), {}}},
                        true,
                        true});
  return input;
}

}  // namespace plotmere
