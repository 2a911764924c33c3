#include "formats/csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace plotmere {
namespace {

// A text a spreadsheet would run as a formula stays text; a number of the same look stays a number.
TEST(CsvWriter, KeepsFormulasOutOfTextFields) {
  const std::vector<Record> records = {
      {{"note", TextField("=HYPERLINK(\"x\")")}, {"crop", TextField("+1")}, {"n", NumberField(-2)}},
      {{"note", TextField("-5 days")}, {"crop", TextField("@sum")}, {"n", NumberField(3.5)}},
      {{"note", TextField("a = b")}, {"crop", TextField("")}, {"n", FieldValue{}}},
  };
  std::ostringstream out;
  WriteCsv(out, records);
  EXPECT_EQ(out.str(),
            "note,crop,n\r\n"
            "\"'=HYPERLINK(\"\"x\"\")\",'+1,-2\r\n"
            "'-5 days,'@sum,3.5\r\n"
            "a = b,,\r\n");
}

}  // namespace
}  // namespace plotmere
