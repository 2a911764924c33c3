#include "garden/same_crop_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotmere {
namespace {

TEST(SameCropNameTest, SingularOrPluralInAnyCase) {
  struct Case {
    std::string a;
    std::string b;
    bool same;
  };
  const std::vector<Case> cases = {
      {"TOMATO", "TOMATOES", true},
      {"tomatoes", "TOMATOES", true},
      {"KALE", "KALES", true},
      {"Snap Bean", "SNAP BEANS", true},
      {"RADISH", "RADISHES", true},
      {"SQUASHES", "SQUASH", true},
      {"SNAP", "SNAP BEANS", false},
      {"BEANS", "SNAP BEANS", false},
      {"SQUASH", "SUMMER SQUASH", false},
      {"PEA", "PEPPERS", false},
      {"KALE", "KAILAN", false},
      {"POLE BEANS", "SNAP BEANS", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSameCropName(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(IsSameCropName(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace plotmere
