#include "cli/local_date.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "cli/command_errors.h"
#include "planting/date_text.h"

namespace plotmere::cli {

std::chrono::sys_days TodayLocal() {
  if (const char* fixed = std::getenv("PLOTMERE_TODAY"); fixed && *fixed) {
    const std::optional<TypedDate> date = ReadTypedDate(fixed);
    const std::chrono::year_month_day day =
        date && date->year ? std::chrono::year_month_day{*date->year, date->month, date->day}
                           : std::chrono::year_month_day{};
    if (!day.ok()) {
      throw Failure("PLOTMERE_TODAY is not a date YYYY-MM-DD: '" + std::string(fixed) + "'");
    }
    return day;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year{local.tm_year + 1900} /
         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

}  // namespace plotmere::cli
