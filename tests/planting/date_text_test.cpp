#include "planting/date_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "planting/frost_dates.h"

namespace plotmere::test {
namespace {

using std::chrono::sys_days;

sys_days Day(int year, unsigned month, unsigned day) {
  return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

// The typed date as text, YYYY for a year still to come.
std::string Read(const char* text) {
  const std::optional<TypedDate> date = ReadTypedDate(text);
  if (!date) return "(no date)";
  char written[16];
  std::snprintf(written, sizeof written, "%02u-%02u", static_cast<unsigned>(date->month),
                static_cast<unsigned>(date->day));
  return (date->year ? std::to_string(static_cast<int>(*date->year)) : "YYYY") + "-" + written;
}

TEST(Dates, AreWrittenWithTheirWeekday) {
  EXPECT_EQ(DateText(Day(2027, 4, 20)), "2027-04-20");
  EXPECT_EQ(DayAndDate(Day(2027, 4, 20)), "Tue 2027-04-20");
  EXPECT_EQ(DayAndDate(Day(2027, 10, 15)), "Fri 2027-10-15");
  EXPECT_EQ(DayAndDate(Day(2027, 2, 7)), "Sun 2027-02-07");
  EXPECT_EQ(DateText(Day(987, 1, 2)), "0987-01-02");
}

TEST(Dates, AreWrittenAsDaysOfTheYearAndMonthLengths) {
  using namespace std::chrono;
  EXPECT_EQ(MonthDayText(May / 1), "May 1");
  EXPECT_EQ(MonthDayText(October / 9), "October 9");
  EXPECT_EQ(MonthDayText(December / 31), "December 31");
  EXPECT_EQ(MonthLengthText(2027y / February), "February 2027 has 28 days");
  EXPECT_EQ(MonthLengthText(2028y / February), "February 2028 has 29 days");
  EXPECT_EQ(MonthLengthText(2027y / April), "April 2027 has 30 days");
}

TEST(Dates, AreReadInFullOrAsAMonthAndDay) {
  EXPECT_EQ(Read("2027-04-20"), "2027-04-20");
  EXPECT_EQ(Read("04-20"), "YYYY-04-20");
  EXPECT_EQ(Read("12-31"), "YYYY-12-31");
  // Whether the month has the day is known only with the year.
  EXPECT_EQ(Read("02-29"), "YYYY-02-29");
  EXPECT_EQ(Read("2027-02-30"), "2027-02-30");
  EXPECT_EQ(Read("04-31"), "YYYY-04-31");
  for (const char* bad :
       {"", "2027-4-20", "27-04-20", "2027/04/20", "2027-13-01", "2027-00-10", "2027-04-32",
        "04-00", "4-20", "2027-04-20x", " 04-20", "April 20", "+027-04-20", "2027-04-2a"}) {
    EXPECT_EQ(Read(bad), "(no date)") << bad;
  }
}

TEST(FrostDates, MustBeTheFrostsOfOneSeason) {
  const sys_days spring = Day(2027, 4, 20);
  EXPECT_FALSE(FrostDatesProblem({spring, Day(2027, 10, 15)}));
  EXPECT_FALSE(FrostDatesProblem({spring, Day(2027, 4, 21)}));
  EXPECT_FALSE(FrostDatesProblem({spring, Day(2028, 4, 19)}));
  EXPECT_FALSE(FrostDatesProblem({spring, std::nullopt}));
  EXPECT_FALSE(FrostDatesProblem({std::nullopt, spring}));
  EXPECT_EQ(FrostDatesProblem({spring, spring}),
            "the first fall frost, 2027-04-20, is not after the last spring frost, 2027-04-20");
  EXPECT_EQ(FrostDatesProblem({spring, Day(2027, 3, 1)}),
            "the first fall frost, 2027-03-01, is not after the last spring frost, 2027-04-20");
  EXPECT_EQ(FrostDatesProblem({spring, Day(2028, 4, 20)}),
            "the first fall frost, 2028-04-20, is a year or more after the last spring frost, "
            "2027-04-20");
  // From a 29th of February, a year is the next 28th.
  EXPECT_FALSE(FrostDatesProblem({Day(2028, 2, 29), Day(2029, 2, 27)}));
  EXPECT_TRUE(FrostDatesProblem({Day(2028, 2, 29), Day(2029, 2, 28)}));
}

}  // namespace
}  // namespace plotmere::test
