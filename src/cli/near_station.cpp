#include "cli/near_station.h"

#include <cstdio>

#include "cli/command_errors.h"

namespace plotmere::cli {

Position PositionArgument(std::string_view option, const std::string& typed) {
  if (const std::optional<Position> position = ReadPosition(typed)) return *position;
  throw UsageError(std::string(option) + ": '" + typed +
                   "' is not a position; give latitude (-90 to 90) then longitude (-180 to 180) "
                   "in decimal degrees, with a sign or with N/S and E/W, as in 43.07,-89.40 or "
                   "43.07N,89.40W");
}

std::string DistanceText(double distance) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", distance);
  return text;
}

std::optional<std::string> UnfitStation(const NearbyStation& nearest) {
  const std::string station = "the nearest station, " + std::string(nearest.station->Id()) + ", ";
  const std::string km = DistanceText(nearest.km) + " km";
  if (nearest.km > kFarthestUsefulStationKm) {
    return station + "is " + km + " away, too far for its frost dates to fit this place";
  }
  if (nearest.station->FrostIsRare()) {
    return station + km + " away, is where frost is rare: a night at or below freezing comes in " +
           "fewer than half of winters there, so there are no frost dates to plan by";
  }
  return std::nullopt;
}

TypedFrostDates StationFrostDates(const FrostStation& station) {
  const std::chrono::month_day spring = station.LastSpringFrost();
  const std::chrono::month_day fall = station.FirstFallFrost();
  return {TypedDate{std::nullopt, spring.month(), spring.day()},
          TypedDate{std::nullopt, fall.month(), fall.day()}};
}

}  // namespace plotmere::cli
