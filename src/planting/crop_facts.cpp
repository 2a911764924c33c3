#include "planting/crop_facts.h"

namespace plotmere {
namespace {

std::optional<std::string> Given(const std::string& text) {
  if (text.empty() || text == "0") return std::nullopt;
  return text;
}

// "YNYN": a Y or N for each season; anything else says nothing.
std::optional<std::array<bool, 4>> Seasons(const std::string& text) {
  if (text.size() != 4) return std::nullopt;
  std::array<bool, 4> seasons{};
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    if (text[i] != 'Y' && text[i] != 'N') return std::nullopt;
    seasons[i] = text[i] == 'Y';
  }
  return seasons;
}

}  // namespace

CropFacts FactsOf(const CropRecord& record) {
  return {Given(record.spacing),   Given(record.height),  Given(record.phRange),
          Seasons(record.seasons), Given(record.sunCode), Given(record.soil),
          Given(record.soilMore),  ScheduleOf(record)};
}

}  // namespace plotmere
