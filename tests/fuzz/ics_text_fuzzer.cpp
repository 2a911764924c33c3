// The calendar's text escaping and folding: the lines keep to 75 octets with CRLF, never cut a
// character in two, and unfolded and unescaped they give the text back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/ics_text.h"
#include "fuzz/fuzz_checks.h"

namespace {

// The content line unfolded, its "NAME:" taken off and its TEXT escapes undone.
std::string ReadBack(std::string_view lines) {
  std::string unfolded;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines.substr(i, 3) == "\r\n ") {
      i += 2;
    } else if (lines.substr(i) != "\r\n") {
      unfolded += lines[i];
    } else {
      break;
    }
  }
  std::string text;
  for (std::size_t i = unfolded.find(':') + 1; i < unfolded.size(); ++i) {
    if (unfolded[i] == '\\' && i + 1 < unfolded.size()) {
      const char escaped = unfolded[++i];
      text += escaped == 'n' ? '\n' : escaped;
    } else {
      text += unfolded[i];
    }
  }
  return text;
}

// A line break as the calendar takes it: CRLF, CR or LF alike.
std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plotmere;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string lines;
  AppendIcsTextLine(lines, "DESCRIPTION", text);
  fuzz::RequireIcsLines("TEXT line", lines);
  if (ReadBack(lines) != WithLineFeeds(text)) fuzz::Broken("TEXT line read back otherwise", lines);
  return 0;
}
