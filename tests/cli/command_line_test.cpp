#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotmere::test {
namespace {

std::string FirstLine(const std::vector<std::string>& arguments) {
  const CommandRun run = RunPlotmere(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  return lines.empty() ? "" : lines.front();
}

TEST(CommandLine, TakesACropInSeveralWordsQuotedOrNot) {
  EXPECT_EQ(FirstLine({"report", "snap", "beans", "20"}), "Planting Instructions for SNAP BEANS");
  EXPECT_EQ(FirstLine({"report", "snap beans", "20"}), "Planting Instructions for SNAP BEANS");
  EXPECT_EQ(FirstLine({"report", "Winter", "Squash", "20"}),
            "Planting Instructions for WINTER SQUASH");
  EXPECT_EQ(FirstLine({"report", "sum", "sq", "20"}), "Planting Instructions for SUMMER SQUASH");
  EXPECT_EQ(FirstLine({"report", "22", "20"}), "Planting Instructions for TOMATOES");
  EXPECT_EQ(FirstLine({"report", "tomato", "20", "--metric"}),
            "Planting Instructions for TOMATOES");
  // Options may come first.
  EXPECT_EQ(FirstLine({"report", "--last-frost", "2027-04-20", "tomato", "20"}),
            "Planting Instructions for TOMATOES");
}

TEST(CommandLine, HelpAndVersionExit0) {
  const CommandRun help = RunPlotmere({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.next, cli::Next::Exit);
  EXPECT_NE(help.out.find("Usage: plotmere"), std::string::npos);
  EXPECT_NE(help.out.find("report"), std::string::npos);
  EXPECT_NE(help.out.find("--quick"), std::string::npos);
  EXPECT_EQ(RunPlotmere({"-h"}).out, help.out);
  const CommandRun reportHelp = RunPlotmere({"report", "--help"});
  EXPECT_EQ(reportHelp.status, 0);
  EXPECT_NE(reportHelp.out.find("--last-frost"), std::string::npos);

  const CommandRun version = RunPlotmere({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "plotmere " PLOTMERE_VERSION "\n");
  EXPECT_EQ(RunPlotmere({"-V"}).out, version.out);
}

TEST(CommandLine, HandsTheFullScreenBackToMain) {
  EXPECT_EQ(RunPlotmere({"-q"}).next, cli::Next::ClassicQuick);
  EXPECT_EQ(RunPlotmere({"--quick"}).next, cli::Next::ClassicQuick);
  EXPECT_EQ(RunPlotmere({}).next, cli::Next::Classic);
  const CommandRun report = RunPlotmere({"report", "tomato", "20"});
  EXPECT_EQ(report.next, cli::Next::Exit);
}

}  // namespace
}  // namespace plotmere::test
