#pragma once
// A row's amounts as the report shows them, in the table's units or in metric ones: the number
// and its unit word, ready for a sentence or a field.

#include <string>

#include "planting/amounts.h"
#include "planting/metric.h"
#include "planting/planting_crop.h"

namespace plotmere {

struct ShownSeed {
  SeedForm form = SeedForm::Bracket;
  std::string bracket;  // SeedForm::Bracket: "between 1/64 and 1/32", or in grams
  double value = 0;     // the other forms: the rounded amount
  std::string unit;     // "ounces" or "lbs."; "g" or "kg"
};

// Whole units of the crop's yieldUnit; in metric a mass, a volume, or the same count.
Measure ShownYield(const PlantingCrop& crop, double yield, UnitSystem units);
ShownSeed ShownSeedAmount(const PlantingCrop& crop, double seedOunces, UnitSystem units);
// Whole pounds, or kilograms.
Measure ShownManure(double manurePounds, UnitSystem units);
// Cups to the tenth, or millilitres and litres.
Measure ShownFertilizer(double fertilizerCups, UnitSystem units);

// The table's inches texts, or centimetres; and their unit word.
std::string ShownLengthText(const std::string& inchesText, UnitSystem units);
std::string LengthUnit(UnitSystem units);  // "inches" or "cm"

}  // namespace plotmere
