#pragma once
// The two farewell windows; they stay on the screen after the program has ended.

#include "screen/console.h"
#include "windows/window_stack.h"

namespace plotmere {

void ShowFarewell(WindowStack& windows, Console& console);

}  // namespace plotmere
