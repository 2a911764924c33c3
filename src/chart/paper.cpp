#include "chart/paper.h"

#include <algorithm>
#include <array>

namespace plotmere {

namespace {

// The countries whose locales in the GNU C Library's locale data give LC_PAPER a height of
// 279 mm (Letter); every other country's locales there give 297 mm (A4).
constexpr std::array<std::string_view, 14> kLetterCountries = {
    "BO", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE"};

// "de_AT.UTF-8@euro" -> "AT"; nothing without a country.
std::string_view CountryOf(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return {};
  const std::string_view rest = locale.substr(underscore + 1);
  return rest.substr(0, rest.find_first_of(".@"));
}

}  // namespace

PaperSize SizeOf(Paper paper) {
  return paper == Paper::A4 ? PaperSize{297, 210} : PaperSize{279.4, 215.9};
}

Paper PreferredPaper(const char* lcAll, const char* lcPaper, const char* lang) {
  std::string_view locale;
  for (const char* setting : {lcAll, lcPaper, lang}) {
    if (setting != nullptr && *setting != '\0') {
      locale = setting;
      break;
    }
  }
  const std::string_view country = CountryOf(locale);
  if (country.empty()) return Paper::Letter;
  const bool letter = std::find(kLetterCountries.begin(), kLetterCountries.end(), country) !=
                      kLetterCountries.end();
  return letter ? Paper::Letter : Paper::A4;
}

}  // namespace plotmere
