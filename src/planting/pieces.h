#pragma once
// The report's sentences as the pieces they are printed in. The screens print them piece by
// piece through the console, whose fit check breaks lines only between pieces, with its own
// number format; the text writer prints the same pieces with plain numbers.

#include <string>
#include <string_view>
#include <vector>

namespace plotmere {

enum class PieceKind {
  Text,
  Number,      // on the screen in the console's number format
  Cups,        // cups to the tenth; on the screen, the console's cut of the number text
  WeeksAfter,  // a negative springStart; on the screen, the last character of its number text
  Tab,         // on to the column held as the value
  LineEnd,     // the end of a line, on the screen and in plain text
  Wrap,        // a screen line end inside a sentence; plain text goes on in the same line
};

struct Piece {
  PieceKind kind = PieceKind::Text;
  std::string text;  // PieceKind::Text
  double value = 0;  // the number, or the column of a tab
};

class Pieces {
 public:
  Pieces& Text(std::string_view text);
  Pieces& Number(double value);
  Pieces& Cups(double cups);
  Pieces& WeeksAfter(double springStart);
  Pieces& Tab(int column);
  Pieces& LineEnd();
  Pieces& Wrap();
  Pieces& Append(const Pieces& more);

  const std::vector<Piece>& all() const { return pieces_; }

 private:
  Pieces& Add(PieceKind kind, std::string text, double value);

  std::vector<Piece> pieces_;
};

}  // namespace plotmere
