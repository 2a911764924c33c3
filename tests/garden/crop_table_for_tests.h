#pragma once
// The built-in crop table, loaded once for the tests.

#include "crops/crop_table.h"

namespace plotmere {

inline const CropTable& TheCropTable() {
  static const CropTable table = [] {
    CropTable loaded;
    DataReader reader;
    LoadCropTable(reader, loaded);
    return loaded;
  }();
  return table;
}

}  // namespace plotmere
