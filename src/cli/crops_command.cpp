// plotmere crops: the crops, one a line, with each one's family and how it is started.

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/command_errors.h"
#include "cli/output_format.h"
#include "cli/subcommand.h"
#include "formats/csv_writer.h"
#include "formats/json_writer.h"
#include "formats/report_record.h"
#include "planting/schedule_words.h"
#include "unicode/utf8_text.h"

namespace plotmere::cli {
namespace {

Record CropFields(const PlantingCrop& crop) {
  Record record = CropIdentityFields(crop);
  const Record timing = TimingFields(crop);
  record.insert(record.end(), timing.begin(), timing.end());
  return record;
}

// The text padded with blanks to `width` columns of a terminal.
std::string Padded(std::string text, int width) {
  text.append(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
  return text;
}

class CropsCommand : public Subcommand {
 public:
  explicit CropsCommand(CLI::App& app)
      : Subcommand(&app), format_(app, {Format::Text, Format::Csv, Format::Json}) {}

  int Run(const CommandContext& context) override {
    const std::vector<PlantingCrop>& crops = context.crops;
    if (format_.Chosen() == Format::Text) {
      WriteText(context.out, crops);
      return kSuccess;
    }
    std::vector<Record> records;
    for (const PlantingCrop& crop : crops) records.push_back(CropFields(crop));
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
  // " 5  BROCCOLI    Brassicaceae   indoors 12 weeks before the last frost, ..."
  static void WriteText(std::ostream& out, const std::vector<PlantingCrop>& crops) {
    int nameWidth = 0;
    int familyWidth = 0;
    for (const PlantingCrop& crop : crops) {
      nameWidth = std::max(nameWidth, DisplayWidth(crop.record.name));
      familyWidth = std::max(familyWidth, DisplayWidth(crop.family));
    }
    for (const PlantingCrop& crop : crops) {
      char number[24];
      std::snprintf(number, sizeof number, "%2zu", crop.number.value_or(0));
      out << number << "  " << Padded(crop.record.name, nameWidth) << "  "
          << Padded(crop.family, familyWidth) << "  " << ScheduleInWords(crop.facts.schedule)
          << '\n';
    }
  }

  FormatOption format_;
};

}  // namespace

std::unique_ptr<Subcommand> AddCropsCommand(CLI::App& parent) {
  CLI::App* app = parent.add_subcommand(
      "crops", "List the crops, with each one's family and how it is started");
  return std::make_unique<CropsCommand>(*app);
}

}  // namespace plotmere::cli
