#pragma once
// One subcommand of the command line: it adds itself, with its options, to the parser, and runs
// once the whole command line has been read.

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>
#include <vector>

#include "planting/planting_crop.h"

namespace plotmere::cli {

// What every subcommand may use.
struct CommandContext {
  std::ostream& out;
  std::ostream& err;
  const std::vector<PlantingCrop>& crops;  // the table's 23, then the library's, in list order
};

class Subcommand {
 public:
  explicit Subcommand(CLI::App* app) : app_(app) {}
  virtual ~Subcommand() = default;
  Subcommand(const Subcommand&) = delete;
  Subcommand& operator=(const Subcommand&) = delete;

  // Whether the command line named this subcommand.
  bool Chosen() const { return app_->parsed(); }
  // Returns the exit status; throws UsageError or Failure.
  virtual int Run(CommandContext& context) = 0;

 private:
  CLI::App* app_;
};

// Adds one subcommand to the parser; its options are bound to the object returned.
using SubcommandMaker = std::unique_ptr<Subcommand> (*)(CLI::App& parent);

}  // namespace plotmere::cli
