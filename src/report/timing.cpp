#include <string>

#include "report/report_pages.h"

namespace plotmere {
namespace {

// Only "Y" means yes; position counts spring, summer, fall, winter from 0.
const char* SeasonAnswer(const CropRecord& crop, std::size_t position) {
  const bool yes = position < crop.seasons.size() && crop.seasons[position] == 'Y';
  return yes ? "yes" : "no";
}

void ShowSeasons(const CropRecord& crop, Console& console) {
  console.PrintText("Growing seasons:   ");
  console.PrintText(std::string("Spring: ") + SeasonAnswer(crop, 0));
  console.NewLine();
  const char* const laterSeasons[] = {"Summer: ", "Fall: ", "Winter: "};
  for (std::size_t i = 0; i < 3; ++i) {
    console.TabTo(20);
    console.PrintText(laterSeasons[i] + std::string(SeasonAnswer(crop, i + 1)));
    console.NewLine();
  }
}

void ShowTransplantSchedule(const CropRecord& crop, Console& console) {
  console.NewLine();
  console.PrintText("Seeds can be started indoors as ");
  if (crop.springStart == 0) {
    console.PrintText("early in the spring as the last");
  } else {
    console.PrintText("early in the spring as ");
    console.PrintNumber(crop.springStart);
    console.PrintText(" weeks before your growing areas last");
  }
  console.NewLine();
  console.PrintText("spring frost and then transplanted into the garden in about ");
  console.PrintNumber(crop.transplantWeeks);
  console.PrintText(" weeks.");
  console.NewLine();

  console.NewLine();
  console.PrintText("From transplant time to the first harvest is usually about ");
  console.PrintNumber(crop.transplantToHarvest);
  console.PrintText(" weeks");
  console.NewLine();
  console.PrintText("with around ");
  console.PrintNumber(crop.harvestWeeks);
  console.PrintText(" weeks of harvesting.");
  console.NewLine();
}

bool IsPlural(const std::string& name) {
  return !name.empty() && name.back() == 'S';
}

void ShowDirectSchedule(int k, const CropRecord& crop, Console& console) {
  console.NewLine();
  if (k == kWinterSquash) {
    // Its timing goes on in the same line.
    console.PrintText("Plant ");
    console.PrintText(crop.name);
    console.PrintText(" seeds ");
    console.PrintText("directly into the garden");
  } else {
    console.PrintText("Since ");
    console.PrintText(crop.name);
    console.PrintText(IsPlural(crop.name) ? " do not" : " doesn't");
    console.PrintText(" transplant");
    console.PrintText(" well, plant directly in the garden");
    console.NewLine();
  }

  if (crop.springStart == 0) {
    console.PrintText("on or about the date of the last");
  } else if (crop.springStart < 0) {
    // The week count alone: the last character of the number's text drops its sign.
    const std::string weeks = NumberToText(crop.springStart);
    console.PrintText(" no earlier than ");
    console.PrintText(weeks.substr(weeks.size() - 1));
    console.PrintText(" weeks after the last");
  } else {
    console.PrintText(" no earlier than ");
    console.PrintNumber(crop.springStart);
    console.PrintText(" weeks before the last");
  }
  console.PrintText(" spring frost.");
  console.NewLine();
  console.NewLine();

  console.PrintText("You should be able to start harvesting in about ");
  console.PrintText(crop.seedToHarvest);
  console.PrintText(" weeks");
  console.PrintText(" and should last about ");
  console.PrintNumber(crop.harvestWeeks);
  console.PrintText(" weeks.");
  console.NewLine();
}

void ShowFallPlanting(const CropRecord& crop, Console& console) {
  console.NewLine();
  if (crop.fallStart == 0) {
    console.PrintText("A fall planting is not recommended for ");
    console.PrintText(crop.name);
    console.PrintText(".");
    console.NewLine();
    return;
  }
  console.PrintText("For the fall planting cycle, seeds should be started no later than ");
  console.PrintNumber(crop.fallStart);
  console.NewLine();
  console.PrintText("weeks ahead of your first fall frost.");
  console.NewLine();
}

}  // namespace

void ShowTiming(int k, const CropRecord& crop, Console& console) {
  console.PrintText("More on ");
  console.PrintText(crop.name);
  console.PrintText(".......");
  console.NewLine();
  ShowSeasons(crop, console);
  if (crop.seedToHarvest == "0") return;

  console.NewLine();
  console.PrintText("From seed to first harvest is nominally ");
  console.PrintText(crop.seedToHarvest);
  console.PrintText(" weeks.");
  console.NewLine();
  if (crop.transplantWeeks != 0) {
    ShowTransplantSchedule(crop, console);
  } else {
    ShowDirectSchedule(k, crop, console);
  }
  ShowFallPlanting(crop, console);
}

}  // namespace plotmere
