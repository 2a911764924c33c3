#include "formats/json_writer.h"

#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace plotmere
