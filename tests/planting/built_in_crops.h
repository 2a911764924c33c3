#pragma once
// The table's crops as the planting computation sees them, loaded once for a test program.

#include <vector>

#include "crops/crop_names.h"
#include "planting/planting_crop.h"

namespace plotmere::test {

const std::vector<PlantingCrop>& TableCrops();
const PlantingCrop& TableCrop(CropName k);

}  // namespace plotmere::test
