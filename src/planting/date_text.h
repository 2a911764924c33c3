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

// "May 1".
std::string MonthDayText(std::chrono::month_day day);

// "January" to "December".
std::string_view MonthName(std::chrono::month month);
// "February 2027 has 28 days".
std::string MonthLengthText(std::chrono::year_month month);

// A date as typed: YYYY-MM-DD, or MM-DD, whose year the rules of its use give (see
// coming_season.h). Until its year is known, a day past the end of a short month (02-29, 04-31)
// cannot be told from a real one.
struct TypedDate {
  std::optional<std::chrono::year> year;
  std::chrono::month month;
  std::chrono::day day;
};

// A month 01-12 and a day 01-31; no value for any other text.
std::optional<TypedDate> ReadTypedDate(std::string_view text);

}  // namespace plotmere
