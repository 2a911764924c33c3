#pragma once
// Today as the user's clock and time zone say.

#include <chrono>

namespace plotmere::cli {

std::chrono::sys_days TodayLocal();

}  // namespace plotmere::cli
