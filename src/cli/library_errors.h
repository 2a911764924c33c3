#pragma once
// The argument library's errors in the command line's own words: one sentence for each of its
// error kinds, as "plotmere: " goes before it.

#include <CLI/CLI.hpp>
#include <string>

namespace plotmere::cli {

// app is the whole command line as it was parsed up to the error.
std::string PlainParseError(const CLI::ParseError& error, const CLI::App& app);

}  // namespace plotmere::cli
