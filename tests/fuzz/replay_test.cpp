// Every case a fuzz target has kept, its seeds and every crash it found, run through it again
// as an ordinary test: the target's own checks abort on a broken invariant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#if !defined(PLOTMERE_FUZZ_DIR) || !defined(PLOTMERE_FUZZ_TARGET)
#error "the build names the fuzz folder and the target"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(FuzzReplay, EveryKeptCaseRunsClean) {
  std::vector<std::filesystem::path> cases;
  for (const char* folder : {"corpus", "crashes"}) {
    const std::filesystem::path path =
        std::filesystem::path(PLOTMERE_FUZZ_DIR) / folder / PLOTMERE_FUZZ_TARGET;
    if (!std::filesystem::is_directory(path)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(path))
      cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  ASSERT_FALSE(cases.empty()) << "no seed corpus for " << PLOTMERE_FUZZ_TARGET;
  for (const auto& path : cases) {
    SCOPED_TRACE(path.string());
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string data = bytes.str();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  }
}

}  // namespace
