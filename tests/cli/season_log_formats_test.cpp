// A plan's log in every format: a done task's real date, and the later tasks it re-dates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "plan_files.h"

namespace plotmere::test {
namespace {

using SeasonLogFormats = PlanFiles;

// TOMATOES sown indoors on Fri 03-12, 3 days after Tue 03-09: transplanted 6 weeks later, on
// Fri 04-23 rather than Tue 04-20. LETTUCE's fall sowing skipped.
const std::string kLogged = std::string(kWorkedExample) +
                            "\n[[done]]\ntask = \"TOMATOES.1.sow-indoors\"\ndate = 2027-03-12\n"
                            "\n[[done]]\ntask = \"LETTUCE.1.sow-for-fall\"\nskipped = true\n"
                            "date = 2027-08-20\n";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(SeasonLogFormats, TextShowsTheRealDateAndTheDatesItMoves) {
  const CommandRun run = RunPlotmere({"plan", Write("garden.toml", kLogged)});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "\nSown indoors Fri 2027-03-12, 3 days after the plan.\n"))
      << run.out;
  EXPECT_TRUE(Contains(run.out,
                       "\nTransplant no earlier than Fri 2027-04-23 (6 weeks after sowing "
                       "indoors).\n"));
  EXPECT_TRUE(Contains(run.out,
                       "\nSow for fall no later than Fri 2027-08-27 (7 weeks before the "
                       "first fall frost, Fri 2027-10-15): skipped.\n"));
  EXPECT_TRUE(Contains(run.out,
                       "  Fri 2027-03-12  Sown indoors: TOMATOES (20 ft), row 1 "
                       "[TOMATOES.1.sow-indoors]\n"));
  EXPECT_TRUE(Contains(run.out,
                       "  Fri 2027-04-23  Transplant: TOMATOES (20 ft), row 1 "
                       "[TOMATOES.1.transplant]\n"));
  EXPECT_TRUE(Contains(run.out,
                       "  Fri 2027-08-27  Sow for fall (skipped): LETTUCE (10 ft), row 2 "
                       "[LETTUCE.1.sow-for-fall]\n"));
}

TEST_F(SeasonLogFormats, JsonAndIcsCarryTheNewDates) {
  const std::string plan = Write("garden.toml", kLogged);
  const CommandRun json = RunPlotmere({"plan", plan, "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(
      Lines(
          RunPython("import json, sys\n"
                    "d = json.load(open(sys.argv[1]))\n"
                    "for t in d[\"calendar\"]:\n"
                    "    if t[\"id\"] in (\"TOMATOES.1.sow-indoors\", \"TOMATOES.1.transplant\"):\n"
                    "        print(t[\"id\"], t[\"date\"], t[\"state\"], t[\"planned_date\"])\n"
                    "print(d[\"rows\"][0][\"report\"][\"transplant\"])\n",
                    json.out)),
      (std::vector<std::string>{"TOMATOES.1.sow-indoors 2027-03-12 done 2027-03-09",
                                "TOMATOES.1.transplant 2027-04-23 planned None", "2027-04-23"}));

  const CommandRun ics = RunPlotmere({"plan", plan, "--format", "ics"});
  ASSERT_EQ(ics.status, 0) << ics.err;
  EXPECT_EQ(Lines(RunPython("import icalendar, sys\n"
                            "cal = icalendar.Calendar.from_ical(open(sys.argv[1], \"rb\").read())\n"
                            "for e in cal.walk(\"VEVENT\"):\n"
                            "    if str(e[\"UID\"]).startswith(\"home.2027.TOMATOES.1.\"):\n"
                            "        print(e[\"UID\"], e.decoded(\"DTSTART\"))\n",
                            ics.out)),
            (std::vector<std::string>{"home.2027.TOMATOES.1.sow-indoors@plotmere 2027-03-12",
                                      "home.2027.TOMATOES.1.transplant@plotmere 2027-04-23",
                                      "home.2027.TOMATOES.1.first-harvest@plotmere 2027-07-09",
                                      "home.2027.TOMATOES.1.harvest-ends@plotmere 2027-09-03"}));
}

TEST_F(SeasonLogFormats, AWrongLogIsAPlanError) {
  const CommandRun run = RunPlotmere(
      {"plan", Write("garden.toml", std::string(kWorkedExample) +
                                        "\n[[done]]\ntask = \"TOMATOES.2.sow-indoors\"\n"
                                        "date = 2027-03-12\n")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Contains(run.err, "garden.toml:29:8: no task of the plan is TOMATOES.2.sow-indoors"))
      << run.err;
}

}  // namespace
}  // namespace plotmere::test
