#include "formats/csv_writer.h"

#include <string>

#include "planting/plain_number.h"

namespace plotmere {
namespace {

// A spreadsheet takes a field that starts with one of these as a formula; a quote before it keeps
// it text. Numbers are written as they are: -2 is a number there too.
std::string SpreadsheetText(const std::string& text) {
  if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) {
    return "'" + text;
  }
  return text;
}

std::string ValueText(const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return SpreadsheetText(*text);
  if (const auto* number = std::get_if<FieldNumber>(&value)) return PlainNumber(number->value);
  if (const auto* yes = std::get_if<bool>(&value)) return *yes ? "yes" : "no";
  if (const auto* list = std::get_if<FieldTexts>(&value)) {
    std::string texts;
    for (const std::string& text : list->texts) texts += (texts.empty() ? "" : "; ") + text;
    return texts;
  }
  return {};
}

template <typename Fields, typename Text>
void WriteRow(std::ostream& out, const Fields& fields, Text text) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out << ',';
    out << CsvField(text(fields[i]));
  }
  out << "\r\n";
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void WriteCsv(std::ostream& out, const std::vector<Record>& records) {
  if (records.empty()) return;
  std::vector<std::string> header;
  for (const Field& field : records.front()) header.push_back(field.name);
  WriteCsv(out, header, records);
}

void WriteCsv(std::ostream& out, const std::vector<std::string>& header,
              const std::vector<Record>& records) {
  WriteCsvHeader(out, header);
  for (const Record& record : records) WriteCsvRecord(out, record);
}

void WriteCsvHeader(std::ostream& out, const std::vector<std::string>& header) {
  WriteRow(out, header, [](const std::string& name) { return name; });
}

void WriteCsvRecord(std::ostream& out, const Record& record) {
  WriteRow(out, record, [](const Field& field) { return ValueText(field.value); });
}

}  // namespace plotmere
