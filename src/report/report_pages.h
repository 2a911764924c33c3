#pragma once
// The pieces of the planting report, one screen or one block of lines each.

#include "crops/crop_table.h"
#include "screen/console.h"
#include "windows/window_stack.h"

namespace plotmere {

// Crop indexes the report words its lines for.
constexpr int kCucumbers = 9;
constexpr int kOnions = 13;
constexpr int kPotatoes = 16;
constexpr int kSummerSquash = 20;
constexpr int kWinterSquash = 21;

// A cleared screen with the cursor on row 6, below where the heading window goes.
void ClearForPage(Console& console);

// The row-entry screen: asks until the answer is a usable row length and returns it.
float AskRowLength(const CropRecord& crop, Console& console, WindowStack& windows);

// Yield, seed and fertilizer lines of the advice page for a row of rowFeet feet.
void ShowQuantities(int k, const CropRecord& crop, float rowFeet, Console& console);

// Height, soil and sun lines; false, after an apology line, for a crop without that data.
bool ShowGrowthAndSite(int k, const CropRecord& crop, Console& console);

// The seasons and the planting schedule of the timing page, below its heading.
void ShowTiming(int k, const CropRecord& crop, Console& console);

}  // namespace plotmere
