#include "cli/library_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotmere::cli {
namespace {

struct Case {
  CLI::ParseError error;  // made as the library makes it, with its own words
  std::string sentence;
};

// Each form of message of each error kind the library throws while parsing, those that no
// command line of ours can cause included.
std::vector<Case> EveryKind() {
  std::string seventy = "70";
  std::string xml = "xml";
  return {
      {CLI::ArgumentMismatch::AtMost("--remind", 1, 2), "--remind may be given once"},
      {CLI::ArgumentMismatch::AtMost("--tag", 3, 4), "--tag may be given at most 3 times"},
      {CLI::ArgumentMismatch::AtLeast("--tag", 2, 1), "--tag needs at least 2 values"},
      {CLI::ArgumentMismatch::TypedAtLeast("--remind", 1, "DAYS:INT in [0 - 60]"),
       "--remind needs a value: a whole number from 0 to 60"},
      {CLI::ArgumentMismatch::TypedAtLeast("--format", 1, "FORMAT:{text,csv,json}"),
       "--format needs a value: text, csv or json"},
      {CLI::ArgumentMismatch::TypedAtLeast("-o", 1, "OUT"), "-o needs a value: OUT"},
      {CLI::ArgumentMismatch::FlagOverride("--metric"), "--metric takes no value"},
      {CLI::ArgumentMismatch("--pair", 2, 1), "--pair takes 2 values, not 1"},
      {CLI::ArgumentMismatch("--pair", -2, 1), "--pair takes at least 2 values, not 1"},
      {CLI::ValidationError("--remind", CLI::Range(0, 60)(seventy)),
       "--remind takes a whole number from 0 to 60, not '70'"},
      {CLI::ValidationError("--format", CLI::IsMember({"text", "csv"})(xml)),
       "--format takes text or csv, not 'xml'"},
      {CLI::ConversionError("--metric", std::vector<std::string>{"maybe"}),
       "--metric does not take 'maybe'"},
      {CLI::ConversionError("maybe", "--metric"), "--metric does not take 'maybe'"},
      {CLI::ConversionError::TooManyInputsFlag("--metric"), "--metric takes no value"},
      {CLI::ConversionError::TrueFalse("--metric"), "--metric takes no value"},
      {CLI::RequiredError("FILE"), "plotmere needs its FILE argument"},
      {CLI::RequiredError::Subcommand(1), "a command is needed; 'plotmere --help' lists them"},
      {CLI::RequiredError::Subcommand(2), "2 commands are needed"},
      {CLI::RequiredError::Option(1, 1, 0, "--a, --b"), "plotmere takes one of --a, --b"},
      {CLI::RequiredError::Option(1, 1, 2, "--a, --b"), "plotmere takes one of --a, --b"},
      {CLI::RequiredError::Option(2, 3, 1, "--a, --b"),
       "plotmere takes a different number of --a, --b"},
      {CLI::RequiresError("--a", "--b"), "--a works only with --b"},
      {CLI::ExcludesError("--a", "--b"), "--a cannot be given with --b"},
      {CLI::FileError::Missing("plotmere.ini"), "cannot read plotmere.ini"},
      {CLI::ConfigError::Extras("x"), "plotmere reads no configuration file"},
      {CLI::ConfigError::NotConfigurable("--x"), "plotmere reads no configuration file"},
      {CLI::InvalidError("plan"), "the command line could not be read"},
      {CLI::HorribleError("you should not see this"), "the command line could not be read"},
  };
}

TEST(LibraryErrors, EachKindInOurWords) {
  const CLI::App app("", "plotmere");
  for (const Case& c : EveryKind()) {
    EXPECT_EQ(PlainParseError(c.error, app), c.sentence) << c.error.what();
  }
}

// A value may hold the library's own words.
TEST(LibraryErrors, AnOddValueIsQuotedWhole) {
  const std::string odd = "a: b not in {c} = d";
  std::string value = odd;
  const CLI::ValidationError error("--format", CLI::IsMember({"text", "csv"})(value));
  const CLI::App app("", "plotmere");
  EXPECT_EQ(PlainParseError(error, app), "--format takes text or csv, not '" + odd + "'");
  EXPECT_EQ(PlainParseError(CLI::ConversionError("--metric", std::vector<std::string>{odd}), app),
            "--metric does not take '" + odd + "'");
}

}  // namespace
}  // namespace plotmere::cli
