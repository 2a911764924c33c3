#pragma once
// The year a date typed as MM-DD stands for, from today. Frost dates belong to the coming season:
// a season is a last spring frost and the first fall frost after it, and the coming one is the
// first whose first fall frost is today or later (a last spring frost alone ends its season 183
// days after it; a first fall frost alone is that day's next occurrence, today included). Any
// other date is the occurrence nearest today, up to 182 days back or 183 ahead. A date typed in
// full keeps its year, and an MM-DD beside a full frost date is placed by it.
//
// The days returned may be past their month's end (02-29 in a common year): the caller says so.

#include <chrono>
#include <optional>

#include "planting/date_text.h"

namespace plotmere {

struct TypedFrostDates {
  std::optional<TypedDate> lastSpring;
  std::optional<TypedDate> firstFall;
};

struct SeasonDays {
  std::optional<std::chrono::year_month_day> lastSpring;
  std::optional<std::chrono::year_month_day> firstFall;
};

SeasonDays ComingSeason(const TypedFrostDates& typed, std::chrono::sys_days today);

std::chrono::year_month_day NearestOccurrence(const TypedDate& typed, std::chrono::sys_days today);

}  // namespace plotmere
