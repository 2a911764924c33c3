#pragma once
// A place on the earth, as a gardener types it: latitude then longitude.

#include <optional>
#include <string_view>

namespace plotmere {

struct Position {
  double latitude = 0;   // degrees north, -90 to 90
  double longitude = 0;  // degrees east, -180 to 180
};

// "43.07,-89.40", "43.07 -89.40", "43.07, -89.40" or "43.07N,89.40W": decimal degrees with a
// sign, or with N/S and E/W after them, separated by a comma, blanks or both. No value for
// anything else, or for a latitude or longitude out of range.
std::optional<Position> ReadPosition(std::string_view text);

}  // namespace plotmere
