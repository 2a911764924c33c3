#include "library/known_crops.h"

#include "crops/crop_table.h"
#include "library/library_crops.h"

namespace plotmere {

std::vector<PlantingCrop> KnownCrops() {
  DataReader reader;
  CropTable table;
  LoadCropTable(reader, table);
  std::vector<PlantingCrop> crops = BuiltInCrops(table);
  AddTableCropFacts(crops);
  std::vector<PlantingCrop> library = LibraryCrops();
  crops.insert(crops.end(), std::make_move_iterator(library.begin()),
               std::make_move_iterator(library.end()));
  return crops;
}

}  // namespace plotmere
