#include "files/plan_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/descriptor.h"
#include "base/failure.h"

namespace plotmere {
namespace {

// Far beyond any garden (10,000 rows take half a megabyte); it stops /dev/zero.
constexpr std::size_t kLargestPlan = 64 << 20;

[[noreturn]] void CannotRead(const std::string& path, int error) {
  throw Failure("cannot read " + path + ": " + std::strerror(error));
}

std::string ReadWhole(const std::string& path, FileIdentity& identity) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) CannotRead(path, errno);
  struct stat info;
  if (fstat(file.Get(), &info) != 0) CannotRead(path, errno);
  if (S_ISDIR(info.st_mode)) CannotRead(path, EISDIR);
  identity = {info.st_dev, info.st_ino};
  // `plotmere plan garden.toml >> garden.toml` would write the results into the plan itself.
  struct stat output;
  if (fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(output.st_mode) &&
      FileIdentity{output.st_dev, output.st_ino} == identity) {
    throw Failure("not writing to standard output: it is the plan file " + path + " itself");
  }

  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) CannotRead(path, errno);
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > kLargestPlan) {
      throw Failure("cannot read " + path + ": it is larger than a plan can be (64 MiB)");
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

PlanFile ReadPlanFile(const std::string& path) {
  PlanFile file;
  file.text = ReadWhole(path, file.identity);
  return file;
}

}  // namespace plotmere
