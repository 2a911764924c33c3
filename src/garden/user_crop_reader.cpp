#include "garden/user_crop_reader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "garden/crop_field_forms.h"
#include "garden/plain_text.h"

namespace plotmere {
namespace {

using TextField = std::string CropRecord::*;
using NumberField = float CropRecord::*;

struct TextKey {
  std::string_view key;
  TextField field;
  std::string_view byDefault;
};

struct NumberKey {
  std::string_view key;
  NumberField field;
  bool isWeeks;  // whole weeks within kMostFieldWeeks; only spring_start may be negative
};

const TextKey kTextKeys[] = {
    {"spacing", &CropRecord::spacing, "0"},    {"yield_unit", &CropRecord::yieldUnit, "lbs."},
    {"height", &CropRecord::height, "0"},      {"ph_range", &CropRecord::phRange, "0"},
    {"seasons", &CropRecord::seasons, "0"},    {"seed_to_harvest", &CropRecord::seedToHarvest, "0"},
    {"sun", &CropRecord::sunCode, "0"},        {"soil", &CropRecord::soil, "0"},
    {"soil_more", &CropRecord::soilMore, "0"},
};

const NumberKey kNumberKeys[] = {
    {"seed_ounces", &CropRecord::seedOunces, false},
    {"yield_per_10_feet", &CropRecord::yieldPer10Feet, false},
    {"manure_pounds", &CropRecord::manurePounds, false},
    {"fertilizer_cups", &CropRecord::fertilizerCups, false},
    {"spring_start", &CropRecord::springStart, true},
    {"transplant_weeks", &CropRecord::transplantWeeks, true},
    {"transplant_to_harvest", &CropRecord::transplantToHarvest, true},
    {"harvest_weeks", &CropRecord::harvestWeeks, true},
    {"fall_start", &CropRecord::fallStart, true},
};

std::vector<std::string_view> KnownKeys() {
  std::vector<std::string_view> keys = {"name", "seed_kind"};
  for (const TextKey& text : kTextKeys) keys.push_back(text.key);
  for (const NumberKey& number : kNumberKeys) keys.push_back(number.key);
  return keys;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The form a field must have, said for its message; empty when it has it.
std::string FormProblem(std::string_view key, const std::string& text) {
  if (text.empty()) return std::string(key) + " must not be empty; write \"0\" for no data";
  if (key == "seasons" && !IsSeasonsForm(text)) {
    return "seasons must be four letters Y or N, for spring, summer, fall and winter, such as "
           "\"YNYN\", or \"0\"";
  }
  if (key == "sun" && !IsSunForm(text)) {
    return "sun must be \"FS\" (full sun) or \"FSPS\" (full sun to partial shade), followed or "
           "not by a remark in lower case such as \"FSbut tolerates some shade\", or \"0\"";
  }
  if (key == "seed_to_harvest" && !IsSeedToHarvestForm(text)) {
    return "seed_to_harvest must be a number of weeks such as \"8\" or a range such as \"9-13\", "
           "from 1 to " +
           std::to_string(kMostFieldWeeks) + ", or \"0\" for no schedule";
  }
  return "";
}

std::string NumberProblem(const NumberKey& number, double value) {
  const std::string key(number.key);
  if (number.isWeeks) {
    const double least = number.field == &CropRecord::springStart ? -kMostFieldWeeks : 0;
    if (value != std::floor(value)) return key + " must be a whole number of weeks";
    if (value < least || value > kMostFieldWeeks) {
      return key + " must be from " + std::to_string(static_cast<int>(least)) + " to " +
             std::to_string(kMostFieldWeeks) + " weeks";
    }
    return "";
  }
  if (value < 0) return key + " must not be negative";
  if (value > std::numeric_limits<float>::max()) return key + " is too large";
  return "";
}

}  // namespace

std::optional<UserCrop> ReadUserCrop(const TomlFields& fields) {
  // A crop's own "name" is known, so the hint is never given for it.
  fields.ReportUnknownKeys(KnownKeys(), TopLevelHint);

  CropRecord record;
  SeedKind seedKind = SeedKind::Seed;

  for (const TextKey& text : kTextKeys) {
    record.*text.field = std::string(text.byDefault);
    const bool numberAllowed =
        text.key == "spacing" || text.key == "height" || text.key == "seed_to_harvest";
    const auto value = numberAllowed ? fields.TextOrWholeNumber(text.key) : fields.Text(text.key);
    if (!value) continue;
    if (std::string problem = FormProblem(text.key, *value); !problem.empty()) {
      fields.Error(fields.PositionOf(text.key), std::move(problem));
      continue;
    }
    record.*text.field = *value;
  }

  for (const NumberKey& number : kNumberKeys) {
    const auto value = fields.Number(number.key);
    if (!value) continue;
    if (std::string problem = NumberProblem(number, *value); !problem.empty()) {
      fields.Error(fields.PositionOf(number.key), std::move(problem));
      continue;
    }
    record.*number.field = static_cast<float>(*value);
  }

  if (const auto kind = fields.Text("seed_kind")) {
    const auto named = std::find_if(std::begin(kSeedKinds), std::end(kSeedKinds),
                                    [&](SeedKind k) { return SeedKindName(k) == *kind; });
    if (named != std::end(kSeedKinds)) {
      seedKind = *named;
    } else {
      fields.Error(fields.PositionOf("seed_kind"),
                   "seed_kind must be \"seed\", \"sets\" or \"pieces\", not \"" + *kind + "\"");
    }
  }

  if (!fields.Has("name")) {
    fields.Error(fields.TablePosition(), "this [[crop]] has no name");
    return std::nullopt;
  }
  const auto name = fields.Text("name");
  if (!name) return std::nullopt;
  record.name = UpperCased(Trimmed(*name));
  if (record.name.empty()) {
    fields.Error(fields.PositionOf("name"), "name must not be empty");
    return std::nullopt;
  }
  if (record.name.find_first_not_of("0123456789") == std::string::npos) {
    fields.Error(fields.PositionOf("name"),
                 "name must not be a number: numbers 1 to 23 stand for the built-in crops");
    return std::nullopt;
  }
  return UserCrop{OwnCrop(std::move(record), seedKind), fields.TablePosition(),
                  fields.PositionOf("name")};
}

}  // namespace plotmere
