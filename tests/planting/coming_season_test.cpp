#include "planting/coming_season.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "planting/date_text.h"

namespace plotmere {
namespace {

using namespace std::chrono_literals;
using std::chrono::month_day;

std::string Text(const std::optional<std::chrono::year_month_day>& date) {
  if (!date) return "none";
  if (!date->ok()) return "not a day";
  return DateText(std::chrono::sys_days{*date});
}

struct SeasonCase {
  std::chrono::sys_days today;
  MonthDayFrosts frosts;
  std::string lastSpring;
  std::string firstFall;
};

TEST(ComingSeason, IsTheFirstWhoseFirstFallFrostIsTodayOrLater) {
  const month_day april20 = std::chrono::April / 20;
  const month_day october15 = std::chrono::October / 15;
  const month_day september15 = std::chrono::September / 15;
  const month_day may10 = std::chrono::May / 10;
  const SeasonCase cases[] = {
      {2026y / 12 / 20, {april20, october15}, "2027-04-20", "2027-10-15"},
      {2027y / 5 / 10, {april20, october15}, "2027-04-20", "2027-10-15"},
      {2027y / 10 / 15, {april20, october15}, "2027-04-20", "2027-10-15"},
      {2027y / 10 / 25, {april20, october15}, "2028-04-20", "2028-10-15"},
      // South of the equator a season spans the new year.
      {2026y / 12 / 20, {september15, may10}, "2026-09-15", "2027-05-10"},
      {2027y / 5 / 10, {september15, may10}, "2026-09-15", "2027-05-10"},
      {2027y / 10 / 25, {september15, may10}, "2027-09-15", "2028-05-10"},
      // A last spring frost alone: its season ends 183 days later, on 10-20.
      {2026y / 10 / 20, {april20, std::nullopt}, "2026-04-20", "none"},
      {2026y / 10 / 21, {april20, std::nullopt}, "2027-04-20", "none"},
      // A first fall frost alone: its next occurrence, today included.
      {2027y / 10 / 15, {std::nullopt, october15}, "none", "2027-10-15"},
      {2027y / 10 / 16, {std::nullopt, october15}, "none", "2028-10-15"},
      {2027y / 10 / 16, {}, "none", "none"},
      // 02-29 in 2027, which has none; in 2028 it is a day.
      {2026y / 12 / 20, {std::chrono::February / 29, std::nullopt}, "not a day", "none"},
      {2027y / 12 / 20, {std::chrono::February / 29, std::nullopt}, "2028-02-29", "none"},
  };
  for (const SeasonCase& c : cases) {
    const SeasonDays season = ComingSeason(c.today, c.frosts);
    EXPECT_EQ(Text(season.lastSpring), c.lastSpring) << DateText(c.today);
    EXPECT_EQ(Text(season.firstFall), c.firstFall) << DateText(c.today);
  }
}

TEST(ComingSeason, TheOtherFrostOfASeason) {
  EXPECT_EQ(Text(SpringBefore(2027y / 10 / 15, std::chrono::April / 20)), "2027-04-20");
  EXPECT_EQ(Text(SpringBefore(2027y / 5 / 10, std::chrono::September / 15)), "2026-09-15");
  EXPECT_EQ(Text(FallAfter(2027y / 4 / 20, std::chrono::October / 15)), "2027-10-15");
  EXPECT_EQ(Text(FallAfter(2026y / 9 / 15, std::chrono::May / 10)), "2027-05-10");
  // The same day is no season.
  EXPECT_EQ(Text(FallAfter(2027y / 4 / 20, std::chrono::April / 20)), "2028-04-20");
}

TypedDate Typed(const char* text) {
  const std::optional<TypedDate> date = ReadTypedDate(text);
  EXPECT_TRUE(date) << text;
  return date.value_or(TypedDate{});
}

std::optional<TypedDate> Maybe(const char* text) {
  if (!text) return std::nullopt;
  return Typed(text);
}

// The date as typed, a day past its month's end included.
std::string Fields(const std::optional<std::chrono::year_month_day>& day) {
  if (!day) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day->year()),
                static_cast<unsigned>(day->month()), static_cast<unsigned>(day->day()));
  return text;
}

std::chrono::sys_days Today(const char* text) {
  const TypedDate date = Typed(text);
  return std::chrono::sys_days{std::chrono::year_month_day{*date.year, date.month, date.day}};
}

struct TypedCase {
  const char* today;
  const char* lastSpring;  // as typed, or null
  const char* firstFall;
  const char* expectedSpring;  // "-" for none
  const char* expectedFall;
};

TEST(TypedSeason, AFullDateKeepsItsYearAndPlacesTheOther) {
  for (const TypedCase& c : {
           TypedCase{"2027-10-25", "2027-04-20", "10-15", "2027-04-20", "2027-10-15"},
           TypedCase{"2027-10-25", "04-20", "2027-10-15", "2027-04-20", "2027-10-15"},
           TypedCase{"2026-12-20", "2027-09-15", "05-10", "2027-09-15", "2028-05-10"},
           TypedCase{"2026-12-20", "09-15", "2028-05-10", "2027-09-15", "2028-05-10"},
           TypedCase{"2030-01-01", "2027-04-20", "2027-10-15", "2027-04-20", "2027-10-15"},
           TypedCase{"2030-01-01", "2027-04-20", nullptr, "2027-04-20", "-"},
           TypedCase{"2030-01-01", nullptr, "2027-10-15", "-", "2027-10-15"},
           // Two MM-DD are of the coming season; a day past its month's end stays as typed.
           TypedCase{"2027-10-25", "04-20", "10-15", "2028-04-20", "2028-10-15"},
           TypedCase{"2027-05-10", "02-29", "10-15", "2027-02-29", "2027-10-15"},
           TypedCase{"2027-05-10", "2027-02-30", "10-15", "2027-02-30", "2027-10-15"},
       }) {
    const SeasonDays season =
        TypedSeason(Today(c.today), {Maybe(c.lastSpring), Maybe(c.firstFall)});
    const std::string given = std::string(c.lastSpring ? c.lastSpring : "-") + " and " +
                              (c.firstFall ? c.firstFall : "-") + " on " + c.today;
    EXPECT_EQ(Fields(season.lastSpring), c.expectedSpring) << given;
    EXPECT_EQ(Fields(season.firstFall), c.expectedFall) << given;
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
    EXPECT_EQ(Fields(NearestOccurrence(Today(c.today), Typed(c.typed))), c.expected)
        << c.typed << " on " << c.today;
  }
}

}  // namespace
}  // namespace plotmere
