#include "formats/plan_ics.h"

#include <array>
#include <optional>
#include <sstream>

#include "formats/plan_text.h"
#include "formats/text_writer.h"
#include "planting/date_sentences.h"
#include "planting/report_sentences.h"

namespace plotmere {
namespace {

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The dated line of each task, as the report words it. A crop's dates depend on its timing and
// the frosts only, so every row of the crop shares them and they are worded once for all.
class DateLines {
 public:
  explicit DateLines(const Garden& garden) : garden_(garden), ofCrop_(garden.crops.size()) {}

  const std::string& Of(const GardenRow& row, TaskKind kind) {
    Lines& lines = ofCrop_[row.crop];
    std::string& line = lines[static_cast<std::size_t>(kind)];
    // A row not sown for fall has no fall line to lend; a later one is asked for it.
    if (line.empty()) Word(row, lines);
    return line;
  }

 private:
  using Lines = std::array<std::string, kTaskKinds.size()>;

  void Word(const GardenRow& row, Lines& lines) const {
    std::istringstream text(PlainText(DatePieces(garden_.CropOf(row), row.planting)));
    for (std::string line; std::getline(text, line);) {
      for (TaskKind kind : kTaskKinds) {
        if (line.starts_with(std::string(TaskTitle(kind)) + " no ")) {
          lines[static_cast<std::size_t>(kind)] = line;
        }
      }
    }
  }

  const Garden& garden_;
  std::vector<Lines> ofCrop_;
};

// What a row's events say besides their dates, worded once for all its tasks.
struct RowWords {
  std::string seed;   // what to buy
  std::string yield;  // how much, and how far apart to plant
};

RowWords WordsOf(const Garden& garden, const GardenRow& row) {
  const PlantingCrop& crop = garden.CropOf(row);
  return {
      WithoutLineEnd(PlainText(SeedSentence(crop, row.planting.amounts.seedOunces, garden.units))),
      WithoutLineEnd(PlainText(YieldSentence(crop, row.planting.amounts.yield, garden.units)))};
}

// The advice that goes with a task: the row's note, the task's dated line, and what to buy or
// how far apart to plant.
std::string Description(const GardenRow& row, const Task& task, const std::string& dateLine,
                        const RowWords& words) {
  std::string description = row.note;
  const auto add = [&description](const std::string& part) {
    if (part.empty()) return;
    if (!description.empty()) description += '\n';
    description += part;
  };
  add(dateLine);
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

std::vector<IcsEvent> CalendarEvents(const Garden& garden, const SeasonCalendar& calendar) {
  const std::optional<std::chrono::year> season = SeasonYear(garden.frosts);
  const std::string year = season ? std::to_string(static_cast<int>(*season)) : "";

  DateLines dateLines(garden);
  std::vector<std::optional<RowWords>> words(garden.rows.size());
  std::vector<IcsEvent> events;
  events.reserve(calendar.entries.size());
  for (const CalendarEntry& entry : calendar.entries) {
    const GardenRow& row = garden.rows[entry.row];
    if (!words[entry.row]) words[entry.row] = WordsOf(garden, row);
    const std::string numberOfCrop = std::to_string(row.numberOfCrop);
    events.push_back(
        {IcsUid({garden.name, year, garden.CropOf(row).record.name, numberOfCrop,
                 TaskMachineName(entry.task.kind)}),
         entry.task.date, TaskSummary(entry.task, row),
         Description(row, entry.task, dateLines.Of(row, entry.task.kind), *words[entry.row])});
  }
  return events;
}

}  // namespace plotmere
