#pragma once
// The planting chart for a terminal or a pipe: one line per row of the plan, a column per week
// (or two, or a month), with a legend.

#include <optional>
#include <string>

#include "chart/chart_input.h"

namespace plotmere {

inline constexpr int kNarrowestChart = 40;
inline constexpr int kWidestChart = 500;

struct TextChartStyle {
  int width = 80;       // held to 40-500
  bool utf8 = true;     // block and shade characters; ASCII otherwise
  bool colour = false;  // SGR colours
};

// Nothing when no row has a date and there is no frost date to chart.
std::optional<std::string> TextChart(const ChartInput& input, const TextChartStyle& style);

}  // namespace plotmere
