#include "planting/schedule_words.h"

#include "planting/plain_number.h"

namespace plotmere {
namespace {

std::string Weeks(float weeks) {
  return PlainNumber(weeks) + (weeks == 1 ? " week" : " weeks");
}

std::string Weeks(const WeekRange& range) {
  if (!range.IsRange()) return Weeks(static_cast<float>(range.from));
  return std::to_string(range.from) + "-" + std::to_string(range.to) + " weeks";
}

// "12 weeks before the last frost", "at the last frost", "2 weeks after the last frost".
std::string FromTheLastFrost(float weeksBefore) {
  if (weeksBefore == 0) return "at the last frost";
  if (weeksBefore < 0) return Weeks(-weeksBefore) + " after the last frost";
  return Weeks(weeksBefore) + " before the last frost";
}

std::string Harvest(const std::string& from, float harvestWeeks) {
  std::string words = "harvest from " + from + " after";
  if (harvestWeeks > 0) words += ", for " + Weeks(harvestWeeks);
  return words;
}

}  // namespace

std::string ScheduleInWords(const PlantingCrop& crop) {
  const WeekSchedule& schedule = crop.facts.schedule;
  const bool seed = crop.seedKind == SeedKind::Seed;
  std::string words;
  switch (schedule.start) {
    case StartKind::None:
      return "no schedule in weeks";
    case StartKind::Transplanted:
      words = "indoors " + FromTheLastFrost(schedule.springStart) + ", out " +
              Weeks(schedule.transplantWeeks) + " later; " +
              Harvest(Weeks(schedule.transplantToHarvest), schedule.harvestWeeks);
      break;
    case StartKind::Direct:
      words = (seed ? "sown " : "planted ") + FromTheLastFrost(schedule.springStart) + "; " +
              Harvest(Weeks(schedule.seedToHarvest), schedule.harvestWeeks);
      break;
  }
  if (schedule.HasFallSowing()) {
    words += "; for fall, start by " + Weeks(schedule.fallStart) + " before the first frost";
  }
  return words;
}

}  // namespace plotmere
