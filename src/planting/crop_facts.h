#pragma once
// A crop's table row read once into what it says. The table writes "0" where it has no data;
// here that is an empty optional, and the schedule's weeks are numbers. The screens print the
// table's own texts; everything else asks these.

#include <array>
#include <optional>
#include <string>

#include "crops/crop_table.h"
#include "planting/week_schedule.h"

namespace plotmere {

struct CropFacts {
  std::optional<std::string> spacing;  // inches between plants: "12-18"
  std::optional<std::string> height;   // inches, or "vine ..."
  std::optional<std::string> phRange;
  std::optional<std::array<bool, 4>> seasons;  // spring, summer, fall, winter
  std::optional<std::string> sunCode;
  std::optional<std::string> soil;
  std::optional<std::string> soilMore;  // more about the soil, after it
  WeekSchedule schedule;                // StartKind::None when the table gives no weeks

  bool operator==(const CropFacts&) const = default;
};

CropFacts FactsOf(const CropRecord& record);

}  // namespace plotmere
