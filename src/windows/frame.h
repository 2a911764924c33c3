#pragma once
// Box frames: CP437 box-drawing characters around a blank interior, or a blank rectangle.

#include "screen/cells.h"

namespace plotmere {

void DrawFrame(Cells& cells, int row, int col, int rows, int cols, int attr, int style);

}  // namespace plotmere
