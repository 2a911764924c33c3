#include "planting/coming_season.h"

#include <gtest/gtest.h>

#include <string>

#include "planting/date_text.h"

namespace plotmere::test {
namespace {

using namespace std::chrono;

TypedDate Typed(const char* text) {
  const std::optional<TypedDate> date = ReadTypedDate(text);
  EXPECT_TRUE(date) << text;
  return date.value_or(TypedDate{});
}

std::optional<TypedDate> Maybe(const char* text) {
  if (!text) return std::nullopt;
  return Typed(text);
}

std::string Text(const std::optional<year_month_day>& day) {
  if (!day) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day->year()),
                static_cast<unsigned>(day->month()), static_cast<unsigned>(day->day()));
  return text;
}

sys_days Today(const char* text) {
  const TypedDate date = Typed(text);
  return sys_days{year_month_day{*date.year, date.month, date.day}};
}

struct SeasonCase {
  const char* today;
  const char* lastSpring;  // as typed, or null
  const char* firstFall;
  const char* expectedSpring;  // "-" for none
  const char* expectedFall;
};

TEST(ComingSeason, FrostDatesBelongToTheComingSeason) {
  for (const SeasonCase& c : {
           // A northern pair: the season whose fall frost has not passed.
           SeasonCase{"2026-12-20", "04-20", "10-15", "2027-04-20", "2027-10-15"},
           SeasonCase{"2027-05-10", "04-20", "10-15", "2027-04-20", "2027-10-15"},
           SeasonCase{"2027-10-15", "04-20", "10-15", "2027-04-20", "2027-10-15"},
           SeasonCase{"2027-10-25", "04-20", "10-15", "2028-04-20", "2028-10-15"},
           // A southern pair: the fall frost in the year after the spring frost.
           SeasonCase{"2026-12-20", "09-15", "05-10", "2026-09-15", "2027-05-10"},
           SeasonCase{"2027-05-10", "09-15", "05-10", "2026-09-15", "2027-05-10"},
           SeasonCase{"2027-10-25", "09-15", "05-10", "2027-09-15", "2028-05-10"},
           // A spring frost alone: its season ends 183 days after it, 2027-10-20.
           SeasonCase{"2026-12-20", "04-20", nullptr, "2027-04-20", "-"},
           SeasonCase{"2027-10-20", "04-20", nullptr, "2027-04-20", "-"},
           SeasonCase{"2027-10-21", "04-20", nullptr, "2028-04-20", "-"},
           // 2026-09-15 and 183 days is 2027-03-17.
           SeasonCase{"2027-03-17", "09-15", nullptr, "2026-09-15", "-"},
           SeasonCase{"2027-03-18", "09-15", nullptr, "2027-09-15", "-"},
           // A fall frost alone: its next occurrence, today included.
           SeasonCase{"2027-10-15", nullptr, "10-15", "-", "2027-10-15"},
           SeasonCase{"2027-10-16", nullptr, "10-15", "-", "2028-10-15"},
           SeasonCase{"2027-06-01", nullptr, "05-10", "-", "2028-05-10"},
           // A full date keeps its year, and places the MM-DD beside it.
           SeasonCase{"2027-10-25", "2027-04-20", "10-15", "2027-04-20", "2027-10-15"},
           SeasonCase{"2027-10-25", "04-20", "2027-10-15", "2027-04-20", "2027-10-15"},
           SeasonCase{"2026-12-20", "2027-09-15", "05-10", "2027-09-15", "2028-05-10"},
           SeasonCase{"2026-12-20", "09-15", "2028-05-10", "2027-09-15", "2028-05-10"},
           SeasonCase{"2030-01-01", "2027-04-20", "2027-10-15", "2027-04-20", "2027-10-15"},
           SeasonCase{"2030-01-01", "2027-04-20", nullptr, "2027-04-20", "-"},
           // 02-29 stays as it is, to be refused where the season's year is a common one.
           SeasonCase{"2027-05-10", "02-29", "10-15", "2027-02-29", "2027-10-15"},
           SeasonCase{"2027-10-25", "02-29", "10-15", "2028-02-29", "2028-10-15"},
       }) {
    const SeasonDays season =
        ComingSeason({Maybe(c.lastSpring), Maybe(c.firstFall)}, Today(c.today));
    const std::string given = std::string(c.lastSpring ? c.lastSpring : "-") + " and " +
                              (c.firstFall ? c.firstFall : "-") + " on " + c.today;
    EXPECT_EQ(Text(season.lastSpring), c.expectedSpring) << given;
    EXPECT_EQ(Text(season.firstFall), c.expectedFall) << given;
  }
}

TEST(NearestOccurrence, IsUpTo182DaysBackOr183Ahead) {
  struct Case {
    const char* today;
    const char* typed;
    const char* expected;
  };
  for (const Case& c : {
           Case{"2026-12-20", "03-01", "2027-03-01"},
           Case{"2026-12-20", "11-01", "2026-11-01"},
           Case{"2026-12-20", "12-20", "2026-12-20"},
           // From 2027-01-01, 07-02 is 182 days ahead and 183 back; 07-04 is 184 ahead and 181
           // back; 07-03 is as far as either way goes, and the nearer, back, wins.
           Case{"2027-01-01", "07-02", "2027-07-02"},
           Case{"2027-01-01", "07-04", "2026-07-04"},
           Case{"2027-01-01", "07-03", "2026-07-03"},
           Case{"2027-01-10", "02-29", "2027-02-29"},
           Case{"2028-01-10", "02-29", "2028-02-29"},
           Case{"2026-12-20", "2030-06-01", "2030-06-01"},
       }) {
    EXPECT_EQ(Text(NearestOccurrence(Typed(c.typed), Today(c.today))), c.expected)
        << c.typed << " on " << c.today;
  }
}

}  // namespace
}  // namespace plotmere::test
