#include "garden/crop_field_forms.h"

#include <charconv>

namespace plotmere {
namespace {

// A whole number of weeks from 1 to kMostWeeks, written without sign or leading zero.
bool IsWeekCount(std::string_view text) {
  if (text.empty() || text.size() > 2 || text[0] == '0') return false;
  int weeks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), weeks);
  return error == std::errc() && end == text.data() + text.size() && weeks <= kMostWeeks;
}

int WeekCount(std::string_view text) {
  int weeks = 0;
  std::from_chars(text.data(), text.data() + text.size(), weeks);
  return weeks;
}

}  // namespace

bool IsSeasonsForm(std::string_view seasons) {
  if (seasons == "0") return true;
  if (seasons.size() != 4) return false;
  for (char letter : seasons) {
    if (letter != 'Y' && letter != 'N') return false;
  }
  return true;
}

bool IsSunForm(std::string_view sun) {
  if (sun == "0") return true;
  if (!sun.starts_with("FS")) return false;
  sun.remove_prefix(2);
  if (sun.starts_with("PS")) sun.remove_prefix(2);
  return sun.empty() || (sun[0] >= 'a' && sun[0] <= 'z');
}

bool IsSeedToHarvestForm(std::string_view weeks) {
  if (weeks == "0") return true;
  const std::size_t dash = weeks.find('-');
  if (dash == std::string_view::npos) return IsWeekCount(weeks);
  const std::string_view first = weeks.substr(0, dash);
  const std::string_view last = weeks.substr(dash + 1);
  return IsWeekCount(first) && IsWeekCount(last) && WeekCount(first) < WeekCount(last);
}

}  // namespace plotmere
