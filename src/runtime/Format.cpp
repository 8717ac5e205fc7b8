#include "runtime/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>

namespace zev::rt {

namespace {

bool IsPlace(char c) { return c == '#' || c == '0'; }

// One section of a number mask. Its texts view the mask it was read from.
struct Section {
  std::string_view prefix;
  std::string_view suffix;
  bool grouping = false;
  bool hasPoint = false;
  int minInt = 0;  // integer places from the first "0" on
  int maxDec = 0;
  int minDec = 0;  // decimal places up to the last "0"
};

Section ReadSection(std::string_view s) {
  Section m;
  const auto first = s.find_first_of("#0.");
  if (first == std::string_view::npos) {
    m.prefix = s;
    return m;
  }
  const auto last = s.find_last_of("#0.");
  m.prefix = s.substr(0, first);
  m.suffix = s.substr(last + 1);
  const std::string_view body = s.substr(first, last - first + 1);
  const auto point = body.find('.');
  m.hasPoint = point != std::string_view::npos;
  int places = 0;
  bool seenZero = false;
  for (char c : body.substr(0, point)) {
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

// A number mask read once: the section of values shown positive, and the sections of
// negative values and of zero when the mask has them (an empty section counts as none).
struct NumberMask {
  Section positive;
  std::optional<Section> negative;
  std::optional<Section> zero;
};

NumberMask ReadNumberMask(std::string_view mask) {
  std::array<std::string_view, 3> texts;
  std::size_t count = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= mask.size() && count < texts.size(); ++i) {
    if (i == mask.size() || mask[i] == ';') {
      texts[count++] = mask.substr(start, i - start);
      start = i + 1;
    }
  }
  NumberMask m{ReadSection(texts[0]), std::nullopt, std::nullopt};
  if (!texts[1].empty()) m.negative = ReadSection(texts[1]);
  if (!texts[2].empty()) m.zero = ReadSection(texts[2]);
  return m;
}

// Eight characters of a text from `at` on, as one number.
std::uint64_t Word(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + at, 8);
  return word;
}

// A mask's hash, eight characters a step: masks are short and read by the million. The last
// eight of a longer mask overlap what went before.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t h = text.size() * 0x9E3779B97F4A7C15ULL;
  std::uint64_t rest = 0;
  if (text.size() >= 8) {
    for (std::size_t i = 0; i + 8 <= text.size(); i += 8) h = (h ^ Word(text, i)) * 0xFF51AFD7ED558CCDULL;
    rest = Word(text, text.size() - 8);
  } else {
    for (std::size_t k = 0; k < text.size(); ++k) rest |= std::uint64_t{static_cast<unsigned char>(text[k])} << (8 * k);
  }
  h = (h ^ rest) * 0xC4CEB9FE1A85EC53ULL;
  return h ^ (h >> 32);
}

// The same texts, compared as the hash reads them.
bool Same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() < 8) return a == b;
  for (std::size_t i = 0; i + 8 <= a.size(); i += 8)
    if (Word(a, i) != Word(b, i)) return false;
  return Word(a, a.size() - 8) == Word(b, b.size() - 8);
}

// The masks this thread used last, each read once: amounts come by the thousand with the
// same few masks, and one window uses a few dozen at most. A result depends only on the value
// and the mask text, so keeping them changes nothing but speed. Every look-up costs one hash,
// whichever mask it is, so masks taken in turn cost what one mask does.
class MaskCache {
 public:
  MaskCache() { index_.fill(kEmpty); }

  // The reference is good until the next call.
  const NumberMask& Get(std::string_view text) {
    const std::size_t hash = Hash(text);
    for (std::size_t slot = static_cast<std::size_t>(hash & kSlotMask); index_[slot] != kEmpty; slot = (slot + 1) & kSlotMask) {
      Entry& e = entries_[index_[slot]];
      if (e.hash == hash && Same(e.text, text)) {
        e.used = ++clock_;
        return e.mask;
      }
    }
    return Add(text, hash);
  }

 private:
  static constexpr std::size_t kRoom = 64;
  static constexpr std::size_t kSlots = 2 * kRoom;  // a power of two, never more than half full
  static constexpr std::size_t kSlotMask = kSlots - 1;
  static constexpr std::uint8_t kEmpty = 0xFF;

  struct Entry {
    std::string text;
    std::uint64_t hash = 0;
    std::uint64_t used = 0;
    NumberMask mask;  // views `text`, which stays put until the entry is reused
  };

