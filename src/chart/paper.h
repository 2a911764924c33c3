#pragma once
// The sheets a chart is printed on, landscape, and which one a user's locale prefers.

#include <string_view>

namespace plotmere {

enum class Paper { Letter, A4 };

struct PaperSize {
  double width = 0;  // millimetres, landscape
  double height = 0;
};

PaperSize SizeOf(Paper paper);

inline constexpr double kPointsPerMillimetre = 72 / 25.4;

// The paper of the locale that governs LC_PAPER: LC_ALL, else LC_PAPER, else LANG (each taken
// when set and not empty). A4 for a locale of a country that uses it; Letter for the others, and
// for C, POSIX or a locale naming no country.
Paper PreferredPaper(const char* lcAll, const char* lcPaper, const char* lang);

}  // namespace plotmere
