#pragma once
// Today, read in this one place: PLOTMERE_TODAY (YYYY-MM-DD) when it is set, so that tests and
// reproducible runs can fix it, or the user's clock and time zone.

#include <chrono>

namespace plotmere::cli {

// Throws Failure when PLOTMERE_TODAY is set but not a date.
std::chrono::sys_days TodayLocal();

}  // namespace plotmere::cli
