#pragma once
// Records as CSV by RFC 4180: a header row of the field names, fields quoted where they need it,
// CRLF line ends. A text field that starts with =, +, - or @ is written after a ' so that a
// spreadsheet does not take it for a formula.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "formats/fields.h"

namespace plotmere {

// The field names of the first record make the header; every record has the same fields.
void WriteCsv(std::ostream& out, const std::vector<Record>& records);

// With a header of its own, written even when there are no records.
void WriteCsv(std::ostream& out, const std::vector<std::string>& header,
              const std::vector<Record>& records);

// The same, a row at a time, for records too many to hold at once.
void WriteCsvHeader(std::ostream& out, const std::vector<std::string>& header);
void WriteCsvRecord(std::ostream& out, const Record& record);

// One field: quoted, its quotes doubled, when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

}  // namespace plotmere
