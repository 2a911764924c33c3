#include "garden/plain_text.h"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

TEST(PlainTextTest, FindsControlCharacters) {
  EXPECT_EQ(FirstControlCharacter("along the south fence"), std::nullopt);
  EXPECT_EQ(FirstControlCharacter("caf\xC3\xA9 \xE2\x80\xA6"), std::nullopt);
  EXPECT_EQ(FirstControlCharacter("a\tb"), 0x09u);
  EXPECT_EQ(FirstControlCharacter("two\nlines"), 0x0Au);
  EXPECT_EQ(FirstControlCharacter("\x1B[31mred"), 0x1Bu);
  EXPECT_EQ(FirstControlCharacter("del\x7F"), 0x7Fu);
  EXPECT_EQ(FirstControlCharacter("csi \xC2\x9B"), 0x9Bu);
  EXPECT_EQ(FirstControlCharacter(std::string_view("nul\0", 4)), 0x00u);
  // U+00A0, the next character after the C1 block, is not one.
  EXPECT_EQ(FirstControlCharacter("no\xC2\xA0"
                                  "break"),
            std::nullopt);
}

TEST(PlainTextTest, ShowsControlCharactersAsEscapes) {
  EXPECT_EQ(Printable("a\x07"
                      "b"),
            "a\\u0007b");
  EXPECT_EQ(Printable("\xC2\x85x"), "\\u0085x");
  EXPECT_EQ(Printable("plain"), "plain");
  EXPECT_EQ(CodePointName(0x1B), "U+001B");
}

}  // namespace
}  // namespace plotmere
