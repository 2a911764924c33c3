#include "garden/agenda.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "garden/built_in_crops_for_tests.h"
#include "garden/plan_reader.h"

namespace plotmere {
namespace {

// The day the plans are read on, for the hints that place a date in the coming season.
constexpr std::chrono::sys_days kToday{std::chrono::year{2026} / 12 / 20};

using namespace std::chrono;

// Frosts Tue 2027-04-20 and Fri 2027-10-15.
// LETTUCE, sown for fall: indoors 03-02, transplant 03-23, first harvest 04-20, harvest ends
//   05-11, fall sowing no later than 08-27.
// CORN (on the frost date, 9-13 weeks to harvest, 3 of harvest): sown 04-20, first harvest
//   06-22 to 07-20, harvest ends 07-13 to 08-10.
// BROCCOLI: indoors 01-26, transplant 03-16, first harvest 05-18, harvest ends 06-08.
constexpr const char* kPlan = R"(last_spring_frost = 2027-04-20
first_fall_frost = 2027-10-15
[[row]]
crop = "lettuce"
length = 10
fall = true
[[row]]
crop = "corn"
length = 10
[[row]]
crop = "broccoli"
length = 10
)";

using Item = std::tuple<std::size_t, TaskKind, sys_days, bool>;

std::vector<Item> AgendaFrom(sys_days from, int days) {
  const PlanReading reading = ReadPlan(kPlan, TheBuiltInCrops(), kToday);
  EXPECT_TRUE(reading.errors.empty());
  const Garden garden = PlanGarden(reading.plan);
  std::vector<Item> items;
  for (const AgendaItem& item :
       AgendaOf(garden, CalendarOf(garden), from, std::chrono::days{days})) {
    items.emplace_back(item.row, item.task.kind, item.task.date, item.passed);
  }
  return items;
}

TEST(AgendaTest, TheWindowTakesItsFirstDayAndNotTheDayAfterItsLast) {
  EXPECT_EQ(AgendaFrom(sys_days{2027y / March / 2}, 14),
            (std::vector<Item>{{0, TaskKind::SowIndoors, sys_days{2027y / March / 2}, false}}));
  EXPECT_EQ(AgendaFrom(sys_days{2027y / March / 2}, 15),
            (std::vector<Item>{{0, TaskKind::SowIndoors, sys_days{2027y / March / 2}, false},
                               {2, TaskKind::Transplant, sys_days{2027y / March / 16}, false}}));
  // The spring dates are earliest dates: once gone by they are not due any more.
  EXPECT_EQ(AgendaFrom(sys_days{2027y / March / 3}, 13), std::vector<Item>{});
}

TEST(AgendaTest, ARangeIsDueWhileItLasts) {
  EXPECT_EQ(AgendaFrom(sys_days{2027y / July / 1}, 7),
            (std::vector<Item>{{1, TaskKind::FirstHarvest, sys_days{2027y / June / 22}, false}}));
  EXPECT_EQ(AgendaFrom(sys_days{2027y / July / 21}, 7),
            (std::vector<Item>{{1, TaskKind::HarvestEnds, sys_days{2027y / July / 13}, false}}));
}

TEST(AgendaTest, APassedFallSowingStaysUntilTheFirstFallFrost) {
  const Item upcoming{0, TaskKind::SowForFall, sys_days{2027y / August / 27}, false};
  const Item passed{0, TaskKind::SowForFall, sys_days{2027y / August / 27}, true};
  EXPECT_EQ(AgendaFrom(sys_days{2027y / August / 20}, 14), std::vector<Item>{upcoming});
  EXPECT_EQ(AgendaFrom(sys_days{2027y / August / 27}, 1), std::vector<Item>{upcoming});
  EXPECT_EQ(AgendaFrom(sys_days{2027y / August / 28}, 14), std::vector<Item>{passed});
  EXPECT_EQ(AgendaFrom(sys_days{2027y / October / 14}, 14), std::vector<Item>{passed});
  EXPECT_EQ(AgendaFrom(sys_days{2027y / October / 15}, 14), std::vector<Item>{});
}

TEST(AgendaTest, NothingDue) {
  EXPECT_EQ(AgendaFrom(sys_days{2027y / December / 1}, 14), std::vector<Item>{});
  EXPECT_EQ(AgendaFrom(sys_days{2026y / December / 1}, 14), std::vector<Item>{});
}

}  // namespace
}  // namespace plotmere
