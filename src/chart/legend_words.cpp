#include "chart/legend_words.h"

#include "planting/date_text.h"

namespace plotmere {

std::string FrostMeaning(const ChartInput& input) {
  std::string meaning;
  if (input.lastSpringFrost) meaning = "last spring frost " + DateText(*input.lastSpringFrost);
  if (input.firstFallFrost) {
    if (!meaning.empty()) meaning += ", ";
    meaning += "first fall frost " + DateText(*input.firstFallFrost);
  }
  return meaning;
}

std::string TodayMeaning(std::chrono::sys_days today) {
  return "today " + DateText(today);
}

}  // namespace plotmere
