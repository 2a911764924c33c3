#include "chart/row_bars.h"

#include <algorithm>

namespace plotmere {

using std::chrono::days;
using std::chrono::sys_days;

namespace {

const Task* Find(const ChartRow& row, TaskKind kind) {
  const auto found = std::find_if(row.tasks.begin(), row.tasks.end(),
                                  [kind](const Task& task) { return task.kind == kind; });
  return found == row.tasks.end() ? nullptr : &*found;
}

sys_days LastDate(const Task& task) {
  return task.endDate.value_or(task.date);
}

}  // namespace

RowMarks MarksOf(const ChartRow& row) {
  RowMarks marks;
  auto add = [&marks](Phase phase, sys_days begin, sys_days end) {
    if (begin < end) marks.bars.push_back({phase, begin, end});
  };
  const Task* sowIndoors = Find(row, TaskKind::SowIndoors);
  const Task* transplant = Find(row, TaskKind::Transplant);
  const Task* sowOutdoors = Find(row, TaskKind::SowOutdoors);
  const Task* firstHarvest = Find(row, TaskKind::FirstHarvest);
  const Task* harvestEnds = Find(row, TaskKind::HarvestEnds);

  if (sowIndoors && transplant) add(Phase::Indoors, sowIndoors->date, transplant->date);
  const Task* planted = transplant ? transplant : sowOutdoors;
  if (planted && firstHarvest) add(Phase::InTheGround, planted->date, firstHarvest->date);
  if (firstHarvest) {
    const sys_days latestFirst = LastDate(*firstHarvest);
    add(Phase::HarvestRange, firstHarvest->date, latestFirst);
    const sys_days latestEnd = harvestEnds ? LastDate(*harvestEnds) : latestFirst;
    add(Phase::Harvest, latestFirst, std::max(latestEnd, latestFirst + days{1}));
  }
  if (row.fall) {
    if (const Task* sowForFall = Find(row, TaskKind::SowForFall)) marks.fall = sowForFall->date;
  }
  return marks;
}

}  // namespace plotmere
