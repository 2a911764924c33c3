#include "planting/plain_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plotmere {
namespace {

// The shortest digits that give the value back, written out without an exponent. Positional
// output of the library would give the exact binary value's digits for large numbers instead.
template <typename Number>
std::string ShortestText(Number value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  const std::string scientific(text, result.ptr);  // [-]d[.ddd]e[+-]xx
  const std::size_t e = scientific.find('e');
  const bool negative = scientific.front() == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const long exponent = std::strtol(scientific.c_str() + e + 1, nullptr, 10);

  std::string plain;
  if (exponent < 0) {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      plain = digits + std::string(integerDigits - digits.size(), '0');
    } else {
      plain = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
  }
  return negative ? "-" + plain : plain;
}

}  // namespace

std::string PlainNumber(double value) {
  if (value == 0) return "0";  // a negative zero too
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  // Past the single range the conversion itself would be undefined.
  if (std::fabs(value) <= std::numeric_limits<float>::max()) {
    const auto single = static_cast<float>(value);
    if (double{single} == value) return ShortestText(single);
  }
  return ShortestText(value);
}

}  // namespace plotmere
