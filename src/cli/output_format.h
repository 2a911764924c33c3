#pragma once
// The --format option: what a command writes its results as.

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plotmere::cli {

enum class Format { Text, Csv, Json, Ics };

std::string_view FormatName(Format format);

// Adds --format to the subcommand, taking the formats given, the first being the default.
class FormatOption {
 public:
  FormatOption(CLI::App& app, std::initializer_list<Format> formats);
  Format Chosen() const;

 private:
  std::string name_;
};

}  // namespace plotmere::cli
