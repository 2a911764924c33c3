#pragma once
// Reading a plan file's text into a plan, or into every error found in it.

#include <string_view>
#include <vector>

#include "crops/crop_table.h"
#include "garden/plan.h"

namespace plotmere {

struct PlanReading {
  Plan plan;                      // only whole when there are no errors
  std::vector<PlanError> errors;  // in the order of the file; a TOML syntax error comes alone
};

PlanReading ReadPlan(std::string_view text, const CropTable& table);

}  // namespace plotmere
