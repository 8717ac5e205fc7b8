#include "runtime/Text.h"

#include <algorithm>

#include <array>
#include <optional>

#include "runtime/Errors.h"

namespace zev::rt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned char kQuestionMark = '?';

// Windows-1252 bytes 0x80..0x9F. Every other byte is the Latin-1 code point of the same
// value. The five undefined bytes keep their C1 code point so that any byte survives a
// round trip.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t FromCp1252(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? char32_t{kCp1252High[b - 0x80]} : char32_t{b};
}

std::optional<unsigned char> ToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kCp1252High.size(); ++i)
    if (kCp1252High[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Letters of the code page whose case pair is not 0x20 apart: Š Œ Ž Ÿ.
struct CasePair {
  unsigned char upper;
  unsigned char lower;
};
constexpr std::array kIrregularCase{CasePair{0x8A, 0x9A}, CasePair{0x8C, 0x9C},
                                    CasePair{0x8E, 0x9E}, CasePair{0x9F, 0xFF}};

// As Windows upper-cases the code page: ß, µ and the like have no capital in it.
unsigned char UpperCp1252(unsigned char b) {
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return b - 0x20;
  for (const auto& p : kIrregularCase)
    if (p.lower == b) return p.upper;
  return b;
}

unsigned char LowerCp1252(unsigned char b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return b + 0x20;
  for (const auto& p : kIrregularCase)
    if (p.upper == b) return p.lower;
  return b;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

struct Decoded {
  char32_t cp;
  std::size_t size;  // bytes taken; a bad byte is a character of its own
};

// Strict UTF-8: overlong forms, surrogates and values past U+10FFFF are bad bytes.
Decoded DecodeAt(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t size = 0;
  char32_t cp = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    size = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    size = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    size = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return {kReplacement, 1};
  }
  if (i + size > s.size()) return {kReplacement, 1};
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  if (b1 < lo || b1 > hi) return {kReplacement, 1};
  cp = (cp << 6) | (b1 & 0x3F);
  for (std::size_t k = 2; k < size; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(b)) return {kReplacement, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, size};
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Byte offset after the first `count` characters from byte `from` (a character start), or
// npos when fewer characters are left.
std::size_t Skip(std::string_view s, std::size_t count, std::size_t from = 0) {
  std::size_t i = from;
  for (; count > 0; --count) {
    if (i >= s.size()) return std::string_view::npos;
    i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : DecodeAt(s, i).size;
  }
  return i;
}

// Like Skip but stops at the end of the text.
std::size_t SkipClamped(std::string_view s, std::size_t count, std::size_t from = 0) {
  const auto i = Skip(s, count, from);
  return i == std::string_view::npos ? s.size() : i;
}

// Walks from the character start `from` to byte `to`; true when `to` is a character start.
bool Reaches(std::string_view s, std::size_t from, std::size_t to) {
  while (from < to) from += DecodeAt(s, from).size;
  return from == to;
}

// A byte match counts only when it covers whole characters: with bad bytes about, the bytes
// of `find` can occur inside a character of `s`.
bool WholeCharacters(std::string_view s, std::size_t knownStart, std::size_t hit,
                     std::size_t size) {
  return Reaches(s, knownStart, hit) && Reaches(s, hit, hit + size);
}

// First whole-character occurrence of a non-empty `find` at or after the character start
// `from`; npos when none.
std::size_t FindFrom(std::string_view s, std::string_view find, std::size_t from) {
  for (std::size_t hit = s.find(find, from); hit != std::string_view::npos;
       hit = s.find(find, hit + 1))
    if (WholeCharacters(s, from, hit, find.size())) return hit;
  return std::string_view::npos;
}

void CheckNotNegative(long n) {
  if (n < 0) throw RuntimeError(err::InvalidCall);
}

template <typename MapByte>
std::string MapLetters(std::string_view s, MapByte map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    // Plain ASCII is its own code page byte: no decoding needed.
    if (const auto c = static_cast<unsigned char>(s[i]); c < 0x80) {
      out.push_back(static_cast<char>(map(c)));
      ++i;
      continue;
    }
    const auto d = DecodeAt(s, i);
    const auto b = ToCp1252(d.cp);
    if (b && map(*b) != *b)
      AppendUtf8(out, FromCp1252(map(*b)));
    else
      out.append(s.substr(i, d.size));  // kept byte for byte, bad bytes included
    i += d.size;
  }
  return out;
}

}  // namespace

std::size_t Len(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += DecodeAt(s, i).size) ++n;
  return n;
}

std::string Mid(std::string_view s, long start) {
  if (start < 1) throw RuntimeError(err::InvalidCall);
  return std::string(s.substr(SkipClamped(s, static_cast<std::size_t>(start - 1))));
}

