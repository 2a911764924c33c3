#include "planting/crop_matching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_in_crops.h"

namespace plotmere::test {
namespace {

// The names of the crops a match found or offers, in its order.
std::vector<std::string> Names(const std::vector<std::size_t>& places) {
  std::vector<std::string> names;
  for (std::size_t place : places) names.push_back(TableCrops()[place].record.name);
  return names;
}

std::string FoundName(const char* typed) {
  const CropMatch match = MatchCrop(TableCrops(), typed);
  if (match.outcome != MatchOutcome::Found) return "(not one crop)";
  return TableCrops()[match.index].record.name;
}

TEST(CropMatching, FindsOneCropByNumberOrName) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"1", "SNAP BEANS"},
      {"23", "WATERMELONS"},
      {"22", "TOMATOES"},
      {"tomato", "TOMATOES"},
      {"Tomatoes", "TOMATOES"},
      {"TOMATOES", "TOMATOES"},
      {"snap beans", "SNAP BEANS"},
      {"Snap Bean", "SNAP BEANS"},
      {"  snap   beans ", "SNAP BEANS"},
      {"muskmelon", "MUSKMELONS"},
      {"potato", "POTATOES"},
      {"radish", "RADISHES"},
      {"squashes", "(not one crop)"},
      {"winter squashes", "WINTER SQUASH"},
      {"cabbages", "CABBAGE"},
      // A prefix of any word.
      {"toma", "TOMATOES"},
      {"brocc", "BROCCOLI"},
      {"winter", "WINTER SQUASH"},
      {"sum sq", "SUMMER SQUASH"},
      {"lima", "LIMA BEANS"},
      // A whole word beats a prefix: PEAS, though "pea" begins "peas" only.
      {"peas", "PEAS"},
      {"pea", "PEAS"},
      {"corn", "CORN"},
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(FoundName(typed), name) << typed;
}

TEST(CropMatching, ListsEveryCropOfAnAmbiguousWord) {
  struct Case {
    const char* typed;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"squash", {"SUMMER SQUASH", "WINTER SQUASH"}},
      {"beans", {"SNAP BEANS", "POLE BEANS", "LIMA BEANS"}},
      {"bean", {"SNAP BEANS", "POLE BEANS", "LIMA BEANS"}},
      {"pe", {"PEAS", "PEPPERS"}},
      {"c", {"CABBAGE", "CARROTS", "CORN", "CUCUMBERS"}},
  };
  for (const Case& c : cases) {
    const CropMatch match = MatchCrop(TableCrops(), c.typed);
    EXPECT_EQ(match.outcome, MatchOutcome::Ambiguous) << c.typed;
    EXPECT_EQ(Names(match.candidates), c.names) << c.typed;
  }
}

TEST(CropMatching, OffersTheClosestNamesForAnUnknownOne) {
  struct Case {
    const char* typed;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"tomatos", {"TOMATOES"}},
      {"potatos", {"POTATOES"}},
      {"brocoli", {"BROCCOLI"}},
      {"spinnach", {"SPINACH"}},
      {"melon", {"MUSKMELONS", "WATERMELONS"}},
      {"snap beens", {"SNAP BEANS"}},
      {"xyzzy", {}},
      {"beans snap", {}},
  };
  for (const Case& c : cases) {
    const CropMatch match = MatchCrop(TableCrops(), c.typed);
    EXPECT_EQ(match.outcome, MatchOutcome::Unknown) << c.typed;
    EXPECT_EQ(Names(match.candidates), c.names) << c.typed;
  }
}

TEST(CropMatching, KnowsOnlyTheListsNumbers) {
  for (const char* typed : {"0", "24", "99999999999999999999999"}) {
    EXPECT_EQ(MatchCrop(TableCrops(), typed).outcome, MatchOutcome::NoSuchNumber) << typed;
  }
  EXPECT_EQ(MatchCrop(TableCrops(), "").outcome, MatchOutcome::Unknown);
}

TEST(CropMatching, TakesAGardensOwnCropsToo) {
  std::vector<PlantingCrop> crops = TableCrops();
  CropRecord kale;
  kale.name = "KALE";
  crops.push_back(OwnCrop(kale, SeedKind::Seed));
  const CropMatch byName = MatchCrop(crops, "kale");
  ASSERT_EQ(byName.outcome, MatchOutcome::Found);
  EXPECT_EQ(byName.index, 23u);
  EXPECT_EQ(MatchCrop(crops, "24").index, 23u);
  EXPECT_EQ(Names(MatchCrop(TableCrops(), "kale").candidates), std::vector<std::string>{});
}

TEST(WordForms, AreTheWordAndItsOtherNumber) {
  EXPECT_EQ(WordForms("TOMATOES"), (std::vector<std::string>{"tomatoes", "tomato"}));
  EXPECT_EQ(WordForms("RADISHES"), (std::vector<std::string>{"radishes", "radish"}));
  EXPECT_EQ(WordForms("BEANS"), (std::vector<std::string>{"beans", "bean"}));
  EXPECT_EQ(WordForms("SQUASH"), (std::vector<std::string>{"squash", "squashes"}));
  EXPECT_EQ(WordForms("CORN"), (std::vector<std::string>{"corn", "corns"}));
  EXPECT_EQ(WordForms("BERRY"), (std::vector<std::string>{"berry", "berries"}));
  EXPECT_EQ(WordForms("BERRIES"), (std::vector<std::string>{"berries", "berry"}));
}

}  // namespace
}  // namespace plotmere::test
