#include "garden/garden.h"

#include <algorithm>

#include "planting/plain_number.h"

namespace plotmere {
namespace {

// A row not sown for the fall has no fall task, whatever its crop.
void DropFallSowing(SeasonDates& dates) {
  std::erase_if(dates.tasks, [](const Task& task) { return task.kind == TaskKind::SowForFall; });
  dates.fallBeforeSpring = false;
}

}  // namespace

std::string RowLabel(const PlantingCrop& crop, double length, UnitSystem units) {
  return crop.record.name + " (" + PlainNumber(length) +
         (units == UnitSystem::Metric ? " m)" : " ft)");
}

std::optional<std::chrono::year> SeasonYear(const FrostDates& frosts) {
  const auto day = frosts.lastSpring ? frosts.lastSpring : frosts.firstFall;
  if (!day) return std::nullopt;
  return std::chrono::year_month_day{*day}.year();
}

Garden PlanGarden(const Plan& plan) {
  Garden garden;
  garden.name = plan.name;
  garden.frosts = plan.frosts;
  garden.units = plan.units;
  garden.crops = plan.crops;
  garden.rows.reserve(plan.rows.size());

  std::vector<std::size_t> rowsOfCrop(plan.crops.size(), 0);
  for (const PlanRow& planRow : plan.rows) {
    const PlantingCrop& crop = plan.crops[planRow.crop];
    GardenRow row;
    row.number = garden.rows.size() + 1;
    row.crop = planRow.crop;
    row.numberOfCrop = ++rowsOfCrop[planRow.crop];
    row.label = RowLabel(crop, planRow.length, plan.units);
    row.length = planRow.length;
    row.note = planRow.note;
    row.fall = planRow.fall;
    row.planting = ComputePlanting(crop, planRow.rowFeet, plan.frosts);
    if (!row.fall) DropFallSowing(row.planting.dates);
    garden.rows.push_back(std::move(row));
  }
  return garden;
}

}  // namespace plotmere
