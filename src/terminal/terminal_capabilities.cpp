#include "terminal/terminal_capabilities.h"

#include <array>

namespace plotmere {
namespace {

// Terminals that show 16 foreground colours and fill erases with the background colour.
constexpr std::array<std::string_view, 16> kSixteenColourFamilies = {
    "xterm", "tmux", "screen",  "rxvt", "vte",   "gnome", "konsole", "alacritty",
    "kitty", "foot", "wezterm", "st",   "putty", "iterm", "contour", "ghostty",
};

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool InFamily(std::string_view term, std::string_view family) {
  // A family is its name alone or with a variant after '-' or '.', so "st" is not "sun".
  if (!term.starts_with(family)) return false;
  return term.size() == family.size() || term[family.size()] == '-' || term[family.size()] == '.';
}

// The DEC video terminals (vt52, vt100, vt220, ...) had no colours; "vte" is another matter.
bool IsDecTerminal(std::string_view term) {
  return term.size() > 2 && term.starts_with("vt") && term[2] >= '0' && term[2] <= '9';
}

bool Colourless(std::string_view term) {
  return term.empty() || term == "dumb" || term == "unknown" || IsDecTerminal(term);
}

}  // namespace

TerminalCapabilities CapabilitiesFrom(const char* term, const char* colorTerm,
                                      const char* noColor) {
  const std::string_view name = term ? term : "";
  TerminalCapabilities capabilities;
  bool sixteen =
      Contains(name, "256color") || Contains(name, "16color") || Contains(name, "direct");
  for (std::string_view family : kSixteenColourFamilies)
    sixteen = sixteen || InFamily(name, family);
  capabilities.erases = sixteen || name == "linux";

  if (IsSet(noColor) || Colourless(name)) {
    capabilities.look = Look::Monochrome;
  } else if (IsSet(colorTerm) && (std::string_view(colorTerm) == "truecolor" ||
                                  std::string_view(colorTerm) == "24bit")) {
    capabilities.look = Look::TrueColour;
  } else {
    capabilities.look = sixteen ? Look::SixteenColours : Look::EightColours;
  }
  return capabilities;
}

}  // namespace plotmere
