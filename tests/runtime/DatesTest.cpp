/*
 * Checks DateTime by taking known dates both ways between year, month and day, serial day counts,
 * weekdays and three text forms, then walking every serial from year 100 to 9999 against a
 * leap-year rule computed here. Other tests fix how Serial rolls months and days that fall outside
 * the calendar, which calls raise which runtime error, how seconds of the day carry into the date,
 * and which texts each parser accepts or rejects. The clock tests check that a FixedClock reports
 * the time it was given and that a SystemClock agrees with the C library's local time to within a
 * few seconds.
 */
#include "runtime/Dates.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <ctime>

namespace zev::rt {
namespace {

// One calendar date with every value the conversions must agree on.
struct KnownDate {
  int year, month, day;
  // Days counted from 1899-12-30, which is 0, so 1899-12-29 is -1 and year 100 is negative.
  long serial;
  // Runs 1 to 7 with Sunday as 1, as 2006-01-01 shows, and Saturday as 7.
  int weekday;
  // Day/month/year with two-digit day and month and a four-digit year, so year 100 is written
  // 0100.
  const char* dmy;
  // The same date as eight digits, yyyymmdd.
  const char* ymd;
  const char* iso;
};

// Serials and weekdays checked against the calendar, across the edges of the type.
constexpr KnownDate kKnownDates[] = {
    {1899, 12, 30, 0, 7, "30/12/1899", "18991230", "1899-12-30"},
    {1899, 12, 29, -1, 6, "29/12/1899", "18991229", "1899-12-29"},
    {1900, 1, 1, 2, 2, "01/01/1900", "19000101", "1900-01-01"},
    {1900, 3, 1, 61, 5, "01/03/1900", "19000301", "1900-03-01"},
    {2000, 2, 29, 36585, 3, "29/02/2000", "20000229", "2000-02-29"},
    {2004, 2, 29, 38046, 1, "29/02/2004", "20040229", "2004-02-29"},
    {2005, 12, 31, 38717, 7, "31/12/2005", "20051231", "2005-12-31"},
    {2006, 1, 1, 38718, 1, "01/01/2006", "20060101", "2006-01-01"},
    {100, 1, 1, -657434, 6, "01/01/0100", "01000101", "0100-01-01"},
    {9999, 12, 31, 2958465, 6, "31/12/9999", "99991231", "9999-12-31"},
};

// Each date goes forward to a serial and texts, and back from the serial and from each text.
TEST(Dates, KnownDatesConvertBothWays) {
  for (const auto& k : kKnownDates) {
    SCOPED_TRACE(k.dmy);
    const DateTime d = DateTime::Serial(k.year, k.month, k.day);
    EXPECT_EQ(d.SerialDays(), k.serial);
    EXPECT_EQ(d.Weekday(), k.weekday);
    EXPECT_EQ(d.ToDmy(), k.dmy);
    EXPECT_EQ(d.ToYmd(), k.ymd);
    EXPECT_EQ(d.ToIso(), k.iso);

    // FromSerialDays must invert Serial exactly, including negative serials.
    const DateTime back = DateTime::FromSerialDays(k.serial);
    EXPECT_EQ(back.Year(), k.year);
    EXPECT_EQ(back.Month(), k.month);
    EXPECT_EQ(back.Day(), k.day);
    // Parsed dates compare equal to d, which has no time, so each parser must give midnight.
    EXPECT_EQ(ParseDmy(k.dmy), d);
    EXPECT_EQ(ParseYmd(k.ymd), d);
    EXPECT_EQ(ParseIso(k.iso), d);
    // These convert text to text without a DateTime, and must agree with the formatting above.
    EXPECT_EQ(YmdToDmy(k.ymd), k.dmy);
    EXPECT_EQ(DmyToYmd(k.dmy), k.ymd);
  }
}

TEST(Dates, DefaultIsTheSerialZero) {
  // A default DateTime is serial 0 at midnight.
  EXPECT_EQ(DateTime().ToIsoDateTime(), "1899-12-30 00:00:00");
}

// An independent Gregorian rule, so the sweep does not check the code against itself: 1900 is not
// leap (divisible by 100), 2000 is (divisible by 400).
bool LeapByRule(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Expects m from 1 to 12.
int LastDayByTable(int y, int m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The && binds before ?:, so 29 is chosen only for February of a leap year.
  return m == 2 && LeapByRule(y) ? 29 : kDays[m - 1];
}

// Each serial of the whole range is the calendar day after its predecessor, a weekday later.
TEST(Dates, ConsecutiveSerialsAreConsecutiveDays) {
  // Starts at the first date of the range and walks 3,615,899 serials up to 9999-12-31.
  DateTime previous = DateTime::Serial(100, 1, 1);
  const long last = DateTime::Serial(9999, 12, 31).SerialDays();
  // ASSERT stops at the first wrong day, so one fault does not report millions of failures.
  for (long n = previous.SerialDays() + 1; n <= last; ++n) {
    const DateTime d = DateTime::FromSerialDays(n);
    // Before the month's last day only the day moves on.
    if (previous.Day() < LastDayByTable(previous.Year(), previous.Month())) {
      ASSERT_EQ(d.Day(), previous.Day() + 1) << previous.ToIso();
      ASSERT_EQ(d.Month(), previous.Month()) << previous.ToIso();
      ASSERT_EQ(d.Year(), previous.Year()) << previous.ToIso();
    } else {
      ASSERT_EQ(d.Day(), 1) << previous.ToIso();
      // Wraps December to January: 12 % 12 + 1 is 1, while 3 % 12 + 1 is 4.
      ASSERT_EQ(d.Month(), previous.Month() % 12 + 1) << previous.ToIso();
      // The bool adds 1 to the year only when leaving December.
      ASSERT_EQ(d.Year(), previous.Year() + (previous.Month() == 12)) << previous.ToIso();
    }
    // Saturday wraps to Sunday: 7 % 7 + 1 is 1.
    ASSERT_EQ(d.Weekday(), previous.Weekday() % 7 + 1) << previous.ToIso();
    previous = d;
  }
}

// Passes only if f throws a RuntimeError with this number. If f returns, a failure is recorded.
// Other exception types are not caught here.
template <typename F>
void ExpectRuntimeError(F&& f, int number) {
  try {
    f();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), number);
  }
}

// Arguments outside the calendar and the date Serial must move them to.
struct RollOver {
  int year, month, day;
  const char* dmy;
};

TEST(Dates, SerialRollsOverMonthAndDay) {
  // Month 0 is the December before, so -1 is November 2004. Day 0 is the last day of the month
  // before, 28/02 in 2005 and 29/02 in 2004. Day 366 of January 2005 passes the 365 days of that
  // year into 2006.
  constexpr RollOver kCases[] = {
      {2005, 13, 1, "01/01/2006"},   {2005, 0, 1, "01/12/2004"},   {2005, 3, 0, "28/02/2005"},
      {2004, 3, 0, "29/02/2004"},    {2005, 1, 32, "01/02/2005"},  {2005, 1, 0, "31/12/2004"},
      {2005, -1, 1, "01/11/2004"},   {2005, 25, 1, "01/01/2007"},  {2005, 1, -1, "30/12/2004"},
      {2005, 2, 29, "01/03/2005"},   {2005, 1, 366, "01/01/2006"}, {2005, -11, 1, "01/01/2004"},
      {2005, -12, 1, "01/12/2003"},  {2005, 12, 32, "01/01/2006"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << "/" << c.day);
    EXPECT_EQ(DateTime::Serial(c.year, c.month, c.day).ToDmy(), c.dmy);
  }
}

// The range is checked after rolling: 100/0/1 rolls to December of year 99, and 9999/12/32 rolls
// to January 10000.
TEST(Dates, SerialOutsideYears100To9999IsError5) {
  struct Case {
    int year, month, day;
  };
  constexpr Case kCases[] = {{99, 12, 31}, {10000, 1, 1}, {0, 1, 1},    {-1, 1, 1},
                             {9999, 13, 1}, {100, 0, 1},  {100, 1, 0}, {9999, 12, 32}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << "/" << c.day);
    ExpectRuntimeError([&] { DateTime::Serial(c.year, c.month, c.day); }, err::InvalidCall);
  }
}

