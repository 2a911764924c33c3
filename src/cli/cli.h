#pragma once
// The command line: everything but the classic full-screen program, which main starts when the
// command line asks for it.

#include <ostream>

namespace plotmere::cli {

enum class Next {
  Exit,          // done; exit with the status
  Classic,       // start the full-screen program
  ClassicQuick,  // start it at the crop list
};

struct Outcome {
  Next next = Next::Exit;
  int status = 0;
};

// Reads the arguments (argv[0] is the program), runs the subcommand they name and reports on
// out and err. Usage errors are two lines on err and status 2.
Outcome RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace plotmere::cli
