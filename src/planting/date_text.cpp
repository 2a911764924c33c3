#include "planting/date_text.h"

#include <array>
#include <cstdio>

#include "base/digits.h"

namespace plotmere {
namespace {

// Exactly `digits` decimal digits.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string_view MonthName(std::chrono::month month) {
  constexpr std::array<std::string_view, 12> names = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  return names[static_cast<unsigned>(month) - 1];
}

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

std::string MonthDayText(std::chrono::month_day day) {
  return std::string(MonthName(day.month())) + " " +
         std::to_string(static_cast<unsigned>(day.day()));
}

std::string MonthLengthText(std::chrono::year_month month) {
  const std::chrono::year_month_day_last last{month.year(),
                                              std::chrono::month_day_last{month.month()}};
  return std::string(MonthName(month.month())) + " " +
         std::to_string(static_cast<int>(month.year())) + " has " +
         std::to_string(static_cast<unsigned>(last.day())) + " days";
}

std::optional<TypedDate> ReadTypedDate(std::string_view text) {
  TypedDate date;
  if (text.size() == 10) {
    const std::optional<int> year = Digits(text.substr(0, 4), 4);
    if (!year || text[4] != '-') return std::nullopt;
    date.year = std::chrono::year{*year};
    text.remove_prefix(5);
  }
  if (text.size() != 5 || text[2] != '-') return std::nullopt;
  const std::optional<int> month = Digits(text.substr(0, 2), 2);
  const std::optional<int> day = Digits(text.substr(3), 2);
  if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  date.month = std::chrono::month{static_cast<unsigned>(*month)};
  date.day = std::chrono::day{static_cast<unsigned>(*day)};
  return date;
}

}  // namespace plotmere
