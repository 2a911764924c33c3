#pragma once
// One planting as the command line reports it: the computation's result with the crop, its
// place in the list, and the units and row length the user gave.

#include <cstddef>

#include "formats/fields.h"
#include "planting/metric.h"
#include "planting/pieces.h"
#include "planting/planting.h"
#include "planting/planting_crop.h"

namespace plotmere {

struct PlantingReport {
  const PlantingCrop& crop;
  std::size_t cropIndex = 0;  // its place in the list, from 0
  PlantingResult result;
  UnitSystem units = UnitSystem::Imperial;
  double typedLength = 0;  // feet, or metres
};

// Both pages' sentences under the heading's title, then the dates.
Pieces ReportPieces(const PlantingReport& report);

// How the crop is started and its week fields, as `crops` and `report` give them.
Record TimingFields(const PlantingCrop& crop);

// The same facts as fields, for CSV and JSON.
Record ReportRecord(const PlantingReport& report);

}  // namespace plotmere
