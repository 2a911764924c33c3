#pragma once
// A garden's calendar as iCalendar events: one all-day event for each task.

#include <string>
#include <vector>

#include "formats/ics_calendar.h"
#include "garden/garden.h"
#include "garden/season_calendar.h"

namespace plotmere {

// The UID of each names the plan, the season's year, the crop, the row's place among the rows
// of its crop, and the task: exported again, the same task keeps its UID, and next year's plan or
// another garden's never takes it. A plan without a name is named by its file's name, without
// folder and extension (planFile).
std::vector<IcsEvent> CalendarEvents(const Garden& garden, const SeasonCalendar& calendar,
                                     const std::string& planFile);

}  // namespace plotmere
