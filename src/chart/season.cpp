#include "chart/season.h"

#include <algorithm>

#include "planting/date_text.h"
#include "planting/season_dates.h"

namespace plotmere {

using std::chrono::days;
using std::chrono::sys_days;

std::optional<Season> SeasonOf(const ChartInput& input) {
  std::optional<sys_days> earliest;
  std::optional<sys_days> latest;
  auto include = [&](sys_days day) {
    earliest = earliest ? std::min(*earliest, day) : day;
    latest = latest ? std::max(*latest, day) : day;
  };
  for (const ChartRow& row : input.rows) {
    for (const Task& task : row.tasks) {
      include(task.date);
      if (task.endDate) include(*task.endDate);
    }
  }
  if (input.lastSpringFrost) include(*input.lastSpringFrost);
  if (input.firstFallFrost) include(*input.firstFallFrost);
  if (!earliest) return std::nullopt;
  return Season{MondayOf(*earliest), MondayOf(*latest) + days{7}};
}

std::chrono::year_month MonthOf(sys_days day) {
  const std::chrono::year_month_day date{day};
  return date.year() / date.month();
}

std::string_view ShortMonthName(std::chrono::month month) {
  return MonthName(month).substr(0, 3);  // every English month's first three letters
}

}  // namespace plotmere
