#include "planting/date_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "planting/frost_dates.h"

namespace plotmere::test {
namespace {

using std::chrono::sys_days;

sys_days Day(int year, unsigned month, unsigned day) {
  return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

std::string Parsed(const char* text, int currentYear = 2027) {
  const std::optional<sys_days> date = ParseDate(text, std::chrono::year{currentYear});
  return date ? DateText(*date) : "(no date)";
}

TEST(Dates, AreWrittenWithTheirWeekday) {
  EXPECT_EQ(DateText(Day(2027, 4, 20)), "2027-04-20");
  EXPECT_EQ(DayAndDate(Day(2027, 4, 20)), "Tue 2027-04-20");
  EXPECT_EQ(DayAndDate(Day(2027, 10, 15)), "Fri 2027-10-15");
  EXPECT_EQ(DayAndDate(Day(2027, 2, 7)), "Sun 2027-02-07");
  EXPECT_EQ(DateText(Day(987, 1, 2)), "0987-01-02");
}

TEST(Dates, AreReadInFullOrAsADayOfTheCurrentYear) {
  EXPECT_EQ(Parsed("2027-04-20"), "2027-04-20");
  EXPECT_EQ(Parsed("04-20"), "2027-04-20");
  EXPECT_EQ(Parsed("04-20", 2031), "2031-04-20");
  EXPECT_EQ(Parsed("2028-02-29"), "2028-02-29");
  EXPECT_EQ(Parsed("12-31"), "2027-12-31");
  // 02-29 only as a full date in a leap year, even in a leap current year.
  EXPECT_EQ(Parsed("02-29", 2028), "(no date)");
  EXPECT_EQ(Parsed("2027-02-29"), "(no date)");
  EXPECT_EQ(Parsed("1900-02-29"), "(no date)");
  EXPECT_EQ(Parsed("2000-02-29"), "2000-02-29");
  for (const char* bad :
       {"", "2027-4-20", "27-04-20", "2027/04/20", "2027-13-01", "2027-00-10", "2027-04-31",
        "04-00", "4-20", "2027-04-20x", " 04-20", "April 20", "+027-04-20", "2027-04-2a"}) {
    EXPECT_EQ(Parsed(bad), "(no date)") << bad;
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
