#include "formats/plan_text.h"

#include "formats/report_record.h"
#include "formats/text_writer.h"
#include "planting/date_text.h"
#include "planting/plain_number.h"
#include "planting/report_sentences.h"

namespace plotmere {

const char* const kNoFrostDates =
    "the plan has no frost dates, so its tasks have no dates; set last_spring_frost and "
    "first_fall_frost at the top of the plan (plotmere frost LAT,LON finds them)";

namespace {

std::string LengthText(double length, UnitSystem units) {
  return PlainNumber(length) + (units == UnitSystem::Metric ? " m" : " ft");
}

std::string RowTitle(const GardenRow& row) {
  std::string title = row.label;
  if (row.fall) title += ", sown again for fall";
  if (!row.note.empty()) title += ", " + row.note;
  return title;
}

std::string Glance(const Garden& garden) {
  std::string text = "Garden plan";
  if (!garden.name.empty()) text += " " + garden.name;
  text += "\n\n";
  const FrostDates& frosts = garden.frosts;
  text +=
      "Last spring frost: " + (frosts.lastSpring ? DayAndDate(*frosts.lastSpring) : "not given");
  text += "\nFirst fall frost: " + (frosts.firstFall ? DayAndDate(*frosts.firstFall) : "not given");
  text += garden.units == UnitSystem::Metric ? "\nUnits: metric, row lengths in metres\n"
                                             : "\nUnits: imperial, row lengths in feet\n";
  double length = 0;
  std::size_t fallSowings = 0;
  for (const GardenRow& row : garden.rows) {
    length += row.length;
    fallSowings += row.fall ? 1 : 0;
  }
  text += "Rows: " + std::to_string(garden.rows.size()) + ", " + LengthText(length, garden.units) +
          " in all";
  if (fallSowings > 0) text += ", " + std::to_string(fallSowings) + " sown again for fall";
  text += "\n\n";

  for (const GardenRow& row : garden.rows) {
    text += std::to_string(row.number) + ". " + RowTitle(row);
    if (!row.HasSchedule()) {
      text += ": no schedule";
    } else if (!row.tasks().empty()) {
      const Task& first = row.tasks().front();
      const Task& last = row.tasks().back();
      text += ": " + DayAndDate(first.date) + " to " + DayAndDate(last.LastDay());
    }
    text += '\n';
  }
  return text;
}

std::string RowSections(const Garden& garden) {
  std::string text;
  for (const GardenRow& row : garden.rows) {
    const PlantingCrop& crop = garden.CropOf(row);
    text += "\nRow " + std::to_string(row.number) + ": " + RowTitle(row) + "\n\n";
    text += PlainText(ReportPieces({crop, row.planting, garden.units, row.length}));
  }
  return text;
}

std::string ShoppingText(const Garden& garden, const ShoppingList& shopping) {
  std::string text = "\nShopping list\n\n";
  for (const ShoppingItem& item : shopping.seed) {
    const PlantingCrop& crop = garden.crops[item.crop];
    text += crop.record.name + " (" + LengthText(item.length, garden.units);
    if (item.rows > 1) text += " in " + std::to_string(item.rows) + " rows";
    if (item.fallSowings > 0) {
      text += ", with " + std::to_string(item.fallSowings) +
              (item.fallSowings == 1 ? " sowing" : " sowings") + " for fall";
    }
    text += "): " + PlainText(SeedSentence(crop, item.seedOunces, garden.units));
  }
  Pieces totals;
  totals.Text("Fertilizer rates for the whole garden:").LineEnd();
  totals.Append(ManureLine(shopping.manurePounds, garden.units)).LineEnd();
  totals.Append(FertilizerLine(shopping.fertilizerCups, garden.units)).LineEnd();
  return text + "\n" + PlainText(totals);
}

std::string CalendarText(const Garden& garden, const SeasonCalendar& calendar) {
  std::string text = "\nThe season's calendar\n";
  if (!garden.frosts.lastSpring && !garden.frosts.firstFall) {
    return text + "\nNo dates: " + kNoFrostDates + ".\n";
  }
  if (calendar.entries.empty()) return text + "\nNo tasks: no row has a schedule.\n";
  for (const CalendarWeek& week : calendar.weeks) {
    text += "\nWeek of " + DayAndDate(week.monday) + "\n";
    for (std::size_t i = week.first; i < week.first + week.count; ++i) {
      const CalendarEntry& entry = calendar.entries[i];
      const GardenRow& row = garden.rows[entry.row];
      text += "  " + TaskDays(entry.task) + "  " + TaskSummary(entry.task, row) + ", row " +
              std::to_string(row.number) + "\n";
    }
  }
  return text;
}

}  // namespace

std::string TaskSummary(const Task& task, const GardenRow& row) {
  return std::string(TaskTitle(task.kind)) + ": " + row.label;
}

std::string PlanText(const Garden& garden, const SeasonCalendar& calendar,
                     const ShoppingList& shopping) {
  return Glance(garden) + RowSections(garden) + ShoppingText(garden, shopping) +
         CalendarText(garden, calendar);
}

}  // namespace plotmere
