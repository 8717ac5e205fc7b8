#pragma once
// Dates and times of the system's language. A DateTime is a calendar date with a time of
// day; day arithmetic and the serial number count days from 30/12/1899 as the original did.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zev::rt {

class DateTime {
 public:
  DateTime() = default;  // 30/12/1899 00:00:00, the serial zero
  // DateSerial: month and day out of range roll over (month 13 is January of the next
  // year, day 0 the last day of the previous month). Error 5 when the year given or the
  // date reached lies outside years 100..9999 (two-digit years are not widened).
  static DateTime Serial(int year, int month, int day);
  // Seconds beyond a day carry into the date. Error 6 outside 01/01/0100..31/12/9999, as
  // arithmetic on the original's dates overflowed there.
  static DateTime FromSerialDays(long days, int secondsOfDay = 0);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 1 = Sunday .. 7 = Saturday, as Weekday with the default first day.
  int Weekday() const;
  long SerialDays() const { return days_; }
  int SecondsOfDay() const { return seconds_; }
  DateTime DateOnly() const { return FromSerialDays(days_); }
  DateTime AddDays(long n) const { return FromSerialDays(days_ + n, seconds_); }
  // Whole days from `other` to this date (time of day ignored).
  long DaysSince(const DateTime& other) const { return days_ - other.days_; }

  // "dd/mm/yyyy", "yyyymmdd" and the database's ISO text.
  std::string ToDmy() const;
  std::string ToYmd() const;
  std::string ToIso() const;          // "YYYY-MM-DD"
  std::string ToIsoDateTime() const;  // "YYYY-MM-DD HH:MM:SS"
  std::string ToHms() const;          // "hh:mm:ss", 24-hour

  auto operator<=>(const DateTime&) const = default;

 private:
  DateTime(long days, int seconds) : days_(days), seconds_(seconds) {}
  long days_ = 0;
  int seconds_ = 0;
};

// IsDate for the system's date texts: d/m/yyyy with one or two digits for day and month
// and four for the year, a real calendar date; blanks around are allowed.
bool IsDate(std::string_view dmy);
// The date of such a text; nullopt when IsDate is false.
std::optional<DateTime> ParseDmy(std::string_view dmy);
// "yyyymmdd" (exactly eight digits, a real date).
std::optional<DateTime> ParseYmd(std::string_view ymd);
// "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS".
std::optional<DateTime> ParseIso(std::string_view iso);
// Conversions between the text forms; nullopt when the text is not a real date.
std::optional<std::string> YmdToDmy(std::string_view ymd);
std::optional<std::string> DmyToYmd(std::string_view dmy);

// Now, Date and Time come from a clock that a program's context owns, so tests can set it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  DateTime Today() const { return Now().DateOnly(); }
  std::string TimeText() const { return Now().ToHms(); }
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;  // local time of the machine
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime at) : at_(at) {}
  DateTime Now() const override { return at_; }
  void Set(DateTime at) { at_ = at; }

 private:
  DateTime at_;
};

}  // namespace zev::rt
