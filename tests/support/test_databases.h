#pragma once
// Where the build put the terminfo entries and locales it compiled for the tests
// (tests/terminfo, and the locales named in CMakeLists.txt). Only for test programs that
// CMakeLists.txt gives them to.

namespace plotmere::test {

inline constexpr char kTestTerminfo[] = PLOTMERE_TEST_TERMINFO;
inline constexpr char kTestLocales[] = PLOTMERE_TEST_LOCALES;

// A comma for the decimal point, in ISO-8859-1; and UTF-8 with the C locale's rules.
inline constexpr char kCommaLocale[] = "de_DE.ISO-8859-1";
inline constexpr char kUtf8Locale[] = "C.UTF-8";

// A terminal name no terminfo database holds and no family rule knows.
inline constexpr char kUnknownTerm[] = "nonesuch-terminal";

}  // namespace plotmere::test
