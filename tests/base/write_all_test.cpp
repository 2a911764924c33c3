#include "base/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "base/descriptor.h"

namespace plotmere {
namespace {

struct Pipe {
  Descriptor read;
  Descriptor write;
  Pipe() {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
    read = Descriptor(ends[0]);
    write = Descriptor(ends[1]);
  }
};

std::string ReadAvailable(const Descriptor& from, std::size_t most) {
  std::string text(most, '\0');
  const ssize_t got = ::read(from.Get(), text.data(), text.size());
  text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return text;
}

TEST(WriteAll, WritesEveryByteOrSaysWhyNot) {
  Pipe pipe;
  EXPECT_EQ(WriteAll(pipe.write.Get(), "every byte"), 0);
  EXPECT_EQ(ReadAvailable(pipe.read, 64), "every byte");
  EXPECT_EQ(WriteAll(pipe.write.Get(), ""), 0);

  // The read end takes no writes.
  EXPECT_EQ(WriteAll(pipe.read.Get(), "x"), EBADF);
}

TEST(Descriptor, ClosesOnceAndPassesOwnershipOn) {
  Pipe pipe;
  const int fd = pipe.write.Get();
  Descriptor moved = std::move(pipe.write);
  EXPECT_FALSE(pipe.write.Valid());
  EXPECT_EQ(moved.Get(), fd);
  EXPECT_EQ(moved.Close(), 0);
  EXPECT_FALSE(moved.Valid());
  EXPECT_EQ(moved.Close(), 0);  // closed already: nothing to do
  // With the only write end closed, the reader sees the end of the pipe.
  EXPECT_EQ(ReadAvailable(pipe.read, 8), "");
}

}  // namespace
}  // namespace plotmere
