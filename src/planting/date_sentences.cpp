#include "planting/date_sentences.h"

#include <string>

#include "planting/date_text.h"
#include "planting/plain_number.h"

namespace plotmere {
namespace {

std::string Weeks(double weeks) {
  return PlainNumber(weeks) + (weeks == 1 ? " week" : " weeks");
}

std::string Weeks(const WeekRange& weeks) {
  if (!weeks.IsRange()) return Weeks(weeks.from);
  return std::to_string(weeks.from) + "-" + std::to_string(weeks.to) + " weeks";
}

std::string SpringSowingBasis(const WeekSchedule& schedule, std::chrono::sys_days lastSpring) {
  const std::string frost = "the last spring frost, " + DayAndDate(lastSpring);
  if (schedule.springStart == 0) return "on " + frost;
  if (schedule.springStart < 0) return Weeks(-schedule.springStart) + " after " + frost;
  return Weeks(schedule.springStart) + " before " + frost;
}

// What the task's date is counted from.
std::string Basis(const Task& task, const PlantingResult& result) {
  const WeekSchedule& schedule = result.schedule;
  switch (task.kind) {
    case TaskKind::SowIndoors:
    case TaskKind::SowOutdoors:
      return SpringSowingBasis(schedule, *result.frosts.lastSpring);
    case TaskKind::Transplant:
      return Weeks(schedule.transplantWeeks) + " after sowing indoors";
    case TaskKind::FirstHarvest:
      if (schedule.start == StartKind::Transplanted) {
        return Weeks(schedule.transplantToHarvest) + " after transplanting";
      }
      return Weeks(schedule.seedToHarvest) + " after sowing outdoors";
    case TaskKind::HarvestEnds:
      return Weeks(schedule.harvestWeeks) + " after the first harvest";
    case TaskKind::SowForFall:
      return Weeks(schedule.fallStart) + " before the first fall frost, " +
             DayAndDate(*result.frosts.firstFall);
  }
  return {};
}

}  // namespace

DatedLine DatedLineOf(const Task& task, const PlantingResult& result) {
  return {task, Basis(task, result)};
}

std::string DatedLineText(const DatedLine& line) {
  const TaskKind kind = line.task.kind;
  const char* bound = kind == TaskKind::SowForFall ? " no later than " : " no earlier than ";
  return std::string(TaskTitle(kind)) + bound + TaskDays(line.task) + " (" + line.basis + ").";
}

Pieces DatePieces(const PlantingCrop& crop, const PlantingResult& result) {
  Pieces pieces;
  const FrostDates& frosts = result.frosts;
  if (!frosts.lastSpring && !frosts.firstFall) return pieces;
  if (result.schedule.start == StartKind::None) {
    return pieces.Text("No dates for " + crop.record.name + ": it has no schedule in weeks.")
        .LineEnd();
  }
  const SeasonDates& dates = result.dates;
  for (const Task& task : dates.tasks)
    pieces.Text(DatedLineText(DatedLineOf(task, result))).LineEnd();
  if (dates.fallBeforeSpring) {
    const Task& fall = *FindTask(dates.tasks, TaskKind::SowForFall);
    pieces.Text("Note: the fall sowing's last day, " + DayAndDate(fall.date) +
                ", comes before the spring sowing's first, " +
                DayAndDate(dates.tasks.front().date) + ".");
    pieces.LineEnd();
  }
  if (dates.harvestPastFirstFrost) {
    pieces.Text("Note: the harvest runs past the first fall frost, " +
                DayAndDate(*frosts.firstFall) + ".");
    pieces.LineEnd();
  }
  return pieces;
}

}  // namespace plotmere
