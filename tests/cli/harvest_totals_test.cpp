// What the log's harvests add up to in the plan's text, JSON and CSV, against the yield every
// planned sowing is expected to give, never adding different units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "plan_files.h"

namespace plotmere::test {
namespace {

using HarvestTotals = PlanFiles;

std::string Harvest(const std::string& row, const std::string& date, const std::string& amount,
                    const std::string& note = "") {
  return "\n[[harvest]]\nrow = \"" + row + "\"\ndate = " + date + "\namount = " + amount + "\n" +
         (note.empty() ? "" : "note = \"" + note + "\"\n");
}

// TOMATOES, 20 feet, give about 50 lbs. (25 for each 10 feet); LETTUCE, 10 feet sown in spring
// and again for fall, 9 heads each time.
const std::string kLogged =
    std::string(kWorkedExample) + Harvest("TOMATOES.1", "2027-07-20", "6.5", "first ripe ones") +
    Harvest("lettuce.1", "2027-05-01", "4") + Harvest("TOMATOES.1", "2027-07-28", "25");

TEST_F(HarvestTotals, TextSumsEachRowAndTheGardenByUnit) {
  const CommandRun run = RunPlotmere({"plan", Write("garden.toml", kLogged)});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(
      run.out.ends_with("\nHarvests\n\n"
                        "TOMATOES.1: 31.5 of about 50 lbs. so far, 2 harvests\n"
                        "LETTUCE.1: 4 of about 18 heads so far, 1 harvest\n"
                        "Whole garden: 31.5 of about 50 lbs. so far, 2 harvests\n"
                        "Whole garden: 4 of about 18 heads so far, 1 harvest\n"))
      << run.out;
  // Without harvests the text has no such part.
  EXPECT_EQ(RunPlotmere({"plan", Write("plain.toml", kWorkedExample)}).out.find("Harvests"),
            std::string::npos);
}

TEST_F(HarvestTotals, CsvIsTheLogAndJsonHasTheSums) {
  const std::string plan = Write("garden.toml", kLogged);
  const CommandRun csv = RunPlotmere({"plan", plan, "--format", "csv", "--harvests"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "date,row,crop,amount,unit,note\r\n"
            "2027-07-20,TOMATOES.1,TOMATOES,6.5,lbs.,first ripe ones\r\n"
            "2027-05-01,LETTUCE.1,LETTUCE,4,heads,\r\n"
            "2027-07-28,TOMATOES.1,TOMATOES,25,lbs.,\r\n");
  EXPECT_EQ(RunPlotmere({"plan", plan, "--harvests"}).status, 2);
  // A log without harvests still has its header.
  EXPECT_EQ(
      RunPlotmere({"plan", Write("plain.toml", kWorkedExample), "--format", "csv", "--harvests"})
          .out,
      "date,row,crop,amount,unit,note\r\n");

  const CommandRun json = RunPlotmere({"plan", plan, "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(
      Lines(RunPython("import json, sys\n"
                      "h = json.load(open(sys.argv[1]))[\"harvests\"]\n"
                      "print(len(h[\"entries\"]), h[\"entries\"][0][\"note\"])\n"
                      "for t in h[\"rows\"] + h[\"garden\"]:\n"
                      "    print(t.get(\"row\", \"-\"), t[\"harvested\"], t[\"expected\"], "
                      "t[\"unit\"], t[\"harvests\"])\n",
                      json.out)),
      (std::vector<std::string>{"3 first ripe ones", "TOMATOES.1 31.5 50 lbs. 2",
                                "LETTUCE.1 4 18 heads 1", "- 31.5 50 lbs. 2", "- 4 18 heads 1"}));
}

TEST_F(HarvestTotals, AMetricPlanWeighsInKilograms) {
  // 6 metres are 19.685 feet of TOMATOES: 49.21 lbs., 22.32 kg.
  const std::string plan =
      Write("garden.toml", "units = \"metric\"\nlast_spring_frost = 2027-04-20\n" +
                               Row("tomatoes", "6") + Harvest("TOMATOES.1", "2027-07-20", "2.5"));
  const CommandRun run = RunPlotmere({"plan", plan});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("TOMATOES.1: 2.5 of about 22.3 kg so far, 1 harvest\n"), std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace plotmere::test
