// plotmere chart FILE: the plan's season at a glance, one row per row of the plan, as text for
// the terminal or as an SVG to print.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "chart/svg_chart.h"
#include "chart/text_chart.h"
#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "cli/local_date.h"
#include "files/output_file.h"
#include "files/plan_file.h"
#include "formats/plan_text.h"
#include "cli/subcommand.h"
#include "display/colour_support.h"
#include "display/locale_charset.h"
#include "display/terminal_width.h"
#include "garden/garden.h"

namespace plotmere::cli {
namespace {

ChartInput ChartInputOf(const Garden& garden, std::optional<std::chrono::sys_days> today) {
  ChartInput input{{}, garden.frosts.lastSpring, garden.frosts.firstFall, today};
  for (const GardenRow& row : garden.rows) {
    input.rows.push_back({row.label, row.tasks(), row.HasSchedule(), row.fall});
  }
  return input;
}

// auto: colours when the results go to a terminal that has them and NO_COLOR is not set.
bool UseColour(const std::string& choice, bool toFile) {
  if (choice != "auto") return choice == "always";
  return !toFile && isatty(STDOUT_FILENO) == 1 &&
         ColourSupportOf(std::getenv("TERM"), std::getenv("COLORTERM"), std::getenv("NO_COLOR")) !=
             ColourSupport::None;
}

class ChartCommand : public Subcommand {
 public:
  explicit ChartCommand(CLI::App& app) : Subcommand(&app) {
    app.add_option("FILE", planPath_, "The plan file (TOML); see plotmere(1)")
        ->type_name("")
        ->required();
    app.add_option("--format", format_, "Write the chart as text|svg (default text)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"text", "svg"}));
    app.add_option("-o", outPath_, "Write the chart to OUT, whole or not at all")->type_name("OUT");
    app.add_option("--date", date_,
                   "Mark this day (YYYY-MM-DD, or MM-DD this year); text charts mark today "
                   "without it")
        ->type_name("DATE");
    app.add_option("--color", colour_, "Colours in a text chart: auto|always|never (default auto)")
        ->type_name("WHEN")
        ->check(CLI::IsMember({"auto", "always", "never"}));
  }

  int Run(CommandContext& context) override {
    const std::optional<std::chrono::sys_days> date = DateArgument("--date", date_);
    const std::optional<PlanFile> file = ReadPlanFile(planPath_, context.crops, context.err);
    if (!file) return kFailure;
    const Garden garden = PlanGarden(file->plan);

    std::optional<std::string> chart;
    if (format_ == "svg") {
      // A printed chart outlasts the day it is printed on: today only when asked for.
      chart = SvgChart(ChartInputOf(garden, date), "Planting chart: " + Title(garden));
    } else {
      const TextChartStyle style{TerminalWidth(STDOUT_FILENO), LocaleIsUtf8(),
                                 UseColour(colour_, !outPath_.empty())};
      chart = TextChart(ChartInputOf(garden, date ? date : TodayLocal()), style);
    }
    if (!chart) throw Failure(planPath_ + ": " + kNoFrostDates);
    if (outPath_.empty()) {
      context.out << *chart;
    } else {
      WriteOutput(outPath_, *chart, file->identity);
    }
    return kSuccess;
  }

 private:
  // The plan's name, or else its file's.
  std::string Title(const Garden& garden) const {
    return garden.name.empty() ? std::filesystem::path(planPath_).filename().string() : garden.name;
  }

  std::string format_ = "text";
  std::string planPath_;
  std::string outPath_;
  std::optional<std::string> date_;
  std::string colour_ = "auto";
};

}  // namespace

std::unique_ptr<Subcommand> AddChartCommand(CLI::App& parent) {
  CLI::App* app = parent.add_subcommand(
      "chart", "The season at a glance: a planting chart of the plan, as text or SVG");
  return std::make_unique<ChartCommand>(*app);
}

}  // namespace plotmere::cli
