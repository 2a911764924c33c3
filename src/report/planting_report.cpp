#include "report/planting_report.h"

#include "report/report_pages.h"

namespace plotmere {
namespace {

// Whatever is typed at the pause, nothing included, only lets the report go on.
void PausePrompt(Console& console) {
  console.NewLine();
  console.PrintText("Hit return-->");
  console.InputText();
}

void StartPage(const CropRecord& crop, Console& console, WindowStack& windows) {
  ClearForPage(console);
  ShowReportHeading(windows, crop);
}

}  // namespace

void ShowPlantingReport(int k, const CropTable& crops, Console& console, WindowStack& windows) {
  const CropRecord& crop = crops.at(static_cast<std::size_t>(k));
  const float rowFeet = AskRowLength(crop, console, windows);

  StartPage(crop, console, windows);
  ShowQuantities(k, crop, rowFeet, console);
  if (ShowGrowthAndSite(k, crop, console)) {
    PausePrompt(console);
    windows.RemoveWindow();
    StartPage(crop, console, windows);
    ShowTiming(k, crop, console);
  }

  PausePrompt(console);
  console.ClearScreen();
  windows.RemoveWindow();
}

}  // namespace plotmere
