#include "planting/plain_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace plotmere::test {
namespace {

TEST(PlainNumbers, HaveNoSignBlankNoExponentAndNoSingleNoise) {
  EXPECT_EQ(PlainNumber(12.3f), "12.3");  // the single is 12.30000019073486...
  EXPECT_EQ(PlainNumber(100), "100");
  EXPECT_EQ(PlainNumber(3), "3");
  EXPECT_EQ(PlainNumber(2.5), "2.5");
  EXPECT_EQ(PlainNumber(0.3), "0.3");
  EXPECT_EQ(PlainNumber(617280.0 / 100), "6172.8");  // cups to the tenth, in double
  EXPECT_EQ(PlainNumber(0.0072f), "0.0072");
  EXPECT_EQ(PlainNumber(-2), "-2");
  EXPECT_EQ(PlainNumber(-0.0), "0");
  EXPECT_EQ(PlainNumber(1e20f), "100000000000000000000");
  EXPECT_EQ(PlainNumber(1e-5), "0.00001");
  EXPECT_EQ(PlainNumber(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(PlainNumber(std::numeric_limits<double>::max()).size(), 309u);
}

}  // namespace
}  // namespace plotmere::test
