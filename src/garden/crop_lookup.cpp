#include "garden/crop_lookup.h"

#include "garden/closest_word.h"
#include "garden/plain_text.h"

namespace plotmere {

bool IsSameCropName(std::string_view a, std::string_view b) {
  const std::string first = UpperCased(a);
  const std::string second = UpperCased(b);
  const std::string& shorter = first.size() <= second.size() ? first : second;
  const std::string& longer = first.size() <= second.size() ? second : first;
  return longer == shorter || longer == shorter + "S" || longer == shorter + "ES";
}

CropLookup LookUpCrop(std::string_view name, const std::vector<PlantingCrop>& crops) {
  for (std::size_t i = 0; i < crops.size(); ++i) {
    if (IsSameCropName(name, crops[i].record.name)) return {i, ""};
  }
  std::vector<std::string_view> names;
  for (const PlantingCrop& crop : crops) names.push_back(crop.record.name);
  std::string problem = "unknown crop \"" + std::string(name) + "\"";
  if (const auto closest = ClosestWord(UpperCased(name), names)) {
    problem += "; did you mean " + *closest + "?";
  }
  return {0, problem};
}

}  // namespace plotmere