std::string Mid(std::string_view s, long start, long length) {
  if (start < 1) throw RuntimeError(err::InvalidCall);
  CheckNotNegative(length);
  const auto begin = SkipClamped(s, static_cast<std::size_t>(start - 1));
  const auto end = SkipClamped(s, static_cast<std::size_t>(length), begin);
  return std::string(s.substr(begin, end - begin));
}

std::string Left(std::string_view s, long length) {
  CheckNotNegative(length);
  return std::string(s.substr(0, SkipClamped(s, static_cast<std::size_t>(length))));
}

std::string Right(std::string_view s, long length) {
  CheckNotNegative(length);
  const auto total = Len(s);
  const auto n = static_cast<std::size_t>(length);
  if (n >= total) return std::string(s);
  return std::string(s.substr(SkipClamped(s, total - n)));
}

std::string LTrim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

long InStr(long start, std::string_view s, std::string_view find) {
  if (start < 1) throw RuntimeError(err::InvalidCall);
  if (s.empty()) return 0;
  // A start one past the last character still exists (it is where "" is found).
  const auto from = Skip(s, static_cast<std::size_t>(start - 1));
  if (from == std::string_view::npos) return 0;
  if (find.empty()) return start;
  const auto hit = FindFrom(s, find, from);
  if (hit == std::string_view::npos) return 0;
  return static_cast<long>(Len(s.substr(0, hit))) + 1;
}

long InStrRev(std::string_view s, std::string_view find, long start) {
  if (start == 0 || start < -1) throw RuntimeError(err::InvalidCall);
  const auto total = static_cast<long>(Len(s));
  if (start == -1) start = total;
  if (start > total || total == 0) return 0;
  if (find.empty()) return start;
  // The match has to lie within the first `start` characters.
  const auto limit = SkipClamped(s, static_cast<std::size_t>(start));
  if (find.size() > limit) return 0;
  for (auto hit = s.rfind(find, limit - find.size()); hit != std::string_view::npos;
       hit = hit == 0 ? std::string_view::npos : s.rfind(find, hit - 1))
    if (WholeCharacters(s, 0, hit, find.size()))
      return static_cast<long>(Len(s.substr(0, hit))) + 1;
  return 0;
}

std::string UCase(std::string_view s) { return MapLetters(s, UpperCp1252); }

bool SameText(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Letters map one to one, so a difference within a plain-ASCII start decides at once: a
  // name looked up among many is told apart by its first letters.
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (static_cast<unsigned char>(a[i]) >= 0x80 || static_cast<unsigned char>(b[i]) >= 0x80)
      return UCase(a) == UCase(b);
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return a.size() == b.size();
}

std::string LCase(std::string_view s) { return MapLetters(s, LowerCp1252); }

std::string Space(long n) {
  CheckNotNegative(n);
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(long n, std::string_view c) {
  CheckNotNegative(n);
  if (c.empty()) throw RuntimeError(err::InvalidCall);
  const auto first = c.substr(0, DecodeAt(c, 0).size);
  std::string out;
  out.reserve(first.size() * static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) out.append(first);
  return out;
}

std::string String(long n, int cp1252Code) {
  if (cp1252Code < 0) throw RuntimeError(err::InvalidCall);
  return String(n, Chr(cp1252Code % 256));
}

std::string_view LineCutter::Next() {
  const auto at = rest_.find(separator_);
  endedAtSeparator_ = at != std::string_view::npos;
  const auto field = rest_.substr(0, at);
  rest_ = endedAtSeparator_ ? rest_.substr(at + 1) : std::string_view();
  return field;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> out;
  LineCutter cut(s, separator);
  do out.push_back(cut.Next());
  while (cut.EndedAtSeparator());
  return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  if (find.empty()) return std::string(s);
  std::string out;
  std::size_t done = 0;
  for (auto hit = FindFrom(s, find, 0); hit != std::string_view::npos;
       hit = FindFrom(s, find, done)) {
    out.append(s.substr(done, hit - done));
    out.append(with);
    done = hit + find.size();
  }
  out.append(s.substr(done));
  return out;
}

int Asc(std::string_view s) {
  if (s.empty()) throw RuntimeError(err::InvalidCall);
  return ToCp1252(DecodeAt(s, 0).cp).value_or(kQuestionMark);
}

std::string Chr(int code) {
  if (code < 0 || code > 255) throw RuntimeError(err::InvalidCall);
  std::string out;
  AppendUtf8(out, FromCp1252(static_cast<unsigned char>(code)));
  return out;
}

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Most lines of a file are plain ASCII, copied as they stand.
std::string Cp1252ToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(out, FromCp1252(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto d = DecodeAt(text, i);
    out += static_cast<char>(ToCp1252(d.cp).value_or(kQuestionMark));
    i += d.size;
  }
  return out;
}

}  // namespace zev::rt
