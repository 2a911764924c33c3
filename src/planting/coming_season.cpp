#include "planting/coming_season.h"

#include <array>

namespace plotmere {
namespace {

using std::chrono::year;
using std::chrono::year_month_day;
using std::chrono::years;

constexpr std::chrono::days kSpringOnlySeason{183};
constexpr std::chrono::days kFurthestBack{182};
constexpr std::chrono::days kFurthestAhead{183};

year_month_day In(year y, const TypedDate& date) {
  return {y, date.month, date.day};
}

// The days of a date past its month's end count on into the next month, which keeps their
// order among real days.
std::chrono::sys_days Days(year_month_day date) {
  return std::chrono::sys_days{date};
}

// The seasons that can be the coming one: those beginning in the years around today's.
std::array<year, 3> YearsAround(year_month_day today) {
  return {today.year() - years{1}, today.year(), today.year() + years{1}};
}

// Whether the first fall frost after the last spring frost comes in the same calendar year; in
// the southern hemisphere it comes in the next.
bool OneYearsSeason(const TypedDate& lastSpring, const TypedDate& firstFall) {
  return std::chrono::month_day{firstFall.month, firstFall.day} >
         std::chrono::month_day{lastSpring.month, lastSpring.day};
}

}  // namespace

SeasonDays ComingSeason(const TypedFrostDates& typed, std::chrono::sys_days todayDays) {
  const year_month_day today{todayDays};
  const std::optional<TypedDate>& spring = typed.lastSpring;
  const std::optional<TypedDate>& fall = typed.firstFall;
  const auto given = [](const std::optional<TypedDate>& date) -> std::optional<year_month_day> {
    if (!date) return std::nullopt;
    return In(*date->year, *date);
  };

  if (spring && fall) {
    const years fallAfterSpring{OneYearsSeason(*spring, *fall) ? 0 : 1};
    if (spring->year && fall->year) return {given(spring), given(fall)};
    if (spring->year) return {given(spring), In(*spring->year + fallAfterSpring, *fall)};
    if (fall->year) return {In(*fall->year - fallAfterSpring, *spring), given(fall)};
    for (const year y : YearsAround(today)) {
      const year_month_day fallDay = In(y + fallAfterSpring, *fall);
      if (fallDay >= today) return {In(y, *spring), fallDay};
    }
  }
  if (spring) {
    if (spring->year) return {given(spring), std::nullopt};
    for (const year y : YearsAround(today)) {
      if (Days(In(y, *spring)) + kSpringOnlySeason >= todayDays) return {In(y, *spring), {}};
    }
  }
  if (fall) {
    if (fall->year) return {std::nullopt, given(fall)};
    const year_month_day thisYear = In(today.year(), *fall);
    return {std::nullopt, thisYear >= today ? thisYear : In(today.year() + years{1}, *fall)};
  }
  return {};
}

year_month_day NearestOccurrence(const TypedDate& typed, std::chrono::sys_days today) {
  if (typed.year) return In(*typed.year, typed);
  // Occurrences are at most 366 days apart, so one at least is in the 366 days of the window.
  std::optional<year_month_day> nearest;
  std::chrono::days nearestAhead{};
  for (const year y : YearsAround(year_month_day{today})) {
    const year_month_day candidate = In(y, typed);
    const std::chrono::days ahead = Days(candidate) - today;
    if (ahead < -kFurthestBack || ahead > kFurthestAhead) continue;
    if (!nearest || std::chrono::abs(ahead) < std::chrono::abs(nearestAhead)) {
      nearest = candidate;
      nearestAhead = ahead;
    }
  }
  return *nearest;
}

}  // namespace plotmere
