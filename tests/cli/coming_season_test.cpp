#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_line.h"
#include "plan_files.h"
#include "support/scoped_environment.h"

namespace plotmere::test {
namespace {

struct SeasonCase {
  const char* today;
  const char* lastFrost;
  const char* firstFrost;
  const char* lastSpring;  // as the report dates it
  const char* firstFall;
};

class FrostDatesAsMonthAndDay : public testing::TestWithParam<SeasonCase> {};

TEST_P(FrostDatesAsMonthAndDay, AreOfTheComingSeason) {
  const SeasonCase& c = GetParam();
  ScopedEnvironment environment;
  environment.Set("PLOTMERE_TODAY", c.today);
  const CommandRun run = RunPlotmere({"report", "lettuce", "10", "--last-frost", c.lastFrost,
                                      "--first-frost", c.firstFrost, "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["last_spring_frost"], c.lastSpring);
  EXPECT_EQ(report["first_fall_frost"], c.firstFall);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeDaysTwoHemispheres, FrostDatesAsMonthAndDay,
    testing::Values(SeasonCase{"2026-12-20", "04-20", "10-15", "2027-04-20", "2027-10-15"},
                    SeasonCase{"2027-05-10", "04-20", "10-15", "2027-04-20", "2027-10-15"},
                    SeasonCase{"2027-10-25", "04-20", "10-15", "2028-04-20", "2028-10-15"},
                    SeasonCase{"2026-12-20", "09-15", "05-10", "2026-09-15", "2027-05-10"},
                    SeasonCase{"2027-05-10", "09-15", "05-10", "2026-09-15", "2027-05-10"},
                    SeasonCase{"2027-10-25", "09-15", "05-10", "2027-09-15", "2028-05-10"},
                    // A full date is never changed, and places the other.
                    SeasonCase{"2027-10-25", "2027-04-20", "10-15", "2027-04-20", "2027-10-15"}));

class Today : public PlanFiles {
 protected:
  ScopedEnvironment environment_;
};

TEST_F(Today, AnMmDdDateIsTheOneNearestToday) {
  const std::string plan = Write("garden.toml", kWorkedExample);
  environment_.Set("PLOTMERE_TODAY", "2026-12-20");
  // 03-01 is 71 days ahead: 2027-03-01, when LETTUCE is sown indoors on 03-02, TOMATOES 03-09.
  const CommandRun run = RunPlotmere({"agenda", plan, "--date", "03-01", "--days", "3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Sow indoors no earlier than Tue 2027-03-02: LETTUCE (10 ft), row 2\n");
  // 09-01 is 110 days back: 2026-09-01, a season before the plan's.
  EXPECT_EQ(RunPlotmere({"agenda", plan, "--date", "09-01"}).out, "");
  environment_.Set("PLOTMERE_TODAY", "2027-06-10");
  EXPECT_EQ(RunPlotmere({"agenda", plan, "--date", "09-01"}).out,
            "Passed: Sow for fall no later than Fri 2027-08-27: LETTUCE (10 ft), row 2\n");
}

TEST_F(Today, February29AsMonthAndDayOnlyInALeapYear) {
  environment_.Set("PLOTMERE_TODAY", "2027-01-10");
  const CommandRun common = RunPlotmere({"report", "peas", "10", "--last-frost", "02-29"});
  EXPECT_EQ(common.status, 2);
  EXPECT_EQ(common.err,
            "plotmere: --last-frost: '02-29' means 2027 here, and February 2027 has 28 days; give "
            "YYYY-MM-DD\nTry 'plotmere --help'.\n");
  const CommandRun date =
      RunPlotmere({"agenda", Write("g.toml", kWorkedExample), "--date", "02-29"});
  EXPECT_EQ(date.status, 2);
  EXPECT_EQ(Lines(date.err).front(),
            "plotmere: --date: '02-29' means 2027 here, and February 2027 has 28 days; give "
            "YYYY-MM-DD");
  // After the fall frost of 2027 the coming season is 2028's, a leap year.
  environment_.Set("PLOTMERE_TODAY", "2027-10-25");
  const CommandRun leap = RunPlotmere({"report", "peas", "10", "--last-frost", "02-29"});
  EXPECT_EQ(leap.status, 0) << leap.err;
  EXPECT_NE(leap.out.find("Tue 2028-02-29"), std::string::npos) << leap.out;
}

TEST_F(Today, InitsPlaceholdersAreOfTheComingSeason) {
  // The placeholders' season, 04-20 to 10-15, is 2027's until its fall frost has passed.
  for (const auto& [today, year] : std::vector<std::pair<const char*, std::string>>{
           {"2026-12-20", "2027"}, {"2027-05-10", "2027"}, {"2027-10-25", "2028"}}) {
    environment_.Set("PLOTMERE_TODAY", today);
    const std::string path = PathOf(std::string(today) + ".toml");
    ASSERT_EQ(RunPlotmere({"init", path}).status, 0);
    const std::string text = Contents(path);
    EXPECT_NE(text.find("last_spring_frost = " + year + "-04-20 "), std::string::npos) << today;
    EXPECT_NE(text.find("first_fall_frost = " + year + "-10-15 "), std::string::npos) << today;
  }
}

}  // namespace
}  // namespace plotmere::test
