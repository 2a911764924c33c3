#include "garden/agenda.h"

namespace plotmere {

std::vector<AgendaItem> AgendaOf(const Garden& garden, const SeasonCalendar& calendar,
                                 std::chrono::sys_days from, std::chrono::days days) {
  const std::chrono::sys_days end = from + days;
  const bool seasonRuns = garden.frosts.firstFall && from < *garden.frosts.firstFall;
  std::vector<AgendaItem> agenda;
  for (const CalendarEntry& entry : calendar.entries) {
    const Task& task = entry.task;
    if (task.date >= end) break;  // the calendar is in date order
    const bool passedDeadline = task.kind == TaskKind::SowForFall && task.date < from;
    if (passedDeadline) {
      if (seasonRuns) agenda.push_back({entry.row, task, true});
      continue;
    }
    if (task.LastDay() >= from) agenda.push_back({entry.row, task, false});
  }
  return agenda;
}

}  // namespace plotmere
