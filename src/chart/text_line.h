#pragma once
// A line of the text chart as cells of one character each, with the ink it is drawn in.

#include <string>
#include <string_view>
#include <vector>

namespace plotmere {

enum class Ink { Plain, Indoors, InTheGround, Harvest, Fall, Frost, Today };

struct TextCell {
  std::string_view glyph = " ";  // one character's UTF-8 bytes
  Ink ink = Ink::Plain;
};

using TextLine = std::vector<TextCell>;

// Text in the plain ink, one cell per character; the cells refer to `text`.
TextLine PlainCells(std::string_view text);

// Trailing blanks dropped; colours as SGR sequences only when `colour`, reset at the line's end.
std::string LineText(const TextLine& line, bool colour);

// Broken at blanks into lines of at most `width` cells, continued lines indented by two.
std::vector<TextLine> Wrapped(const TextLine& line, int width);

}  // namespace plotmere
