#pragma once
// Plan files for the command tests, in a folder of their own that goes with the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/example_plan.h"

namespace plotmere::test {

class PlanFiles : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the file and gives its path.
  std::string Write(const std::string& name, const std::string& text) const;
  std::string PathOf(const std::string& name) const;
  static std::string Contents(const std::string& path);

  std::filesystem::path folder_;
};

}  // namespace plotmere::test
