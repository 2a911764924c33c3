// plotmere chart: the plan file drawn, as the garden's calendar dates it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "support/external_tools.h"
#include "support/scoped_environment.h"
#include "support/test_databases.h"

namespace plotmere {
namespace {

using test::ReadFile;
using test::RunPlotmere;

// Frosts on a Tuesday and a Friday. CORN is sown directly at the last frost, 9-13 weeks to its
// first harvest; LETTUCE is sown indoors 7 weeks before it and sown again for the fall; the
// table gives WATERMELONS no schedule.
constexpr char kPlan[] = R"(name = "home"
last_spring_frost = 2027-04-20
first_fall_frost = 2027-10-15

[[row]]
crop = "corn"
length = 30

[[row]]
crop = "lettuce"
length = 10
fall = true

[[row]]
crop = "watermelons"
length = 10
)";

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Worked out by hand from the crop table: CORN sown 04-20, first harvest 06-22 to 07-20, harvest
// ending 07-13 to 08-10; LETTUCE sown indoors 03-02, transplanted 03-23, harvested 04-20 to
// 05-11, sown for fall by 08-27. Weeks from Monday 03-01 to Sunday 10-17, one a column; today,
// 05-04, is in week 9.
const std::string kChart = Lines({
    "                    Mar Apr May  Jun Jul Aug  Sep Oct",
    "                           ▼                        ▼",
    "CORN (30 ft)               ▒▒│▒▒▒▒▒▒░░░░████        ┆",
    "LETTUCE (10 ft)     ▄▄▄▒▒▒▒██│█              ◆      ┆",
    "WATERMELONS (10 ft) no schedule",
    "",
    "▄ sown indoors  ▒ in the ground  ░ first harvest, earliest to latest  █ harvest",
    "◆ last week to sow for fall",
    "▼ ┆ last spring frost 2027-04-20, first fall frost 2027-10-15",
    "│ today 2027-05-04",
    "Each column is a week, Monday to Sunday: 2027-03-01 to 2027-10-17.",
});

// Standard output put on a pipe or a pseudo-terminal for a while, as a user's shell would.
class ScopedStandardOutput {
 public:
  enum class Kind { Pipe, Terminal };

  explicit ScopedStandardOutput(Kind kind) : saved_(dup(STDOUT_FILENO)) {
    fflush(stdout);
    if (kind == Kind::Pipe) {
      int ends[2];
      if (pipe(ends) == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
        other_ = ends[0];
      }
    } else {
      other_ = posix_openpt(O_RDWR | O_NOCTTY);
      if (other_ >= 0 && grantpt(other_) == 0 && unlockpt(other_) == 0) {
        const int terminal = open(ptsname(other_), O_RDWR | O_NOCTTY);
        dup2(terminal, STDOUT_FILENO);
        close(terminal);
      }
    }
  }
  ~ScopedStandardOutput() {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    if (other_ >= 0) close(other_);
  }
  ScopedStandardOutput(const ScopedStandardOutput&) = delete;
  ScopedStandardOutput& operator=(const ScopedStandardOutput&) = delete;

 private:
  int saved_;
  int other_ = -1;
};

class ChartCommandTest : public ::testing::Test {
 protected:
  ChartCommandTest() {
    environment.Set("LOCPATH", test::kTestLocales);
    environment.Set("TERMINFO", test::kTestTerminfo);
    environment.Set("LC_ALL", test::kUtf8Locale);
    environment.Set("COLUMNS", "80");
    environment.Set("TERM", "xterm-256color");
    environment.Set("COLORTERM", nullptr);
    environment.Set("NO_COLOR", nullptr);
    plan = folder.Write("garden.toml", kPlan).string();
  }

  test::CommandRun Chart(std::vector<std::string> arguments,
                         ScopedStandardOutput::Kind output = ScopedStandardOutput::Kind::Pipe) {
    arguments.insert(arguments.begin(), "chart");
    const ScopedStandardOutput standardOutput(output);
    return RunPlotmere(arguments);
  }

