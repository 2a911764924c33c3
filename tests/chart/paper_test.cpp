#include "chart/paper.h"

#include <gtest/gtest.h>

#include <vector>

namespace plotmere {
namespace {

// Landscape Letter is 11 x 8.5 in, 792 x 612 pt; landscape A4 297 x 210 mm, 841.9 x 595.3 pt.
TEST(PaperTest, SizesInMillimetresAndPoints) {
  EXPECT_NEAR(SizeOf(Paper::Letter).width * kPointsPerMillimetre, 792, 1e-9);
  EXPECT_NEAR(SizeOf(Paper::Letter).height * kPointsPerMillimetre, 612, 1e-9);
  EXPECT_EQ(SizeOf(Paper::A4).width, 297);
  EXPECT_EQ(SizeOf(Paper::A4).height, 210);
  EXPECT_NEAR(SizeOf(Paper::A4).width * kPointsPerMillimetre, 841.89, 0.01);
  EXPECT_NEAR(SizeOf(Paper::A4).height * kPointsPerMillimetre, 595.28, 0.01);
}

TEST(PaperTest, TheLocaleThatGovernsPaperChooses) {
  struct Case {
    const char* lcAll;
    const char* lcPaper;
    const char* lang;
    Paper paper;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, Paper::Letter},
      {nullptr, nullptr, "de_DE.UTF-8", Paper::A4},
      {nullptr, nullptr, "en_US.UTF-8", Paper::Letter},
      {nullptr, nullptr, "en_GB", Paper::A4},
      {nullptr, nullptr, "de_AT.UTF-8@euro", Paper::A4},
      {nullptr, nullptr, "ca_ES@valencia", Paper::A4},
      {nullptr, nullptr, "fr_CA.UTF-8", Paper::Letter},
      {nullptr, nullptr, "es_MX.UTF-8", Paper::Letter},
      {nullptr, nullptr, "es_ES.UTF-8", Paper::A4},
      {nullptr, nullptr, "fil_PH", Paper::Letter},
      {nullptr, nullptr, "ja_JP.eucJP", Paper::A4},
      // No country, no preference.
      {nullptr, nullptr, "C", Paper::Letter},
      {nullptr, nullptr, "C.UTF-8", Paper::Letter},
      {nullptr, nullptr, "POSIX", Paper::Letter},
      {nullptr, nullptr, "de", Paper::Letter},
      // LC_PAPER over LANG, LC_ALL over both; an empty one counts as unset.
      {nullptr, "en_GB.UTF-8", "en_US.UTF-8", Paper::A4},
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", Paper::Letter},
      {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Paper::A4},
      {"C", "de_DE.UTF-8", "de_DE.UTF-8", Paper::Letter},
      {"", "", "de_DE.UTF-8", Paper::A4},
      {"", "en_US", "de_DE.UTF-8", Paper::Letter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreferredPaper(c.lcAll, c.lcPaper, c.lang), c.paper)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcPaper ? c.lcPaper : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace plotmere
