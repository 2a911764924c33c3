#pragma once
// The plan that `plotmere init` starts a garden with.

#include <chrono>
#include <string>
#include <string_view>

namespace plotmere {

// The placeholder frost dates, as month and day.
constexpr std::chrono::month_day kPlaceholderLastSpringFrost{std::chrono::April,
                                                             std::chrono::day{20}};
constexpr std::chrono::month_day kPlaceholderFirstFallFrost{std::chrono::October,
                                                            std::chrono::day{15}};

// The year of the season to come: this year's until its placeholder last spring frost has
// passed, then next year's.
std::chrono::year ComingSeasonYear(std::chrono::year_month_day today);

// A commented plan of two rows for that season's year, with the placeholder frost dates to be
// replaced by the user's own, and a crop of the user's own to copy.
std::string StartingPlan(std::chrono::year season, std::string_view name);

}  // namespace plotmere
