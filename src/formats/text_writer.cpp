#include "formats/text_writer.h"

#include <cmath>

#include "planting/plain_number.h"

namespace plotmere {
namespace {

class PlainLines {
 public:
  void Words(const std::string& words) {
    if (joinPending_ && !words.empty() && words.front() != ' ') Blank();
    joinPending_ = false;
    line_ += words;
  }

  void Number(double value) {
    Blank();
    joinPending_ = false;
    line_ += PlainNumber(value);
  }

  void Tab(double column) {
    while (static_cast<double>(line_.size()) + 1 < column) line_ += ' ';
  }

  void Join() { joinPending_ = true; }

  // A blank line is written only once something follows it.
  void End() {
    joinPending_ = false;
    if (line_.empty()) {
      blankPending_ = !text_.empty();
      return;
    }
    if (blankPending_) text_ += '\n';
    text_ += line_ + '\n';
    line_.clear();
    blankPending_ = false;
  }

  std::string Finish() {
    End();
    return text_;
  }

 private:
  // One blank between a word and what follows it, none at a line's start or after a blank.
  void Blank() {
    if (!line_.empty() && line_.back() != ' ') line_ += ' ';
  }

  std::string text_;
  std::string line_;
  bool joinPending_ = false;
  bool blankPending_ = false;
};

}  // namespace

std::string PlainText(const Pieces& pieces) {
  PlainLines lines;
  for (const Piece& piece : pieces.all()) {
    switch (piece.kind) {
      case PieceKind::Text:
        lines.Words(piece.text);
        break;
      case PieceKind::Number:
      case PieceKind::Cups:
        lines.Number(piece.value);
        break;
      case PieceKind::WeeksAfter:
        lines.Number(std::fabs(piece.value));
        break;
      case PieceKind::Tab:
        lines.Tab(piece.value);
        break;
      case PieceKind::LineEnd:
        lines.End();
        break;
      case PieceKind::Wrap:
        lines.Join();
        break;
    }
  }
  return lines.Finish();
}

std::string PlainLine(const Pieces& pieces) {
  std::string line = PlainText(pieces);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

}  // namespace plotmere
