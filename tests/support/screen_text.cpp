#include "support/screen_text.h"

namespace plotmere::test {
namespace {

std::uint16_t CellAt(std::span<const std::uint16_t> cells, int row, int col) {
  return cells[CellIndex(row, col)];
}

}  // namespace

std::string RowText(std::span<const std::uint16_t> cells, int row, int c1, int c2) {
  std::string text;
  for (int c = c1; c <= c2; ++c) text += static_cast<char>(CellAt(cells, row, c) & 0xFF);
  return text;
}

std::string RowText(std::span<const std::uint16_t> cells, int row) {
  return RowText(cells, row, 1, kScreenCols);
}

std::string TrimmedRow(std::span<const std::uint16_t> cells, int row) {
  std::string text = RowText(cells, row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int CharAt(std::span<const std::uint16_t> cells, int row, int col) {
  return CellAt(cells, row, col) & 0xFF;
}

int AttrAt(std::span<const std::uint16_t> cells, int row, int col) {
  return CellAt(cells, row, col) >> 8;
}

}  // namespace plotmere::test
