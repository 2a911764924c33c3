#include "planting/coming_season.h"

namespace plotmere {
namespace {

using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// The day itself, a 29th of February of a common year being the 1st of March, so that it can be
// ordered; the date given back keeps the 29th for its caller to refuse.
sys_days DayOf(const year_month_day& date) {
  return sys_days{date.year() / date.month() / std::chrono::day{1}} +
         std::chrono::days{static_cast<unsigned>(date.day()) - 1};
}

}  // namespace

year_month_day SpringBefore(sys_days firstFall, std::chrono::month_day lastSpring) {
  const year fallYear = year_month_day{firstFall}.year();
  const year_month_day sameYear = fallYear / lastSpring;
  return DayOf(sameYear) < firstFall ? sameYear : (fallYear - std::chrono::years{1}) / lastSpring;
}

year_month_day FallAfter(sys_days lastSpring, std::chrono::month_day firstFall) {
  const year springYear = year_month_day{lastSpring}.year();
  const year_month_day sameYear = springYear / firstFall;
  return DayOf(sameYear) > lastSpring ? sameYear : (springYear + std::chrono::years{1}) / firstFall;
}

SeasonDays ComingSeason(sys_days today, const MonthDayFrosts& frosts) {
  const year thisYear = year_month_day{today}.year();
  if (!frosts.lastSpring) {
    if (!frosts.firstFall) return {};
    const year_month_day fall = thisYear / *frosts.firstFall;
    return {std::nullopt,
            DayOf(fall) >= today ? fall : (thisYear + std::chrono::years{1}) / *frosts.firstFall};
  }
  // A season that began last year may still be on; one that begins next year is always to come.
  for (year spring = thisYear - std::chrono::years{1};; spring += std::chrono::years{1}) {
    const year_month_day lastSpring = spring / *frosts.lastSpring;
    const sys_days springDay = DayOf(lastSpring);
    if (frosts.firstFall) {
      const year_month_day firstFall = FallAfter(springDay, *frosts.firstFall);
      if (DayOf(firstFall) >= today) return {lastSpring, firstFall};
    } else if (springDay + std::chrono::days{183} >= today) {
      return {lastSpring, std::nullopt};
    }
  }
}

SeasonDays TypedSeason(sys_days today, const TypedFrostDates& typed) {
  const auto full = [](const std::optional<TypedDate>& date) -> std::optional<year_month_day> {
    if (!date || !date->year) return std::nullopt;
    return *date->year / date->month / date->day;
  };
  const auto monthDay = [](const std::optional<TypedDate>& date) {
    return date ? std::optional(date->month / date->day) : std::nullopt;
  };
  const std::optional<year_month_day> spring = full(typed.lastSpring);
  const std::optional<year_month_day> fall = full(typed.firstFall);
  if (spring && typed.firstFall && !fall) {
    return {spring, FallAfter(DayOf(*spring), *monthDay(typed.firstFall))};
  }
  if (fall && typed.lastSpring && !spring) {
    return {SpringBefore(DayOf(*fall), *monthDay(typed.lastSpring)), fall};
  }
  if (spring || fall) return {spring, fall};
  return ComingSeason(today, {monthDay(typed.lastSpring), monthDay(typed.firstFall)});
}

year_month_day NearestOccurrence(sys_days today, const TypedDate& typed) {
  if (typed.year) return *typed.year / typed.month / typed.day;
  constexpr std::chrono::days kFurthestBack{182};
  constexpr std::chrono::days kFurthestAhead{183};
  // Occurrences are at most 366 days apart, so one at least is in the 366 days of the window.
  const year thisYear = year_month_day{today}.year();
  std::optional<year_month_day> nearest;
  std::chrono::days nearestAhead{};
  for (year y = thisYear - std::chrono::years{1}; y <= thisYear + std::chrono::years{1};
       y += std::chrono::years{1}) {
    const year_month_day candidate = y / typed.month / typed.day;
    const std::chrono::days ahead = DayOf(candidate) - today;
    if (ahead < -kFurthestBack || ahead > kFurthestAhead) continue;
    if (!nearest || std::chrono::abs(ahead) < std::chrono::abs(nearestAhead)) {
      nearest = candidate;
      nearestAhead = ahead;
    }
  }
  return *nearest;
}

}  // namespace plotmere
