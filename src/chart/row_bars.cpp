#include "chart/row_bars.h"

#include <algorithm>

#include "planting/season_dates.h"

namespace plotmere {

using std::chrono::days;
using std::chrono::sys_days;

RowMarks MarksOf(const ChartRow& row) {
  RowMarks marks;
  auto add = [&marks](Phase phase, sys_days begin, sys_days end) {
    if (begin < end) marks.bars.push_back({phase, begin, end});
  };
  const Task* sowIndoors = FindTask(row.tasks, TaskKind::SowIndoors);
  const Task* transplant = FindTask(row.tasks, TaskKind::Transplant);
  const Task* sowOutdoors = FindTask(row.tasks, TaskKind::SowOutdoors);
  const Task* firstHarvest = FindTask(row.tasks, TaskKind::FirstHarvest);
  const Task* harvestEnds = FindTask(row.tasks, TaskKind::HarvestEnds);

  if (sowIndoors && transplant) add(Phase::Indoors, sowIndoors->date, transplant->date);
  const Task* planted = transplant ? transplant : sowOutdoors;
  if (planted && firstHarvest) add(Phase::InTheGround, planted->date, firstHarvest->date);
  if (firstHarvest) {
    const sys_days latestFirst = firstHarvest->LastDay();
    add(Phase::HarvestRange, firstHarvest->date, latestFirst);
    const sys_days latestEnd = harvestEnds ? harvestEnds->LastDay() : latestFirst;
    add(Phase::Harvest, latestFirst, std::max(latestEnd, latestFirst + days{1}));
  }
  if (row.fall) {
    if (const Task* sowForFall = FindTask(row.tasks, TaskKind::SowForFall))
      marks.fall = sowForFall->date;
  }
  return marks;
}

}  // namespace plotmere
