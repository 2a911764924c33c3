#include "planting/date_text.h"

#include <array>
#include <cstdio>

namespace plotmere {
namespace {

// Exactly `digits` decimal digits.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string DateText(std::chrono::sys_days date) {
  const std::chrono::year_month_day ymd{date};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

std::string_view WeekdayName(std::chrono::sys_days date) {
  constexpr std::array<std::string_view, 7> names = {"Sun", "Mon", "Tue", "Wed",
                                                     "Thu", "Fri", "Sat"};
  return names[std::chrono::weekday{date}.c_encoding()];
}

std::string DayAndDate(std::chrono::sys_days date) {
  return std::string(WeekdayName(date)) + " " + DateText(date);
}

std::string TaskDays(const Task& task) {
  std::string days = DayAndDate(task.date);
  if (task.endDate) days += " to " + DayAndDate(*task.endDate);
  return days;
}

std::optional<std::chrono::sys_days> ParseDate(std::string_view text,
                                               std::chrono::year currentYear) {
  std::optional<int> year = static_cast<int>(currentYear);
  if (text.size() == 10) {
    if (text[4] != '-') return std::nullopt;
    year = Digits(text.substr(0, 4), 4);
    text.remove_prefix(5);
  } else if (text.size() == 5 && text == "02-29") {
    return std::nullopt;
  }
  if (text.size() != 5 || text[2] != '-') return std::nullopt;
  const std::optional<int> month = Digits(text.substr(0, 2), 2);
  const std::optional<int> day = Digits(text.substr(3), 2);
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{*year},
                                        std::chrono::month{static_cast<unsigned>(*month)},
                                        std::chrono::day{static_cast<unsigned>(*day)}};
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days{ymd};
}

}  // namespace plotmere
