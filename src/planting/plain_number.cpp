#include "planting/plain_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace plotmere {
namespace {

template <typename Number>
std::string ShortestText(Number value) {
  // In positional notation the largest double has 309 digits and the smallest 342 characters.
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

}  // namespace

std::string PlainNumber(double value) {
  if (value == 0) return "0";  // a negative zero too
  if (!std::isfinite(value)) return ShortestText(value);
  // Past the single range the conversion itself would be undefined.
  if (std::fabs(value) <= std::numeric_limits<float>::max()) {
    const auto single = static_cast<float>(value);
    if (double{single} == value) return ShortestText(single);
  }
  return ShortestText(value);
}

}  // namespace plotmere
