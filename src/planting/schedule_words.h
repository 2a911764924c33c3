#pragma once
// A crop's schedule in weeks as a gardener says it: "indoors 12 weeks before the last frost, out
// 7 weeks later; harvest from 9 weeks after, for 3 weeks".

#include <string>

#include "planting/week_schedule.h"

namespace plotmere {

std::string ScheduleInWords(const WeekSchedule& schedule);

}  // namespace plotmere
