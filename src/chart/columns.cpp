#include "chart/columns.h"

#include <algorithm>

namespace plotmere {

using std::chrono::days;
using std::chrono::months;
using std::chrono::sys_days;
using std::chrono::year_month;

namespace {

Columns EveryNDays(const Season& season, ColumnSpan span, int step) {
  Columns columns{span, 0, {}};
  for (sys_days edge = season.firstDay; edge < season.endDay; edge += days{step}) {
    columns.edges.push_back(edge);
  }
  columns.edges.push_back(season.endDay);
  return columns;
}

int MonthsBetween(year_month first, year_month last) {
  return (last - first).count() + 1;
}

Columns MonthsEach(const Season& season, int monthsEach) {
  Columns columns{ColumnSpan::Months, monthsEach, {season.firstDay}};
  const year_month first = MonthOf(season.firstDay);
  for (year_month month = first + months{monthsEach}; sys_days{month / 1} < season.endDay;
       month += months{monthsEach}) {
    columns.edges.push_back(sys_days{month / 1});
  }
  columns.edges.push_back(season.endDay);
  return columns;
}

}  // namespace

int Columns::ColumnOf(sys_days day) const {
  const auto after = std::upper_bound(edges.begin(), edges.end(), day);
  return static_cast<int>(after - edges.begin()) - 1;
}

Columns ColumnsFor(const Season& season, int room) {
  const int weeks = season.Weeks();
  if (weeks <= room) return EveryNDays(season, ColumnSpan::Week, 7);
  if ((weeks + 1) / 2 <= room) return EveryNDays(season, ColumnSpan::TwoWeeks, 14);
  const int seasonMonths =
      MonthsBetween(MonthOf(season.firstDay), MonthOf(season.endDay - days{1}));
  return MonthsEach(season, (seasonMonths + room - 1) / room);
}

}  // namespace plotmere
