#include "formats/fields.h"

#include <utility>

#include "planting/date_text.h"

namespace plotmere {

FieldValue NumberField(double value) {
  return FieldNumber{value};
}

FieldValue TextField(std::string text) {
  return text;
}

FieldValue DateField(std::optional<std::chrono::sys_days> date) {
  if (!date) return std::monostate{};
  return DateText(*date);
}

}  // namespace plotmere
