#include "planting/schedule_words.h"

#include <gtest/gtest.h>

#include "built_in_crops.h"

namespace plotmere::test {
namespace {

TEST(ScheduleWords, SayTheTableCropsWeeksAsAGardenerWould) {
  EXPECT_EQ(ScheduleInWords(ScheduleOf(TableCrop(kBroccoli).record)),
            "indoors 12 weeks before the last frost, out 7 weeks later; harvest from 9 weeks "
            "after, for 3 weeks; for fall, start by 16 weeks before the first frost");
  EXPECT_EQ(ScheduleInWords(ScheduleOf(TableCrop(kSnapBeans).record)),
            "sown at the last frost; harvest from 8 weeks after, for 4 weeks");
  EXPECT_EQ(ScheduleInWords(ScheduleOf(TableCrop(kWinterSquash).record)),
            "sown 2 weeks after the last frost; harvest from 12 weeks after, for 8 weeks");
  EXPECT_EQ(ScheduleInWords(ScheduleOf(TableCrop(kPotatoes).record)), "no schedule in weeks");
}

TEST(ScheduleWords, SayRangesOneWeekAndNoHarvestWeeks) {
  WeekSchedule direct;
  direct.start = StartKind::Direct;
  direct.springStart = 1;
  direct.seedToHarvest = {9, 13};
  direct.fallStart = 1;
  EXPECT_EQ(ScheduleInWords(direct),
            "sown 1 week before the last frost; harvest from 9-13 weeks after; for fall, start by "
            "1 week before the first frost");
}

}  // namespace
}  // namespace plotmere::test
