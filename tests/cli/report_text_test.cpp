#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "support/scoped_environment.h"

namespace plotmere::test {
namespace {

const std::vector<std::string> kBothFrosts = {"--last-frost", "2027-04-20", "--first-frost",
                                              "2027-10-15"};

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The lines of the report from the first that begins with `from`, as many as expected.
std::vector<std::string> LinesFrom(const std::vector<std::string>& arguments,
                                   const std::string& from, std::size_t count) {
  const CommandRun run = RunPlotmere(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(from)) {
      return {lines.begin() + static_cast<long>(i),
              lines.begin() + static_cast<long>(std::min(lines.size(), i + count))};
    }
  }
  ADD_FAILURE() << "no line begins with " << from << " in\n" << run.out;
  return {};
}

TEST(ReportText, HasBothPagesInTheScreensWordsThenTheDates) {
  const CommandRun run = RunPlotmere(With({"report", "tomatoes", "100"}, kBothFrosts));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Planting Instructions for TOMATOES\n"
            "\n"
            "Here is the information for a 100 foot row of TOMATOES\n"
            "\n"
            "Approximate yield is 250 lbs. at a spacing of 18-24 inches between plants.\n"
            "\n"
            "You will need between 1/32 and 1/16 ounces of seeds.\n"
            "\n"
            "Fertilizer rates :\n"
            " ::Manure (approximate): 100 lbs.\n"
            " ::Chemical (10-10-10): 5 cups.\n"
            "\n"
            "TOMATOES typically grow to a height of 12-72 inches.\n"
            "\n"
            "This crop does well in a soil that is deep, loose & rich with lots of humus added "
            "and with a pH range of 5.5-7.0.\n"
            "\n"
            "Pick a spot that provides full sun.\n"
            "\n"
            "More on TOMATOES.......\n"
            "Growing seasons:   Spring: no\n"
            "                   Summer: yes\n"
            "                   Fall: no\n"
            "                   Winter: no\n"
            "\n"
            "From seed to first harvest is nominally 17-20 weeks.\n"
            "\n"
            "Seeds can be started indoors as early in the spring as 6 weeks before your growing "
            "areas last spring frost and then transplanted into the garden in about 6 weeks.\n"
            "\n"
            "From transplant time to the first harvest is usually about 11 weeks with around 8 "
            "weeks of harvesting.\n"
            "\n"
            "A fall planting is not recommended for TOMATOES.\n"
            "\n"
            "Sow indoors no earlier than Tue 2027-03-09 (6 weeks before the last spring frost, "
            "Tue 2027-04-20).\n"
            "Transplant no earlier than Tue 2027-04-20 (6 weeks after sowing indoors).\n"
            "First harvest no earlier than Tue 2027-07-06 (11 weeks after transplanting).\n"
            "Harvest ends no earlier than Tue 2027-08-31 (8 weeks after the first harvest).\n");
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

TEST(ReportText, WritesNumbersPlainly) {
  // A typed 12.3 stays 12.3; cups to the tenth without ".0"; no sign blanks.
  EXPECT_EQ(LinesFrom({"report", "snap beans", "12.3"}, "Here is", 1),
            std::vector<std::string>{"Here is the information for a 12.3 foot row of SNAP BEANS"});
  // 30 feet of SNAP BEANS: 0.8 cups; 250 feet of BEETS: 12.5, which the screen cuts to "12.".
  EXPECT_EQ(LinesFrom({"report", "snap", "30"}, " ::Chemical", 1),
            std::vector<std::string>{" ::Chemical (10-10-10): 0.8 cups."});
  EXPECT_EQ(LinesFrom({"report", "beets", "250"}, " ::Chemical", 1),
            std::vector<std::string>{" ::Chemical (10-10-10): 12.5 cups."});
  // 123456 feet of LETTUCE: 6172.8 cups.
  EXPECT_EQ(LinesFrom({"report", "lettuce", "123456"}, " ::Chemical", 1),
            std::vector<std::string>{" ::Chemical (10-10-10): 6172.8 cups."});
  // 100 feet of ONIONS: a rounded amount of sets, then one blank line only.
  EXPECT_EQ(LinesFrom({"report", "onion", "100"}, "You will need", 3),
            (std::vector<std::string>{"You will need about 100 ounces of onion sets.", "",
                                      "Fertilizer rates :"}));
}

TEST(ReportText, JoinsTheScreensLinesOfASentence) {
  // WINTER SQUASH's sowing runs on in its first line; BEETS' begins after a blank.
  EXPECT_EQ(LinesFrom({"report", "winter squash", "10"}, "Plant ", 1),
            std::vector<std::string>{"Plant WINTER SQUASH seeds directly into the garden no "
                                     "earlier than 2 weeks after the last spring frost."});
  EXPECT_EQ(LinesFrom({"report", "beets", "10"}, "Since ", 1),
            std::vector<std::string>{"Since BEETS do not transplant well, plant directly in the "
                                     "garden no earlier than 3 weeks before the last spring "
                                     "frost."});
  EXPECT_EQ(LinesFrom({"report", "corn", "10"}, "Since ", 1),
            std::vector<std::string>{"Since CORN doesn't transplant well, plant directly in the "
                                     "garden on or about the date of the last spring frost."});
  EXPECT_EQ(LinesFrom({"report", "broccoli", "10"}, "For the fall", 1),
            std::vector<std::string>{"For the fall planting cycle, seeds should be started no "
                                     "later than 16 weeks ahead of your first fall frost."});
}

TEST(ReportText, OfACropWithoutFurtherData) {
  const CommandRun run = RunPlotmere(With({"report", "potato", "4"}, kBothFrosts));
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
            (std::vector<std::string>{" ::Chemical (10-10-10): 0.2 cups.", "",
                                      "Sorry, no additional data available.", "",
                                      "No dates for POTATOES: it has no schedule in weeks."}));
}

