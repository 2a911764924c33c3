#pragma once
// The user's frost dates, each of which may be unknown.

#include <chrono>
#include <optional>
#include <string>

namespace plotmere {

struct FrostDates {
  std::optional<std::chrono::sys_days> lastSpring;
  std::optional<std::chrono::sys_days> firstFall;
};

// Why the two dates cannot be the frosts of one season: the first fall frost must come after the
// last spring frost and less than a year after it. No value when they can, or one is unknown.
std::optional<std::string> FrostDatesProblem(const FrostDates& frosts);

}  // namespace plotmere
