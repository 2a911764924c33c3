#pragma once
// How far apart two texts are, for "did you mean" hints.

#include <cstddef>
#include <string_view>

namespace plotmere {

// Edits (insert, delete, replace, swap of neighbours) that turn one text into the other.
std::size_t EditDistance(std::string_view from, std::string_view to);

}  // namespace plotmere
