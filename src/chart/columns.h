#pragma once
// The text chart's columns: a week each when the season fits, else two weeks, else a month (or
// as many months as it takes).

#include <chrono>
#include <vector>

#include "chart/season.h"

namespace plotmere {

enum class ColumnSpan { Week, TwoWeeks, Months };

struct Columns {
  ColumnSpan span = ColumnSpan::Week;
  int monthsEach = 0;                        // with Months: how many months a column stands for
  std::vector<std::chrono::sys_days> edges;  // column i is the days [edges[i], edges[i + 1])

  int Count() const { return static_cast<int>(edges.size()) - 1; }
  int ColumnOf(std::chrono::sys_days day) const;  // of a day inside the season
};

// The finest columns of which no more than `room` cover the season (room at least 1).
Columns ColumnsFor(const Season& season, int room);

}  // namespace plotmere
