#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace plotmere::test {
namespace {

// The report's lines that hold amounts, in order.
std::vector<std::string> AmountLines(const std::vector<std::string>& arguments) {
  const CommandRun run = RunPlotmere(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> amounts;
  for (const std::string& line : Lines(run.out)) {
    for (const char* start : {"Here is", "Approximate", "You will need", " ::", "TOMATOES t",
                              "PEAS is", "SNAP BEANS is"}) {
      if (line.starts_with(start)) amounts.push_back(line);
    }
  }
  return amounts;
}

TEST(Metric, TomatoesInAThirtyMetreRow) {
  // 30.48 m is 100 feet: 250 lbs. (113.4 kg); 0.05 oz of seed, between 1/32 and 1/16 oz
  // (0.886 and 1.772 g); 100 lbs. of manure (45.4 kg); 5 cups (1.183 L); spacing 18-24 inches
  // (45.72-60.96 cm); height 12-72 inches (30.48-182.88 cm).
  EXPECT_EQ(AmountLines({"report", "tomatoes", "30.48", "--metric"}),
            (std::vector<std::string>{
                "Here is the information for a 30.48 metre row of TOMATOES",
                "Approximate yield is 113 kg at a spacing of 46-61 cm between plants.",
                "You will need between 0.9 and 1.8 g of seeds.",
                " ::Manure (approximate): 45 kg",
                " ::Chemical (10-10-10): 1.2 L.",
                "TOMATOES typically grow to a height of 30-183 cm.",
            }));
}

TEST(Metric, PeasInAThreeMetreRow) {
  // 3.048 m is 10 feet: 1.5 pints (0.826 L); 4 oz of seed (113.4 g); 5 lbs. of manure
  // (2.27 kg); 0.25 cups (59.1 ml); spacing 2-3 inches (5.08-7.62 cm).
  EXPECT_EQ(AmountLines({"report", "peas", "3.048", "--metric"}),
            (std::vector<std::string>{
                "Here is the information for a 3.048 metre row of PEAS",
                "Approximate yield is 825 ml at a spacing of 5-8 cm between plants.",
                "You will need about 113 g of seed.",
                " ::Manure (approximate): 2.3 kg",
                " ::Chemical (10-10-10): 60 ml.",
                "PEAS is a vine.",
            }));
}

TEST(Metric, KeepsCountsAndConvertsSetsPiecesAndTexts) {
  // 100 feet of CORN: 120 ears at 10-12 inches (25.4-30.48 cm).
  EXPECT_EQ(AmountLines({"report", "corn", "30.48", "--metric"})[1],
            "Approximate yield is 120 ears at a spacing of 25-30 cm between plants.");
  // 100 feet of ONIONS: 100 oz of sets, 2.83 kg; of POTATOES: 21.875 lbs. of pieces, 9.92 kg.
  EXPECT_EQ(AmountLines({"report", "onions", "30.48", "--metric"})[2],
            "You will need about 2.8 kg of onion sets.");
  EXPECT_EQ(AmountLines({"report", "potatoes", "30.48", "--metric"})[2],
            "You will need 9.9 kg of potato seed pieces.");
  // "vine or 12-18in. bush": 30.48 and 45.72 cm.
  EXPECT_EQ(AmountLines({"report", "snap beans", "3.048", "--metric"}).back(),
            "SNAP BEANS is a vine or 30-46 cm bush.");
}

TEST(Metric, GivesTheSameDates) {
  const std::vector<std::string> frosts = {"--last-frost", "2027-04-20"};
  std::vector<std::string> feet = {"report", "broccoli", "10"};
  std::vector<std::string> metres = {"report", "broccoli", "3.048", "--metric"};
  feet.insert(feet.end(), frosts.begin(), frosts.end());
  metres.insert(metres.end(), frosts.begin(), frosts.end());
  EXPECT_EQ(Lines(RunPlotmere(feet).out).back(), Lines(RunPlotmere(metres).out).back());
}

}  // namespace
}  // namespace plotmere::test
