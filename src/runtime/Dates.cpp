/*
 * Implements the date-and-time value as a day serial counted from 30/12/1899 plus seconds within
 * the day. Conversion between serials and calendar dates goes through the table-free proleptic
 * Gregorian functions, offset by `kSerialEpoch`. The parsers read dd/mm/yyyy, yyyymmdd and ISO
 * text field by field with `ReadDigits`. They all finish in `RealDate`, which refuses impossible
 * days and years outside 100 to 9999, and then build the value with `DateTime::Serial`. The text
 * outputs all use `Join` to write zero-padded fields with one separator.
 */
#include "runtime/Dates.h"

#include <initializer_list>

#include "runtime/Errors.h"

#include <chrono>
#include <ctime>

namespace zev::rt {

namespace {

constexpr int kSecondsPerDay = 86400;
// days_from_civil(1899, 12, 30): the serial zero as days from 1970-01-01.
constexpr long long kSerialEpoch = -25569;
// Both serial construction and parsing keep years inside these bounds, and
// `kMinSerial`/`kMaxSerial` below are derived from them.
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

struct Civil {
  long long year;
  int month;
  int day;
};

// Floor division and modulo; the calendar and the clock need them for negative values.
constexpr long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

// Proleptic Gregorian calendar without tables (H. Hinnant's days_from_civil / civil_from_days).
constexpr long long DaysFromCivil(long long y, int m, int d) {
  y -= m <= 2;
  const long long era = FloorDiv(y, 400);
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr Civil CivilFromDays(long long z) {
  z += 719468;
  const long long era = FloorDiv(z, 146097);
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

// Day counts from 1970 are shifted so that serial 0 is the epoch day; the static asserts below pin
// three points of this mapping.
constexpr long long SerialOf(long long y, int m, int d) { return DaysFromCivil(y, m, d) - kSerialEpoch; }
constexpr long long kMinSerial = SerialOf(kMinYear, 1, 1);
constexpr long long kMaxSerial = SerialOf(kMaxYear, 12, 31);

static_assert(SerialOf(1899, 12, 30) == 0);
static_assert(SerialOf(1900, 1, 1) == 2);
static_assert(SerialOf(2005, 12, 31) == 38717);

// Takes a serial, not a day count from 1970, and adds the epoch back before converting.
Civil CivilOf(long days) { return CivilFromDays(days + kSerialEpoch); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  // The bits for months 4, 6, 9 and 11 are set: month 6 shifts to bit 1 and gets 30 days, month 5
  // to bit 0 and gets 31.
  constexpr int kThirtyDays = (1 << 4) | (1 << 6) | (1 << 9) | (1 << 11);
  if (m == 2) return IsLeap(y) ? 29 : 28;
  return (kThirtyDays >> m) & 1 ? 30 : 31;
}

bool IsRealDate(int y, int m, int d) {
  return y >= kMinYear && y <= kMaxYear && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

void AppendPadded(std::string& out, long long value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `count` digits at `pos`; false when any of them is not a digit.
bool ReadDigits(std::string_view s, std::size_t pos, std::size_t count, int& value) {
  // A field running past the end of the text fails before any character is read.
  if (pos + count > s.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!IsDigit(s[i])) return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

// One or two digits up to `sep`; advances `pos` past the separator.
bool ReadShortField(std::string_view s, std::size_t& pos, char sep, int& value) {
  const std::size_t end = s.find(sep, pos);
  // An empty field, a field of three or more digits, or a missing separator fails. In "7/3/…" the
  // day reads 7 and `pos` moves to 2.
  if (end == std::string_view::npos || end == pos || end - pos > 2) return false;
  if (!ReadDigits(s, pos, end - pos, value)) return false;
  pos = end + 1;
  return true;
}

std::string_view TrimBlanks(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // An all-blank text gives an empty view, which every parser then rejects.
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::optional<DateTime> RealDate(int y, int m, int d) {
  if (!IsRealDate(y, m, d)) return std::nullopt;
  return DateTime::Serial(y, m, d);
}

}  // namespace

DateTime DateTime::Serial(int year, int month, int day) {
  // Years below 100 are refused rather than read as two-digit years.
  if (year < kMinYear || year > kMaxYear) throw RuntimeError(err::InvalidCall);
  // The month is normalised first, then the day is added as an offset. Month 14 of year Y becomes
  // February of Y+1, and day 0 becomes the last day of the previous month. The year test above
  // runs before this normalisation.
  const long long months = static_cast<long long>(year) * 12 + (month - 1LL);
  const long long y = FloorDiv(months, 12);
  const int m = static_cast<int>(FloorMod(months, 12)) + 1;
  const long long serial = SerialOf(y, m, 1) + (day - 1LL);
  if (serial < kMinSerial || serial > kMaxSerial) throw RuntimeError(err::InvalidCall);
  return DateTime(static_cast<long>(serial), 0);
}

DateTime DateTime::FromSerialDays(long days, int secondsOfDay) {
  // Seconds outside one day move whole days into the date: 10 days with -1 second becomes 9 days
  // and 86399 seconds.
  const long long total = days + FloorDiv(secondsOfDay, kSecondsPerDay);
  // Outside the range of the date type the original overflowed instead of wrapping.
  if (total < kMinSerial || total > kMaxSerial) throw RuntimeError(err::Overflow);
  return DateTime(static_cast<long>(total), static_cast<int>(FloorMod(secondsOfDay, kSecondsPerDay)));
}

int DateTime::Year() const { return static_cast<int>(CivilOf(days_).year); }
int DateTime::Month() const { return CivilOf(days_).month; }
int DateTime::Day() const { return CivilOf(days_).day; }
int DateTime::Hour() const { return seconds_ / 3600; }
int DateTime::Minute() const { return seconds_ / 60 % 60; }
int DateTime::Second() const { return seconds_ % 60; }

// The serial zero, 30/12/1899, was a Saturday.
int DateTime::Weekday() const { return static_cast<int>(FloorMod(days_ + 6, 7)) + 1; }

namespace {
struct Field {
  long long value;
  int width;
};

// Zero-padded fields joined by one separator: the date and time texts are all of this kind.
std::string Join(std::initializer_list<Field> fields, std::string_view separator) {
  std::string out;
  for (const Field& f : fields) {
    if (!out.empty()) out += separator;
    AppendPadded(out, f.value, f.width);
  }
  return out;
}
}  // namespace

// Written as dd/mm/yyyy, the form `ParseDmy` reads back.
std::string DateTime::ToDmy() const {
  const Civil c = CivilOf(days_);
  return Join({{c.day, 2}, {c.month, 2}, {c.year, 4}}, "/");
}

std::string DateTime::ToYmd() const {
  const Civil c = CivilOf(days_);
  return Join({{c.year, 4}, {c.month, 2}, {c.day, 2}}, "");
}

std::string DateTime::ToIso() const {
  const Civil c = CivilOf(days_);
  return Join({{c.year, 4}, {c.month, 2}, {c.day, 2}}, "-");
}

std::string DateTime::ToHms() const { return Join({{Hour(), 2}, {Minute(), 2}, {Second(), 2}}, ":"); }

std::string DateTime::ToIsoDateTime() const { return ToIso() + ' ' + ToHms(); }

bool IsDate(std::string_view dmy) { return ParseDmy(dmy).has_value(); }

std::optional<DateTime> ParseDmy(std::string_view dmy) {
  // Only blanks are trimmed from the ends. The day and month may have one or two digits, and the
  // year needs exactly four, so a two-digit year fails.
  const std::string_view s = TrimBlanks(dmy);
  std::size_t pos = 0;
  int d = 0, m = 0, y = 0;
  if (!ReadShortField(s, pos, '/', d) || !ReadShortField(s, pos, '/', m)) return std::nullopt;
  if (s.size() - pos != 4 || !ReadDigits(s, pos, 4, y)) return std::nullopt;
  return RealDate(y, m, d);
}

std::optional<DateTime> ParseYmd(std::string_view ymd) {
  int y = 0, m = 0, d = 0;
  // Exactly eight digits, with no separators.
  if (ymd.size() != 8 || !ReadDigits(ymd, 0, 4, y) || !ReadDigits(ymd, 4, 2, m) || !ReadDigits(ymd, 6, 2, d))
    return std::nullopt;
  return RealDate(y, m, d);
}

std::optional<DateTime> ParseIso(std::string_view iso) {
  constexpr std::size_t kDateLength = 10;
  constexpr std::size_t kDateTimeLength = 19;
  // Accepts only the date form or the date followed by a space and hh:mm:ss.
  if (iso.size() != kDateLength && iso.size() != kDateTimeLength) return std::nullopt;
  int y = 0, m = 0, d = 0;
  if (!ReadDigits(iso, 0, 4, y) || iso[4] != '-' || !ReadDigits(iso, 5, 2, m) || iso[7] != '-' ||
      !ReadDigits(iso, 8, 2, d))
    return std::nullopt;
  const auto date = RealDate(y, m, d);
  if (!date || iso.size() == kDateLength) return date;
  int hh = 0, mm = 0, ss = 0;
  if (iso[10] != ' ' || !ReadDigits(iso, 11, 2, hh) || iso[13] != ':' || !ReadDigits(iso, 14, 2, mm) ||
      iso[16] != ':' || !ReadDigits(iso, 17, 2, ss))
    return std::nullopt;
  // The date has already been checked; the clock fields are limited to 23, 59 and 59.
  if (hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  return DateTime::FromSerialDays(date->SerialDays(), hh * 3600 + mm * 60 + ss);
}

std::optional<std::string> YmdToDmy(std::string_view ymd) {
  const auto date = ParseYmd(ymd);
  if (!date) return std::nullopt;
  return date->ToDmy();
}

std::optional<std::string> DmyToYmd(std::string_view dmy) {
  const auto date = ParseDmy(dmy);
  if (!date) return std::nullopt;
  return date->ToYmd();
}

DateTime SystemClock::Now() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second (tm_sec 60) is kept inside the same minute.
  const int seconds = local.tm_hour * 3600 + local.tm_min * 60 + (local.tm_sec > 59 ? 59 : local.tm_sec);
  return DateTime::FromSerialDays(DateTime::Serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).SerialDays(),
                                  seconds);
}

}  // namespace zev::rt
