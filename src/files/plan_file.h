#pragma once
// A plan file's text, read whole.

#include <string>

#include "files/output_file.h"

namespace plotmere {

struct PlanFile {
  std::string text;
  FileIdentity identity;  // so that no output overwrites it
};

// Throws Failure when the file cannot be read, or is larger than any plan.
PlanFile ReadPlanFile(const std::string& path);

}  // namespace plotmere
