#pragma once
// The six tasks of a planting's season, named alike in the text, the plan, the calendar, the
// CSV and the JSON.

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

namespace plotmere {

enum class TaskKind { SowIndoors, Transplant, SowOutdoors, FirstHarvest, HarvestEnds, SowForFall };

// In the order a season runs; tasks on one day keep this order.
constexpr std::array<TaskKind, 6> kTaskKinds = {TaskKind::SowIndoors,  TaskKind::Transplant,
                                                TaskKind::SowOutdoors, TaskKind::FirstHarvest,
                                                TaskKind::HarvestEnds, TaskKind::SowForFall};

// "Sow indoors", "Transplant", "Sow outdoors", "First harvest", "Harvest ends", "Sow for fall".
constexpr std::string_view TaskTitle(TaskKind kind) {
  constexpr std::array<std::string_view, 6> titles = {
      "Sow indoors", "Transplant", "Sow outdoors", "First harvest", "Harvest ends", "Sow for fall"};
  return titles[static_cast<std::size_t>(kind)];
}

// "sow-indoors", "transplant", "sow-outdoors", "first-harvest", "harvest-ends", "sow-for-fall".
constexpr std::string_view TaskMachineName(TaskKind kind) {
  constexpr std::array<std::string_view, 6> names = {
      "sow-indoors", "transplant", "sow-outdoors", "first-harvest", "harvest-ends", "sow-for-fall"};
  return names[static_cast<std::size_t>(kind)];
}

// One dated task. The spring tasks' dates are the earliest days to do them; the fall sowing's is
// the last day. A range of weeks (CORN's "9-13" weeks to harvest) gives a range of days.
struct Task {
  TaskKind kind = TaskKind::SowOutdoors;
  std::chrono::sys_days date;
  std::optional<std::chrono::sys_days> endDate;  // last day of a range, if it is one

  // The last day it may fall on: the end of its range, or its date.
  std::chrono::sys_days LastDay() const { return endDate.value_or(date); }
};

}  // namespace plotmere
