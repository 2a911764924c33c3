#include "frost/station_words.h"

#include <cstdio>

namespace plotmere {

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

}  // namespace plotmere
