/*
 * Holds exact decimal numbers as digit text and converts them from doubles, from scaled integers
 * and from typed text, rounds them on those digits, and turns them back into plain text or a
 * double. Every path that builds a value ends in Normalize, so the intDigits and fracDigits rules
 * of the header hold and a zero never carries a sign. Rounding cuts the fraction, then adds one
 * unit in the last kept place with Increment across the joined integer and fraction digits, so a
 * carry can cross the point.
 */
#include "runtime/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zev::rt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strips leading integer zeros and trailing fraction zeros, so "00120"/"500" becomes "120"/"5" and
// all-zero parts become empty; a resulting zero is made positive so that -0 prints as "0".
void Normalize(Decimal& d) {
  const auto firstNonZero = d.intDigits.find_first_not_of('0');
  d.intDigits.erase(0, firstNonZero == std::string::npos ? d.intDigits.size() : firstNonZero);
  const auto lastNonZero = d.fracDigits.find_last_not_of('0');
  d.fracDigits.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
  if (d.IsZero()) d.negative = false;
}

// Adds one unit in the last place of a digit string; true when it carried out of the front.
bool Increment(std::string& digits) {
  // Walks from the last digit toward the front; "199" becomes "200" with no carry, "99" becomes
  // "00" and returns true so the caller puts a "1" ahead.
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// digits with "," only between digits, then an optional "." part; the whole text.
bool ParseUnsigned(std::string_view s, Decimal& out) {
  std::size_t i = 0;
  // A comma is taken only with a digit on both sides, so "1,234" reads as 1234 while ",1", "1," or
  // "1,,2" stop the scan early and fail the whole-text check below.
  while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && i > 0 && IsDigit(s[i - 1]) &&
                                            i + 1 < s.size() && IsDigit(s[i + 1])))) {
    if (s[i] != ',') out.intDigits += s[i];
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) out.fracDigits += s[i++];
  }
  // The whole text must be consumed and hold at least one digit: "." fails, while ".5" and "5."
  // both pass.
  return i == s.size() && !(out.intDigits.empty() && out.fracDigits.empty());
}

}  // namespace

Decimal Decimal::FromDouble(double value) {
  Decimal d;
  // Zero, infinities and NaN all give the zero Decimal.
  if (value == 0 || !std::isfinite(value)) return d;
  char buf[40];
  // d.ddddddddddddddde±x: 15 significant digits, as the runtime converted doubles.
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string_view s(buf);
  if (s.front() == '-') {
    d.negative = true;
    s.remove_prefix(1);
  }
  // The mantissa keeps only the digits: -1234.5 prints as "1.23450000000000e+03", giving
  // "123450000000000" and exponent 3.
  const auto e = s.find('e');
  std::string mantissa;
  for (char c : s.substr(0, e))
    if (IsDigit(c)) mantissa += c;
  int exponent = 0;
  // from_chars does not accept a leading "+", so it is skipped; a "-" is parsed with the number.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  // With exponent 3, intCount is 4, giving "1234" and "50000000000" (normalized to "5"); 0.00123
  // has exponent -3, intCount -2, so two zeros go ahead of the mantissa in the fraction.
  const int intCount = exponent + 1;  // digits before the point
  if (intCount <= 0) {
    d.fracDigits = std::string(static_cast<std::size_t>(-intCount), '0') + mantissa;
  } else if (intCount >= static_cast<int>(mantissa.size())) {
    d.intDigits = mantissa + std::string(static_cast<std::size_t>(intCount) - mantissa.size(), '0');
  } else {
    d.intDigits = mantissa.substr(0, static_cast<std::size_t>(intCount));
    d.fracDigits = mantissa.substr(static_cast<std::size_t>(intCount));
  }
  Normalize(d);
  return d;
}

Decimal Decimal::FromScaled(long long value, int scale) {
  Decimal d;
  d.negative = value < 0;
  // Digits of the magnitude without overflowing on the most negative value.
  std::string digits;
  unsigned long long mag = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + mag % 10));
    mag /= 10;
  } while (mag != 0);
  // Pads so at least one integer digit stays before the split: 5 at scale 4 becomes "00005", split
  // as "0" and "0005", normalized to 0.0005.
  if (static_cast<int>(digits.size()) <= scale)
    digits.insert(0, static_cast<std::size_t>(scale) - digits.size() + 1, '0');
  d.intDigits = digits.substr(0, digits.size() - static_cast<std::size_t>(scale));
  d.fracDigits = digits.substr(digits.size() - static_cast<std::size_t>(scale));
  Normalize(d);
  return d;
}

std::optional<Decimal> Decimal::ParseNumeric(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  Decimal d;
  // Parentheses are tried first and the inside is trimmed again, so "( 12 )" is -12; only one sign
  // is removed, so "-12-" fails in ParseUnsigned.
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    d.negative = true;
    s = TrimBlanks(s.substr(1, s.size() - 2));
  } else if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    d.negative = s.front() == '-';
    s = TrimBlanks(s.substr(1));
  } else if (!s.empty() && (s.back() == '-' || s.back() == '+')) {
    d.negative = s.back() == '-';
    s = TrimBlanks(s.substr(0, s.size() - 1));
  }
  if (!ParseUnsigned(s, d)) return std::nullopt;
  Normalize(d);
  return d;
}

Decimal Decimal::Rounded(int decimals, Rounding mode) const {
  const auto keep = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
  // Negative decimals count as zero, and a value with no more fraction digits than kept comes back
  // unchanged.
  if (fracDigits.size() <= keep) return *this;
  Decimal r = *this;
  const char first = fracDigits[keep];
  const bool restNonZero = fracDigits.find_first_not_of('0', keep + 1) != std::string::npos;
  r.fracDigits.resize(keep);
  // The first dropped digit decides on the magnitude only, so -2.5 under HalfAwayFromZero becomes
  // -3.
  bool up = first > '5' || (first == '5' && (restNonZero || mode == Rounding::HalfAwayFromZero));
  // An exact half goes up only after an odd kept digit: 2.5 gives 2, 3.5 gives 4; 0.5 to no
  // decimals has an empty integer part and stays at zero.
  if (first == '5' && !restNonZero && mode == Rounding::HalfEven) {
    const std::string& last = keep > 0 ? r.fracDigits : r.intDigits;
    up = !last.empty() && (last.back() - '0') % 2 == 1;
  }
  if (up) {
    // Joining lets the carry cross the point: 9.96 to one decimal keeps "9"+"9", increments "99"
    // to "00" with carry, giving "100" split as "10" and "0", normalized to 10.
    std::string all = (r.intDigits.empty() ? std::string("0") : r.intDigits) + r.fracDigits;
    if (Increment(all)) all.insert(all.begin(), '1');
    r.intDigits = all.substr(0, all.size() - keep);
    r.fracDigits = all.substr(all.size() - keep);
  }
  Normalize(r);
  return r;
}

double Decimal::ToDouble() const {
  const std::string text = ToPlain();
  double v = 0;
  // v stays 0 when from_chars reads nothing.
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

std::string Decimal::ToPlain() const {
  std::string s = negative ? "-" : "";
  // An empty integer part prints as "0", so the fraction 25 shows as "0.25".
  s += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) s += "." + fracDigits;
  return s;
}

}  // namespace zev::rt
