#pragma once
// The text rules of an iCalendar file: content lines folded at 75 octets, never inside a UTF-8
// character, each ended by CRLF; TEXT values with backslash, semicolon, comma and line breaks
// escaped.

#include <string>
#include <string_view>

namespace plotmere {

// Appends "NAME:VALUE" as one content line, the value as it is.
void AppendIcsLine(std::string& out, std::string_view name, std::string_view value);

// Appends "NAME:TEXT" as one content line, the text escaped as a TEXT value: "\\", "\;", "\,",
// and "\n" for each line break.
void AppendIcsTextLine(std::string& out, std::string_view name, std::string_view text);

}  // namespace plotmere
