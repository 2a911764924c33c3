#include "formats/json_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/json_object_stream.h"

namespace plotmere {
namespace {

// A text that is not UTF-8 (a file name, say) is written with U+FFFD in place of each bad byte,
// never refused halfway through the document.
TEST(JsonWriter, WritesReplacementCharactersForBytesThatAreNotUtf8) {
  nlohmann::ordered_json json;
  json["name"] =
      "gar\xFF"
      "den \xC3";
  json["crop"] = "KALE";
  std::ostringstream out;
  ASSERT_NO_THROW(WriteJson(out, json));
  EXPECT_EQ(out.str(),
            "{\n  \"name\": \"gar\xEF\xBF\xBD"
            "den \xEF\xBF\xBD\",\n  \"crop\": \"KALE\"\n}\n");
}

// The same for the plan's document, written member by member.
TEST(JsonWriter, StreamedObjectsWriteReplacementCharactersToo) {
  std::ostringstream out;
  JsonObjectStream stream(out);
  ASSERT_NO_THROW(stream.Member("name",
                                "gar\xFF"
                                "den"));
  stream.BeginArray("rows");
  ASSERT_NO_THROW(stream.Element("\xC3"));
  stream.EndArray();
  stream.End();
  EXPECT_EQ(out.str(),
            "{\n  \"name\": \"gar\xEF\xBF\xBD"
            "den\",\n  \"rows\": [\n    \"\xEF\xBF\xBD\"\n  ]\n}\n");
}

}  // namespace
}  // namespace plotmere
