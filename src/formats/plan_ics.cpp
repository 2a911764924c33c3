#include "formats/plan_ics.h"

#include <filesystem>
#include <optional>

#include "formats/plan_text.h"
#include "formats/text_writer.h"
#include "planting/date_sentences.h"
#include "planting/report_sentences.h"

namespace plotmere {
namespace {

// What a row's events say besides their dates, worded once for all its tasks.
struct RowWords {
  std::string seed;   // what to buy
  std::string yield;  // how much, and how far apart to plant
};

RowWords WordsOf(const Garden& garden, const GardenRow& row) {
  const PlantingCrop& crop = garden.CropOf(row);
  return {PlainLine(SeedSentence(crop, row.planting.amounts.seedOunces, garden.units)),
          PlainLine(YieldSentence(crop, row.planting.amounts.yield, garden.units))};
}

// The advice that goes with a task: the row's note, the task's dated line, and what to buy or
// how far apart to plant.
std::string Description(const GardenRow& row, const Task& task, const RowWords& words) {
  std::string description = row.note;
  const auto add = [&description](const std::string& part) {
    if (part.empty()) return;
    if (!description.empty()) description += '\n';
    description += part;
  };
  add(DatedLineText(DatedLineOf(task, row.planting)));
  switch (task.kind) {
    case TaskKind::SowIndoors:
    case TaskKind::SowOutdoors:
    case TaskKind::SowForFall:
      add(words.seed);
      break;
    case TaskKind::Transplant:
    case TaskKind::FirstHarvest:
      add(words.yield);
      break;
    case TaskKind::HarvestEnds:
      break;
  }
  return description;
}

}  // namespace

std::vector<IcsEvent> CalendarEvents(const Garden& garden, const SeasonCalendar& calendar,
                                     const std::string& planFile) {
  // Without a name, UIDs would begin with a dot: hidden files to some calendars, and the same
  // for every unnamed garden.
  const std::string name =
      garden.name.empty() ? std::filesystem::path(planFile).stem().string() : garden.name;
  const std::optional<std::chrono::year> season = SeasonYear(garden.frosts);
  const std::string year = season ? std::to_string(static_cast<int>(*season)) : "";

  std::vector<std::optional<RowWords>> words(garden.rows.size());
  std::vector<IcsEvent> events;
  events.reserve(calendar.entries.size());
  for (const CalendarEntry& entry : calendar.entries) {
    const GardenRow& row = garden.rows[entry.row];
    if (!words[entry.row]) words[entry.row] = WordsOf(garden, row);
    const std::string numberOfCrop = std::to_string(row.numberOfCrop);
    events.push_back({IcsUid({name, year, garden.CropOf(row).record.name, numberOfCrop,
                              TaskMachineName(entry.task.kind)}),
                      entry.task.date, TaskSummary(entry.task, row),
                      Description(row, entry.task, *words[entry.row])});
  }
  return events;
}

}  // namespace plotmere
