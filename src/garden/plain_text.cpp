#include "garden/plain_text.h"

#include <cstdio>

namespace plotmere {
namespace {

bool IsC0OrDelete(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

// C1 controls U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
bool IsC1At(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

}  // namespace

std::optional<std::uint32_t> FirstControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsC0OrDelete(byte)) return byte;
    if (IsC1At(text, i)) return static_cast<unsigned char>(text[i + 1]);
  }
  return std::nullopt;
}

std::string CodePointName(std::uint32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

std::string Printable(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::optional<std::uint32_t> control;
    if (IsC0OrDelete(byte)) control = byte;
    if (IsC1At(text, i)) control = static_cast<unsigned char>(text[++i]);
    if (!control) {
      shown += text[i];
      continue;
    }
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(*control));
    shown += escaped;
  }
  return shown;
}

}  // namespace plotmere
