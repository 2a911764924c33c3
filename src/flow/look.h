#pragma once
// The colours, frame styles and window codes the program's own screens are made of.

#include "screen/cells.h"

namespace plotmere {

// PC text palette.
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kCyan = 3;
constexpr int kRed = 4;
constexpr int kMagenta = 5;
constexpr int kLightGrey = 7;
constexpr int kLightBlue = 9;
constexpr int kWhite = 15;

// Frame styles of DrawFrame.
constexpr int kSingleFrame = 1;
constexpr int kDoubleFrame = 2;
constexpr int kDoubleSidesFrame = 3;  // double sides, single top and bottom
constexpr int kDoubleTopFrame = 4;    // single sides, double top and bottom

constexpr int kNoShadow = 0;
constexpr int kShadowLowerLeft = 1;
constexpr int kDrawAtOnce = 0;
constexpr int kGrow = 1;

// The plain blue screen under the title, the crop list and the farewell.
inline void FillScreenBlue(Cells& cells) {
  cells.QFILL(1, 1, kScreenRows, kScreenCols, ' ', MakeAttr(kLightGrey, kBlue));
}

}  // namespace plotmere
