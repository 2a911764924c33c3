#include "cli/arguments.h"

#include <charconv>
#include <limits>

#include "base/digits.h"
#include "cli/command_errors.h"
#include "planting/crop_matching.h"
#include "planting/date_text.h"
#include "planting/planting.h"

namespace plotmere::cli {
namespace {

// Optional sign, digits with an optional point (at least one digit), optional exponent.
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

// The number of a decimal text; past the type's range, an infinity or a zero of its sign.
template <typename Number>
Number DecimalValue(std::string_view text) {
  const bool negative = text.front() == '-';
  if (text.front() == '+' || negative) text.remove_prefix(1);
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    const bool tiny =
        text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
    value = tiny ? 0 : std::numeric_limits<Number>::infinity();
  }
  return negative ? -value : value;
}

// The text as a date, its year still to come for MM-DD.
std::optional<TypedDate> TypedDateArgument(std::string_view option,
                                           const std::optional<std::string>& typed) {
  if (!typed) return std::nullopt;
  std::optional<TypedDate> date = ReadTypedDate(*typed);
  if (!date) {
    throw UsageError(std::string(option) + ": '" + *typed +
                     "' is not a date; give YYYY-MM-DD or MM-DD");
  }
  return date;
}

// The day the rules gave, if its month has it.
std::chrono::sys_days Day(std::string_view option, const std::string& text, const TypedDate& typed,
                          std::chrono::year_month_day day) {
  if (day.ok()) {
    const int year = static_cast<int>(day.year());
    if (year >= kFirstYear && year <= kLastYear) return day;
    throw UsageError(std::string(option) + ": " + text + " is not a date from the year " +
                     std::to_string(kFirstYear) + " to " + std::to_string(kLastYear));
  }
  const std::string month = MonthLengthText(day.year() / day.month());
  if (typed.year) {
    throw UsageError(std::string(option) + ": '" + text + "' is not a date: " + month);
  }
  throw UsageError(std::string(option) + ": '" + text + "' means " +
                   std::to_string(static_cast<int>(day.year())) + " here, and " + month +
                   "; give YYYY-MM-DD");
}

}  // namespace

std::size_t CropArgument(std::span<const PlantingCrop> crops, std::string_view typed) {
  const CropMatch match = MatchCrop(crops, typed);
  if (match.outcome != MatchOutcome::Found) throw UsageError(MatchProblem(crops, typed, match));
  return match.index;
}

RowLength RowLengthArgument(const PlantingCrop& crop, std::string_view typed, UnitSystem units) {
  const std::string length = "the row length '" + std::string(typed) + "'";
  if (!IsDecimalNumber(typed)) {
    throw UsageError(length + " is not a number of " +
                     (units == UnitSystem::Metric ? "metres" : "feet"));
  }
  RowLength row;
  const double typedValue = DecimalValue<double>(typed);
  if (units == UnitSystem::Metric) {
    row.typedLength = typedValue;
    row.rowFeet = FeetFromMetres(row.typedLength);
  } else {
    row.rowFeet = DecimalValue<float>(typed);
    row.typedLength = row.rowFeet;
  }
  const RowLengthCheck check = IsBelowOneFoot(typedValue, units)
                                   ? RowLengthCheck::BelowOneFoot
                                   : CheckRowLength(crop, row.rowFeet);
  if (check != RowLengthCheck::Usable) throw UsageError(RowLengthProblem(check, typed, units));
  return row;
}

std::optional<std::chrono::sys_days> DayArgument(std::string_view option,
                                                 const std::optional<std::string>& typed,
                                                 std::chrono::sys_days today) {
  const std::optional<TypedDate> date = TypedDateArgument(option, typed);
  if (!date) return std::nullopt;
  return Day(option, *typed, *date, NearestOccurrence(today, *date));
}

FrostDates FrostDateArguments(const std::optional<std::string>& lastFrost,
                              const std::optional<std::string>& firstFrost,
                              std::chrono::sys_days today, const TypedFrostDates& otherwise) {
  const std::optional<TypedDate> lastSpring = TypedDateArgument("--last-frost", lastFrost);
  const std::optional<TypedDate> firstFall = TypedDateArgument("--first-frost", firstFrost);
  const TypedFrostDates typed{lastFrost ? lastSpring : otherwise.lastSpring,
                              firstFrost ? firstFall : otherwise.firstFall};
  const SeasonDays season = TypedSeason(today, typed);
  FrostDates frosts;
  // A station's dates are real days of every year: only a typed one can miss its month.
  if (season.lastSpring) {
    frosts.lastSpring =
        Day("--last-frost", lastFrost.value_or(""), *typed.lastSpring, *season.lastSpring);
  }
  if (season.firstFall) {
    frosts.firstFall =
        Day("--first-frost", firstFrost.value_or(""), *typed.firstFall, *season.firstFall);
  }
  return frosts;
}

}  // namespace plotmere::cli
