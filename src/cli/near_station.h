#pragma once
// The position of a garden as an argument, and the nearest station's dates for the coming season.

#include <string>
#include <string_view>

#include "frost/frost_stations.h"
#include "frost/position.h"
#include "planting/coming_season.h"

namespace plotmere::cli {

// The position, or a UsageError saying which forms are taken; option names the argument.
Position PositionArgument(std::string_view option, const std::string& typed);

// The station's dates as month and day, for the coming season to place.
TypedFrostDates StationFrostDates(const FrostStation& station);

}  // namespace plotmere::cli
