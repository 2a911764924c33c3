#include "crops/crop_table.h"

namespace plotmere {
namespace {

// The items come column by column, so each field is read for every crop before the next.
void ReadTextColumn(DataReader& reader, CropTable& table, std::string CropRecord::*field) {
  for (int k = 1; k <= kCropCount; ++k) table[k].*field = reader.ReadDataItem();
}

void ReadNumberColumn(DataReader& reader, CropTable& table, float CropRecord::*field) {
  for (int k = 1; k <= kCropCount; ++k) table[k].*field = reader.ReadDataItemNumber();
}

}  // namespace

void LoadCropTable(DataReader& reader, CropTable& table) {
  ReadTextColumn(reader, table, &CropRecord::name);
  ReadNumberColumn(reader, table, &CropRecord::seedOunces);
  ReadTextColumn(reader, table, &CropRecord::spacing);
  ReadNumberColumn(reader, table, &CropRecord::yieldPer10Feet);
  ReadTextColumn(reader, table, &CropRecord::yieldUnit);
  ReadNumberColumn(reader, table, &CropRecord::manurePounds);
  ReadNumberColumn(reader, table, &CropRecord::fertilizerCups);
  ReadTextColumn(reader, table, &CropRecord::height);
  ReadTextColumn(reader, table, &CropRecord::phRange);
  ReadTextColumn(reader, table, &CropRecord::seasons);
  ReadTextColumn(reader, table, &CropRecord::seedToHarvest);
  ReadNumberColumn(reader, table, &CropRecord::springStart);
  ReadNumberColumn(reader, table, &CropRecord::transplantWeeks);
  ReadNumberColumn(reader, table, &CropRecord::transplantToHarvest);
  ReadNumberColumn(reader, table, &CropRecord::harvestWeeks);
  ReadNumberColumn(reader, table, &CropRecord::fallStart);
  ReadTextColumn(reader, table, &CropRecord::sunCode);
  ReadTextColumn(reader, table, &CropRecord::soil);
  ReadTextColumn(reader, table, &CropRecord::soilMore);
}

}  // namespace plotmere
