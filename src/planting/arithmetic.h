#pragma once
// The report's rounding. Products of single-precision values are exact in double, so they are
// formed there and rounded once, never through an integer cast.

#include <cmath>
#include <limits>

namespace plotmere {

// Whole-number rounding with halves upward.
inline double RoundHalfUp(double value) {
  return std::floor(value + 0.5);
}

// A result held as a single-precision number. Beyond the single range it becomes an infinity,
// as the hardware's rounding would make it, instead of an out-of-range conversion.
inline float HeldAsSingle(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Half a unit above the largest single: from here on, rounding to nearest gives infinity.
  constexpr double kOverflow = kLargest + 0x1p103;
  const double magnitude = std::fabs(value);
  if (magnitude >= kOverflow) return std::copysign(std::numeric_limits<float>::infinity(), value);
  if (magnitude > kLargest) return std::copysign(std::numeric_limits<float>::max(), value);
  return static_cast<float>(value);
}

}  // namespace plotmere
