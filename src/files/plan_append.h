#pragma once
// Text added at the end of a plan file, keeping every byte before it: the file as read and the
// addition go to a temporary file in its folder, which is flushed to disk and renamed over the
// plan with the plan's mode, so that a failure leaves the plan as it was.

#include <string>
#include <string_view>

#include "files/plan_file.h"

namespace plotmere {

// What goes after the plan's text: a line end first when it lacks one, a blank line, then the
// table. Line ends are the file's own, CRLF when its first line ends so.
std::string LogAddition(std::string_view planText, std::string_view table);

// Writes read.text and then addition over the plan at path. Throws Failure, the plan left as it
// was, when it cannot be written, is not a regular file, or is no longer what was read.
void AppendToPlan(const std::string& path, const PlanFile& read, std::string_view addition);

}  // namespace plotmere
