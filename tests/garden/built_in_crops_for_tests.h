#pragma once
// The built-in crops, loaded once for the tests.

#include <vector>

#include "crops/crop_table.h"
#include "planting/planting_crop.h"

namespace plotmere {

inline const std::vector<PlantingCrop>& TheBuiltInCrops() {
  static const std::vector<PlantingCrop> crops = [] {
    CropTable table;
    DataReader reader;
    LoadCropTable(reader, table);
    return BuiltInCrops(table);
  }();
  return crops;
}

}  // namespace plotmere
