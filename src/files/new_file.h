#pragma once
// A file made new: never over anything already of that name.

#include <string>
#include <string_view>

namespace plotmere {

// Creates path and writes text to it; a half-written file is removed again. Throws Failure when
// the name is taken or the file cannot be written.
void WriteNewFile(const std::string& path, std::string_view text);

}  // namespace plotmere
