#pragma once
// The weather station nearest the gardener, and whether its frost dates are ones to plan by.

#include <optional>
#include <string>
#include <string_view>

#include "frost/nearest_stations.h"
#include "frost/position.h"
#include "planting/coming_season.h"

namespace plotmere::cli {

// The position, or a UsageError saying which forms are taken; option names the argument.
Position PositionArgument(std::string_view option, const std::string& typed);

// "4.0": kilometres or miles, to a tenth.
std::string DistanceText(double distance);

// Why the station's dates are none to plan by, as a clause naming it: it is more than 100 km
// away, or frost is rare there. No value when they are.
std::optional<std::string> UnfitStation(const NearbyStation& nearest);

// The station's dates as month and day, for the coming season to place.
TypedFrostDates StationFrostDates(const FrostStation& station);

}  // namespace plotmere::cli
