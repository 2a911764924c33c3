#include "files/plan_append.h"

#include <sys/stat.h>

#include "base/failure.h"
#include "files/output_file.h"

namespace plotmere {

std::string LogAddition(std::string_view planText, std::string_view table) {
  const std::size_t firstEnd = planText.find('\n');
  const bool crlf =
      firstEnd != std::string_view::npos && firstEnd > 0 && planText[firstEnd - 1] == '\r';
  std::string addition;
  if (!planText.empty()) {
    if (planText.back() != '\n') addition += '\n';
    addition += '\n';
  }
  addition += table;
  if (!crlf) return addition;
  std::string withCr;
  for (const char c : addition) {
    if (c == '\n') withCr += '\r';
    withCr += c;
  }
  return withCr;
}

void AppendToPlan(const std::string& path, const PlanFile& read, std::string_view addition) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    throw Failure("not adding to " + path + ": it is not a regular file");
  }
  OutputFile out(path, std::nullopt);
  out.Write(read.text);
  out.Write(addition);
  // As late as can be: an editor or another command may have saved the plan meanwhile, and
  // renaming over it would lose what they wrote.
  const PlanFile now = ReadPlanFile(path);
  if (now.identity != read.identity || now.text != read.text) {
    throw Failure("not adding to " + path +
                  ": it changed since it was read; nothing was written, run the command again");
  }
  out.Commit();
}

}  // namespace plotmere
