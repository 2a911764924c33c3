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
      WriteText(context.out, crops, context.utf8);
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
  static void WriteText(std::ostream& out, const std::vector<PlantingCrop>& crops, bool utf8) {
    std::vector<std::string> names;
    int nameWidth = 0;
    int familyWidth = 0;
    for (const PlantingCrop& crop : crops) {
      names.push_back(utf8 ? crop.record.name : AsciiFallback(crop.record.name));
      nameWidth = std::max(nameWidth, DisplayWidth(names.back()));
      familyWidth = std::max(familyWidth, DisplayWidth(crop.family));
    }
    for (std::size_t i = 0; i < crops.size(); ++i) {
      const PlantingCrop& crop = crops[i];
      char number[24] = "";
      if (crop.number) std::snprintf(number, sizeof number, "%2zu", *crop.number);
      out << Padded(number, 2) << "  " << Padded(names[i], nameWidth) << "  "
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
