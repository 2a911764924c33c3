#pragma once
// The options every writing command shares: --format, what it writes its results as, and
// -o/--output, where.

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace plotmere::cli {

enum class Format { Text, Csv, Json, Ics, Svg, Pdf };

std::string_view FormatName(Format format);

// Adds --format to the subcommand, taking the formats given, the first being the default.
class FormatOption {
 public:
  FormatOption(CLI::App& app, std::initializer_list<Format> formats);
  Format Chosen() const;

 private:
  std::string name_;
};

// Adds -o/--output to the subcommand: the file to write whole, instead of standard output.
void AddOutputOption(CLI::App& app, std::optional<std::string>& output);

}  // namespace plotmere::cli
