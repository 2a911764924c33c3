#include "garden/season_calendar.h"

#include <algorithm>

#include "planting/season_dates.h"

namespace plotmere {

SeasonCalendar CalendarOf(const Garden& garden) {
  SeasonCalendar calendar;
  std::size_t taskCount = 0;
  for (const GardenRow& row : garden.rows) taskCount += row.tasks.size();
  calendar.entries.reserve(taskCount);
  // Rows in plan order and each row's tasks in season order, so that a stable sort by date
  // keeps that order within a day.
  for (std::size_t i = 0; i < garden.rows.size(); ++i) {
    for (const Task& task : garden.rows[i].tasks) calendar.entries.push_back({i, task});
  }
  std::stable_sort(
      calendar.entries.begin(), calendar.entries.end(),
      [](const CalendarEntry& a, const CalendarEntry& b) { return a.task.date < b.task.date; });

  for (std::size_t i = 0; i < calendar.entries.size(); ++i) {
    const std::chrono::sys_days monday = MondayOf(calendar.entries[i].task.date);
    if (calendar.weeks.empty() || calendar.weeks.back().monday != monday) {
      calendar.weeks.push_back({monday, i, 0});
    }
    ++calendar.weeks.back().count;
  }
  return calendar;
}

}  // namespace plotmere
