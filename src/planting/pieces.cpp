#include "planting/pieces.h"

#include <utility>

namespace plotmere {

Pieces& Pieces::Add(PieceKind kind, std::string text, double value) {
  pieces_.push_back(Piece{kind, std::move(text), value});
  return *this;
}

Pieces& Pieces::Text(std::string_view text) {
  return Add(PieceKind::Text, std::string(text), 0);
}

Pieces& Pieces::Number(double value) {
  return Add(PieceKind::Number, {}, value);
}

Pieces& Pieces::Cups(double cups) {
  return Add(PieceKind::Cups, {}, cups);
}

Pieces& Pieces::WeeksAfter(double springStart) {
  return Add(PieceKind::WeeksAfter, {}, springStart);
}

Pieces& Pieces::Tab(int column) {
  return Add(PieceKind::Tab, {}, column);
}

Pieces& Pieces::LineEnd() {
  return Add(PieceKind::LineEnd, {}, 0);
}

Pieces& Pieces::Wrap() {
  return Add(PieceKind::Wrap, {}, 0);
}

Pieces& Pieces::Append(const Pieces& more) {
  pieces_.insert(pieces_.end(), more.pieces_.begin(), more.pieces_.end());
  return *this;
}

}  // namespace plotmere
