#include "planting/coming_season.h"

#include <gtest/gtest.h>

#include "planting/date_text.h"

namespace plotmere {
namespace {

using namespace std::chrono_literals;
using std::chrono::month_day;

std::string Text(const std::optional<std::chrono::year_month_day>& date) {
  if (!date) return "none";
  if (!date->ok()) return "not a day";
  return DateText(std::chrono::sys_days{*date});
}

struct SeasonCase {
  std::chrono::sys_days today;
  MonthDayFrosts frosts;
  std::string lastSpring;
  std::string firstFall;
};

TEST(ComingSeason, IsTheFirstWhoseFirstFallFrostIsTodayOrLater) {
  const month_day april20 = std::chrono::April / 20;
  const month_day october15 = std::chrono::October / 15;
  const month_day september15 = std::chrono::September / 15;
  const month_day may10 = std::chrono::May / 10;
  const SeasonCase cases[] = {
      {2026y / 12 / 20, {april20, october15}, "2027-04-20", "2027-10-15"},
      {2027y / 5 / 10, {april20, october15}, "2027-04-20", "2027-10-15"},
      {2027y / 10 / 15, {april20, october15}, "2027-04-20", "2027-10-15"},
      {2027y / 10 / 25, {april20, october15}, "2028-04-20", "2028-10-15"},
      // South of the equator a season spans the new year.
      {2026y / 12 / 20, {september15, may10}, "2026-09-15", "2027-05-10"},
      {2027y / 5 / 10, {september15, may10}, "2026-09-15", "2027-05-10"},
      {2027y / 10 / 25, {september15, may10}, "2027-09-15", "2028-05-10"},
      // A last spring frost alone: its season ends 183 days later, on 10-20.
      {2026y / 10 / 20, {april20, std::nullopt}, "2026-04-20", "none"},
      {2026y / 10 / 21, {april20, std::nullopt}, "2027-04-20", "none"},
      // A first fall frost alone: its next occurrence, today included.
      {2027y / 10 / 15, {std::nullopt, october15}, "none", "2027-10-15"},
      {2027y / 10 / 16, {std::nullopt, october15}, "none", "2028-10-15"},
      {2027y / 10 / 16, {}, "none", "none"},
      // 02-29 in 2027, which has none; in 2028 it is a day.
      {2026y / 12 / 20, {std::chrono::February / 29, std::nullopt}, "not a day", "none"},
      {2027y / 12 / 20, {std::chrono::February / 29, std::nullopt}, "2028-02-29", "none"},
  };
  for (const SeasonCase& c : cases) {
    const SeasonDays season = ComingSeason(c.today, c.frosts);
    EXPECT_EQ(Text(season.lastSpring), c.lastSpring) << DateText(c.today);
    EXPECT_EQ(Text(season.firstFall), c.firstFall) << DateText(c.today);
  }
}

TEST(ComingSeason, TheOtherFrostOfASeason) {
  EXPECT_EQ(Text(SpringBefore(2027y / 10 / 15, std::chrono::April / 20)), "2027-04-20");
  EXPECT_EQ(Text(SpringBefore(2027y / 5 / 10, std::chrono::September / 15)), "2026-09-15");
  EXPECT_EQ(Text(FallAfter(2027y / 4 / 20, std::chrono::October / 15)), "2027-10-15");
  EXPECT_EQ(Text(FallAfter(2026y / 9 / 15, std::chrono::May / 10)), "2027-05-10");
  // The same day is no season.
  EXPECT_EQ(Text(FallAfter(2027y / 4 / 20, std::chrono::April / 20)), "2028-04-20");
}

}  // namespace
}  // namespace plotmere