  // The least recently used entry gives way when all are taken; the index is then made
  // again, which a miss, reading its mask anyway, can afford.
  const NumberMask& Add(std::string_view text, std::uint64_t hash) {
    const bool full = size_ == kRoom;
    const std::size_t at = full ? Oldest() : size_++;
    Entry& e = entries_[at];
    e.text.assign(text);
    e.hash = hash;
    e.used = ++clock_;
    e.mask = ReadNumberMask(e.text);
    if (full) {
      index_.fill(kEmpty);
      for (std::size_t i = 0; i < size_; ++i) Enter(i);
    } else {
      Enter(at);
    }
    return e.mask;
  }

  std::size_t Oldest() const {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                         [](const Entry& a, const Entry& b) { return a.used < b.used; });
    return static_cast<std::size_t>(oldest - entries_.begin());
  }

  void Enter(std::size_t at) {
    auto slot = static_cast<std::size_t>(entries_[at].hash & kSlotMask);
    while (index_[slot] != kEmpty) slot = (slot + 1) & kSlotMask;
    index_[slot] = static_cast<std::uint8_t>(at);
  }

  std::array<Entry, kRoom> entries_;
  std::array<std::uint8_t, kSlots> index_{};
  std::size_t size_ = 0;
  std::uint64_t clock_ = 0;
};

const NumberMask& ReadOnce(std::string_view mask) {
  thread_local MaskCache cache;
  return cache.Get(mask);
}

// The digits a section shows: integer digits without leading zeros (none for a zero
// integer part), decimals without trailing zeros.
struct Digits {
  std::string_view integer;
  std::string_view fraction;
};

// A magnitude's digits written through a section, after a "-" when `minus`: the text's
// length is known before a character is written, so it is made once. This and the steps
// that call it are inlined: amounts come by the million, and the calls between the steps of
// one amount cost a sixth of its time.
[[gnu::always_inline]] inline std::string Write(const Section& s, Digits d, bool minus) {
  const std::size_t intLen = std::max(d.integer.size(), static_cast<std::size_t>(s.minInt));
  const std::size_t commas = s.grouping && intLen > 0 ? (intLen - 1) / 3 : 0;
  const std::size_t fracLen = std::max(d.fraction.size(), static_cast<std::size_t>(s.minDec));
  std::string out((minus ? 1 : 0) + s.prefix.size() + intLen + commas + (s.hasPoint ? 1 + fracLen : 0) + s.suffix.size(),
                  '0');
  char* p = out.data();
  if (minus) *p++ = '-';
  p += s.prefix.copy(p, s.prefix.size());
  const std::size_t padding = intLen - d.integer.size();
  if (padding == 0 && s.grouping) {
    // Three digits to a comma after a first group of one to three: the common amount.
    const std::size_t head = intLen == 0 ? 0 : (intLen - 1) % 3 + 1;
    const char* digit = d.integer.data();
    for (std::size_t i = 0; i < head; ++i) *p++ = *digit++;
    for (std::size_t i = head; i < intLen; i += 3) {
      p[0] = ',';
      p[1] = digit[0];
      p[2] = digit[1];
      p[3] = digit[2];
      p += 4;
      digit += 3;
    }
  } else {
    for (std::size_t i = 0; i < intLen; ++i) {
      if (s.grouping && i > 0 && (intLen - i) % 3 == 0) *p++ = ',';
      *p++ = i < padding ? '0' : d.integer[i - padding];
    }
  }
  if (s.hasPoint) {
    *p++ = '.';
    p += d.fraction.copy(p, d.fraction.size());
    p += fracLen - d.fraction.size();  // already '0'
  }
  s.suffix.copy(p, s.suffix.size());
  return out;
}

// General values: decimal digit text of any length.
Decimal Round(const Decimal& value, int decimals) { return value.Rounded(decimals, Rounding::HalfAwayFromZero); }
Digits DigitsOf(const Decimal& d) { return {d.intDigits, d.fracDigits}; }
bool IsNegative(const Decimal& d) { return d.negative; }

constexpr int kMaxPower = 19;

constexpr std::array<std::uint64_t, kMaxPower + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxPower + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// The doubles taken as Scaled: whole values below 1e15 are exact in 15 digits, and from
// 1e-25 on the 15 significant digits end by 10^-39, which ScaledDigits holds.
constexpr double kLargest = 1e15;
constexpr double kSmallest = 1e-25;
constexpr int kMaxScale = 39;

// Amounts as they mostly come, with integer arithmetic instead of digit text: the value
// is units * 10^-scale.
struct Scaled {
  bool negative = false;
  std::uint64_t units = 0;
  int scale = 0;
};

