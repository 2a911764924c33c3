#pragma once
// The sentences of the report's two pages, as the pieces the screens print them in. In metric
// units (for the command line only) the same sentences carry metric amounts.

#include <string>

#include "planting/metric.h"
#include "planting/pieces.h"
#include "planting/planting.h"
#include "planting/planting_crop.h"

namespace plotmere {

// The advice page's first part: the row, the yield, the seed and the fertilizer. typedLength is
// the row as the user gave it, in feet or, in metric, in metres.
Pieces QuantityPieces(const PlantingCrop& crop, const PlantingResult& result, UnitSystem units,
                      double typedLength);

// The sentences of one amount, without their line ends, for the report and for totals of
// several rows (each amount unrounded, in the table's units).
Pieces YieldSentence(const PlantingCrop& crop, double yield, UnitSystem units);
Pieces SeedSentence(const PlantingCrop& crop, double seedOunces, UnitSystem units);
Pieces ManureLine(double manurePounds, UnitSystem units);
Pieces FertilizerLine(double fertilizerCups, UnitSystem units);

// What the sun line says the crop needs, "full sun to partial shade in hot summers"; empty for
// a crop without a sun code.
std::string SunNeeds(const PlantingCrop& crop);

// Whether the crop has the height, soil and sun data, and so the timing page, too.
bool HasGrowthData(const PlantingCrop& crop);

// The advice page's second part: height, soil and sun, or the apology of a crop without them.
Pieces GrowthAndSitePieces(const PlantingCrop& crop, UnitSystem units);

// The timing page below its heading: seasons and the schedule in weeks.
Pieces TimingPieces(const PlantingCrop& crop);

}  // namespace plotmere
