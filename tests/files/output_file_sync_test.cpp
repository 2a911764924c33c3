// The order in which an output file reaches the disk, seen through shims over fsync and rename:
// the data must be on the disk before the rename makes it the target, or a crash right after
// could leave an empty file where the old one was.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/output_file.h"

namespace {

std::vector<std::string>* g_calls = nullptr;  // recorded while a test looks

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// These stand in for the C library's own in this test program; each records itself and calls it.
extern "C" int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  if (g_calls) g_calls->push_back("fsync");
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  if (g_calls) g_calls->push_back("rename");
  return real(from, to);
}

namespace plotmere {
namespace {

TEST(OutputFileSync, FlushesTheDataBeforeTheRenameAndTheFolderAfterIt) {
  std::string folder = (std::filesystem::temp_directory_path() / "plotmere-sync-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  std::vector<std::string> calls;
  g_calls = &calls;
  WriteOutput(folder + "/plan.csv", "date,task\r\n", std::nullopt);
  g_calls = nullptr;
  std::filesystem::remove_all(folder);
  EXPECT_EQ(calls, (std::vector<std::string>{"fsync", "rename", "fsync"}));
}

}  // namespace
}  // namespace plotmere
