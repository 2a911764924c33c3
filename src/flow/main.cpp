// Plotmere on a Linux terminal.

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "flow/program.h"
#include "terminal/terminal_check.h"
#include "terminal/terminal_machine.h"

int main() {
  if (!plotmere::IsInteractive(STDIN_FILENO, STDOUT_FILENO)) {
    std::fputs("plotmere: needs an interactive terminal of at least 80x25 characters\n", stderr);
    return 1;
  }
  const auto capabilities = plotmere::CapabilitiesOfThisTerminal();  // says why it refuses
  if (!capabilities) return 1;
  try {
    // The machine hands the terminal back when it goes out of scope, before any message.
    plotmere::TerminalMachine machine(STDIN_FILENO, STDOUT_FILENO, *capabilities);
    plotmere::Program program(machine);
    program.Run();
  } catch (const plotmere::Interrupted&) {
    return 130;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "plotmere: %s\n", error.what());
    return 1;
  }
  return 0;
}
