#include "planting/season_dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "built_in_crops.h"
#include "planting/date_text.h"
#include "planting/planting.h"

namespace plotmere::test {
namespace {

using std::chrono::sys_days;

// 2027-04-20 is a Tuesday, 2027-10-15 a Friday.
sys_days Day(int year, unsigned month, unsigned day) {
  return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

const FrostDates kBothFrosts{Day(2027, 4, 20), Day(2027, 10, 15)};

// A task as "first-harvest 2027-06-22..2027-07-20".
std::string Describe(const Task& task) {
  std::string text = std::string(TaskMachineName(task.kind)) + " " + DateText(task.date);
  if (task.endDate) text += ".." + DateText(*task.endDate);
  return text;
}

std::vector<std::string> Describe(const std::vector<Task>& tasks) {
  std::vector<std::string> texts;
  for (const Task& task : tasks) texts.push_back(Describe(task));
  return texts;
}

struct DatesCase {
  CropName crop;
  FrostDates frosts;
  std::vector<std::string> tasks;
};

void PrintTo(const DatesCase& c, std::ostream* os) {
  *os << TableCrop(c.crop).record.name;
}

class CropDates : public ::testing::TestWithParam<DatesCase> {};

TEST_P(CropDates, FollowTheScheduleFromTheFrosts) {
  const PlantingResult result = ComputePlanting(TableCrop(GetParam().crop), 10, GetParam().frosts);
  EXPECT_EQ(Describe(result.dates.tasks), GetParam().tasks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CropDates,
    ::testing::Values(
        // Transplanted: sown 12 weeks before the frost, moved out 7 weeks later, harvested 9
        // weeks after that for 3 weeks; a fall sowing 16 weeks before the first fall frost, its
        // whole cycle counted from it in the same weeks.
        DatesCase{
            kBroccoli,
            kBothFrosts,
            {"sow-indoors 2027-01-26", "transplant 2027-03-16", "first-harvest 2027-05-18",
             "harvest-ends 2027-06-08", "sow-for-fall 2027-06-25", "transplant-for-fall 2027-08-13",
             "fall-first-harvest 2027-10-15", "fall-harvest-ends 2027-11-05"}},
        // Sown on the frost date; 9-13 weeks to the first harvest give a range, and so does the
        // end of the 3-week harvest.
        DatesCase{kCorn,
                  kBothFrosts,
                  {"sow-outdoors 2027-04-20", "first-harvest 2027-06-22..2027-07-20",
                   "harvest-ends 2027-07-13..2027-08-10"}},
        // springStart -2: two weeks after the frost.
        DatesCase{
            kWinterSquash,
            kBothFrosts,
            {"sow-outdoors 2027-05-04", "first-harvest 2027-07-27", "harvest-ends 2027-09-21"}},
        // A fall crop: 7 weeks before the first fall frost at the latest, then 3, 4 and 3 weeks.
        DatesCase{
            kLettuce,
            kBothFrosts,
            {"sow-indoors 2027-03-02", "transplant 2027-03-23", "first-harvest 2027-04-20",
             "harvest-ends 2027-05-11", "sow-for-fall 2027-08-27", "transplant-for-fall 2027-09-17",
             "fall-first-harvest 2027-10-15", "fall-harvest-ends 2027-11-05"}},
        // Each frost without the other dates only its own part of the season.
        DatesCase{kLettuce,
                  FrostDates{std::nullopt, Day(2027, 10, 15)},
                  {"sow-for-fall 2027-08-27", "transplant-for-fall 2027-09-17",
                   "fall-first-harvest 2027-10-15", "fall-harvest-ends 2027-11-05"}},
        DatesCase{
            kBeets,
            FrostDates{Day(2027, 4, 20), std::nullopt},
            {"sow-outdoors 2027-03-30", "first-harvest 2027-05-25", "harvest-ends 2027-06-15"}},
        // RADISHES' "3-4" weeks, and a fall sowing 4 weeks before the frost: its first harvest
        // a range 3-4 weeks on, and its end 3 weeks after each end of it.
        DatesCase{kRadishes,
                  kBothFrosts,
                  {"sow-outdoors 2027-03-30", "first-harvest 2027-04-20..2027-04-27",
                   "harvest-ends 2027-05-11..2027-05-18", "sow-for-fall 2027-09-17",
                   "fall-first-harvest 2027-10-08..2027-10-15",
                   "fall-harvest-ends 2027-10-29..2027-11-05"}},
        // No schedule: no dates at all.
        DatesCase{kWatermelons, kBothFrosts, {}}, DatesCase{kPotatoes, kBothFrosts, {}},
        DatesCase{kPumpkins, kBothFrosts, {}},
        // No frost dates: no dates.
        DatesCase{kBroccoli, FrostDates{}, {}}));

TEST(SeasonNotes, AFallSowingBeforeTheSpringSowing) {
  // BROCCOLI's fall sowing is 16 weeks before the first fall frost, its spring sowing 12 weeks
  // before the last spring frost: frosts less than 4 weeks apart put the fall sowing first.
  const FrostDates close{Day(2027, 4, 20), Day(2027, 5, 17)};
  const SeasonDates dates = ComputePlanting(TableCrop(kBroccoli), 10, close).dates;
  EXPECT_TRUE(dates.fallBeforeSpring);
  const FrostDates fourWeeks{Day(2027, 4, 20), Day(2027, 5, 18)};
  EXPECT_FALSE(ComputePlanting(TableCrop(kBroccoli), 10, fourWeeks).dates.fallBeforeSpring);
  EXPECT_FALSE(ComputePlanting(TableCrop(kBroccoli), 10, kBothFrosts).dates.fallBeforeSpring);
}

TEST(SeasonNotes, AHarvestPastTheFirstFallFrost) {
  // WINTER SQUASH's harvest ends 2027-09-21 after a 2027-04-20 spring frost.
  const auto notePast = [](sys_days firstFall) {
    const FrostDates frosts{Day(2027, 4, 20), firstFall};
    return ComputePlanting(TableCrop(kWinterSquash), 10, frosts).dates.harvestPastFirstFrost;
  };
  EXPECT_TRUE(notePast(Day(2027, 9, 20)));
  EXPECT_FALSE(notePast(Day(2027, 9, 21)));
  // CORN's harvest ends as late as 2027-08-10: the end of the range counts.
  const FrostDates august{Day(2027, 4, 20), Day(2027, 8, 1)};
  EXPECT_TRUE(ComputePlanting(TableCrop(kCorn), 10, august).dates.harvestPastFirstFrost);
}

TEST(WeekRanges, ReadOneNumberOrARange) {
  EXPECT_EQ(ParseWeekRange("8")->from, 8);
  EXPECT_FALSE(ParseWeekRange("8")->IsRange());
  const std::optional<WeekRange> range = ParseWeekRange("17-20");
  ASSERT_TRUE(range);
  EXPECT_EQ(range->from, 17);
  EXPECT_EQ(range->to, 20);
  for (const char* bad : {"", "-", "9-", "-9", "13-9", "9-13-15", "8.5", "8 ", "eight", "+8"}) {
    EXPECT_FALSE(ParseWeekRange(bad)) << bad;
  }
}

TEST(WeekSchedules, TellHowACropIsStarted) {
  EXPECT_EQ(ScheduleOf(TableCrop(kBroccoli).record).start, StartKind::Transplanted);
  EXPECT_EQ(ScheduleOf(TableCrop(kCorn).record).start, StartKind::Direct);
  EXPECT_EQ(ScheduleOf(TableCrop(kWatermelons).record).start, StartKind::None);
  EXPECT_TRUE(ScheduleOf(TableCrop(kBeets).record).HasFallSowing());
  EXPECT_FALSE(ScheduleOf(TableCrop(kCorn).record).HasFallSowing());
}

}  // namespace
}  // namespace plotmere::test
