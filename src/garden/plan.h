#pragma once
// A garden plan as its file gives it: the frost dates, the rows and the user's own crops, each
// with where in the file it was written, so that what is wrong with it can be pointed at.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "crops/crop_table.h"

namespace plotmere {

struct SourcePosition {
  int line = 0;
  int column = 0;
  auto operator<=>(const SourcePosition&) const = default;
};

struct PlanError {
  SourcePosition position;
  std::string message;
};

enum class Units { Imperial, Metric };

// How a user crop's seed is bought, worded as the table's seeds, ONIONS' sets or POTATOES' seed
// pieces.
enum class SeedKind { Seed, Sets, Pieces };

struct UserCrop {
  CropRecord record;  // in the table's units: feet, inches, ounces
  SeedKind seedKind = SeedKind::Seed;
  SourcePosition position;      // its [[crop]]
  SourcePosition namePosition;  // its name
};

struct PlanRow {
  std::string crop;   // as written
  double length = 0;  // in feet, or in metres when the plan is metric
  std::string note;
  bool fall = false;
  SourcePosition position;  // its [[row]]
  SourcePosition cropPosition;
  SourcePosition lengthPosition;
  SourcePosition fallPosition;
};

struct Plan {
  std::string name;
  std::optional<std::chrono::year_month_day> lastSpringFrost;
  std::optional<std::chrono::year_month_day> firstFallFrost;
  Units units = Units::Imperial;
  std::vector<UserCrop> crops;
  std::vector<PlanRow> rows;
  SourcePosition firstFallFrostPosition;
};

}  // namespace plotmere
