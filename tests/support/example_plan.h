#pragma once
// The README's example plan and a row to add to a plan, for the garden and command tests.

#include <string>

namespace plotmere::test {

// TOMATOES, a LETTUCE sown again for fall, and a KALE of one's own that no row uses.
extern const char* const kWorkedExample;

// A [[row]] of the crop and length, sown for fall or not.
std::string Row(const std::string& crop, const std::string& length, bool fall = false);

}  // namespace plotmere::test
