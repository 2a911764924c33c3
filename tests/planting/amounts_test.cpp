#include "planting/amounts.h"

#include <gtest/gtest.h>

#include <limits>

#include "built_in_crops.h"
#include "planting/planting.h"

namespace plotmere::test {
namespace {

TEST(Amounts, HundredFeetOfSnapBeans) {
  // rowTens 10: 120 lbs., 16 ounces of seed, 40 lbs. of manure, 2.5 cups.
  const PlantingResult result = ComputePlanting(TableCrop(kSnapBeans), 100);
  EXPECT_EQ(result.rowTens, 10);
  EXPECT_EQ(result.yield, 120);
  EXPECT_EQ(result.seed.form, SeedForm::WholeOunces);
  EXPECT_EQ(result.seed.whole, 16);
  EXPECT_EQ(result.manurePounds, 40);
  EXPECT_EQ(result.cups, 2.5);
}

TEST(Amounts, AreKeptUnroundedToo) {
  // 15 feet of RADISHES: 1.5 x 3.5 = 5.25 lbs., 1.5 x 10 = 15 lbs. of manure, 0.75 cups.
  const PlantingResult result = ComputePlanting(TableCrop(kRadishes), 15);
  EXPECT_DOUBLE_EQ(result.amounts.yield, 5.25);
  EXPECT_EQ(result.yield, 5);
  EXPECT_DOUBLE_EQ(result.amounts.manurePounds, 15);
  EXPECT_DOUBLE_EQ(result.amounts.fertilizerCups, 0.75);
  EXPECT_EQ(result.cups, 0.8);
  // 100 feet of POTATOES: 350 ounces of seed pieces, 21.875 pounds, of which 21 whole ones.
  const PlantingResult potatoes = ComputePlanting(TableCrop(kPotatoes), 100);
  EXPECT_DOUBLE_EQ(potatoes.amounts.seedOunces, 350);
  EXPECT_DOUBLE_EQ(potatoes.amounts.seedPiecesPounds, 21.875);
  EXPECT_EQ(potatoes.seed.form, SeedForm::WholePounds);
  EXPECT_EQ(potatoes.seed.whole, 21);
}

TEST(Amounts, OfSeveralRowsRoundOnce) {
  // Two 4-foot rows of POTATOES: 0.875 pounds each, nothing whole, but 1.75 together make 1.
  const PlantingResult row = ComputePlanting(TableCrop(kPotatoes), 4);
  EXPECT_EQ(row.seed.whole, 0);
  EXPECT_EQ(SeedAmountFor(SeedKind::Pieces, 2 * row.amounts.seedOunces).whole, 1);
  // Two 3-foot rows of SNAP BEANS: 0.075 cups each, 0.1 rounded; 0.15 together, 0.2.
  const PlantingResult beans = ComputePlanting(TableCrop(kSnapBeans), 3);
  EXPECT_EQ(beans.cups, 0.1);
  EXPECT_EQ(CupsToTenth(2 * beans.amounts.fertilizerCups), 0.2);
  EXPECT_EQ(WholeYield(2 * beans.amounts.yield), 7);                // 3.6 + 3.6
  EXPECT_EQ(WholeManurePounds(2 * beans.amounts.manurePounds), 2);  // 1.2 + 1.2
}

struct BracketCase {
  double ounces;
  const char* bracket;
};

TEST(SeedBrackets, EachLowerLimitBelongsToItsBracket) {
  const BracketCase cases[] = {
      {0.0072, "less than 1/64"},         {0.015625, "between 1/64 and 1/32"},
      {0.03125, "between 1/32 and 1/16"}, {0.0624, "between 1/32 and 1/16"},
      {0.0625, "between 1/16 and 1/8"},   {0.125, "between 1/8 and 1/4"},
      {0.25, "between 1/4 AND 1/2"},      {0.5, "between 1/2 AND 1"},
      {1, "between 1/2 AND 1"},           {1.0099, "between 1/2 AND 1"},
  };
  for (const BracketCase& c : cases) {
    const SeedAmount seed = SeedAmountFor(SeedKind::Seed, c.ounces);
    ASSERT_EQ(seed.form, SeedForm::Bracket) << c.ounces;
    EXPECT_EQ(kSeedBrackets[seed.bracket].text, c.bracket) << c.ounces;
  }
  // 1.01 ounces, as a single, is rounded to whole ounces.
  const SeedAmount rounded = SeedAmountFor(SeedKind::Seed, 1.01f);
  EXPECT_EQ(rounded.form, SeedForm::WholeOunces);
  EXPECT_EQ(rounded.whole, 1);
  EXPECT_EQ(SeedAmountFor(SeedKind::Sets, 2.5).whole, 3);
}

TEST(SeedCounts, AreWholePlantsAndAtLeastOne) {
  // 6.6 crowns for each 10 feet: 66 for 100 feet, 7 for 10, 3 for 5 (3.3), 1 for 1 (0.66).
  const std::pair<double, float> cases[] = {{66, 66}, {6.6, 7}, {3.3, 3}, {0.66, 1}, {0, 0}};
  for (SeedKind kind : {SeedKind::Bulbs, SeedKind::Crowns, SeedKind::Plants, SeedKind::Slips}) {
    for (const auto& [count, whole] : cases) {
      const SeedAmount seed = SeedAmountFor(kind, count);
      EXPECT_EQ(seed.form, SeedForm::Count) << count;
      EXPECT_EQ(seed.whole, whole) << count;
    }
  }
  // Cloves are weighed, as sets are.
  EXPECT_EQ(SeedAmountFor(SeedKind::Cloves, 6.4).form, SeedForm::WholeOunces);
  EXPECT_EQ(SeedAmountFor(SeedKind::Cloves, 6.4).whole, 6);
}

TEST(RowLengths, AreCheckedForAFootAndForFiniteAmounts) {
  const PlantingCrop& tomatoes = TableCrop(kTomatoes);
  EXPECT_EQ(CheckRowLength(tomatoes, 1), RowLengthCheck::Usable);
  EXPECT_EQ(CheckRowLength(tomatoes, 0.99f), RowLengthCheck::BelowOneFoot);
  EXPECT_EQ(CheckRowLength(tomatoes, -5), RowLengthCheck::BelowOneFoot);
  // 1e38 feet: 1e37 tens of feet, 2.5e38 lbs. of TOMATOES still fit a single...
  EXPECT_EQ(CheckRowLength(tomatoes, 1e38f), RowLengthCheck::Usable);
  // ...but POTATOES' 35 ounces of seed make 3.5e38, past the largest single.
  EXPECT_EQ(CheckRowLength(TableCrop(kPotatoes), 1e38f), RowLengthCheck::NotComputable);
  EXPECT_EQ(CheckRowLength(tomatoes, std::numeric_limits<float>::infinity()),
            RowLengthCheck::NotComputable);
}

TEST(Crops, CarryTheirWordingAsProperties) {
  EXPECT_EQ(TableCrop(kOnions).seedKind, SeedKind::Sets);
  EXPECT_EQ(TableCrop(kPotatoes).seedKind, SeedKind::Pieces);
  EXPECT_EQ(TableCrop(kPotatoes).piecesName, "potato");
  EXPECT_EQ(TableCrop(kTomatoes).seedKind, SeedKind::Seed);
  for (CropName k : {kCucumbers, kSummerSquash, kWinterSquash}) {
    EXPECT_TRUE(TableCrop(k).growsInAnySoil) << k;
  }
  EXPECT_FALSE(TableCrop(kBeets).growsInAnySoil);
  EXPECT_TRUE(TableCrop(kWinterSquash).sownInOneLine);
  EXPECT_FALSE(TableCrop(kSummerSquash).sownInOneLine);

  CropRecord kale;
  kale.name = "KALE";
  const PlantingCrop own = OwnCrop(kale, SeedKind::Pieces);
  EXPECT_EQ(own.piecesName, "KALE");
  EXPECT_FALSE(own.growsInAnySoil);
  EXPECT_FALSE(own.sownInOneLine);
}

}  // namespace
}  // namespace plotmere::test
