#pragma once
// One JSON object written member by member, so that a plan's long arrays never stand whole in
// memory. The text is WriteJson's for the same object, byte for byte.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

namespace plotmere {

class JsonObjectStream {
 public:
  explicit JsonObjectStream(std::ostream& out);

  void Member(std::string_view key, const nlohmann::ordered_json& value);
  // An array member whose elements follow one by one, until EndArray.
  void BeginArray(std::string_view key);
  void Element(const nlohmann::ordered_json& value);
  void EndArray();
  // Closes the object, with a line end.
  void End();

 private:
  void Key(std::string_view key);
  // The value as dump(2) writes it, shifted right by `depth` levels.
  void Value(const nlohmann::ordered_json& value, int depth);

  std::ostream& out_;
  bool firstMember_ = true;
  bool firstElement_ = true;
};

}  // namespace plotmere
