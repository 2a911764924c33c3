#pragma once
// The crops by name: each is its CropIndex, its row in the table and its entry in the crop list.

#include "crops/crop_table.h"

namespace plotmere {

enum CropName : int {
  kSnapBeans = 1,
  kPoleBeans,
  kLimaBeans,
  kBeets,
  kBroccoli,
  kCabbage,
  kCarrots,
  kCorn,
  kCucumbers,
  kEggplant,
  kLettuce,
  kMuskmelons,
  kOnions,
  kPeas,
  kPeppers,
  kPotatoes,
  kPumpkins,
  kRadishes,
  kSpinach,
  kSummerSquash,
  kWinterSquash,
  kTomatoes,
  kWatermelons,
};

static_assert(kWatermelons == kCropCount, "one name for each crop of the table");

}  // namespace plotmere
