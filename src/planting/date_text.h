#pragma once
// Calendar dates as the command line reads and writes them: YYYY-MM-DD, with the weekday.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "planting/task.h"

namespace plotmere {

// The years a date may be given in, in a plan or on the command line: every date of a season, a
// year or two either side of its frosts, then has four digits.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 9000;

// "2027-04-20".
std::string DateText(std::chrono::sys_days date);
// "Tue".
std::string_view WeekdayName(std::chrono::sys_days date);
// "Tue 2027-04-20".
std::string DayAndDate(std::chrono::sys_days date);
// "Tue 2027-04-20", or "Mon 2027-06-21 to Mon 2027-07-19" for a range.
std::string TaskDays(const Task& task);

// YYYY-MM-DD, or MM-DD for that day of currentYear. 02-29 has no value without its year, since
// it names no day in three years of four.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text,
                                               std::chrono::year currentYear);

}  // namespace plotmere
