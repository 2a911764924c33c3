#include "crops/crop_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotmere {
namespace {

class CropTableTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadCropTable(reader, table); }
  DataReader reader;
  CropTable table;
};

struct TextCase {
  int k;
  std::string CropRecord::*field;
  const char* expected;
};

TEST_F(CropTableTest, TextFieldsHoldTheirTexts) {
  const std::vector<TextCase> cases = {
      {1, &CropRecord::name, "SNAP BEANS"},
      {20, &CropRecord::name, "SUMMER SQUASH"},
      {23, &CropRecord::name, "WATERMELONS"},
      {1, &CropRecord::spacing, "2-4"},
      {11, &CropRecord::spacing, "12"},
      {18, &CropRecord::spacing, "1"},
      {23, &CropRecord::spacing, "60-90"},
      {8, &CropRecord::yieldUnit, "ears"},
      {11, &CropRecord::yieldUnit, "heads"},
      {12, &CropRecord::yieldUnit, "fruits"},
      {14, &CropRecord::yieldUnit, "pints"},
      {23, &CropRecord::yieldUnit, "fruit"},
      {1, &CropRecord::height, "vine or 12-18in. bush"},
      {2, &CropRecord::height, "60-72"},
      {20, &CropRecord::height, "vine or 30-48in. bush"},
      {22, &CropRecord::height, "12-72"},
      {1, &CropRecord::phRange, "5.5-7.0"},
      {4, &CropRecord::phRange, "6.0-7.5"},
      {23, &CropRecord::phRange, "6.0-7.5"},
      {7, &CropRecord::seasons, "YYYY"},
      {13, &CropRecord::seasons, "YYNN"},
      {19, &CropRecord::seasons, "YNYY"},
      {23, &CropRecord::seasons, "NYNN"},
      {8, &CropRecord::seedToHarvest, "9-13"},
      {18, &CropRecord::seedToHarvest, "3-4"},
      {22, &CropRecord::seedToHarvest, "17-20"},
      {23, &CropRecord::seedToHarvest, "0"},
      {1, &CropRecord::sunCode, "FS"},
      {4, &CropRecord::sunCode, "FSPS"},
      {8, &CropRecord::sunCode, "FSmake sure it won't shade other crops"},
      {11, &CropRecord::sunCode, "FSPSin hot summers"},
      {21, &CropRecord::sunCode, "FSbut tolerates a little shade"},
      {23, &CropRecord::sunCode, "0"},
      {4, &CropRecord::soil, "deeply dug, friable, & loose"},
      {9, &CropRecord::soil, "almost any soil"},
      {12, &CropRecord::soil, "loose & humusy not to high in nitrogen"},
      {15, &CropRecord::soil, "well-drained & ferile"},
      {23, &CropRecord::soil, "0"},
      {5, &CropRecord::soilMore, "and a little extra lime"},
      {11, &CropRecord::soilMore, "with extra humus & nitogen"},
      {22, &CropRecord::soilMore, "with lots of humus added"},
      {9, &CropRecord::soilMore, "0"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(table[c.k].*c.field, c.expected) << "crop " << c.k;
  }
}

struct NumberCase {
  int k;
  float CropRecord::*field;
  float expected;
};

// Every expectation is the compiler's own nearest single to the decimal of the table.
TEST_F(CropTableTest, NumberFieldsHoldTheNearestSingle) {
  const std::vector<NumberCase> cases = {
      {1, &CropRecord::seedOunces, 1.6f},
      {7, &CropRecord::seedOunces, 0.0072f},
      {8, &CropRecord::seedOunces, 0.264f},
      {12, &CropRecord::seedOunces, 0.01286f},
      {13, &CropRecord::seedOunces, 10.0f},
      {16, &CropRecord::seedOunces, 35.0f},
      {17, &CropRecord::seedOunces, 0.0343f},
      {22, &CropRecord::seedOunces, 0.005f},
      {1, &CropRecord::yieldPer10Feet, 12.0f},
      {14, &CropRecord::yieldPer10Feet, 1.5f},
      {18, &CropRecord::yieldPer10Feet, 3.5f},
      {19, &CropRecord::yieldPer10Feet, 4.5f},
      {16, &CropRecord::yieldPer10Feet, 25.0f},
      {1, &CropRecord::manurePounds, 4.0f},
      {14, &CropRecord::manurePounds, 5.0f},
      {16, &CropRecord::manurePounds, 20.0f},
      {1, &CropRecord::fertilizerCups, 0.25f},
      {4, &CropRecord::fertilizerCups, 0.5f},
      {19, &CropRecord::fertilizerCups, 0.3f},
      {5, &CropRecord::springStart, 12.0f},
      {12, &CropRecord::springStart, 0.0f},
      {21, &CropRecord::springStart, -2.0f},
      {10, &CropRecord::transplantWeeks, 9.0f},
      {14, &CropRecord::transplantWeeks, 0.0f},
      {13, &CropRecord::transplantToHarvest, 14.0f},
      {22, &CropRecord::transplantToHarvest, 11.0f},
      {2, &CropRecord::harvestWeeks, 12.0f},
      {9, &CropRecord::harvestWeeks, 8.0f},
      {5, &CropRecord::fallStart, 16.0f},
      {7, &CropRecord::fallStart, 11.0f},
      {18, &CropRecord::fallStart, 4.0f},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(table[c.k].*c.field, c.expected) << "crop " << c.k;
  }
}

TEST_F(CropTableTest, WinterSquashAloneStartsAfterTheFrost) {
  for (int k = 1; k <= kCropCount; ++k) {
    if (k == 21) {
      EXPECT_EQ(table[k].springStart, -2.0f);
    } else {
      EXPECT_GE(table[k].springStart, 0.0f) << "crop " << k;
    }
  }
}

TEST_F(CropTableTest, PotatoesAndPumpkinsHaveNoDataFromHeightOn) {
  for (int k : {16, 17}) {
    const CropRecord& crop = table[k];
    for (const std::string* text : {&crop.height, &crop.phRange, &crop.seasons, &crop.seedToHarvest,
                                    &crop.sunCode, &crop.soil, &crop.soilMore}) {
      EXPECT_EQ(*text, "0") << "crop " << k;
    }
    for (float number : {crop.springStart, crop.transplantWeeks, crop.transplantToHarvest,
                         crop.harvestWeeks, crop.fallStart}) {
      EXPECT_EQ(number, 0.0f) << "crop " << k;
    }
  }
  EXPECT_EQ(table[16].name, "POTATOES");
  EXPECT_EQ(table[17].name, "PUMPKINS");
}

TEST_F(CropTableTest, OddTextsComeThroughUnchanged) {
  EXPECT_EQ(table[7].soil, "deeply dug, loose & friable,");
  EXPECT_EQ(table[7].soilMore, "free from stones &  dirt clods");
  EXPECT_EQ(table[7].sunCode, "FSbut can stand partial shade");
}

TEST_F(CropTableTest, RowZeroStaysEmpty) {
  EXPECT_EQ(table[0].name, "");
  EXPECT_EQ(table[0].seedOunces, 0.0f);
}

TEST_F(CropTableTest, InstructionLinesFollowInOrder) {
  EXPECT_EQ(reader.Position(), kCropTableItems);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kInstructionLineCount; ++i) {
    lines.emplace_back(reader.ReadDataItem());
  }
  EXPECT_EQ(lines[0], "This program is designed to help you in planning and planting");
  EXPECT_EQ(lines[1], "your garden.  You will be shown a list of crops.  Pick one of");
  EXPECT_EQ(lines[15], "handled.  Experience is the very best teacher in these regards.");
  EXPECT_EQ(lines[16], "Additionally, the crop's height, preferred soil type, pH range,");
  EXPECT_EQ(lines[27], "time that you can start seed before the first fall frost.");
  EXPECT_EQ(lines[28], "");
  EXPECT_EQ(lines[29], "Good gardening!");
  EXPECT_EQ(lines[30], "");
  // The credit line is one line that fits the instruction window.
  EXPECT_FALSE(lines[31].empty());
  EXPECT_LE(lines[31].size(), 66u);
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    EXPECT_NE(line.front(), ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
  }
}

TEST_F(CropTableTest, ReadingPastTheEndGivesNothing) {
  for (std::size_t i = 0; i < kInstructionLineCount; ++i) reader.ReadDataItem();
  EXPECT_EQ(reader.ReadDataItem(), "");
  EXPECT_EQ(reader.ReadDataItemNumber(), 0.0f);
  EXPECT_EQ(reader.Position(), kCropTableItems + kInstructionLineCount);
}

}  // namespace
}  // namespace plotmere
