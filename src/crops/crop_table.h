#pragma once
// The 23-crop table. Quantities are per 10 feet of row; times are weeks from the frosts.

#include <array>
#include <string>

#include "crops/data_items.h"

namespace plotmere {

constexpr int kCropCount = 23;

struct CropRecord {
  std::string name;
  float seedOunces = 0;
  std::string spacing;
  float yieldPer10Feet = 0;
  std::string yieldUnit;
  float manurePounds = 0;
  float fertilizerCups = 0;
  std::string height;
  std::string phRange;
  std::string seasons;
  std::string seedToHarvest;
  float springStart = 0;
  float transplantWeeks = 0;
  float transplantToHarvest = 0;
  float harvestWeeks = 0;
  float fallStart = 0;
  std::string sunCode;
  std::string soil;
  std::string soilMore;

  bool operator==(const CropRecord&) const = default;
};

// Rows 1 to 23 by CropIndex; row 0 stays empty.
using CropTable = std::array<CropRecord, kCropCount + 1>;

// Reads the table's items, leaving the reader on the first instruction line.
void LoadCropTable(DataReader& reader, CropTable& table);

}  // namespace plotmere
