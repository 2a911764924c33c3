#pragma once
// The season a chart spans: whole weeks, Monday to Sunday, from the week of its earliest date to
// the week of its latest.

#include <chrono>
#include <optional>
#include <string_view>

#include "chart/chart_input.h"

namespace plotmere {

struct Season {
  std::chrono::sys_days firstDay;  // a Monday
  std::chrono::sys_days endDay;    // the Monday after the last Sunday

  int Weeks() const { return (endDay - firstDay).count() / 7; }
  bool Contains(std::chrono::sys_days day) const { return day >= firstDay && day < endDay; }
};

// Every task's dates and both frost dates count; today does not. Nothing when there is no date.
std::optional<Season> SeasonOf(const ChartInput& input);

// The month the day is in.
std::chrono::year_month MonthOf(std::chrono::sys_days day);

// "Jan" to "Dec", as both charts name the months.
std::string_view ShortMonthName(std::chrono::month month);

}  // namespace plotmere
