#pragma once
// A [[crop]] of a plan: the user's own crop, held to the forms of the crop table's fields.

#include <optional>

#include "garden/plan.h"
#include "garden/toml_fields.h"
#include "planting/planting_crop.h"

namespace plotmere {

struct UserCrop {
  PlantingCrop crop;            // in the table's units: feet, inches, ounces
  SourcePosition position;      // its [[crop]]
  SourcePosition namePosition;  // its name
};

// The crop, or nothing when it lacks a name; every problem is reported through fields.
std::optional<UserCrop> ReadUserCrop(const TomlFields& fields);

}  // namespace plotmere
