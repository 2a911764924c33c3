// plotmere crops: the crops, one a line, with how each is started and its week fields.

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/command_errors.h"
#include "cli/output_format.h"
#include "cli/subcommand.h"
#include "formats/csv_writer.h"
#include "formats/json_writer.h"
#include "formats/report_record.h"
#include "planting/plain_number.h"
#include "planting/week_schedule.h"

namespace plotmere::cli {
namespace {

std::string Weeks(const char* field, float weeks) {
  return std::string(field) + " " + PlainNumber(weeks);
}

// "indoors and transplanted (springStart 6, ...)", "sown directly (...)" or "no schedule".
std::string HowStarted(const PlantingCrop& plantingCrop) {
  const CropRecord& crop = plantingCrop.record;
  switch (plantingCrop.facts.schedule.start) {
    case StartKind::Transplanted:
      return "indoors and transplanted (" + Weeks("springStart", crop.springStart) + ", " +
             Weeks("transplantWeeks", crop.transplantWeeks) + ", " +
             Weeks("transplantToHarvest", crop.transplantToHarvest) + ", " +
             Weeks("harvestWeeks", crop.harvestWeeks) + ", " + Weeks("fallStart", crop.fallStart) +
             ")";
    case StartKind::Direct:
      return "sown directly (" + Weeks("springStart", crop.springStart) + ", seedToHarvest " +
             crop.seedToHarvest + ", " + Weeks("harvestWeeks", crop.harvestWeeks) + ", " +
             Weeks("fallStart", crop.fallStart) + ")";
    case StartKind::None:
      break;
  }
  return "no schedule";
}

Record CropFields(std::size_t index, const PlantingCrop& crop) {
  Record record = {
      {"number", NumberField(static_cast<double>(index + 1))},
      {"crop", TextField(crop.record.name)},
  };
  const Record timing = TimingFields(crop);
  record.insert(record.end(), timing.begin(), timing.end());
  return record;
}

class CropsCommand : public Subcommand {
 public:
  explicit CropsCommand(CLI::App& app)
      : Subcommand(&app), format_(app, {Format::Text, Format::Csv, Format::Json}) {}

  int Run(const CommandContext& context) override {
    const std::vector<PlantingCrop>& crops = context.crops;
    if (format_.Chosen() == Format::Text) {
      std::size_t width = 0;
      for (const PlantingCrop& crop : crops) width = std::max(width, crop.record.name.size());
      for (std::size_t i = 0; i < crops.size(); ++i) {
        std::string name = crops[i].record.name;
        name.resize(width, ' ');
        char number[24];
        std::snprintf(number, sizeof number, "%2zu", i + 1);
        context.out << number << "  " << name << "  " << HowStarted(crops[i]) << '\n';
      }
      return kSuccess;
    }
    std::vector<Record> records;
    for (std::size_t i = 0; i < crops.size(); ++i) {
      records.push_back(CropFields(i, crops[i]));
    }
    if (format_.Chosen() == Format::Csv) {
      WriteCsv(context.out, records);
    } else {
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (const Record& record : records) list.push_back(JsonObject(record));
      WriteJson(context.out, list);
    }
    return kSuccess;
  }

 private:
  FormatOption format_;
};

}  // namespace

std::unique_ptr<Subcommand> AddCropsCommand(CLI::App& parent) {
  CLI::App* app = parent.add_subcommand("crops", "List the crops, with how each is started");
  return std::make_unique<CropsCommand>(*app);
}

}  // namespace plotmere::cli
