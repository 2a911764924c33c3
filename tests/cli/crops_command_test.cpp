// plotmere crops: the table's 23, then the library, each with its family and how it is started.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "command_line.h"

namespace plotmere::test {
namespace {

// A line's columns: number, name, family, and the schedule in words, two blanks or more apart.
std::vector<std::string> Columns(const std::string& line) {
  static const std::regex kApart("  +");
  std::vector<std::string> columns;
  const std::string trimmed = line.substr(line.find_first_not_of(' '));
  for (auto it = std::sregex_token_iterator(trimmed.begin(), trimmed.end(), kApart, -1);
       it != std::sregex_token_iterator(); ++it) {
    columns.push_back(*it);
  }
  return columns;
}

TEST(Crops, AreListedInTheGardenersWords) {
  const CommandRun run = RunPlotmere({"crops"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GT(lines.size(), 23u);
  struct Case {
    std::size_t line;
    std::vector<std::string> columns;
  };
  const std::vector<Case> cases = {
      {0,
       {"1", "SNAP BEANS", "Fabaceae",
        "sown at the last frost; harvest from 8 weeks after, for 4 weeks"}},
      {4,
       {"5", "BROCCOLI", "Brassicaceae",
        "indoors 12 weeks before the last frost, out 7 weeks later; harvest from 9 weeks after, "
        "for 3 weeks; for fall, start by 16 weeks before the first frost"}},
      {15, {"16", "POTATOES", "Solanaceae", "no schedule in weeks"}},
      {20,
       {"21", "WINTER SQUASH", "Cucurbitaceae",
        "sown 2 weeks after the last frost; harvest from 12 weeks after, for 8 weeks"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Columns(lines[c.line]), c.columns) << c.line;
  // The library follows, numbered on from 24; every line's columns begin where the others' do.
  EXPECT_EQ(Columns(lines[23]).front(), "24");
  const std::size_t family = lines[0].find("Fabaceae");
  for (const std::string& line : lines) {
    const std::vector<std::string> columns = Columns(line);
    ASSERT_EQ(columns.size(), 4u) << line;
    EXPECT_EQ(line.find(columns[2], line.find(columns[1]) + columns[1].size()), family) << line;
  }
}

}  // namespace
}  // namespace plotmere::test
