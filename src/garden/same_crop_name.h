#pragma once
// Whether two crop names name one crop, so that a user's crop cannot take another's name.

#include <string_view>

namespace plotmere {

// Word for word the same, in any case, each word singular or plural ("tomato", "TOMATOES").
bool IsSameCropName(std::string_view a, std::string_view b);

}  // namespace plotmere
