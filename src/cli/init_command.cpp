// plotmere init FILE: a new plan to start from, never over an existing file.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/command_errors.h"
#include "cli/local_date.h"
#include "cli/shell_word.h"
#include "cli/subcommand.h"
#include "garden/starting_plan.h"

namespace plotmere::cli {
namespace {

[[noreturn]] void CannotWrite(const std::string& path, int error) {
  throw Failure("cannot write " + path + ": " + std::strerror(error));
}

// Creates the file, failing if anything of that name is there; a half-written one goes again.
void WriteNewFile(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0 && errno == EEXIST) {
    throw Failure(path + " exists already; init writes a new plan only, so give another name");
  }
  if (fd < 0) CannotWrite(path, errno);
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      const int error = errno;
      close(fd);
      unlink(path.c_str());
      CannotWrite(path, error);
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  if (close(fd) != 0) {
    const int error = errno;
    unlink(path.c_str());
    CannotWrite(path, error);
  }
}

class InitCommand : public Subcommand {
 public:
  explicit InitCommand(CLI::App& app) : Subcommand(&app) {
    app.add_option("FILE", file_, "The plan file to make, such as garden.toml")
        ->type_name("")
        ->required();
  }

  int Run(CommandContext& context) override {
    const std::chrono::year season = ComingSeasonYear(TodayLocal());
    // The file's name names the garden, keeping its calendar events apart from another's.
    const std::string name = std::filesystem::path(file_).stem().string();
    WriteNewFile(file_, StartingPlan(season, name));
    context.out << "Wrote " << file_ << ", a plan for " << static_cast<int>(season)
                << ". Set your own frost dates in it, then: plotmere plan " << ShellWord(file_)
                << "\n";
    return kSuccess;
  }

 private:
  std::string file_;
};

}  // namespace

std::unique_ptr<Subcommand> AddInitCommand(CLI::App& parent) {
  CLI::App* app = parent.add_subcommand("init", "Start a plan file, with placeholder frost dates");
  return std::make_unique<InitCommand>(*app);
}

}  // namespace plotmere::cli
