#pragma once
// Running the real tools a chart is checked with (Debian's python3, rsvg-convert) on files in a
// folder of the test's own.

#include <filesystem>
#include <string>

namespace plotmere::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(const std::string& name, const std::string& contents) const;

 private:
  std::filesystem::path path_;
};

struct CommandResult {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string output;
};

// Runs `command` through the shell, its time limited well below the test's timeout.
CommandResult RunCommand(const std::string& command);

std::string ShellQuoted(const std::string& text);

std::string ReadFile(const std::filesystem::path& path);

}  // namespace plotmere::test
