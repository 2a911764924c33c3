#include <string_view>

#include "report/report_pages.h"

namespace plotmere {
namespace {

// The text from a 0-based position on; empty when the text is shorter.
std::string_view From(std::string_view text, std::size_t position) {
  return position < text.size() ? text.substr(position) : std::string_view();
}

void ShowHeight(const CropRecord& crop, Console& console) {
  console.NewLine();
  console.PrintText(crop.name);
  if (crop.height.starts_with("vine")) {
    console.PrintText(" is a ");
    console.PrintText(crop.height);
    console.PrintText(".");
  } else {
    console.PrintText(" typically grow to a height of ");
    console.PrintText(crop.height);
    console.PrintText(" inches.");
  }
  console.NewLine();
}

bool WillDoOkAnywhere(int k) {
  return k == kCucumbers || k == kSummerSquash || k == kWinterSquash;
}

void ShowSoil(int k, const CropRecord& crop, Console& console) {
  console.NewLine();
  if (crop.soil == "0") {
    console.PrintText("They do best in a soil with");
    console.PrintText(" ");
    console.PrintText("a pH range of ");
  } else {
    console.PrintText(WillDoOkAnywhere(k) ? "This crop will do OK in "
                                          : "This crop does well in a soil that is ");
    console.PrintText(crop.soil);
    if (crop.soilMore != "0") {
      console.PrintText(" ");
      console.PrintText(crop.soilMore);
    }
    console.PrintText(" and with a pH range of ");
  }
  console.PrintText(crop.phRange);
  console.PrintText(".");
  console.NewLine();
}

// The sun code is "FS", then "PS" for partial shade, then any remark.
void ShowSun(const CropRecord& crop, Console& console) {
  if (crop.sunCode == "0") return;
  const std::string_view code = crop.sunCode;
  console.NewLine();
  console.PrintText("Pick a spot that provides");
  console.PrintText(" full sun");
  if (From(code, 2).starts_with("PS")) {
    console.PrintText(" to partial shade");
    const std::string_view remark = From(code, 4);
    if (!remark.empty()) {
      console.PrintText(" ");
      console.PrintText(remark);
    }
  } else {
    const std::string_view remark = From(code, 2);
    if (!remark.empty()) {
      console.PrintText("; ");
      console.PrintText(remark);
    }
  }
  console.PrintText(".");
  console.NewLine();
}

}  // namespace

bool ShowGrowthAndSite(int k, const CropRecord& crop, Console& console) {
  if (crop.height == "0") {
    console.NewLine();
    console.PrintText("Sorry, no additional data available.");
    console.NewLine();
    return false;
  }
  ShowHeight(crop, console);
  ShowSoil(k, crop, console);
  ShowSun(crop, console);
  return true;
}

}  // namespace plotmere
