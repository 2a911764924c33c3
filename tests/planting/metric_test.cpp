#include "planting/metric.h"

#include <gtest/gtest.h>

namespace plotmere::test {
namespace {

struct MeasureCase {
  double amount;
  double value;
  const char* unit;
};

TEST(MetricMasses, AreGramsBelowAKilogramTenthsBelowTenWholeAbove) {
  const MeasureCase cases[] = {
      {0.0004429, 0.4, "g"}, {0.00954, 9.5, "g"}, {0.00996, 10, "g"},   {0.4536, 454, "g"},
      {0.9994, 999, "g"},    {0.9996, 1, "kg"},   {2.268, 2.3, "kg"},   {9.922, 9.9, "kg"},
      {9.96, 10, "kg"},      {45.359, 45, "kg"},  {113.398, 113, "kg"}, {0, 0, "g"},
  };
  for (const MeasureCase& c : cases) {
    const Measure measure = MetricMass(c.amount);
    EXPECT_EQ(measure.value, c.value) << c.amount;
    EXPECT_EQ(measure.unit, c.unit) << c.amount;
  }
}

TEST(MetricVolumes, AreMillilitresTo5BelowALitre) {
  const MeasureCase cases[] = {
      {0.0059, 5, "ml"}, {0.0591, 60, "ml"}, {0.5915, 590, "ml"}, {0.8259, 825, "ml"},
      {0.9989, 1, "L"},  {1.1829, 1.2, "L"}, {23.66, 24, "L"},
  };
  for (const MeasureCase& c : cases) {
    const Measure measure = MetricVolume(c.amount);
    EXPECT_EQ(measure.value, c.value) << c.amount;
    EXPECT_EQ(measure.unit, c.unit) << c.amount;
  }
}

TEST(MetricLengths, AreWholeCentimetresInTheTablesTexts) {
  EXPECT_EQ(CentimetreText("18-24"), "46-61");
  EXPECT_EQ(CentimetreText("1"), "3");
  EXPECT_EQ(CentimetreText("12-72"), "30-183");
  EXPECT_EQ(CentimetreText("vine or 12-18in. bush"), "vine or 30-46 cm bush");
  EXPECT_EQ(CentimetreText("vine"), "vine");
  EXPECT_EQ(CentimetreText("0"), "0");
  EXPECT_EQ(CentimetreText("2.5"), "6");
  EXPECT_EQ(CentimetreText("1.2.3"), "1.2.3");
}

TEST(MetricLengths, OfARowAreFeetOnce) {
  EXPECT_EQ(FeetFromMetres(0.3048), 1.0f);
  EXPECT_EQ(FeetFromMetres(30.48), 100.0f);
  EXPECT_LT(FeetFromMetres(0.3047), 1.0f);
}

TEST(MetricYields, ConvertPoundsAndPintsAndKeepCounts) {
  const Measure pounds = MetricYield("lbs.", 250, 250);
  EXPECT_EQ(pounds.value, 113);
  EXPECT_EQ(pounds.unit, "kg");
  const Measure pints = MetricYield("pints", 1.5, 2);
  EXPECT_EQ(pints.value, 825);
  EXPECT_EQ(pints.unit, "ml");
  const Measure ears = MetricYield("ears", 119.6, 120);
  EXPECT_EQ(ears.value, 120);
  EXPECT_EQ(ears.unit, "ears");
}

}  // namespace
}  // namespace plotmere::test
