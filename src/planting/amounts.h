#pragma once
// A row's amounts: unrounded, and rounded the way the report rounds them. The rounding is a
// function of an amount, so that a garden can add up the rows of a crop and round the sum once.

#include <array>
#include <cstddef>
#include <string_view>

#include "crops/crop_table.h"
#include "planting/planting_crop.h"

namespace plotmere {

// The table's per-10-feet values times the row's tens of feet, formed in double, where the
// product of two singles is exact.
struct RowAmounts {
  double yield = 0;  // counted in the crop's yieldUnit
  double seedOunces = 0;
  double seedPiecesPounds = 0;  // the seed ounces as pounds
  double manurePounds = 0;
  double fertilizerCups = 0;
};

RowAmounts AmountsFor(const CropRecord& crop, float rowTens);

// Whole units, halves upward, held as single-precision numbers.
float WholeYield(double yield);
float WholeManurePounds(double manurePounds);
// Cups to the tenth, halves upward, kept in double so that the tenth stays what it was.
double CupsToTenth(double fertilizerCups);

// Small amounts of seed are given as a bracket of fractions of an ounce.
struct SeedBracket {
  double fromOunces;  // the lower limit, which belongs to the bracket
  double toOunces;    // the upper limit as the text says it
  std::string_view text;
};
extern const std::array<SeedBracket, 7> kSeedBrackets;
// Below this many ounces the seed is given by its bracket; it is a hair above the top
// bracket's 1 ounce.
constexpr float kBracketLimitOunces = 1.01f;

enum class SeedForm { Bracket, WholeOunces, WholePounds, Count };

struct SeedAmount {
  SeedForm form = SeedForm::Bracket;
  float ounces = 0;         // the seed ounces held as single; the sentence is chosen on them
  std::size_t bracket = 0;  // SeedForm::Bracket: its index in kSeedBrackets
  float whole = 0;          // SeedForm::WholeOunces: ounces, halves upward;
                            // SeedForm::WholePounds: pounds of seed pieces, rounded down;
                            // SeedForm::Count: plants, halves upward, and at least one
};

SeedAmount SeedAmountFor(SeedKind kind, double seedOunces);

}  // namespace plotmere
