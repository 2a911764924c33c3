#pragma once
// Records as JSON objects, their fields in order; numbers as the text writes them.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "formats/fields.h"

namespace plotmere {

nlohmann::ordered_json JsonObject(const Record& record);

// A number as JSON: a whole one as an integer, any other from its plain text, so that the
// single nearest 12.3 is written 12.3.
nlohmann::ordered_json JsonNumber(double value);

// The JSON text, indented, without a line end.
std::string JsonText(const nlohmann::ordered_json& json);

// The JSON text, indented, and a line end.
void WriteJson(std::ostream& out, const nlohmann::ordered_json& json);

}  // namespace plotmere
