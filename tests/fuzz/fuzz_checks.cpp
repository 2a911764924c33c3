#include "fuzz/fuzz_checks.h"

#include <expat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace plotmere::fuzz {

void Broken(std::string_view what, std::string_view output) {
  std::fprintf(stderr, "broken: %.*s\n--- output (%zu bytes) ---\n%.*s\n---\n",
               static_cast<int>(what.size()), what.data(), output.size(),
               static_cast<int>(output.size() > 4000 ? 4000 : output.size()), output.data());
  std::abort();
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size()) return false;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if ((byte & 0xC0) != 0x80) return false;
      code = code << 6 | (byte & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

void RequirePlainText(std::string_view what, std::string_view text, bool crlf) {
  if (!IsValidUtf8(text)) Broken(std::string(what) + ": not UTF-8", text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool lineEnd =
        byte == '\n' || (crlf && byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
    const bool c1 =
        byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (((byte < 0x20 || byte == 0x7F) && !lineEnd) || c1) {
      Broken(std::string(what) + ": a control character", text);
    }
  }
}

void RequireIcsLines(std::string_view what, std::string_view text) {
  const bool utf8 = IsValidUtf8(text);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) Broken(std::string(what) + ": a line without CRLF", text);
    const std::string_view line = text.substr(start, end - start);
    if (line.size() > 75) Broken(std::string(what) + ": a line over 75 octets", line);
    if (line.find_first_of("\r\n") != std::string_view::npos) {
      Broken(std::string(what) + ": a bare CR or LF", line);
    }
    if (utf8 && !IsValidUtf8(line)) {
      Broken(std::string(what) + ": folded inside a UTF-8 character", line);
    }
    start = end + 2;
  }
}

void RequireJson(std::string_view what, std::string_view text) {
  if (!nlohmann::json::accept(text)) Broken(std::string(what) + ": not JSON", text);
}

void RequireWellFormedXml(std::string_view what, std::string_view text) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  const bool wellFormed =
      XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
  const XML_Error error = XML_GetErrorCode(parser);
  XML_ParserFree(parser);
  if (!wellFormed) {
    Broken(std::string(what) + ": not well-formed XML: " + XML_ErrorString(error), text);
  }
}

}  // namespace plotmere::fuzz
