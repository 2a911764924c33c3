#include "cli/ics_text.h"

namespace plotmere::cli {
namespace {

constexpr std::size_t kLineOctets = 75;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string EscapeIcsText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\':
      case ';':
      case ',':
        escaped += '\\';
        escaped += c;
        break;
      case '\r':
        // CRLF is one line break.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        escaped += "\\n";
        break;
      case '\n':
        escaped += "\\n";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void AppendIcsLine(std::string& out, std::string_view name, std::string_view value) {
  std::string line;
  line.reserve(name.size() + 1 + value.size());
  line.append(name).append(":").append(value);

  std::string_view rest = line;
  std::size_t room = kLineOctets;
  while (rest.size() > room) {
    std::size_t cut = room;
    // Back up to the first byte of the character that would be split.
    while (cut > 0 && IsContinuationByte(rest[cut])) --cut;
    if (cut == 0) cut = room;  // not UTF-8 at all: any cut will do
    out.append(rest.substr(0, cut)).append("\r\n ");
    rest.remove_prefix(cut);
    room = kLineOctets - 1;  // the blank that starts a continuation line counts
  }
  out.append(rest).append("\r\n");
}

}  // namespace plotmere::cli
