#pragma once
// A plan file read for a command: its text read whole, and what is wrong with it reported as
// "plotmere: FILE:LINE:COLUMN: what is wrong", at most kShownPlanErrors of them.

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "files/output_file.h"
#include "garden/plan.h"
#include "planting/planting_crop.h"

namespace plotmere {

constexpr std::size_t kShownPlanErrors = 20;

struct PlanFile {
  Plan plan;
  FileIdentity identity;  // so that no output overwrites it
};

// The plan, or nothing once its errors are on err (the command then fails with status 1). A file
// that cannot be read throws Failure.
std::optional<PlanFile> ReadPlanFile(const std::string& path,
                                     std::span<const PlantingCrop> builtIns, std::ostream& err);

}  // namespace plotmere
