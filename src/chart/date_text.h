#pragma once
// Dates as the chart's legends write them: YYYY-MM-DD.

#include <chrono>
#include <string>

namespace plotmere {

std::string IsoDate(std::chrono::sys_days day);

}  // namespace plotmere
