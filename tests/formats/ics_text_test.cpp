#include "formats/ics_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotmere {
namespace {

TEST(IcsTextTest, EscapesTextValues) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  const std::vector<Case> cases = {
      {"along the south fence", "along the south fence"},
      {"beans, peas; corn", "beans\\, peas\\; corn"},
      {"C:\\garden", "C:\\\\garden"},
      {"two\nlines", "two\\nlines"},
      {"dos\r\nline", "dos\\nline"},
      {"old\rmac", "old\\nmac"},
      {"\\n is not a break", "\\\\n is not a break"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendIcsTextLine(out, "X", c.text);
    EXPECT_EQ(out, "X:" + c.escaped + "\r\n") << c.text;
  }
}

std::vector<std::string> PhysicalLines(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "last line without CRLF";
    if (end == std::string::npos) break;
    lines.push_back(out.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Checks the folding rules on one content line and returns it unfolded.
std::string Unfold(const std::string& out) {
  EXPECT_EQ(out.find('\n'), out.find("\r\n") + 1);
  const std::vector<std::string> lines = PhysicalLines(out);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos);
    if (i == 0) {
      joined = line;
      continue;
    }
    EXPECT_EQ(line[0], ' ');
    // The blank is followed by the first byte of a character, never a continuation byte.
    EXPECT_GE(line.size(), 2u);
    if (line.size() < 2) continue;
    EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << "line " << i;
    joined += line.substr(1);
  }
  return joined;
}

TEST(IcsTextTest, ShortLineIsOneLine) {
  std::string out;
  AppendIcsLine(out, "SUMMARY", "Sow indoors: TOMATOES (20 ft)");
  EXPECT_EQ(out, "SUMMARY:Sow indoors: TOMATOES (20 ft)\r\n");
}

TEST(IcsTextTest, FoldsAt75Octets) {
  // "SUMMARY:" is 8 octets; 67 more make exactly 75, and one more needs a second line.
  std::string out;
  AppendIcsLine(out, "SUMMARY", std::string(67, 'a'));
  EXPECT_EQ(out, "SUMMARY:" + std::string(67, 'a') + "\r\n");

  out.clear();
  AppendIcsLine(out, "SUMMARY", std::string(68, 'a'));
  EXPECT_EQ(out, "SUMMARY:" + std::string(67, 'a') + "\r\n a\r\n");

  // Continuation lines hold 74 octets after their blank.
  out.clear();
  AppendIcsLine(out, "X", std::string(73 + 74 + 1, 'b'));
  EXPECT_EQ(out, "X:" + std::string(73, 'b') + "\r\n " + std::string(74, 'b') + "\r\n b\r\n");
}

TEST(IcsTextTest, EscapesFoldWhole) {
  // "X:" and 72 letters leave one octet on the line: the escape goes whole to the next one.
  std::string out;
  AppendIcsTextLine(out, "X", std::string(72, 'a') + ",b");
  EXPECT_EQ(out, "X:" + std::string(72, 'a') + "\r\n \\,b\r\n");
}

TEST(IcsTextTest, NeverFoldsInsideAUtf8Character) {
  // Two-, three- and four-octet characters at every offset against the fold.
  for (const std::string character : {"\xC3\xA9", "\xE2\x80\xA6", "\xF0\x9F\x8C\xB1"}) {
    for (std::size_t lead = 0; lead < 4; ++lead) {
      std::string value(lead, 'x');
      for (int i = 0; i < 60; ++i) value += character;
      std::string out;
      AppendIcsLine(out, "DESCRIPTION", value);
      EXPECT_EQ(Unfold(out), "DESCRIPTION:" + value) << character.size() << " " << lead;
    }
  }
}

TEST(IcsTextTest, TextThatIsNotUtf8StillFolds) {
  std::string out;
  AppendIcsLine(out, "X", std::string(200, '\x80'));
  EXPECT_EQ(out.size(), 2 + 200 + 2 * 3 + 2);
  EXPECT_EQ(out.substr(0, 75), "X:" + std::string(73, '\x80'));
}

}  // namespace
}  // namespace plotmere
