#pragma once
// What is due in a garden from a day on: the tasks of the next days, and the fall sowings whose
// last day has passed while the season still runs.

#include <chrono>
#include <vector>

#include "garden/season_calendar.h"

namespace plotmere {

struct AgendaItem {
  std::size_t row = 0;  // in Garden::rows
  Task task;
  bool passed = false;  // a deadline gone by
};

// The days [from, from + days). A task with a range of days is due while its range meets them.
// Only the fall sowing is a deadline, the spring dates being earliest dates: one that has passed
// stays on the agenda until the first fall frost, which ends the season. In calendar order.
std::vector<AgendaItem> AgendaOf(const Garden& garden, const SeasonCalendar& calendar,
                                 std::chrono::sys_days from, std::chrono::days days);

}  // namespace plotmere
