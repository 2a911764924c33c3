#include "cli/plan_ics.h"

#include <sstream>

#include "cli/plan_text.h"
#include "cli/text_writer.h"
#include "planting/date_sentences.h"
#include "planting/report_sentences.h"

namespace plotmere::cli {
namespace {

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The row's dated lines, one for each of its tasks in their order, as the report words them.
std::vector<std::string> DateLines(const Garden& garden, const GardenRow& row) {
  std::istringstream text(PlainText(DatePieces(garden.CropOf(row), row.planting)));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::string DateLineOf(const std::vector<std::string>& lines, TaskKind kind) {
  const std::string start = std::string(TaskTitle(kind)) + " no ";
  for (const std::string& line : lines) {
    if (line.starts_with(start)) return line;
  }
  return {};
}

// The advice that goes with a task: its dated line, and what to buy or how far apart to plant.
std::string Description(const Garden& garden, const GardenRow& row, const Task& task,
                        const std::vector<std::string>& dateLines) {
  const PlantingCrop& crop = garden.CropOf(row);
  std::vector<std::string> parts;
  if (!row.note.empty()) parts.push_back(row.note);
  if (std::string line = DateLineOf(dateLines, task.kind); !line.empty()) parts.push_back(line);
  switch (task.kind) {
    case TaskKind::SowIndoors:
    case TaskKind::SowOutdoors:
    case TaskKind::SowForFall:
      parts.push_back(WithoutLineEnd(
          PlainText(SeedSentence(crop, row.planting.amounts.seedOunces, garden.units))));
      break;
    case TaskKind::Transplant:
    case TaskKind::FirstHarvest:
      parts.push_back(
          WithoutLineEnd(PlainText(YieldSentence(crop, row.planting.amounts.yield, garden.units))));
      break;
    case TaskKind::HarvestEnds:
      break;
  }
  std::string description;
  for (const std::string& part : parts) description += (description.empty() ? "" : "\n") + part;
  return description;
}

}  // namespace

std::vector<IcsEvent> CalendarEvents(const Garden& garden, const SeasonCalendar& calendar) {
  const std::optional<std::chrono::year> season = SeasonYear(garden.frosts);
  const std::string year = season ? std::to_string(static_cast<int>(*season)) : "";

  // Each row's date lines are worded once, however many tasks it has.
  std::vector<std::vector<std::string>> dateLines(garden.rows.size());
  std::vector<IcsEvent> events;
  events.reserve(calendar.entries.size());
  for (const CalendarEntry& entry : calendar.entries) {
    const GardenRow& row = garden.rows[entry.row];
    if (dateLines[entry.row].empty()) dateLines[entry.row] = DateLines(garden, row);
    const std::string numberOfCrop = std::to_string(row.numberOfCrop);
    events.push_back({IcsUid({garden.name, year, garden.CropOf(row).record.name, numberOfCrop,
                              TaskMachineName(entry.task.kind)}),
                      entry.task.date, TaskSummary(entry.task, row),
                      Description(garden, row, entry.task, dateLines[entry.row])});
  }
  return events;
}

}  // namespace plotmere::cli
