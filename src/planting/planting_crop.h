#pragma once
// A crop as the planting computation sees it: its table row, and how its sentences are worded.
// The screens once chose those wordings by crop index; here they are properties, so that a
// crop of the user's own goes through the same computation and the same words.

#include <string>
#include <string_view>
#include <vector>

#include "crops/crop_table.h"
#include "planting/crop_facts.h"

namespace plotmere {

// What is bought to start the crop.
enum class SeedKind {
  Seed,    // ounces of seed, by bracket or whole ounces
  Sets,    // ounces of onion sets, worded as ONIONS'
  Pieces,  // whole pounds of seed pieces, worded as POTATOES'
};

constexpr SeedKind kSeedKinds[] = {SeedKind::Seed, SeedKind::Sets, SeedKind::Pieces};

// "seed", "sets" or "pieces": the kind as plan files and the machine formats write it.
std::string_view SeedKindName(SeedKind kind);

struct PlantingCrop {
  CropRecord record;
  CropFacts facts;  // the record read: ask these, not the record's texts
  SeedKind seedKind = SeedKind::Seed;
  // The word before " seed pieces." for SeedKind::Pieces: "potato" for POTATOES.
  std::string piecesName;
  // "This crop will do OK in " in place of "This crop does well in a soil that is ".
  bool growsInAnySoil = false;
  // "Plant NAME seeds directly into the garden", its timing going on in the same line, in place
  // of "Since NAME do not transplant well, ...".
  bool sownInOneLine = false;
};

// Crop k (1 to 23) of the table with the wording the screens give it.
PlantingCrop BuiltInCrop(const CropTable& table, int k);

// The 23 crops in list order: entry i is crop i + 1.
std::vector<PlantingCrop> BuiltInCrops(const CropTable& table);

// The same, the table read from the built-in data.
std::vector<PlantingCrop> LoadBuiltInCrops();

// A crop of the user's own: ordinary wording, and its own name in place of "potato".
PlantingCrop OwnCrop(CropRecord record, SeedKind seedKind);

}  // namespace plotmere
