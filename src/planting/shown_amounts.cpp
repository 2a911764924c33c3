#include "planting/shown_amounts.h"

#include "planting/plain_number.h"

namespace plotmere {
namespace {

std::string GramsText(double ounces) {
  return PlainNumber(MetricMass(ounces * kKilogramsPerOunce).value);
}

// A bracket's fractions of an ounce as grams, in the bracket's own words.
std::string MetricBracketText(std::size_t bracket) {
  const SeedBracket& limits = kSeedBrackets[bracket];
  if (bracket == 0) return "less than " + GramsText(limits.toOunces);
  const bool capitalAnd = limits.text.find(" AND ") != std::string_view::npos;
  return "between " + GramsText(limits.fromOunces) + (capitalAnd ? " AND " : " and ") +
         GramsText(limits.toOunces);
}

}  // namespace

Measure ShownYield(const PlantingCrop& crop, double yield, UnitSystem units) {
  if (units == UnitSystem::Metric) {
    return MetricYield(crop.record.yieldUnit, yield, WholeYield(yield));
  }
  return {WholeYield(yield), crop.record.yieldUnit};
}

ShownSeed ShownSeedAmount(const PlantingCrop& crop, double seedOunces, UnitSystem units) {
  const bool metric = units == UnitSystem::Metric;
  const SeedAmount seed = SeedAmountFor(crop.seedKind, seedOunces);
  ShownSeed shown;
  shown.form = seed.form;
  if (seed.form == SeedForm::Count) {
    shown.value = seed.whole;
    shown.unit = SeedKindName(crop.seedKind);
    if (seed.whole == 1) shown.unit.pop_back();  // "1 crown"
  } else if (seed.form == SeedForm::Bracket) {
    shown.bracket =
        metric ? MetricBracketText(seed.bracket) : std::string(kSeedBrackets[seed.bracket].text);
    shown.unit = metric ? "g" : "ounces";
  } else if (metric) {
    const Measure mass = MetricMass(seedOunces * kKilogramsPerOunce);
    shown.value = mass.value;
    shown.unit = mass.unit;
  } else {
    shown.value = seed.whole;
    shown.unit = seed.form == SeedForm::WholePounds ? "lbs." : "ounces";
  }
  return shown;
}

Measure ShownManure(double manurePounds, UnitSystem units) {
  if (units == UnitSystem::Metric) return MetricMass(manurePounds * kKilogramsPerPound);
  return {WholeManurePounds(manurePounds), "lbs."};
}

Measure ShownFertilizer(double fertilizerCups, UnitSystem units) {
  if (units == UnitSystem::Metric) return MetricVolume(fertilizerCups * kLitresPerCup);
  return {CupsToTenth(fertilizerCups), "cups"};
}

std::string ShownLengthText(const std::string& inchesText, UnitSystem units) {
  return units == UnitSystem::Metric ? CentimetreText(inchesText) : inchesText;
}

std::string LengthUnit(UnitSystem units) {
  return units == UnitSystem::Metric ? "cm" : "inches";
}

}  // namespace plotmere