TEST(Dates, LeapYears) {
  // Serial rolls 29 February of a year that is not leap into 1 March, but IsDate rejects that text
  // instead.
  EXPECT_EQ(DateTime::Serial(1900, 2, 29).ToDmy(), "01/03/1900");
  EXPECT_EQ(DateTime::Serial(2000, 2, 29).ToDmy(), "29/02/2000");
  EXPECT_EQ(DateTime::Serial(2100, 2, 29).ToDmy(), "01/03/2100");
  EXPECT_EQ(DateTime::Serial(2004, 2, 29).ToDmy(), "29/02/2004");
  EXPECT_FALSE(IsDate("29/02/1900"));
  EXPECT_TRUE(IsDate("29/02/2000"));
  EXPECT_FALSE(IsDate("29/02/2100"));
  // 2000 is leap, so its span is 366 days. 1900 is not, so its span is 365.
  EXPECT_EQ(DateTime::Serial(2001, 1, 1).DaysSince(DateTime::Serial(2000, 1, 1)), 366);
  EXPECT_EQ(DateTime::Serial(1901, 1, 1).DaysSince(DateTime::Serial(1900, 1, 1)), 365);
}

TEST(Dates, TimeOfDay) {
  // 23 * 3600 + 5 * 60 + 9 is 83109 seconds into the day.
  const DateTime d = DateTime::FromSerialDays(38717, 23 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(d.Hour(), 23);
  EXPECT_EQ(d.Minute(), 5);
  EXPECT_EQ(d.Second(), 9);
  EXPECT_EQ(d.ToHms(), "23:05:09");
  EXPECT_EQ(d.ToIsoDateTime(), "2005-12-31 23:05:09");
  // DateOnly keeps the date and sets the time to midnight.
  EXPECT_EQ(d.DateOnly().ToIsoDateTime(), "2005-12-31 00:00:00");
  EXPECT_EQ(DateTime::FromSerialDays(38717, 13 * 3600).ToHms(), "13:00:00");
}

TEST(Dates, DayArithmeticKeepsTheTimeAndCrossesYears) {
  // 3600 seconds puts the time at 01:00, which AddDays must carry along.
  const DateTime d = DateTime::FromSerialDays(38717, 3600);
  EXPECT_EQ(d.AddDays(1).ToIsoDateTime(), "2006-01-01 01:00:00");
  EXPECT_EQ(d.AddDays(-365).ToIso(), "2004-12-31");
  EXPECT_EQ(d.AddDays(60).DaysSince(d), 60);
  EXPECT_EQ(d.DaysSince(d.AddDays(60)), -60);
  // 46 hours apart still counts as 1 day: the time does not round DaysSince up.
  EXPECT_EQ(DateTime::FromSerialDays(38717, 23 * 3600).DaysSince(DateTime::FromSerialDays(38716, 3600)), 1);
  // Order compares the seconds within a day, and the date ahead of the time.
  EXPECT_LT(DateTime::FromSerialDays(38717, 1), DateTime::FromSerialDays(38717, 2));
  EXPECT_LT(DateTime::FromSerialDays(38716, 86399), DateTime::FromSerialDays(38717, 0));
}

TEST(Dates, SecondsBeyondADayCarryIntoTheDate) {
  // 86401 seconds is one day and one second. -1 second borrows a day and gives 23:59:59.
  EXPECT_EQ(DateTime::FromSerialDays(38717, 86400 + 1).ToIsoDateTime(), "2006-01-01 00:00:01");
  EXPECT_EQ(DateTime::FromSerialDays(38717, -1).ToIsoDateTime(), "2005-12-30 23:59:59");
}

// Going past either end by arithmetic is Overflow, unlike Serial out of range, which is
// InvalidCall.
TEST(Dates, ArithmeticOutsideTheTypeIsOverflow) {
  ExpectRuntimeError([] { DateTime::Serial(9999, 12, 31).AddDays(1); }, err::Overflow);
  ExpectRuntimeError([] { DateTime::Serial(100, 1, 1).AddDays(-1); }, err::Overflow);
  // 86400 seconds would carry the last day into year 10000.
  ExpectRuntimeError([] { DateTime::FromSerialDays(2958465, 86400); }, err::Overflow);
}

// Day and month may have one or two digits, and spaces may surround the text, but the year always
// has four digits.
TEST(Dates, TypedDatesAccepted) {
  struct Case {
    const char* text;
    const char* dmy;
  };
  constexpr Case kCases[] = {
      {"1/2/2005", "01/02/2005"},     {"01/02/2005", "01/02/2005"}, {" 1/2/2005 ", "01/02/2005"},
      {"  31/12/2005", "31/12/2005"}, {"29/02/2004", "29/02/2004"}, {"31/01/0100", "31/01/0100"},
      {"9/09/9999", "09/09/9999"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(IsDate(c.text));
    const auto d = ParseDmy(c.text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToDmy(), c.dmy);
    // A typed date always parses to midnight.
    EXPECT_EQ(d->SecondsOfDay(), 0);
  }
}

TEST(Dates, TypedDatesRejected) {
  // Rejected: the blank mask, days the month lacks, years not of four digits or below 0100, extra
  // zeros, signs, other separators, a tab, spaces inside, trailing text, and the other two date
  // forms.
  constexpr const char* kCases[] = {
      "",           "   ",          "__/__/____",  "29/02/2005", "31/04/2005",  "30/02/2004", "0/1/2005",
      "1/0/2005",   "32/1/2005",    "1/13/2005",   "1/1/05",     "1/1/20051",   "001/1/2005", "1/001/2005",
      "1/1/205",    "1-1-2005",     "1/1/2005 1",  "1 /1/2005",  "/1/2005",     "1//2005",    "+1/1/2005",
      "1/1/-200",   "1/1/2005x",    "a/1/2005",    "1/1/0099",   "1/1/0000",    "\t1/1/2005", "1/1/2005/",
      "20051231",   "2005-12-31",
  };
  for (const auto* text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsDate(text));
    EXPECT_FALSE(ParseDmy(text));
    EXPECT_FALSE(DmyToYmd(text));
  }
}

TEST(Dates, YmdRejected) {
  // Only exactly eight digits naming a real date from year 100 pass. Padding, signs, dashes,
  // months 00 or 13 and day 31 of April all fail.
  constexpr const char* kCases[] = {"",          "2005123",  "200512310", "20050229", "20051301", "20051200",
                                    "2005123a",  " 20051231", "2005-1-31", "00991231", "20050431", "+2051231"};
  for (const auto* text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseYmd(text));
    EXPECT_FALSE(YmdToDmy(text));
  }
}

