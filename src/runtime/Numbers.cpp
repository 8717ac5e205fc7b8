#include "runtime/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/Decimal.h"
#include "runtime/Errors.h"

namespace zev::rt {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The characters Val reads, with blanks removed.
std::string Compact(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) s += c;
  return s;
}

double RadixValue(std::string_view s, int radix) {
  double v = 0;
  for (char c : s) {
    int digit = -1;
    if (IsDigit(c)) digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0 || digit >= radix) break;
    v = v * radix + digit;
  }
  return v;
}

// Length of the longest prefix of `s` that is a number in Val's sense.
std::size_t NumberPrefix(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.')) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

double ParsePrefix(std::string s) {
  for (char& c : s)
    if (c == 'd' || c == 'D') c = 'e';
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// %.15g, the runtime's general form of a double: to_chars writes it as printf would in the
// "C" locale, without printf's cost (imports turn a number into text for every record).
std::string General(double value) {
  char buf[40];
  // A whole number of at most 15 digits is written as it is, as %.15g writes it.
  constexpr double kExact = 1e15;
  if (value != 0 && value == std::trunc(value) && std::fabs(value) < kExact)
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value)).ptr);
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
  std::string s(buf, end);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

template <typename T>
T RoundToRange(double value) {
  // A whole number in range is its own rounding; the decimal detour below is the costly part
  // and would give the same value (the type holds fewer than 15 digits). NaN fails the test.
  constexpr double lowest = std::numeric_limits<T>::min();
  constexpr double highest = std::numeric_limits<T>::max();
  if (value >= lowest && value <= highest && value == std::trunc(value)) return static_cast<T>(value);
  if (!std::isfinite(value)) throw RuntimeError(err::Overflow);
  const Decimal d = Decimal::FromDouble(value).Rounded(0, Rounding::HalfEven);
  const double whole = d.ToDouble();
  if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
      whole > static_cast<double>(std::numeric_limits<T>::max()))
    throw RuntimeError(err::Overflow);
  return static_cast<T>(whole);
}

}  // namespace

double Val(std::string_view text) {
  const std::string s = Compact(text);
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = s[1];
    if (kind == 'h' || kind == 'H') return RadixValue(std::string_view(s).substr(2), 16);
    if (kind == 'o' || kind == 'O') return RadixValue(std::string_view(s).substr(2), 8);
  }
  const std::size_t n = NumberPrefix(s);
  return n == 0 ? 0.0 : ParsePrefix(s.substr(0, n));
}

std::string ValPrefix(std::string_view text) {
  std::string s = Compact(text);
  s.resize(NumberPrefix(s));
  return s;
}

bool IsNumeric(std::string_view text) { return Decimal::ParseNumeric(text).has_value(); }

std::string Str(double value) {
  std::string s = CStr(value);
  if (s.front() != '-') s.insert(s.begin(), ' ');
  // The sign-position form drops the zero before the point: " .5", "-.5".
  const auto zeroPoint = s.find("0.");
  if (zeroPoint == 1 && (s[0] == ' ' || s[0] == '-')) s.erase(1, 1);
  return s;
}

std::string CStr(double value) {
  if (value == 0) return "0";
  return General(value);
}

double CDbl(std::string_view text) {
  const auto d = Decimal::ParseNumeric(text);
  if (!d) throw RuntimeError(err::TypeMismatch);
  return d->ToDouble();
}

std::int16_t CInt(double value) { return RoundToRange<std::int16_t>(value); }
std::int16_t CInt(std::string_view text) { return CInt(CDbl(text)); }
std::int32_t CLng(double value) { return RoundToRange<std::int32_t>(value); }
std::int32_t CLng(std::string_view text) { return CLng(CDbl(text)); }

double Round(double value, int decimals) {
  if (decimals < 0) throw RuntimeError(err::InvalidCall);
  return Decimal::FromDouble(value).Rounded(decimals, Rounding::HalfEven).ToDouble();
}

double Fix(double value) { return std::trunc(value); }
double Int(double value) { return std::floor(value); }

}  // namespace zev::rt
