// A crop name, a row length and a date as the command line takes them, through `report`: the
// first byte chooses the units and the format, the rest is the three arguments, apart by line
// breaks.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plotmere;
  if (size == 0) return 0;
  const unsigned choice = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> values;
  while (values.size() < 2) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) break;
    values.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  values.emplace_back(rest);

  // The options first and "--" before the crop, so that a crop such as "-height" is not -h.
  std::vector<std::string> arguments = {"plotmere", "report"};
  if (values.size() > 2) arguments.insert(arguments.end(), {"--last-frost", values[2]});
  if (choice & 1) arguments.push_back("--metric");
  if (choice & 2) arguments.insert(arguments.end(), {"--format", "json"});
  arguments.insert(arguments.end(), {"--", values[0]});
  if (values.size() > 1) arguments.push_back(values[1]);
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());

  std::ostringstream out;
  std::ostringstream err;
  const cli::Outcome outcome =
      cli::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  if (outcome.status < 0 || outcome.status > 2) fuzz::Broken("a status of its own", err.str());
  fuzz::RequirePlainText("stderr", err.str());
  if (choice & 2) {
    if (outcome.status == 0) fuzz::RequireJson("JSON", out.str());
  } else {
    fuzz::RequirePlainText("stdout", out.str());
  }
  return 0;
}
