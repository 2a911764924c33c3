#pragma once
// The planting chart to print: one SVG, landscape 279.4 x 210 mm (it fits A4 and Letter) with
// 10 mm margins; rows keep their height, so a long plan makes a longer drawing.

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_input.h"

namespace plotmere {

inline constexpr double kSvgPageWidth = 279.4;
inline constexpr double kSvgPageHeight = 210;

// Nothing when no row has a date and there is no frost date to chart.
std::optional<std::string> SvgChart(const ChartInput& input, std::string_view title);

}  // namespace plotmere
