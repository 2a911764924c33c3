#include "cli/near_station.h"

#include "cli/command_errors.h"

namespace plotmere::cli {

Position PositionArgument(std::string_view option, const std::string& typed) {
  if (const std::optional<Position> position = ReadPosition(typed)) return *position;
  throw UsageError(std::string(option) + ": '" + typed +
                   "' is not a position; give latitude (-90 to 90) then longitude (-180 to 180) "
                   "in decimal degrees, with a sign or with N/S and E/W, as in 43.07,-89.40 or "
                   "43.07N,89.40W");
}

TypedFrostDates StationFrostDates(const FrostStation& station) {
  const std::chrono::month_day spring = station.LastSpringFrost();
  const std::chrono::month_day fall = station.FirstFallFrost();
  return {TypedDate{std::nullopt, spring.month(), spring.day()},
          TypedDate{std::nullopt, fall.month(), fall.day()}};
}

}  // namespace plotmere::cli
