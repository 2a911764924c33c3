#pragma once
// Short expectations over screens: a row as text, a cell's character or attribute.

#include <cstdint>
#include <span>
#include <string>

#include "platform/machine.h"

namespace plotmere::test {

// Row r (1-based) of a screen or of the whole video buffer, as its 80 characters.
std::string RowText(std::span<const std::uint16_t> cells, int row);
// The characters of row r from column c1 to c2 inclusive.
std::string RowText(std::span<const std::uint16_t> cells, int row, int c1, int c2);
// The row as text with trailing blanks removed.
std::string TrimmedRow(std::span<const std::uint16_t> cells, int row);
int CharAt(std::span<const std::uint16_t> cells, int row, int col);
int AttrAt(std::span<const std::uint16_t> cells, int row, int col);

}  // namespace plotmere::test
