#pragma once
// The text rules of an iCalendar file: escaped TEXT values, content lines folded at 75 octets,
// CRLF line ends.

#include <string>
#include <string_view>

namespace plotmere::cli {

// A TEXT value with backslash, semicolon and comma escaped and each line break as "\n".
std::string EscapeIcsText(std::string_view text);

// Appends "NAME:VALUE" as one content line: folded so that no line is longer than 75 octets
// (a continuation line's leading blank included), never inside a UTF-8 character, each line
// ended by CRLF. The value is written as it is: escape TEXT values first.
void AppendIcsLine(std::string& out, std::string_view name, std::string_view value);

}  // namespace plotmere::cli
