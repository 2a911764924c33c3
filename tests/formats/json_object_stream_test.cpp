#include "formats/json_object_stream.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/json_writer.h"

namespace plotmere {
namespace {

using Json = nlohmann::ordered_json;

// Written member by member, with arrays element by element, an object must come out exactly as
// the whole object written at once.
void ExpectSameAsWhole(const Json& whole) {
  std::ostringstream streamed;
  JsonObjectStream stream(streamed);
  for (const auto& [key, value] : whole.items()) {
    if (!value.is_array()) {
      stream.Member(key, value);
      continue;
    }
    stream.BeginArray(key);
    for (const Json& element : value) stream.Element(element);
    stream.EndArray();
  }
  stream.End();
  std::ostringstream expected;
  WriteJson(expected, whole);
  EXPECT_EQ(streamed.str(), expected.str());
}

TEST(JsonObjectStreamTest, WritesWhatTheWholeObjectWouldBe) {
  ExpectSameAsWhole(Json::object());
  ExpectSameAsWhole({{"name", "home"}, {"season", 2027}, {"frost", nullptr}});
  ExpectSameAsWhole({{"crops", Json::array()}, {"rows", Json::array({1, 2})}});
  ExpectSameAsWhole({
      {"rows", Json::array({Json{{"crop", "TOMATOES"}, {"report", {{"yield", 40}}}},
                            Json{{"tags", Json::array({"a", Json::array()})}}})},
      {"shopping_list", {{"seed", Json::array({Json{{"amount", 0.5}}})}}},
      {"calendar", Json::array({"x"})},
  });
  // Escaped keys and texts, and a text that is not UTF-8.
  ExpectSameAsWhole({{"a \"quoted\" key", "line\nend"}, {"bad", Json::array({"caf\xff"})}});
}

}  // namespace
}  // namespace plotmere
