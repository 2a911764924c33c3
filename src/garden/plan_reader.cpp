#include "garden/plan_reader.h"

#include <toml++/toml.h>

#include <algorithm>

#include "garden/toml_fields.h"
#include "garden/user_crop_reader.h"

namespace plotmere {
namespace {

using std::chrono::sys_days;

const std::vector<std::string_view> kTopLevelKeys = {
    "name", "last_spring_frost", "first_fall_frost", "units", "row", "crop"};
const std::vector<std::string_view> kRowKeys = {"crop", "length", "note", "fall"};

std::string TopLevelHint(std::string_view key) {
  const bool topLevel =
      key == "name" || key == "last_spring_frost" || key == "first_fall_frost" || key == "units";
  if (!topLevel) return "";
  return "; it is a top-level key, and top-level keys go at the top of the file, before the "
         "first [[row]] or [[crop]]";
}

// A [[row]] as far as it could be read.
struct RowDraft {
  std::optional<std::string> crop;
  std::optional<double> length;
  std::string note;
  bool fall = false;
  SourcePosition position;
  SourcePosition cropPosition;
  SourcePosition lengthPosition;
  SourcePosition fallPosition;
};

RowDraft ReadRow(const TomlFields& fields) {
  fields.ReportUnknownKeys(kRowKeys, TopLevelHint);
  RowDraft row;
  row.position = fields.TablePosition();
  row.cropPosition = fields.PositionOf("crop");
  row.lengthPosition = fields.PositionOf("length");
  row.fallPosition = fields.PositionOf("fall");
  if (!fields.Has("crop")) fields.Error(row.position, "this [[row]] has no crop");
  if (!fields.Has("length")) fields.Error(row.position, "this [[row]] has no length");
  row.crop = fields.Text("crop");
  row.length = fields.Number("length");
  row.note = fields.Text("note").value_or("");
  row.fall = fields.Boolean("fall").value_or(false);
  return row;
}

// Each table of an array of tables ([[row]], [[crop]]) in turn.
template <typename ReadOne>
void ForEachTable(const toml::table& document, std::string_view key, std::vector<PlanError>& errors,
                  ReadOne readOne) {
  const toml::node* value = document.get(key);
  if (!value) return;
  const std::string form = "[[" + std::string(key) + "]]";
  const auto* array = value->as_array();
  if (!array) {
    errors.push_back({PositionOf(value->source()),
                      std::string(key) + " must be written as " + form + " tables"});
    return;
  }
  for (const toml::node& element : *array) {
    const auto* table = element.as_table();
    if (!table) {
      errors.push_back({PositionOf(element.source()),
                        std::string(key) + " must be written as " + form + " tables"});
      continue;
    }
    readOne(TomlFields(*table, form, errors));
  }
}

void CheckLength(const RowDraft& row, Units units, std::vector<PlanError>& errors) {
  if (!row.length) return;
  const bool metric = units == Units::Metric;
  if (*row.length < (metric ? 0.3048 : 1.0)) {
    errors.push_back({row.lengthPosition, metric ? "length must be at least 0.3048 metres (1 foot)"
                                                 : "length must be at least 1 foot"});
  }
}

void ReadTopLevel(const TomlFields& top, Plan& plan) {
  top.ReportUnknownKeys(kTopLevelKeys, [](std::string_view) { return std::string(); });
  plan.name = top.Text("name").value_or("");
  if (const auto units = top.Text("units")) {
    if (*units == "metric") {
      plan.units = Units::Metric;
    } else if (*units != "imperial") {
      top.Error(top.PositionOf("units"),
                "units must be \"imperial\" or \"metric\", not \"" + *units + "\"");
    }
  }
  plan.lastSpringFrost = top.Date("last_spring_frost");
  plan.firstFallFrost = top.Date("first_fall_frost");
  plan.firstFallFrostPosition = top.PositionOf("first_fall_frost");
}

}  // namespace

PlanReading ReadPlan(std::string_view text) {
  PlanReading reading;
  toml::table document;
  try {
    document = toml::parse(text);
  } catch (const toml::parse_error& error) {
    reading.errors.push_back(
        {PositionOf(error.source()), "not a valid TOML file: " + std::string(error.description())});
    return reading;
  }

  Plan& plan = reading.plan;
  std::vector<PlanError>& errors = reading.errors;
  ReadTopLevel(TomlFields(document, "", errors), plan);

  ForEachTable(document, "crop", errors, [&](const TomlFields& fields) {
    if (auto crop = ReadUserCrop(fields)) plan.crops.push_back(std::move(*crop));
  });

  std::vector<RowDraft> rows;
  ForEachTable(document, "row", errors,
               [&](const TomlFields& fields) { rows.push_back(ReadRow(fields)); });
  for (const RowDraft& row : rows) {
    CheckLength(row, plan.units, errors);
    if (row.fall && !plan.firstFallFrost) {
      errors.push_back({row.fallPosition, "fall = true needs first_fall_frost in the plan"});
    }
    if (!row.crop || !row.length) continue;
    PlanRow planRow;
    planRow.crop = *row.crop;
    planRow.length = *row.length;
    planRow.note = row.note;
    planRow.fall = row.fall;
    planRow.position = row.position;
    planRow.cropPosition = row.cropPosition;
    planRow.lengthPosition = row.lengthPosition;
    planRow.fallPosition = row.fallPosition;
    plan.rows.push_back(std::move(planRow));
  }

  std::stable_sort(errors.begin(), errors.end(),
                   [](const PlanError& a, const PlanError& b) { return a.position < b.position; });
  return reading;
}

}  // namespace plotmere
