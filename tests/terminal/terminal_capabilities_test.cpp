// What the environment says about the terminal, and the rendering chosen from it.

#include "terminal/terminal_capabilities.h"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

struct Case {
  const char* term;
  const char* colorTerm;
  const char* noColor;
  Look look;
  bool erases;
};

TEST(CapabilitiesFrom, ReadsTermColortermAndNoColor) {
  const Case cases[] = {
      {"xterm-256color", nullptr, nullptr, Look::SixteenColours, true},
      {"xterm", nullptr, nullptr, Look::SixteenColours, true},
      {"screen", nullptr, nullptr, Look::SixteenColours, true},
      {"tmux-256color", nullptr, nullptr, Look::SixteenColours, true},
      {"rxvt-unicode", nullptr, nullptr, Look::SixteenColours, true},
      {"st-256color", nullptr, nullptr, Look::SixteenColours, true},
      {"vte-256color", nullptr, nullptr, Look::SixteenColours, true},
      {"linux", nullptr, nullptr, Look::EightColours, true},
      {"ansi", nullptr, nullptr, Look::EightColours, false},
      {"xterm-256color", "truecolor", nullptr, Look::TrueColour, true},
      {"xterm-256color", "24bit", nullptr, Look::TrueColour, true},
      {"xterm-256color", "yes", nullptr, Look::SixteenColours, true},
      // NO_COLOR counts when set to anything but the empty text.
      {"xterm-256color", "truecolor", "1", Look::Monochrome, true},
      {"xterm-256color", nullptr, "", Look::SixteenColours, true},
      {"dumb", nullptr, nullptr, Look::Monochrome, false},
      {"vt100", nullptr, nullptr, Look::Monochrome, false},
      {"vt220", nullptr, nullptr, Look::Monochrome, false},
      {nullptr, nullptr, nullptr, Look::Monochrome, false},
  };
  for (const Case& c : cases) {
    const TerminalCapabilities capabilities = CapabilitiesFrom(c.term, c.colorTerm, c.noColor);
    EXPECT_EQ(capabilities.look, c.look) << (c.term ? c.term : "(unset)");
    EXPECT_EQ(capabilities.erases, c.erases) << (c.term ? c.term : "(unset)");
  }
}

}  // namespace
}  // namespace plotmere
