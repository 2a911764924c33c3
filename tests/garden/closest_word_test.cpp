#include "garden/closest_word.h"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

TEST(ClosestWordTest, EditDistance) {
  EXPECT_EQ(EditDistance("length", "length"), 0u);
  EXPECT_EQ(EditDistance("lenght", "length"), 1u);  // neighbours swapped
  EXPECT_EQ(EditDistance("lengt", "length"), 1u);
  EXPECT_EQ(EditDistance("crops", "crop"), 1u);
  EXPECT_EQ(EditDistance("", "fall"), 4u);
  EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
}

TEST(ClosestWordTest, NearEnoughOnly) {
  const std::vector<std::string_view> keys = {"crop", "length", "note", "fall"};
  EXPECT_EQ(ClosestWord("lenght", keys), "length");
  EXPECT_EQ(ClosestWord("falls", keys), "fall");
  EXPECT_EQ(ClosestWord("notes", keys), "note");
  EXPECT_EQ(ClosestWord("colour", keys), std::nullopt);
  EXPECT_EQ(ClosestWord("x", keys), std::nullopt);
}

}  // namespace
}  // namespace plotmere
