#include "command_line.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace plotmere::test {

CommandRun RunPlotmere(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"plotmere"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  std::ostringstream out;
  std::ostringstream err;
  const cli::Outcome outcome =
      cli::RunCommandLine(static_cast<int>(argv.size() - 1), argv.data(), out, err);
  return {outcome.next, outcome.status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string RunPython(const std::string& script, const std::string& fileContents) {
  char path[] = "/tmp/plotmere-test-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    ADD_FAILURE() << "no temporary file";
    return {};
  }
  close(fd);
  std::ofstream(path, std::ios::binary) << fileContents;
  // Debian's own Python, whatever python3 the PATH finds first.
  const std::string command = "/usr/bin/python3 -c '" + script + "' " + path;
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << "python failed on:\n" << fileContents;
  } else {
    ADD_FAILURE() << "could not start /usr/bin/python3";
  }
  unlink(path);
  return output;
}

}  // namespace plotmere::test
