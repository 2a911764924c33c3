#include "planting/frost_dates.h"

#include "planting/date_text.h"

namespace plotmere {
namespace {

// The same day a year later; a 29th of February gives the last day of the next February.
std::chrono::sys_days AYearAfter(std::chrono::sys_days date) {
  const std::chrono::year_month_day ymd{date};
  const std::chrono::year_month_day next = ymd + std::chrono::years{1};
  if (next.ok()) return next;
  return std::chrono::year_month_day_last{next.year(), std::chrono::month_day_last{next.month()}};
}

}  // namespace

std::optional<std::string> FrostDatesProblem(const FrostDates& frosts) {
  if (!frosts.lastSpring || !frosts.firstFall) return std::nullopt;
  const std::string both = "the first fall frost, " + DateText(*frosts.firstFall) + ", is ";
  const std::string spring = " the last spring frost, " + DateText(*frosts.lastSpring);
  if (*frosts.firstFall <= *frosts.lastSpring) return both + "not after" + spring;
  if (*frosts.firstFall >= AYearAfter(*frosts.lastSpring)) {
    return both + "a year or more after" + spring;
  }
  return std::nullopt;
}

}  // namespace plotmere
