#include "runtime/Format.h"

#include <vector>

namespace zev::rt {

namespace {

bool IsPlace(char c) { return c == '#' || c == '0'; }

// One section of a number mask, read once.
struct NumberMask {
  std::string prefix;
  std::string suffix;
  bool grouping = false;
  bool hasPoint = false;
  int minInt = 0;  // integer places from the first "0" on
  int maxDec = 0;
  int minDec = 0;  // decimal places up to the last "0"
};

NumberMask ReadSection(std::string_view s) {
  NumberMask m;
  const auto first = s.find_first_of("#0.");
  if (first == std::string_view::npos) {
    m.prefix = std::string(s);
    return m;
  }
  auto last = s.find_last_of("#0.");
  m.prefix = std::string(s.substr(0, first));
  m.suffix = std::string(s.substr(last + 1));
  std::string_view body = s.substr(first, last - first + 1);
  const auto point = body.find('.');
  std::string_view intPart = body.substr(0, point);
  m.hasPoint = point != std::string_view::npos;
  int places = 0;
  bool seenZero = false;
  for (char c : intPart) {
    if (c == ',' && places > 0) m.grouping = true;
    if (!IsPlace(c)) continue;
    seenZero = seenZero || c == '0';
    if (seenZero) ++m.minInt;
    ++places;
  }
  if (m.hasPoint) {
    for (char c : body.substr(point + 1)) {
      if (!IsPlace(c)) continue;
      ++m.maxDec;
      if (c == '0') m.minDec = m.maxDec;
    }
  }
  return m;
}

std::string Group(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Apply(const NumberMask& m, const Decimal& magnitude) {
  std::string intDigits = magnitude.intDigits;
  if (static_cast<int>(intDigits.size()) < m.minInt)
    intDigits.insert(0, static_cast<std::size_t>(m.minInt) - intDigits.size(), '0');
  std::string frac = magnitude.fracDigits;
  if (static_cast<int>(frac.size()) < m.minDec) frac.resize(static_cast<std::size_t>(m.minDec), '0');
  std::string out = m.prefix;
  out += m.grouping ? Group(intDigits) : intDigits;
  if (m.hasPoint) out += '.' + frac;
  return out + m.suffix;
}

std::vector<std::string_view> Sections(std::string_view mask) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= mask.size(); ++i) {
    if (i == mask.size() || mask[i] == ';') {
      out.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

bool IsDateMask(std::string_view mask) {
  return !mask.empty() && mask.find_first_of("#0") == std::string_view::npos &&
         mask.find_first_of("dmyhns") != std::string_view::npos;
}

std::string TwoDigits(int v) {
  return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

std::string Format(const Decimal& value, std::string_view mask) {
  if (mask.empty()) return value.ToPlain();
  const auto sections = Sections(mask);
  const NumberMask first = ReadSection(sections[0]);
  Decimal magnitude = value.Rounded(first.maxDec, Rounding::HalfAwayFromZero);
  // The section follows the sign of the value as shown, so -0.4 under "0" is "0", not "-0".
  const bool negative = magnitude.negative;
  // A third section, when there is one, is the text of zero.
  if (magnitude.IsZero() && sections.size() >= 3 && !sections[2].empty())
    return Apply(ReadSection(sections[2]), magnitude);
  if (!negative || sections.size() < 2 || sections[1].empty()) {
    magnitude.negative = false;
    const std::string text = Apply(first, magnitude);
    return negative ? "-" + text : text;
  }
  const NumberMask second = ReadSection(sections[1]);
  magnitude = value.Rounded(second.maxDec, Rounding::HalfAwayFromZero);
  magnitude.negative = false;
  return Apply(second, magnitude);
}

std::string Format(double value, std::string_view mask) { return Format(Decimal::FromDouble(value), mask); }

std::string Format(Currency value, std::string_view mask) { return Format(value.ToDecimal(), mask); }

std::string Format(const DateTime& value, std::string_view mask) {
  std::string out;
  bool afterHour = false;
  for (std::size_t i = 0; i < mask.size();) {
    std::size_t run = 1;
    while (i + run < mask.size() && mask[i + run] == mask[i]) ++run;
    const char c = mask[i];
    const bool two = run >= 2;
    switch (c) {
      case 'd': out += two ? TwoDigits(value.Day()) : std::to_string(value.Day()); break;
      case 'y':
        out += run >= 4 ? std::to_string(value.Year()) : TwoDigits(value.Year() % 100);
        break;
      case 'm': {
        const int v = afterHour ? value.Minute() : value.Month();
        out += two ? TwoDigits(v) : std::to_string(v);
        break;
      }
      case 'n': out += two ? TwoDigits(value.Minute()) : std::to_string(value.Minute()); break;
      case 'h': out += two ? TwoDigits(value.Hour()) : std::to_string(value.Hour()); break;
      case 's': out += two ? TwoDigits(value.Second()) : std::to_string(value.Second()); break;
      default: out.append(run, c); break;
    }
    // "mm" right after an hour field is minutes, as in "hh:mm:ss".
    if (c == 'h') afterHour = true;
    else if (std::string_view("dmyns").find(c) != std::string_view::npos) afterHour = false;
    i += run;
  }
  return out;
}

std::string Format(std::string_view text, std::string_view mask) {
  if (mask.empty()) return std::string(text);
  if (IsDateMask(mask)) {
    if (const auto date = ParseDmy(text)) return Format(*date, mask);
    return std::string(text);
  }
  if (const auto number = Decimal::ParseNumeric(text)) return Format(*number, mask);
  return std::string(text);
}

}  // namespace zev::rt
