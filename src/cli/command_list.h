#pragma once
// Every subcommand, in the order --help lists them.

#include <span>

#include "cli/subcommand.h"

namespace plotmere::cli {

std::span<const SubcommandMaker> Subcommands();

}  // namespace plotmere::cli