struct DateCase {
  std::vector<std::string> arguments;
  std::string from;
  std::vector<std::string> lines;
};

class DateLines : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateLines, SayWhatEachDateIsCountedFrom) {
  // One line more is asked for, so that a line after the expected ones shows.
  const DateCase& c = GetParam();
  EXPECT_EQ(LinesFrom(c.arguments, c.from, c.lines.size() + 1), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Crops, DateLines,
    ::testing::Values(
        DateCase{With({"report", "broccoli", "10"}, kBothFrosts),
                 "Sow indoors",
                 {"Sow indoors no earlier than Tue 2027-01-26 (12 weeks before the last spring "
                  "frost, Tue 2027-04-20).",
                  "Transplant no earlier than Tue 2027-03-16 (7 weeks after sowing indoors).",
                  "First harvest no earlier than Tue 2027-05-18 (9 weeks after transplanting).",
                  "Harvest ends no earlier than Tue 2027-06-08 (3 weeks after the first "
                  "harvest).",
                  "Sow for fall no later than Fri 2027-06-25 (16 weeks before the first fall "
                  "frost, Fri 2027-10-15)."}},
        DateCase{With({"report", "corn", "10"}, kBothFrosts),
                 "Sow outdoors",
                 {"Sow outdoors no earlier than Tue 2027-04-20 (on the last spring frost, Tue "
                  "2027-04-20).",
                  "First harvest no earlier than Tue 2027-06-22 to Tue 2027-07-20 (9-13 weeks "
                  "after sowing outdoors).",
                  "Harvest ends no earlier than Tue 2027-07-13 to Tue 2027-08-10 (3 weeks after "
                  "the first harvest)."}},
        DateCase{With({"report", "winter squash", "10"}, kBothFrosts),
                 "Sow outdoors",
                 {"Sow outdoors no earlier than Tue 2027-05-04 (2 weeks after the last spring "
                  "frost, Tue 2027-04-20).",
                  "First harvest no earlier than Tue 2027-07-27 (12 weeks after sowing "
                  "outdoors).",
                  "Harvest ends no earlier than Tue 2027-09-21 (8 weeks after the first "
                  "harvest)."}},
        // A fall crop with only the first fall frost known.
        DateCase{{"report", "lettuce", "10", "--first-frost", "2027-10-15"},
                 "Sow for fall",
                 {"Sow for fall no later than Fri 2027-08-27 (7 weeks before the first fall "
                  "frost, Fri 2027-10-15)."}},
        DateCase{With({"report", "watermelon", "10"}, kBothFrosts),
                 "No dates",
                 {"No dates for WATERMELONS: it has no schedule in weeks."}},
        // The harvest runs past the first fall frost.
        DateCase{{"report", "winter squash", "10", "--last-frost", "2027-04-20", "--first-frost",
                  "2027-09-15"},
                 "Harvest ends",
                 {"Harvest ends no earlier than Tue 2027-09-21 (8 weeks after the first "
                  "harvest).",
                  "Note: the harvest runs past the first fall frost, Wed 2027-09-15."}},
        // Frosts four weeks apart put BROCCOLI's fall sowing before its spring sowing.
        DateCase{{"report", "broccoli", "10", "--last-frost", "2027-04-20", "--first-frost",
                  "2027-05-17"},
                 "Sow for fall",
                 {"Sow for fall no later than Mon 2027-01-25 (16 weeks before the first fall "
                  "frost, Mon 2027-05-17).",
                  "Note: the fall sowing's last day, Mon 2027-01-25, comes before the spring "
                  "sowing's first, Tue 2027-01-26.",
                  "Note: the harvest runs past the first fall frost, Mon 2027-05-17."}}));

TEST(ReportText, WithoutFrostDatesHasNoDates) {
  const CommandRun run = RunPlotmere({"report", "broccoli", "10"});
  EXPECT_EQ(Lines(run.out).back(),
            "For the fall planting cycle, seeds should be started no later than 16 weeks ahead "
            "of your first fall frost.");
}

TEST(ReportText, TakesADayOfTheComingSeason) {
  ScopedEnvironment environment;
  // In December, April 20 is next year's: 6 weeks before it, TOMATOES are sown on 2027-03-09.
  environment.Set("PLOTMERE_TODAY", "2026-12-20");
  const std::vector<std::string> lines =
      LinesFrom({"report", "tomato", "20", "--last-frost", "04-20"}, "Sow indoors", 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "Sow indoors no earlier than Tue 2027-03-09 (6 weeks before the last spring frost, "
            "Tue 2027-04-20).");
}

}  // namespace
}  // namespace plotmere::test
