// The plan command run as the built program, as a user runs it: linked as it is shipped, with
// the TOML parser's errors thrown and caught inside it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "plan_files.h"

namespace plotmere::test {
namespace {

using PlanProgram = PlanFiles;

// Runs the program with the arguments, its output and errors to the two files.
int RunProgram(const std::string& arguments, const std::string& outPath,
               const std::string& errPath) {
  const std::string command =
      std::string(PLOTMERE_BINARY) + " " + arguments + " >" + outPath + " 2>" + errPath;
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(PlanProgram, ReportsASyntaxErrorAndExitsWithStatus1) {
  const std::string plan = Write("garden.toml", "[[row]]\ncrop = \"beets\"\nlength = = 10\n");
  EXPECT_EQ(RunProgram("plan " + plan, PathOf("out"), PathOf("err")), 1);
  EXPECT_EQ(Contents(PathOf("out")), "");
  EXPECT_EQ(Contents(PathOf("err")),
            "plotmere: " + plan +
                ":3:10: not a valid TOML file: Error while parsing value: could not determine "
                "value type\n");
}

TEST_F(PlanProgram, WritesTheCalendarFile) {
  const std::string plan = Write("garden.toml", kWorkedExample);
  EXPECT_EQ(RunProgram("plan " + plan + " --format ics -o " + PathOf("g.ics"), PathOf("out"),
                       PathOf("err")),
            0)
      << Contents(PathOf("err"));
  EXPECT_TRUE(Contents(PathOf("g.ics")).starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
}

}  // namespace
}  // namespace plotmere::test
