#include "files/plan_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/failure.h"
#include "garden/plan_reader.h"

namespace plotmere {
namespace {

// Far beyond any garden (10,000 rows take half a megabyte); it stops /dev/zero.
constexpr std::size_t kLargestPlan = 64 << 20;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void CannotRead(const std::string& path, int error) {
  throw Failure("cannot read " + path + ": " + std::strerror(error));
}

std::string ReadWhole(const std::string& path, FileIdentity& identity) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) CannotRead(path, errno);
  struct stat info;
  if (fstat(file.get(), &info) != 0) CannotRead(path, errno);
  if (S_ISDIR(info.st_mode)) CannotRead(path, EISDIR);
  identity = {info.st_dev, info.st_ino};

  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.get(), buffer, sizeof buffer);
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

std::optional<PlanFile> ReadPlanFile(const std::string& path,
                                     std::span<const PlantingCrop> builtIns, std::ostream& err) {
  PlanFile file;
  const std::string text = ReadWhole(path, file.identity);
  PlanReading reading = ReadPlan(text, builtIns);
  if (reading.errors.empty()) {
    file.plan = std::move(reading.plan);
    return file;
  }
  const std::size_t shown = std::min(reading.errors.size(), kShownPlanErrors);
  for (std::size_t i = 0; i < shown; ++i) {
    const PlanError& error = reading.errors[i];
    err << "plotmere: " << path << ':' << error.position.line << ':' << error.position.column
        << ": " << error.message << '\n';
  }
  if (const std::size_t more = reading.errors.size() - shown; more > 0) {
    err << "plotmere: " << path << ": and " << more << (more == 1 ? " more error" : " more errors")
        << '\n';
  }
  return std::nullopt;
}

}  // namespace plotmere
