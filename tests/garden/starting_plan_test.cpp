#include "garden/starting_plan.h"

#include <gtest/gtest.h>

#include "crops/crop_names.h"
#include "garden/built_in_crops_for_tests.h"
#include "garden/plan_reader.h"

namespace plotmere {
namespace {

// The day the plans are read on, for the hints that place a date in the coming season.
constexpr std::chrono::sys_days kToday{std::chrono::year{2026} / 12 / 20};

using namespace std::chrono;

TEST(StartingPlanTest, ComingSeasonTurnsAfterTheLastSpringFrost) {
  EXPECT_EQ(ComingSeasonYear(2026y / December / 31), 2027y);
  EXPECT_EQ(ComingSeasonYear(2027y / January / 1), 2027y);
  EXPECT_EQ(ComingSeasonYear(2027y / April / 20), 2027y);
  EXPECT_EQ(ComingSeasonYear(2027y / April / 21), 2028y);
}

TEST(StartingPlanTest, IsAPlanWithPlaceholderDates) {
  const PlanReading reading = ReadPlan(StartingPlan(2027y, "garden"), TheBuiltInCrops(), kToday);
  for (const PlanError& error : reading.errors) {
    ADD_FAILURE() << error.position.line << ":" << error.position.column << ": " << error.message;
  }
  EXPECT_EQ(reading.plan.name, "garden");
  EXPECT_EQ(reading.plan.frosts.lastSpring, sys_days{2027y / April / 20});
  EXPECT_EQ(reading.plan.frosts.firstFall, sys_days{2027y / October / 15});
  EXPECT_EQ(reading.plan.units, UnitSystem::Imperial);
  ASSERT_EQ(reading.plan.rows.size(), 2u);
  EXPECT_EQ(reading.plan.rows[0].crop, std::size_t{kTomatoes - 1});
  EXPECT_EQ(reading.plan.rows[1].crop, std::size_t{kLettuce - 1});
  EXPECT_TRUE(reading.plan.rows[1].fall);
  EXPECT_EQ(reading.plan.crops.size(), std::size_t{kCropCount});
}

TEST(StartingPlanTest, NameIsQuotedSafely) {
  EXPECT_EQ(ReadPlan(StartingPlan(2027y, "a \"b\" c:\\d"), TheBuiltInCrops(), kToday).plan.name,
            "a \"b\" c:\\d");
  // A plan holds no control characters, so a name made of a file's name drops them.
  EXPECT_EQ(ReadPlan(StartingPlan(2027y, "bell\x07s"), TheBuiltInCrops(), kToday).plan.name,
            "bells");
}

// A file's name may be any bytes; the plan made for it must still read back without errors.
TEST(StartingPlanTest, NameFromAnyFileNameReadsBack) {
  struct Case {
    std::string fileName;
    std::string name;
  };
  const Case cases[] = {
      {"\xff", "\xEF\xBF\xBD"},          // not UTF-8: U+FFFD
      {"a\xc2\x9b" "b", "ab"},              // a C1 control, dropped
      {"caf\xc3\xa9\x7f", "caf\xc3\xa9"},  // DEL dropped, the accent kept
      {"\xc3", "\xEF\xBF\xBD"},           // a sequence cut short
  };
  for (const Case& c : cases) {
    const PlanReading reading =
        ReadPlan(StartingPlan(2027y, c.fileName), TheBuiltInCrops(), kToday);
    EXPECT_TRUE(reading.errors.empty()) << c.fileName;
    EXPECT_EQ(reading.plan.name, c.name);
  }
}

}  // namespace
}  // namespace plotmere
