#pragma once
// Sentence pieces as plain text, for a pipe, a printer or a screen reader: numbers written
// plainly, no line breaks inside a sentence, no escape sequences.

#include <ostream>
#include <string>

#include "planting/pieces.h"

namespace plotmere {

// Each piece as written; a number stands apart from the word before it; a screen's line break
// inside a sentence becomes a blank; blank lines only between lines, never two in a row.
std::string PlainText(const Pieces& pieces);

// A one-line sentence, such as the seed to buy, as plain text without its line end.
std::string PlainLine(const Pieces& pieces);

}  // namespace plotmere
