#pragma once
// ASCII digits, whatever the locale says: numbers typed and read here are always 0-9.

namespace plotmere {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace plotmere
