#pragma once
// An open file descriptor, closed when its owner goes.

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace plotmere {

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }

  bool Valid() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  // Closes it now: 0, or the errno of a close that failed. It is closed either way.
  int Close() {
    if (fd_ < 0) return 0;
    const int result = close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
};

}  // namespace plotmere
