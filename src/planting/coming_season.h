#pragma once
// Frost dates given as a month and day, placed in a year. A season is a last spring frost and the
// first fall frost after it, less than a year later; the coming season is the first whose first
// fall frost is today or later.

#include <chrono>
#include <optional>

#include "planting/date_text.h"
#include "planting/frost_dates.h"

namespace plotmere {

// The last spring frost of the season that ends with this first fall frost.
std::chrono::year_month_day SpringBefore(std::chrono::sys_days firstFall,
                                         std::chrono::month_day lastSpring);
// The first fall frost of the season that begins with this last spring frost.
std::chrono::year_month_day FallAfter(std::chrono::sys_days lastSpring,
                                      std::chrono::month_day firstFall);

struct MonthDayFrosts {
  std::optional<std::chrono::month_day> lastSpring;
  std::optional<std::chrono::month_day> firstFall;
};

// The dates of the coming season. With only a last spring frost the season ends 183 days after
// it; with only a first fall frost it is that day's next occurrence, today included. A 29th of
// February in a year that has none comes out as a date that is not ok().
struct SeasonDays {
  std::optional<std::chrono::year_month_day> lastSpring;
  std::optional<std::chrono::year_month_day> firstFall;
};
SeasonDays ComingSeason(std::chrono::sys_days today, const MonthDayFrosts& frosts);

// Frost dates as typed: one in full keeps its year and places an MM-DD beside it in its season;
// two MM-DD, or one alone, are of the coming season.
struct TypedFrostDates {
  std::optional<TypedDate> lastSpring;
  std::optional<TypedDate> firstFall;
};
SeasonDays TypedSeason(std::chrono::sys_days today, const TypedFrostDates& typed);

// Any other date: in full as it is, or as MM-DD the occurrence nearest today, up to 182 days back
// or 183 ahead (of two as far, the nearer). It may be a date that is not ok(), as above.
std::chrono::year_month_day NearestOccurrence(std::chrono::sys_days today, const TypedDate& typed);

}  // namespace plotmere
