// plotmere plan FILE: a whole garden from its plan file, as text, CSV, JSON or iCalendar.

#include <charconv>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "cli/command_errors.h"
#include "formats/csv_writer.h"
#include "formats/ics_calendar.h"
#include "formats/json_writer.h"
#include "files/output_file.h"
#include "cli/output_format.h"
#include "files/plan_file.h"
#include "formats/plan_ics.h"
#include "formats/plan_records.h"
#include "formats/plan_text.h"
#include "cli/subcommand.h"
#include "garden/garden.h"
#include "garden/season_calendar.h"
#include "garden/shopping_list.h"

namespace plotmere::cli {
namespace {

// When the calendar was made: SOURCE_DATE_EPOCH when it is set, so that two exports of one plan
// can be the same to the byte, or now.
std::chrono::sys_seconds StampTime() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  }
  const std::string_view text = epoch;
  long long seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // Up to the year 9999, which a calendar date can still write.
  if (error != std::errc() || end != text.data() + text.size() || seconds < 0 ||
      seconds > 253402300799) {
    throw Failure("SOURCE_DATE_EPOCH is not a number of seconds since 1970: '" + std::string(text) +
                  "'");
  }
  return std::chrono::sys_seconds{std::chrono::seconds{seconds}};
}

class PlanCommand : public Subcommand {
 public:
  explicit PlanCommand(CLI::App& app)
      : Subcommand(&app), format_(app, {Format::Text, Format::Csv, Format::Json, Format::Ics}) {
    app.add_option("FILE", file_, "The plan file (TOML); see plotmere(1)")
        ->type_name("")
        ->required();
    app.add_option("-o,--output", output_,
                   "Write to OUT, whole or not at all, instead of standard output")
        ->type_name("OUT");
    app.add_option("--remind", remindDays_,
                   "With --format ics: an alarm at 09:00, DAYS days before each task (0-60)")
        ->type_name("DAYS")
        ->check(CLI::Range(0, 60));
  }

  int Run(CommandContext& context) override {
    const Format format = format_.Chosen();
    if (remindDays_ && format != Format::Ics) {
      throw UsageError("--remind works only with --format ics");
    }
    const std::optional<PlanFile> planFile = ReadPlanFile(file_, context.crops, context.err);
    if (!planFile) return kFailure;
    const Garden garden = PlanGarden(planFile->plan);
    const SeasonCalendar calendar = CalendarOf(garden);

    std::string text;
    switch (format) {
      case Format::Text:
        text = PlanText(garden, calendar, ShoppingListOf(garden));
        break;
      case Format::Csv: {
        std::ostringstream csv;
        WriteCsv(csv, CalendarRecords(garden, calendar));
        text = csv.str();
        break;
      }
      case Format::Json: {
        std::ostringstream json;
        WriteJson(json, PlanJson(garden, calendar, ShoppingListOf(garden)));
        text = json.str();
        break;
      }
      case Format::Ics:
        if (!garden.frosts.lastSpring && !garden.frosts.firstFall) {
          throw Failure(file_ + ": " + kNoFrostDates);
        }
        // An iCalendar file holds at least one event; an empty one is not a calendar.
        if (calendar.entries.empty()) {
          throw Failure(file_ + ": no row has a dated task, so there is no calendar to write");
        }
        text = IcsCalendar(CalendarEvents(garden, calendar),
                           {PLOTMERE_VERSION, StampTime(), remindDays_});
        break;
    }

    if (output_) {
      WriteOutput(*output_, text, planFile->identity);
    } else {
      context.out << text;
    }
    return kSuccess;
  }

 private:
  FormatOption format_;
  std::string file_;
  std::optional<std::string> output_;
  std::optional<int> remindDays_;
};

}  // namespace

std::unique_ptr<Subcommand> AddPlanCommand(CLI::App& parent) {
  CLI::App* app = parent.add_subcommand(
      "plan", "A whole garden from its plan file: reports, shopping list and calendar");
  return std::make_unique<PlanCommand>(*app);
}

}  // namespace plotmere::cli
