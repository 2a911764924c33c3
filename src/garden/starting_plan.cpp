#include "garden/starting_plan.h"

#include <cstdio>

#include "base/utf8.h"

namespace plotmere {
namespace {

std::string TomlDate(std::chrono::year year, std::chrono::month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(year),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// A TOML basic string of the text that the plan reader takes back: without the control
// characters a plan may not hold, and with U+FFFD for bytes that are not UTF-8 (a file's name
// may be any bytes).
std::string TomlString(std::string_view text) {
  std::string quoted = "\"";
  for (const Utf8Character& character : Utf8Characters(text)) {
    if (character.code < 0x20 || (character.code >= 0x7F && character.code <= 0x9F)) continue;
    if (character.code == '"' || character.code == '\\') quoted += '\\';
    quoted += character.bytes;
  }
  return quoted + "\"";
}

}  // namespace

std::chrono::year ComingSeasonYear(std::chrono::year_month_day today) {
  const std::chrono::year_month_day frost = today.year() / kPlaceholderLastSpringFrost;
  return today <= frost ? today.year() : today.year() + std::chrono::years{1};
}

std::string StartingPlan(std::chrono::year season, std::string_view name) {
  return "# A garden plan for plotmere. `plotmere plan FILE` shows its report, shopping list and\n"
         "# calendar; `plotmere agenda FILE` what is due; plotmere(1) lists every key.\n"
         "\n"
         "name = " +
         TomlString(name) +
         "   # keeps the calendar events of two gardens apart\n"
         "\n"
         "# Placeholders: set your own frost dates, the average last frost of spring and first\n"
         "# frost of fall where you garden. Top-level keys go here, before the first [[row]].\n"
         "last_spring_frost = " +
         TomlDate(season, kPlaceholderLastSpringFrost) +
         "   # placeholder: set your own\n"
         "first_fall_frost = " +
         TomlDate(season, kPlaceholderFirstFallFrost) +
         "    # placeholder: set your own\n"
         "units = \"imperial\"   # or \"metric\": row lengths in metres, amounts in metric\n"
         "\n"
         "# One [[row]] for each row you plant: a crop (a name, singular or plural, in any case)\n"
         "# and a length in feet (metres when metric).\n"
         "[[row]]\n"
         "crop = \"tomatoes\"\n"
         "length = 20\n"
         "note = \"along the south fence\"\n"
         "\n"
         "[[row]]\n"
         "crop = \"lettuce\"\n"
         "length = 10\n"
         "fall = true   # also sow a fall crop\n"
         "\n"
         "# A crop of your own, used like the built-in 23. Its fields are in the crop table's\n"
         "# units (feet, inches, ounces) whatever units says. Remove the # signs to use it.\n"
         "# [[crop]]\n"
         "# name = \"KALE\"\n"
         "# seed_ounces = 0.01\n"
         "# spacing = \"12-18\"\n"
         "# yield_per_10_feet = 10\n"
         "# seed_to_harvest = \"8\"\n"
         "# spring_start = 4\n"
         "# transplant_weeks = 4\n"
         "# transplant_to_harvest = 6\n"
         "# harvest_weeks = 8\n"
         "# fall_start = 10\n"
         "#\n"
         "# [[row]]\n"
         "# crop = \"kale\"\n"
         "# length = 10\n";
}

}  // namespace plotmere
