#include "garden/crop_field_forms.h"

#include "planting/week_schedule.h"

namespace plotmere {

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
  const std::optional<WeekRange> range = ParseWeekRange(weeks);
  return range && range->from >= 1 && range->to <= kMostFieldWeeks;
}

}  // namespace plotmere
