#include "planting/season_dates.h"

#include <algorithm>
#include <cmath>

namespace plotmere {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr float kWeeksInACentury = 5218;

void AddSpringTasks(const WeekSchedule& schedule, sys_days lastSpring, std::vector<Task>& tasks) {
  // springStart counts weeks before the frost.
  const sys_days sowing = lastSpring - WeeksAsDays(schedule.springStart);
  Task firstHarvest{TaskKind::FirstHarvest, sowing, std::nullopt};
  if (schedule.start == StartKind::Transplanted) {
    const sys_days transplant = sowing + WeeksAsDays(schedule.transplantWeeks);
    tasks.push_back({TaskKind::SowIndoors, sowing, std::nullopt});
    tasks.push_back({TaskKind::Transplant, transplant, std::nullopt});
    firstHarvest.date = transplant + WeeksAsDays(schedule.transplantToHarvest);
  } else {
    tasks.push_back({TaskKind::SowOutdoors, sowing, std::nullopt});
    const WeekRange weeks = schedule.seedToHarvest;
    firstHarvest.date = sowing + WeeksAsDays(static_cast<float>(weeks.from));
    if (weeks.IsRange()) firstHarvest.endDate = sowing + WeeksAsDays(static_cast<float>(weeks.to));
  }
  tasks.push_back(firstHarvest);

  const days harvest = WeeksAsDays(schedule.harvestWeeks);
  Task harvestEnds{TaskKind::HarvestEnds, firstHarvest.date + harvest, std::nullopt};
  if (firstHarvest.endDate) harvestEnds.endDate = *firstHarvest.endDate + harvest;
  tasks.push_back(harvestEnds);
}

}  // namespace

sys_days MondayOf(sys_days day) {
  return day - (std::chrono::weekday{day} - std::chrono::Monday);
}

days WeeksAsDays(float weeks) {
  if (std::isnan(weeks)) return days{0};
  const float bounded = std::clamp(weeks, -kWeeksInACentury, kWeeksInACentury);
  return days{static_cast<int>(std::lround(bounded * 7))};
}

const Task* FindTask(const std::vector<Task>& tasks, TaskKind kind) {
  const auto found = std::find_if(tasks.begin(), tasks.end(),
                                  [kind](const Task& task) { return task.kind == kind; });
  return found == tasks.end() ? nullptr : &*found;
}

SeasonDates DatesOf(const WeekSchedule& schedule, const FrostDates& frosts) {
  SeasonDates dates;
  if (schedule.start == StartKind::None) return dates;
  if (frosts.lastSpring) AddSpringTasks(schedule, *frosts.lastSpring, dates.tasks);
  if (frosts.firstFall && schedule.HasFallSowing()) {
    dates.tasks.push_back(
        {TaskKind::SowForFall, *frosts.firstFall - WeeksAsDays(schedule.fallStart), std::nullopt});
  }

  if (frosts.lastSpring && frosts.firstFall) {
    const Task& springSowing = dates.tasks.front();
    if (const Task* fall = FindTask(dates.tasks, TaskKind::SowForFall)) {
      dates.fallBeforeSpring = fall->date < springSowing.date;
    }
    const Task* harvestEnds = FindTask(dates.tasks, TaskKind::HarvestEnds);
    dates.harvestPastFirstFrost = harvestEnds->LastDay() > *frosts.firstFall;
  }
  return dates;
}

}  // namespace plotmere
