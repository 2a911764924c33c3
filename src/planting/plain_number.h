#pragma once
// Numbers written plainly: no sign blank, no exponent, no single-precision noise.

#include <string>

namespace plotmere {

// The fewest digits that give the value back, in positional notation: a value that a single
// holds exactly as the single it is ("12.3" for the single nearest 12.3), any other as a double
// ("6172.8"). Whole values have no point ("3", not "3.0").
std::string PlainNumber(double value);

}  // namespace plotmere
