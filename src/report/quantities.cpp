#include <string>

#include "report/report_arithmetic.h"
#include "report/report_pages.h"

namespace plotmere {
namespace {

// The first bracket whose lower limit the quantity reaches, counting down from the top.
const char* SeedBracket(float seedQuantity) {
  if (seedQuantity < 1.0f / 64) return "less than 1/64";
  if (seedQuantity < 1.0f / 32) return "between 1/64 and 1/32";
  if (seedQuantity < 1.0f / 16) return "between 1/32 and 1/16";
  if (seedQuantity < 1.0f / 8) return "between 1/16 and 1/8";
  if (seedQuantity < 1.0f / 4) return "between 1/8 and 1/4";
  if (seedQuantity < 1.0f / 2) return "between 1/4 AND 1/2";
  return "between 1/2 AND 1";
}

void ShowYield(const CropRecord& crop, float rowTens, Console& console) {
  console.NewLine();
  console.PrintText("Approximate yield is ");
  console.PrintNumber(HeldAsSingle(RoundHalfUp(double{rowTens} * crop.yieldPer10Feet)));
  console.PrintText(" ");
  console.PrintText(crop.yieldUnit);
  console.PrintText(" at a ");
  console.PrintText("spacing of ");
  console.PrintText(crop.spacing);
  console.PrintText(" inches between plants.");
  console.NewLine();
}

void ShowSeed(int k, const CropRecord& crop, float rowTens, Console& console) {
  console.NewLine();
  const double seedProduct = double{rowTens} * crop.seedOunces;
  if (k == kPotatoes) {
    // Ounces of seed pieces become whole pounds, rounded down.
    console.PrintText("You will need ");
    console.PrintNumber(HeldAsSingle(std::floor(seedProduct / 16)));
    console.PrintText(" lbs. of potato seed pieces.");
    console.NewLine();
    console.NewLine();
    return;
  }
  const float seedQuantity = HeldAsSingle(seedProduct);
  if (seedQuantity < 1.01f) {
    console.PrintText("You will need ");
    console.PrintText(SeedBracket(seedQuantity));
    console.PrintText(" ounces of");
    console.PrintText(k == kOnions ? " onion sets." : " seeds.");
    console.NewLine();
    return;
  }
  console.PrintText("You will need about ");
  console.PrintNumber(HeldAsSingle(RoundHalfUp(seedQuantity)));
  console.PrintText(" ounces ");
  if (k == kOnions) {
    console.PrintText("of onion sets.");
    console.NewLine();
    console.NewLine();
  } else {
    console.PrintText("of seed.");
    console.NewLine();
  }
}

void ShowFertilizer(const CropRecord& crop, float rowTens, Console& console) {
  console.NewLine();
  console.PrintText("Fertilizer rates :");
  console.NewLine();
  console.PrintText(" ::Manure (approximate):");
  console.PrintNumber(HeldAsSingle(RoundHalfUp(double{rowTens} * crop.manurePounds)));
  console.PrintText(" lbs.");
  console.NewLine();
  console.PrintText(" ::Chemical (10-10-10):");
  // Cups to the tenth, kept in double so the text shows that tenth and not its single.
  const double cups = RoundHalfUp(10 * double{rowTens} * crop.fertilizerCups) / 10;
  console.PrintText(NumberToText(cups).substr(0, 4));
  console.PrintText(" cups.");
  console.NewLine();
}

}  // namespace

void ShowQuantities(int k, const CropRecord& crop, float rowFeet, Console& console) {
  console.PrintText("Here is the information for a");
  console.PrintNumber(rowFeet);
  console.PrintText(" foot row of ");
  console.PrintText(crop.name);
  console.NewLine();

  // The table's quantities are per 10 feet of row.
  const float rowTens = rowFeet / 10;
  ShowYield(crop, rowTens, console);
  ShowSeed(k, crop, rowTens, console);
  ShowFertilizer(crop, rowTens, console);
}

}  // namespace plotmere
