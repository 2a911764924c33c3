#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "planting/date_sentences.h"

namespace plotmere::test {
namespace {

using std::chrono::sys_days;

sys_days Day(int year, unsigned month, unsigned day) {
  return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

TEST(DatedLine, SaysItsBoundItsDaysAndItsBasis) {
  const DatedLine spring{{TaskKind::SowIndoors, Day(2027, 2, 23), std::nullopt},
                         "8 weeks before the last spring frost, Tue 2027-04-20"};
  EXPECT_EQ(DatedLineText(spring),
            "Sow indoors no earlier than Tue 2027-02-23 (8 weeks before the last spring frost, "
            "Tue 2027-04-20).");

  const DatedLine range{{TaskKind::FirstHarvest, Day(2027, 6, 21), Day(2027, 7, 19)},
                        "9-13 weeks after sowing outdoors"};
  EXPECT_EQ(DatedLineText(range),
            "First harvest no earlier than Mon 2027-06-21 to Mon 2027-07-19 (9-13 weeks after "
            "sowing outdoors).");

  // The fall sowing's date is its last day.
  const DatedLine fall{{TaskKind::SowForFall, Day(2027, 8, 1), std::nullopt},
                       "10 weeks before the first fall frost, Sun 2027-10-10"};
  EXPECT_EQ(DatedLineText(fall),
            "Sow for fall no later than Sun 2027-08-01 (10 weeks before the first fall frost, "
            "Sun 2027-10-10).");
}

}  // namespace
}  // namespace plotmere::test
