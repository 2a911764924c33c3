// Text added at the end of a plan: the line ends it needs, and a plan changed since it was read
// left alone.

#include "files/plan_append.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/failure.h"
#include "support/external_tools.h"

namespace plotmere {
namespace {

TEST(LogAdditionTest, FollowsTheFilesLineEnds) {
  const std::string table = "[[done]]\ntask = \"x\"\n";
  struct Case {
    const char* plan;
    std::string addition;
  };
  const std::vector<Case> cases = {
      {"", table},
      {"a = 1\n", "\n" + table},
      {"a = 1", "\n\n" + table},
      {"# a comment at the end", "\n\n" + table},
      {"a = 1\r\nb = 2", "\r\n\r\n[[done]]\r\ntask = \"x\"\r\n"},
      {"a = 1\r\n", "\r\n[[done]]\r\ntask = \"x\"\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogAddition(c.plan, table), c.addition) << c.plan;
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AppendToPlanTest, RefusesAPlanChangedSinceItWasRead) {
  const test::TempFolder folder;
  const std::string path = folder.Write("garden.toml", "a = 1\n").string();
  const PlanFile read = ReadPlanFile(path);
  folder.Write("garden.toml", "a = 2\n");
  EXPECT_THROW(AppendToPlan(path, read, "b = 1\n"), Failure);
  EXPECT_EQ(Contents(path), "a = 2\n");

  const PlanFile again = ReadPlanFile(path);
  AppendToPlan(path, again, "b = 1\n");
  EXPECT_EQ(Contents(path), "a = 2\nb = 1\n");
}

}  // namespace
}  // namespace plotmere
