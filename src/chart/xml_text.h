#pragma once
// Text made safe for XML character data and attribute values.

#include <string>
#include <string_view>

namespace plotmere {

// & < > " ' as entities; malformed UTF-8 and characters XML cannot hold become U+FFFD.
std::string XmlText(std::string_view text);

}  // namespace plotmere