TEST(Dates, IsoWithTime) {
  // A time may follow after one space as hh:mm:ss.
  const auto d = ParseIso("2005-12-31 23:59:58");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->SerialDays(), 38717);
  EXPECT_EQ(d->ToIsoDateTime(), "2005-12-31 23:59:58");
  EXPECT_EQ(ParseIso("2004-02-29 00:00:00")->ToIsoDateTime(), "2004-02-29 00:00:00");
}

TEST(Dates, IsoRejected) {
  // Rejected: hour 24, minute or second 60, a T or trailing space, a missing or fractional seconds
  // field, and dates that do not exist.
  constexpr const char* kCases[] = {
      "",
      "2005-02-29",
      "2005-13-01",
      "2005-1-31",
      "2005/12/31",
      "20051231",
      "2005-12-31 24:00:00",
      "2005-12-31 23:60:00",
      "2005-12-31 23:59:60",
      "2005-12-31T23:59:59",
      "2005-12-31 23:59",
      "2005-12-31 23:59:5x",
      "2005-12-31 ",
      "2005-12-31 23:59:59.5",
  };
  for (const auto* text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseIso(text));
  }
}

TEST(Clock, FixedClockGivesItsTimeUntilSet) {
  FixedClock clock(*ParseIso("2005-12-31 18:30:15"));
  // Read through a Clock reference, so each call goes through the base interface.
  const Clock& asClock = clock;
  EXPECT_EQ(asClock.Now().ToIsoDateTime(), "2005-12-31 18:30:15");
  EXPECT_EQ(asClock.Today().ToIsoDateTime(), "2005-12-31 00:00:00");
  EXPECT_EQ(asClock.TimeText(), "18:30:15");
  // Set replaces the fixed time for every later reading.
  clock.Set(*ParseIso("2006-01-01 00:00:01"));
  EXPECT_EQ(asClock.Now().ToIsoDateTime(), "2006-01-01 00:00:01");
  // 2006-01-01 was a Sunday, weekday 1.
  EXPECT_EQ(asClock.Today().Weekday(), 1);
}

TEST(Clock, SystemClockGivesTheLocalTime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the fields with the local time, the same zone the clock is expected to use.
  localtime_r(&now, &local);
  const DateTime read = SystemClock().Now();
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
  const DateTime expected =
      DateTime::FromSerialDays(DateTime::Serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).SerialDays(),
                               local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
  // The two readings may straddle a second boundary, or a few while the machine is busy.
  const long apart = (read.SerialDays() - expected.SerialDays()) * 86400L + read.SecondsOfDay() - expected.SecondsOfDay();
  // The system clock is read after now, so it can only be equal or later.
  EXPECT_GE(apart, 0);
  EXPECT_LE(apart, 5);
}

}  // namespace
}  // namespace zev::rt
