#pragma once
// The invariants the fuzz targets hold every output to. A broken one prints what broke and
// aborts, which libFuzzer keeps as a crash and the replay test reports as a failure.

#include <string_view>

namespace plotmere::fuzz {

[[noreturn]] void Broken(std::string_view what, std::string_view output);

bool IsValidUtf8(std::string_view text);

// Valid UTF-8 without a control byte, but for the line ends a format writes ("\n", or "\r\n").
void RequirePlainText(std::string_view what, std::string_view text, bool crlf = false);

// Every line at most 75 octets and ended by CRLF, a continuation line starting with a blank, and
// each line whole UTF-8 when the text is.
void RequireIcsLines(std::string_view what, std::string_view text);

void RequireJson(std::string_view what, std::string_view text);

void RequireWellFormedXml(std::string_view what, std::string_view text);

}  // namespace plotmere::fuzz
