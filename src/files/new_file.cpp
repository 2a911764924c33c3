#include "files/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/descriptor.h"
#include "base/failure.h"
#include "base/write_all.h"

namespace plotmere {
namespace {

[[noreturn]] void CannotWrite(const std::string& path, int error) {
  throw Failure("cannot write " + path + ": " + std::strerror(error));
}

}  // namespace

void WriteNewFile(const std::string& path, std::string_view text) {
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
  if (!file.Valid() && errno == EEXIST) {
    throw Failure(path + " exists already; init writes a new plan only, so give another name");
  }
  if (!file.Valid()) CannotWrite(path, errno);
  int error = WriteAll(file.Get(), text);
  if (const int closing = file.Close(); error == 0) error = closing;
  if (error != 0) {
    unlink(path.c_str());
    CannotWrite(path, error);
  }
}

}  // namespace plotmere
