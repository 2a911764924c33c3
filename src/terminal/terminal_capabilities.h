#pragma once
// What the terminal can show, judged from the environment as terminals announce themselves:
// TERM names the terminal, COLORTERM tells of true colour, NO_COLOR asks for none.

#include <string_view>

#include "terminal/pc_colours.h"

namespace plotmere {

struct TerminalCapabilities {
  Look look = Look::EightColours;
  // ECH and EL are known and fill with the current background colour.
  bool erases = false;
};

// Each argument is the variable's value, or null when it is not set.
TerminalCapabilities CapabilitiesFrom(const char* term, const char* colorTerm, const char* noColor);

}  // namespace plotmere
