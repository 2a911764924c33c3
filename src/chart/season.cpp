#include "chart/season.h"

#include <algorithm>
#include <array>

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

std::string_view MonthName(std::chrono::month month) {
  constexpr std::array<std::string_view, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return names[static_cast<unsigned>(month) - 1];
}

}  // namespace plotmere
