#include "formats/text_writer.h"

#include <gtest/gtest.h>

namespace plotmere::test {
namespace {

TEST(PlainText, SetsNumbersApartAndJoinsWrappedLines) {
  Pieces pieces;
  pieces.Text("for a").Number(12.3f).Text(" foot row").LineEnd();
  pieces.Text("(approximate):").Number(40).Text(" lbs.").LineEnd();
  pieces.Text("(10-10-10):").Cups(6172.8).Text(" cups.").LineEnd();
  pieces.Text("than ").WeeksAfter(-2).Text(" weeks").LineEnd();
  pieces.Text("the garden").Wrap().Text(" no earlier").LineEnd();
  pieces.Text("the garden").Wrap().Text("on or about").LineEnd();
  pieces.Text("no later than ").Number(16).Wrap().Text("weeks").LineEnd();
  EXPECT_EQ(PlainText(pieces),
            "for a 12.3 foot row\n"
            "(approximate): 40 lbs.\n"
            "(10-10-10): 6172.8 cups.\n"
            "than 2 weeks\n"
            "the garden no earlier\n"
            "the garden on or about\n"
            "no later than 16 weeks\n");
}

TEST(PlainText, KeepsBlanksOfTheWordsAndTabsToAColumn) {
  Pieces pieces;
  pieces.Text("free from stones &  dirt clods").LineEnd();
  pieces.Text("Growing seasons:   ").Text("Spring: no").LineEnd();
  pieces.Tab(20).Text("Summer: yes").LineEnd();
  EXPECT_EQ(PlainText(pieces),
            "free from stones &  dirt clods\n"
            "Growing seasons:   Spring: no\n"
            "                   Summer: yes\n");
}

TEST(PlainText, WritesBlankLinesOnlyBetweenLinesAndOneAtATime) {
  Pieces pieces;
  pieces.LineEnd().LineEnd().Text("one").LineEnd().LineEnd().LineEnd().Text("two").LineEnd();
  pieces.LineEnd().LineEnd();
  EXPECT_EQ(PlainText(pieces), "one\n\ntwo\n");
  EXPECT_EQ(PlainText(Pieces()), "");
}

}  // namespace
}  // namespace plotmere::test
