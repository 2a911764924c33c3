#pragma once
// What is said of a weather station wherever it is named: its distance, and why its dates are
// none to plan by.

#include <optional>
#include <string>

#include "frost/nearest_stations.h"

namespace plotmere {

// "4.0": kilometres or miles, to a tenth.
std::string DistanceText(double distance);

// Why the nearest station's dates are none to plan by, as a clause naming it: it is more than
// 100 km away, or frost is rare there. No value when they are.
std::optional<std::string> UnfitStation(const NearbyStation& nearest);

}  // namespace plotmere
