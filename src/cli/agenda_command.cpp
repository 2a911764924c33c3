// plotmere agenda FILE: what is due in the garden in the next days, short enough for a login
// message or a daily mail from cron, and nothing at all when nothing is due.

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "cli/plan_loading.h"
#include "cli/subcommand.h"
#include "garden/agenda.h"
#include "planting/date_text.h"

namespace plotmere::cli {
namespace {

// "Sow indoors no earlier than Tue 2027-03-02: LETTUCE (10 ft), row 2, by the shed".
std::string AgendaLine(const Garden& garden, const AgendaItem& item) {
  const GardenRow& row = garden.rows[item.row];
  const bool deadline = item.task.kind == TaskKind::SowForFall;
  std::string line = item.passed ? "Passed: " : "";
  line += std::string(TaskTitle(item.task.kind)) +
          (deadline ? " no later than " : " no earlier than ") + TaskDays(item.task) + ": " +
          row.label + ", row " + std::to_string(row.number);
  if (!row.note.empty()) line += ", " + row.note;
  return line + "\n";
}

class AgendaCommand : public Subcommand {
 public:
  explicit AgendaCommand(CLI::App& app) : Subcommand(&app) {
    app.add_option("FILE", file_, "The plan file (TOML); see plotmere(1)")
        ->type_name("")
        ->required();
    app.add_option("--date", date_,
                   "The first day (YYYY-MM-DD, or MM-DD nearest today; default today)")
        ->type_name("DATE");
    app.add_option("--days", days_, "How many days from it (1-366, default 14)")
        ->type_name("N")
        ->check(CLI::Range(1, 366));
  }

  int Run(const CommandContext& context) override {
    const std::chrono::sys_days from =
        DayArgument("--date", date_, context.today).value_or(context.today);
    const std::optional<LoadedPlan> plan = LoadPlan(file_, context);
    if (!plan) return kFailure;
    RequireFrostDates(*plan);
    const Garden& garden = plan->garden;
    const SeasonCalendar calendar = CalendarOf(garden);
    for (const AgendaItem& item : AgendaOf(garden, calendar, from, std::chrono::days{days_})) {
      context.out << AgendaLine(garden, item);
    }
    return kSuccess;
  }

 private:
  std::string file_;
  std::optional<std::string> date_;
  int days_ = 14;
};

}  // namespace

std::unique_ptr<Subcommand> AddAgendaCommand(CLI::App& parent) {
  CLI::App* app = parent.add_subcommand(
      "agenda", "What is due in the garden from a day on; nothing if nothing");
  return std::make_unique<AgendaCommand>(*app);
}

}  // namespace plotmere::cli
