#include "chart/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace plotmere {
namespace {

TEST(SharedLibraryTest, AMissingLibraryNamesThePackageToInstall) {
  try {
    SharedLibrary("libplotmere-absent.so.1", "plotmere-absent1");
    FAIL() << "loaded a library that does not exist";
  } catch (const LibraryMissing& missing) {
    EXPECT_STREQ(
        missing.what(),
        "cannot load libplotmere-absent.so.1: install the Debian package plotmere-absent1");
  }
}

TEST(SharedLibraryTest, FunctionsAreFoundOrTheVersionIsTooOld) {
  const SharedLibrary libc("libc.so.6", "libc6");
  EXPECT_EQ(libc.Find<decltype(std::strlen)>("strlen")("plot"), 4u);
  try {
    libc.Find<void()>("plotmere_absent");
    FAIL() << "found a function that does not exist";
  } catch (const LibraryMissing& missing) {
    EXPECT_STREQ(missing.what(), "libc.so.6 has no plotmere_absent: install a newer libc6");
  }
}

}  // namespace
}  // namespace plotmere
