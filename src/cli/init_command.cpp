// plotmere init FILE: a new plan to start from, never over an existing file.

#include <filesystem>
#include <string>

#include "cli/command_errors.h"
#include "cli/shell_word.h"
#include "cli/subcommand.h"
#include "files/new_file.h"
#include "garden/starting_plan.h"

namespace plotmere::cli {
namespace {

class InitCommand : public Subcommand {
 public:
  explicit InitCommand(CLI::App& app) : Subcommand(&app) {
    app.add_option("FILE", file_, "The plan file to make, such as garden.toml")
        ->type_name("")
        ->required();
  }

  int Run(const CommandContext& context) override {
    const std::chrono::year season = ComingSeasonYear(context.today);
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
