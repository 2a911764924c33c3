#pragma once
// The command line run in the test's own process, its streams captured.

#include <string>
#include <vector>

#include "cli/cli.h"

namespace plotmere::test {

struct CommandRun {
  cli::Next next = cli::Next::Exit;
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `plotmere` with these arguments.
CommandRun RunPlotmere(const std::vector<std::string>& arguments);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// The output of /usr/bin/python3 running the script with the file as its argument.
std::string RunPython(const std::string& script, const std::string& fileContents);

}  // namespace plotmere::test
