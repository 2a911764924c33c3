#include "planting/crop_facts.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "built_in_crops.h"

namespace plotmere::test {
namespace {

TEST(CropFacts, TheTablesZeroIsNoData) {
  const CropFacts watermelons = TableCrop(kWatermelons).facts;
  EXPECT_EQ(watermelons.schedule.start, StartKind::None);

  CropRecord record;
  record.spacing = "0";
  record.height = "0";
  record.phRange = "0";
  record.seasons = "0";
  record.sunCode = "0";
  record.soil = "0";
  record.soilMore = "0";
  record.seedToHarvest = "0";
  const CropFacts none = FactsOf(record);
  EXPECT_EQ(none.spacing, std::nullopt);
  EXPECT_EQ(none.height, std::nullopt);
  EXPECT_EQ(none.phRange, std::nullopt);
  EXPECT_EQ(none.seasons, std::nullopt);
  EXPECT_EQ(none.sunCode, std::nullopt);
  EXPECT_EQ(none.soil, std::nullopt);
  EXPECT_EQ(none.soilMore, std::nullopt);
  EXPECT_EQ(none.schedule.start, StartKind::None);
}

TEST(CropFacts, GivenFieldsAreReadIntoValues) {
  CropRecord record;
  record.spacing = "12-18";
  record.height = "vine 6-8 feet long";
  record.phRange = "6.0-6.8";
  record.seasons = "YNYN";
  record.sunCode = "FSPSin hot summers";
  record.soil = "sandy loam";
  record.soilMore = "0";
  record.seedToHarvest = "9-13";
  record.transplantWeeks = 0;
  const CropFacts facts = FactsOf(record);
  EXPECT_EQ(facts.spacing, "12-18");
  EXPECT_EQ(facts.height, "vine 6-8 feet long");
  EXPECT_EQ(facts.phRange, "6.0-6.8");
  EXPECT_EQ(facts.seasons, (std::array{true, false, true, false}));
  EXPECT_EQ(facts.sunCode, "FSPSin hot summers");
  EXPECT_EQ(facts.soil, "sandy loam");
  EXPECT_EQ(facts.soilMore, std::nullopt);
  EXPECT_EQ(facts.schedule.start, StartKind::Direct);
  EXPECT_EQ(facts.schedule.seedToHarvest.from, 9);
  EXPECT_EQ(facts.schedule.seedToHarvest.to, 13);

  record.transplantWeeks = 6;
  EXPECT_EQ(FactsOf(record).schedule.start, StartKind::Transplanted);
}

}  // namespace
}  // namespace plotmere::test
