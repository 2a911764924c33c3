#include "base/edit_distance.h"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

TEST(EditDistanceTest, CountsInsertsDeletesReplacesAndSwaps) {
  EXPECT_EQ(EditDistance("length", "length"), 0u);
  EXPECT_EQ(EditDistance("lenght", "length"), 1u);  // neighbours swapped
  EXPECT_EQ(EditDistance("lengt", "length"), 1u);
  EXPECT_EQ(EditDistance("crops", "crop"), 1u);
  EXPECT_EQ(EditDistance("", "fall"), 4u);
  EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
}

}  // namespace
}  // namespace plotmere
