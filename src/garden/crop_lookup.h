#pragma once
// Finding a row's crop by the name the plan gives it.

#include <string>
#include <string_view>
#include <vector>

#include "planting/planting_crop.h"

namespace plotmere {

struct CropLookup {
  std::size_t crop = 0;  // in the list, when there is no problem
  std::string problem;   // why there is no crop for the name, with the names meant perhaps
};

CropLookup LookUpCrop(std::string_view name, const std::vector<PlantingCrop>& crops);

// Whether two crop names are one, in any case, singular or plural ("tomato", "TOMATOES").
bool IsSameCropName(std::string_view a, std::string_view b);

}  // namespace plotmere
