#pragma once
// A result as named fields, the same for CSV and JSON: the writers know only fields, none of the
// arithmetic behind them.

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plotmere {

// A number as the text writes it: no sign blank, no single-precision noise.
struct FieldNumber {
  double value = 0;
};

// Nothing (an empty CSV field, null in JSON), a text, a number or a yes/no.
using FieldValue = std::variant<std::monostate, std::string, FieldNumber, bool>;

struct Field {
  std::string name;
  FieldValue value;
};

using Record = std::vector<Field>;

// Helpers for building records.
FieldValue NumberField(double value);
FieldValue TextField(std::string text);
FieldValue DateField(std::optional<std::chrono::sys_days> date);

}  // namespace plotmere
