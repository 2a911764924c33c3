#include "built_in_crops.h"

namespace plotmere::test {

const std::vector<PlantingCrop>& TableCrops() {
  static const std::vector<PlantingCrop> crops = LoadBuiltInCrops();
  return crops;
}

const PlantingCrop& TableCrop(CropName k) {
  return TableCrops().at(static_cast<std::size_t>(k) - 1);
}

}  // namespace plotmere::test