// The digits of a rounded Scaled value, kept in place; the scale is at most kMaxScale.
class ScaledDigits {
 public:
  explicit ScaledDigits(Scaled v) {
    // The units' digits go right after room for the zeros a scale may put ahead of them; a
    // zero integer part shows no digit at all, so nothing shows no digit either.
    char* const digits = buf_.data() + kMaxScale;
    const auto count = static_cast<int>(v.units == 0 ? 0 : std::to_chars(digits, buf_.data() + buf_.size(), v.units).ptr - digits);
    begin_ = kMaxScale + std::min(0, count - v.scale);
    std::fill(buf_.data() + begin_, digits, '0');
    point_ = kMaxScale + count - v.scale;
    end_ = kMaxScale + count;
    while (end_ > point_ && buf_[static_cast<std::size_t>(end_ - 1)] == '0') --end_;
  }
  Digits Get() const {
    const std::string_view all(buf_.data(), buf_.size());
    return {all.substr(static_cast<std::size_t>(begin_), static_cast<std::size_t>(point_ - begin_)),
            all.substr(static_cast<std::size_t>(point_), static_cast<std::size_t>(end_ - point_))};
  }

 private:
  // Zeros ahead up to the scale, then the units' digits; only what was written is read.
  std::array<char, kMaxScale + 20> buf_;
  int begin_ = 0;
  int point_ = 0;
  int end_ = 0;
};

[[gnu::always_inline]] inline ScaledDigits Round(Scaled v, int decimals) {
  if (v.scale > decimals) {
    const int shift = v.scale - decimals;
    if (shift > kMaxPower) {
      v.units = 0;  // below half a unit: units < 10^19 < 10^shift / 2
    } else {
      const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(shift)];
      const std::uint64_t rest = v.units % unit;
      v.units = v.units / unit + (rest >= unit / 2 ? 1 : 0);
    }
    v.scale = decimals;
  }
  return ScaledDigits(v);
}
Digits DigitsOf(const ScaledDigits& d) { return d.Get(); }
bool IsNegative(const Scaled& v) { return v.negative; }

// A double as the runtime saw it, its value to 15 significant digits, when it lies in the
// range of Scaled.
std::optional<Scaled> ToScaled(double value) {
  const double magnitude = std::fabs(value);
  const bool negative = std::signbit(value);
  if (magnitude == 0) return Scaled{};
  if (!(magnitude < kLargest) || magnitude < kSmallest) return std::nullopt;
  if (magnitude == std::floor(magnitude)) return Scaled{negative, static_cast<std::uint64_t>(magnitude), 0};
  // d.ddddddddddddddde±x, as printf gives it
  std::array<char, 32> buf{};
  const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, 14).ptr;
  Scaled s{negative, 0, 0};
  const char* p = buf.data();
  for (; *p != 'e'; ++p)
    if (*p != '.') s.units = s.units * 10 + static_cast<std::uint64_t>(*p - '0');
  ++p;
  const bool negativeExponent = *p++ == '-';
  int exponent = 0;
  std::from_chars(p, end, exponent);
  s.scale = 14 + (negativeExponent ? exponent : -exponent);
  // 999999999999999.5 shows as 1e15, one place past the 15 digits.
  if (s.scale < 0) {
    s.units *= kPowersOfTen[static_cast<std::size_t>(-s.scale)];
    s.scale = 0;
  }
  return s;
}

Scaled ToScaled(Currency value) {
  const std::int64_t raw = value.Raw();
  // The magnitude without overflowing on the most negative value.
  const std::uint64_t units = raw < 0 ? 0ULL - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  return {raw < 0, units, 4};
}

// Picks the section by the sign of the value as shown and writes it. `Round(value, n)` gives
// the magnitude rounded half away from zero to n decimals; `DigitsOf` its digits.
template <class Value>
[[gnu::always_inline]] inline std::string FormatNumber(const Value& value, const NumberMask& mask) {
  const auto shown = Round(value, mask.positive.maxDec);
  const Digits digits = DigitsOf(shown);
  const bool isZero = digits.integer.empty() && digits.fraction.empty();
  // The section follows the sign of the value as shown, so -0.4 under "0" is "0", not "-0".
  const bool negative = IsNegative(value) && !isZero;
  if (isZero && mask.zero) return Write(*mask.zero, digits, false);
  if (!negative || !mask.negative) return Write(mask.positive, digits, negative);
  const auto again = Round(value, mask.negative->maxDec);
  return Write(*mask.negative, DigitsOf(again), false);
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
  return FormatNumber(value, ReadOnce(mask));
}

std::string Format(double value, std::string_view mask) {
  if (const auto scaled = ToScaled(value); scaled && !mask.empty()) return FormatNumber(*scaled, ReadOnce(mask));
  return Format(Decimal::FromDouble(value), mask);
}

std::string Format(Currency value, std::string_view mask) {
  if (mask.empty()) return value.ToString();
  return FormatNumber(ToScaled(value), ReadOnce(mask));
}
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
