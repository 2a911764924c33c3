#include "garden/starting_plan.h"

#include <gtest/gtest.h>

#include "garden/plan_reader.h"

namespace plotmere {
namespace {

using namespace std::chrono;

TEST(StartingPlanTest, ComingSeasonTurnsAfterTheLastSpringFrost) {
  EXPECT_EQ(ComingSeasonYear(2026y / December / 31), 2027y);
  EXPECT_EQ(ComingSeasonYear(2027y / January / 1), 2027y);
  EXPECT_EQ(ComingSeasonYear(2027y / April / 20), 2027y);
  EXPECT_EQ(ComingSeasonYear(2027y / April / 21), 2028y);
}

TEST(StartingPlanTest, IsAPlanWithPlaceholderDates) {
  const PlanReading reading = ReadPlan(StartingPlan(2027y, "garden"));
  for (const PlanError& error : reading.errors) {
    ADD_FAILURE() << error.position.line << ":" << error.position.column << ": " << error.message;
  }
  EXPECT_EQ(reading.plan.name, "garden");
  EXPECT_EQ(reading.plan.lastSpringFrost, 2027y / April / 20);
  EXPECT_EQ(reading.plan.firstFallFrost, 2027y / October / 15);
  EXPECT_EQ(reading.plan.units, Units::Imperial);
  ASSERT_EQ(reading.plan.rows.size(), 2u);
  EXPECT_EQ(reading.plan.rows[0].crop, "tomatoes");
  EXPECT_EQ(reading.plan.rows[1].crop, "lettuce");
  EXPECT_TRUE(reading.plan.rows[1].fall);
  EXPECT_TRUE(reading.plan.crops.empty());
}

TEST(StartingPlanTest, NameIsQuotedSafely) {
  EXPECT_EQ(ReadPlan(StartingPlan(2027y, "a \"b\" c:\\d")).plan.name, "a \"b\" c:\\d");
  // A plan holds no control characters, so a name made of a file's name drops them.
  EXPECT_EQ(ReadPlan(StartingPlan(2027y,
                                  "bell\x07"
                                  "s"))
                .plan.name,
            "bells");
}

}  // namespace
}  // namespace plotmere
