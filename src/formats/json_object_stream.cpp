#include "formats/json_object_stream.h"

#include <string>

#include "formats/json_writer.h"

namespace plotmere {

JsonObjectStream::JsonObjectStream(std::ostream& out) : out_(out) {
  out_ << '{';
}

void JsonObjectStream::Member(std::string_view key, const nlohmann::ordered_json& value) {
  Key(key);
  Value(value, 1);
}

void JsonObjectStream::BeginArray(std::string_view key) {
  Key(key);
  out_ << '[';
  firstElement_ = true;
}

void JsonObjectStream::Element(const nlohmann::ordered_json& value) {
  out_ << (firstElement_ ? "\n    " : ",\n    ");
  firstElement_ = false;
  Value(value, 2);
}

void JsonObjectStream::EndArray() {
  out_ << (firstElement_ ? "]" : "\n  ]");
}

void JsonObjectStream::End() {
  out_ << (firstMember_ ? "}\n" : "\n}\n");
}

void JsonObjectStream::Key(std::string_view key) {
  out_ << (firstMember_ ? "\n  " : ",\n  ");
  firstMember_ = false;
  Value(nlohmann::ordered_json(std::string(key)), 0);
  out_ << ": ";
}

void JsonObjectStream::Value(const nlohmann::ordered_json& value, int depth) {
  const std::string text = JsonText(value);
  const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
  std::string shifted;
  shifted.reserve(text.size());
  for (const char c : text) {
    shifted += c;
    if (c == '\n') shifted += indent;
  }
  out_ << shifted;
}

}  // namespace plotmere
