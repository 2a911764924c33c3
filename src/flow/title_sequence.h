#pragma once
// The opening: four decorative windows, the title and three credits, then a blue screen again.

#include "screen/console.h"
#include "windows/window_stack.h"

namespace plotmere {

// Expects an empty window stack and leaves it empty, every cell a blank in light grey on blue.
void ShowTitleSequence(WindowStack& windows, Console& console);

}  // namespace plotmere
