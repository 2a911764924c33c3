#include "planting/amounts.h"

#include <algorithm>
#include <cmath>

#include "planting/arithmetic.h"

namespace plotmere {

const std::array<SeedBracket, 7> kSeedBrackets = {{
    {0, 1.0 / 64, "less than 1/64"},
    {1.0 / 64, 1.0 / 32, "between 1/64 and 1/32"},
    {1.0 / 32, 1.0 / 16, "between 1/32 and 1/16"},
    {1.0 / 16, 1.0 / 8, "between 1/16 and 1/8"},
    {1.0 / 8, 1.0 / 4, "between 1/8 and 1/4"},
    {1.0 / 4, 1.0 / 2, "between 1/4 AND 1/2"},
    {1.0 / 2, 1, "between 1/2 AND 1"},
}};

RowAmounts AmountsFor(const CropRecord& crop, float rowTens) {
  const double tens = rowTens;
  RowAmounts amounts;
  amounts.yield = tens * crop.yieldPer10Feet;
  amounts.seedOunces = tens * crop.seedOunces;
  amounts.seedPiecesPounds = amounts.seedOunces / 16;
  amounts.manurePounds = tens * crop.manurePounds;
  amounts.fertilizerCups = tens * crop.fertilizerCups;
  return amounts;
}

float WholeYield(double yield) {
  return HeldAsSingle(RoundHalfUp(yield));
}

float WholeManurePounds(double manurePounds) {
  return HeldAsSingle(RoundHalfUp(manurePounds));
}

double CupsToTenth(double fertilizerCups) {
  return RoundHalfUp(10 * fertilizerCups) / 10;
}

SeedAmount SeedAmountFor(SeedKind kind, double seedOunces) {
  SeedAmount seed;
  seed.ounces = HeldAsSingle(seedOunces);
  if (IsCounted(kind)) {
    seed.form = SeedForm::Count;
    // A row that takes any plant at all takes a whole one.
    seed.whole = seedOunces > 0 ? std::max(1.0f, HeldAsSingle(RoundHalfUp(seedOunces))) : 0;
  } else if (kind == SeedKind::Pieces) {
    seed.form = SeedForm::WholePounds;
    seed.whole = HeldAsSingle(std::floor(seedOunces / 16));
  } else if (seed.ounces < kBracketLimitOunces) {
    seed.form = SeedForm::Bracket;
    // The last bracket whose lower limit the single-precision quantity reaches.
    while (seed.bracket + 1 < kSeedBrackets.size() &&
           seed.ounces >= kSeedBrackets[seed.bracket + 1].fromOunces) {
      ++seed.bracket;
    }
  } else {
    seed.form = SeedForm::WholeOunces;
    seed.whole = HeldAsSingle(RoundHalfUp(seed.ounces));
  }
  return seed;
}

}  // namespace plotmere
