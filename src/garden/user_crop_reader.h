#pragma once
// A [[crop]] of a plan: the user's own crop, held to the forms of the crop table's fields.

#include <optional>

#include "garden/plan.h"
#include "garden/toml_fields.h"

namespace plotmere {

// The crop, or nothing when it lacks a name; every problem is reported through fields.
std::optional<UserCrop> ReadUserCrop(const TomlFields& fields);

}  // namespace plotmere