  test::ScopedLocale locale{LC_CTYPE};
  test::ScopedEnvironment environment;
  test::TempFolder folder;
  std::string plan;
};

TEST_F(ChartCommandTest, DrawsThePlanInTheTerminal) {
  const test::CommandRun run = Chart({plan, "--date", "2027-05-04"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, kChart);
}

TEST_F(ChartCommandTest, AsciiInTheCLocale) {
  environment.Set("LC_ALL", "C");
  const test::CommandRun run = Chart({plan, "--date", "2027-05-04"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = test::Lines(run.out);
  ASSERT_GE(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[1], "                           v                        v");
  EXPECT_EQ(lines[2], "CORN (30 ft)               ==|======++++####        :");
  EXPECT_EQ(lines[3], "LETTUCE (10 ft)     ---====##|#              F      :");
  for (unsigned char byte : run.out) ASSERT_LT(byte, 0x80) << run.out;
}

TEST_F(ChartCommandTest, WidthFromColumnsElseTheTerminalElse80) {
  environment.Set("COLUMNS", "40");  // two weeks a column
  EXPECT_EQ(test::Lines(Chart({plan}).out).at(0), "                    M A M J J A  S O");
  environment.Set("COLUMNS", nullptr);  // a pipe has no width
  EXPECT_EQ(Chart({plan, "--date", "2027-05-04"}).out, kChart);
}

TEST_F(ChartCommandTest, ColoursOnlyWhenAskedOrOnATerminalThatHasThem) {
  using Kind = ScopedStandardOutput::Kind;
  const std::string green = "\x1b[32m";
  struct Case {
    std::vector<std::string> options;
    Kind output;
    const char* term;
    const char* noColor;
    bool coloured;
  };
  const std::vector<Case> cases = {
      {{}, Kind::Pipe, "xterm-256color", nullptr, false},
      {{"--color", "auto"}, Kind::Pipe, "xterm-256color", nullptr, false},
      {{}, Kind::Terminal, "xterm-256color", nullptr, true},
      {{}, Kind::Terminal, "xterm-256color", "1", false},
      {{}, Kind::Terminal, "xterm-mono", nullptr, false},
      {{}, Kind::Terminal, "dumb", nullptr, false},
      {{"--color", "always"}, Kind::Pipe, "dumb", "1", true},
      {{"--color", "never"}, Kind::Terminal, "xterm-256color", nullptr, false},
  };
  for (const Case& c : cases) {
    environment.Set("TERM", c.term);
    environment.Set("NO_COLOR", c.noColor);
    std::vector<std::string> arguments = {plan};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const test::CommandRun run = Chart(arguments, c.output);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string where = (c.output == Kind::Pipe ? "pipe, " : "terminal, ") +
                              std::string(c.term) + (c.noColor ? ", NO_COLOR" : "");
    if (c.coloured) {
      EXPECT_NE(run.out.find(green + "▒"), std::string::npos) << where;
    } else {
      EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << where;
    }
  }
  // A file is no terminal, wherever standard output goes.
  const std::string out = (folder.Path() / "chart.txt").string();
  EXPECT_EQ(Chart({plan, "-o", out}, Kind::Terminal).status, 0);
  EXPECT_EQ(ReadFile(out).find('\x1b'), std::string::npos);
}

std::chrono::sys_days LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} /
                               static_cast<unsigned>(local.tm_mon + 1) /
                               static_cast<unsigned>(local.tm_mday)};
}

std::string DateText(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

TEST_F(ChartCommandTest, TextMarksTodayUnlessTheDateIsGiven) {
  const std::chrono::sys_days today = LocalToday();
  const std::string aroundToday =
      "last_spring_frost = " + DateText(today + std::chrono::days{10}) +
      "\nfirst_fall_frost = " + DateText(today + std::chrono::days{150}) +
      "\n[[row]]\ncrop = \"beets\"\nlength = 10\n";
  const std::string path = folder.Write("today.toml", aroundToday).string();
  EXPECT_NE(Chart({path}).out.find("│ today " + DateText(today) + "\n"), std::string::npos);
  EXPECT_EQ(Chart({path, "--date", "2000-01-01"}).out.find("today"), std::string::npos);
}

TEST_F(ChartCommandTest, OutputFileByTheShortOrTheLongOption) {
  for (const std::string option : {"-o", "--output"}) {
    const std::string out = (folder.Path() / ("chart" + option + ".svg")).string();
    const test::CommandRun run = Chart({plan, "--format", "svg", option, out});
    EXPECT_EQ(run.status, 0) << option << ": " << run.err;
    EXPECT_EQ(run.out, "") << option;
    EXPECT_TRUE(ReadFile(out).starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "))
        << option;
  }
}

constexpr char kSvgTexts[] =
    "import sys, xml.etree.ElementTree as ET\n"
    "for e in ET.parse(sys.argv[1]).getroot().iter(\"{http://www.w3.org/2000/svg}text\"):\n"
    "    print(\"\".join(e.itertext()))\n";

TEST_F(ChartCommandTest, SvgToAFileWithTodayOnlyWhenAsked) {
  const std::string out = (folder.Path() / "garden.svg").string();
  test::CommandRun run = Chart({plan, "--format", "svg", "-o", out});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::vector<std::string> texts = test::Lines(test::RunPython(kSvgTexts, ReadFile(out)));
  auto has = [&texts](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(has("Planting chart: home"));
  EXPECT_TRUE(has("LETTUCE (10 ft)"));
  EXPECT_TRUE(has("Last spring frost 2027-04-20"));
  EXPECT_FALSE(has("Today"));

  run = Chart({plan, "--format", "svg", "--date", "2027-05-04"});
  EXPECT_EQ(run.status, 0) << run.err;
  texts = test::Lines(test::RunPython(kSvgTexts, run.out));
  EXPECT_TRUE(has("Today 2027-05-04"));
}

TEST_F(ChartCommandTest, AUserCropsNameIsEscapedInTheSvg) {
  const std::string path = folder
                               .Write("own.toml", R"(last_spring_frost = 2027-04-20
first_fall_frost = 2027-10-15

[[crop]]
name = "Beans <&\"Co\">"
seed_to_harvest = "8"
harvest_weeks = 4

[[row]]
crop = "Beans <&\"Co\">"
length = 10
)")
                               .string();
  const test::CommandRun run = Chart({path, "--format", "svg"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("BEANS &lt;&amp;&quot;CO&quot;&gt; (10 ft)"), std::string::npos);
  EXPECT_NE(test::RunPython(kSvgTexts, run.out).find("BEANS <&\"CO\"> (10 ft)\n"),
            std::string::npos);
}

TEST_F(ChartCommandTest, NothingToChartWithoutFrostDates) {
  const std::string path = folder.Write("undated.toml", "[[row]]\ncrop = \"corn\"\nlength = 30\n");
  const std::string out = folder.Write("old.txt", "the old chart\n").string();
  for (const char* format : {"text", "svg"}) {
    const test::CommandRun run = Chart({path, "--format", format, "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "plotmere: " + path +
                           ": the plan has no frost dates, so its tasks have no dates; set "
                           "last_spring_frost and first_fall_frost at the top of the plan\n");
    EXPECT_EQ(ReadFile(out), "the old chart\n");
  }
}

TEST_F(ChartCommandTest, PlanErrorsAndTheirStatus) {
  const std::string path = folder.Write("bad.toml", "[[row]]\ncrop = \"tomatos\"\nlength = 0\n");
  const test::CommandRun run = Chart({path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("plotmere: " + path + ":2:", 0), 0u) << run.err;

  const test::CommandRun missing = Chart({(folder.Path() / "none.toml").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

TEST_F(ChartCommandTest, ThePlanIsNeverItsOwnOutput) {
  const test::CommandRun run = Chart({plan, "-o", plan});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadFile(plan), kPlan);
}

TEST_F(ChartCommandTest, UsageErrors) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {},
           {plan, "--format", "csv"},
           {plan, "--color", "sometimes"},
           {plan, "--date", "2027-13-01"},
           {plan, "extra"},
       }) {
    const test::CommandRun run = Chart(arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\nTry 'plotmere --help'.\n"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace plotmere
