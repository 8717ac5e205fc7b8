/*
 * Tests string functions that count and cut UTF-8 text by character, not by byte. Each byte that
 * is not part of a valid sequence counts as a character of its own. Positions start at 1, and bad
 * arguments raise error 5, read through ErrorNumber. Case mapping, Asc, Chr and the two converters
 * follow the Windows-1252 page, and characters outside it become '?'. Split and LineCutter cut a
 * line at a separator into views of the original string.
 */
#include "runtime/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace zev::rt {
namespace {

TEST(Text, LenCountsCharactersAndEachBadByteAsOne) {
  struct Case {
    std::string s;
    std::size_t len;
  };
  // In every malformed case no sequence is accepted in part, so each byte counts as one character.
  const std::vector<Case> cases{
      {"", 0},
      {"abc", 3},
      {"ñandú", 5},
      {"€–°", 3},
      {"😀", 1},
      {"a\xFF" "b", 3},          // not UTF-8 at all
      {"\xE2\x82", 2},           // cut short
      {"\xC0\xAF", 2},           // overlong "/"
      {"\xED\xA0\x80", 3},       // surrogate
      {"\xF4\x90\x80\x80", 4},   // past U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(Len(c.s), c.len) << c.s;
}

TEST(Text, MidLeftRightCutAtCharacters) {
  const std::string s = "ñandú";
  struct Case {
    std::string got;
    std::string want;
  };
  // Mid clips its length at the end, and a start past the end gives an empty string, not an error.
  // In the string with a bad byte in the middle, position 2 is that byte alone and position 3 the
  // whole two-byte character.
  const std::vector<Case> cases{
      {Mid(s, 1), "ñandú"},
      {Mid(s, 2), "andú"},
      {Mid(s, 2, 3), "and"},
      {Mid(s, 5, 1), "ú"},
      {Mid(s, 4, 100), "dú"},
      {Mid(s, 1, 0), ""},
      {Mid(s, 6), ""},
      {Mid(s, 9, 2), ""},
      {Mid("a\xFFñ", 2, 1), "\xFF"},
      {Mid("a\xFFñ", 3), "ñ"},
      {Left(s, 2), "ña"},
      {Left(s, 0), ""},
      {Left(s, 99), s},
      {Right(s, 2), "dú"},
      {Right(s, 0), ""},
      {Right(s, 99), s},
      {Right("", 1), ""},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;
}

TEST(Text, InvalidArgumentsAreError5) {
  // Refused: starts below 1, negative lengths or counts, an empty text for Asc or String, a Chr
  // code outside 0 to 255, and a negative code for String.
  const std::vector<std::function<void()>> calls{
      [] { Mid("abc", 0); },
      [] { Mid("abc", -1, 1); },
      [] { Mid("abc", 1, -1); },
      [] { Left("abc", -1); },
      [] { Right("abc", -1); },
      [] { InStr(0, "abc", "a"); },
      [] { InStrRev("abc", "a", 0); },
      [] { InStrRev("abc", "a", -2); },
      [] { Asc(""); },
      [] { Chr(-1); },
      [] { Chr(256); },
      [] { Space(-1); },
      [] { String(-1, "a"); },
      [] { String(2, ""); },
      [] { String(2, -1); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(ErrorNumber(calls[i]), 5) << i;
}

TEST(Text, TrimRemovesOnlyBlanks) {
  // Only the space character is stripped; tabs and the no-break space stay.
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("\u00A0a\u00A0"), "\u00A0a\u00A0");
}

TEST(Text, InStrFindsCharacterPositions) {
  struct Case {
    long start;
    std::string s, find;
    long want;
  };
  // An empty search matches at start itself while start is at most one past the last character (4
  // for "abc"), but never in an empty string; any start beyond that gives 0.
  const std::vector<Case> cases{
      {1, "abcabc", "bc", 2},
      {3, "abcabc", "bc", 5},
      {6, "abcabc", "bc", 0},
      {1, "abc", "abcd", 0},
      {1, "abc", "", 1},
      {3, "abc", "", 3},
      {4, "abc", "", 4},  // just past the last character
      {5, "abc", "", 0},
      {5, "abc", "c", 0},
      {1, "", "", 0},
      {1, "", "a", 0},
      {2, "ñandú", "d", 4},
      {1, "ñandú", "ú", 5},
      {1, "a\xB1x", "\xB1", 2},  // a bad byte is a character of its own
      {1, "ñ", "\xB1", 0},        // ... and never the tail of "ñ"
      {1, "añ", "a\xC3", 0},      // ... nor its head
      {1, "\xC3ñ", "ñ", 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InStr(c.start, c.s, c.find), c.want) << c.start << " '" << c.s << "' '" << c.find << "'";
  // The two-argument form searches from position 1.
  EXPECT_EQ(InStr("ñandú", "dú"), 4);
}

TEST(Text, InStrRevFindsTheLastMatchWithinStart) {
  struct Case {
    std::string s, find;
    long start;
    long want;
  };
  // start is the last position the match may cover, and -1 means the end: in "abcabc" with start 5
  // the match at 5 would end at 6, so the one at 2 is returned. The last overlapping match counts,
  // so "aa" in "aaa" gives 2.
  const std::vector<Case> cases{
      {"abcabc", "bc", -1, 5},
      {"abcabc", "bc", 6, 5},
      {"abcabc", "bc", 5, 2},  // the match must end by `start`
      {"abcabc", "bc", 2, 0},
      {"abcabc", "x", -1, 0},
      {"abc", "", -1, 3},
      {"abc", "", 2, 2},
      {"abc", "", 4, 0},
      {"abc", "c", 4, 0},
      {"", "", -1, 0},
      {"ñandú", "ú", -1, 5},
      {"ñandú", "ñ", 4, 1},
      {"ññ", "\xB1", -1, 0},
      {"aaa", "aa", -1, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InStrRev(c.s, c.find, c.start), c.want) << "'" << c.s << "' '" << c.find << "' " << c.start;
}

TEST(Text, CaseOfTheCodePageLetters) {
  struct Case {
    std::string lower, upper;
  };
  // Pairs that go both ways.
  const std::vector<Case> pairs{
      {"ñandú", "ÑANDÚ"},
      {"áéíóúü", "ÁÉÍÓÚÜ"},
      {"àçèøþ", "ÀÇÈØÞ"},
      {"šžœÿ", "ŠŽŒŸ"},
      {"abc xyz 123", "ABC XYZ 123"},
  };
  // Each pair maps both ways, including page letters beyond Latin-1 such as š, ž, œ and ÿ.
  for (const auto& c : pairs) {
    EXPECT_EQ(UCase(c.lower), c.upper);
    EXPECT_EQ(LCase(c.upper), c.lower);
  }
  // No other case within the page (ß stays, as Windows leaves it).
  for (const std::string s : {"ß", "µ", "÷×", "ƒ", "ω", "€–"}) {
    EXPECT_EQ(UCase(s), s) << s;
    EXPECT_EQ(LCase(s), s) << s;
  }
  EXPECT_EQ(UCase("a\xFF" "b"), "A\xFF" "B");  // a bad byte is kept
}

TEST(Text, SpaceStringReplace) {
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(0), "");
  EXPECT_EQ(String(3, "ñx"), "ñññ");
  EXPECT_EQ(String(0, "a"), "");
  EXPECT_EQ(String(2, 241), "ññ");
  // A code is taken modulo 256, so 241 and 497 give the same character; with a text, String
  // repeats only its first character.
  EXPECT_EQ(String(2, 241 + 256), "ññ");

  struct Case {
    std::string s, find, with, want;
  };
  // Replace scans left to right without overlap, so "aa" in "aaa" is replaced once; an empty
  // search changes nothing, and a bad byte never matches inside a valid character.
  const std::vector<Case> cases{
      {"a.b.c", ".", "--", "a--b--c"},
      {"ñandú", "ñ", "n", "nandú"},
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
      {"abc", "b", "", "ac"},
      {"ñ", "\xB1", "x", "ñ"},
  };
  for (const auto& c : cases) EXPECT_EQ(Replace(c.s, c.find, c.with), c.want) << c.s;
}

TEST(Text, AscAndChrUseTheCodePage) {
  struct Case {
    int code;
    std::string text;
  };
  // Chr and Asc invert each other on every listed code; a byte the page leaves undefined maps to
  // the C1 character with the same number.
  const std::vector<Case> cases{
      {0, std::string(1, '\0')},
      {65, "A"},
      {128, "€"},
      {0x81, "\u0081"},  // undefined in the page, kept as its C1 character
      {150, "–"},
      {0x9F, "Ÿ"},
      {0xA0, "\u00A0"},
      {241, "ñ"},
      {255, "ÿ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Chr(c.code), c.text) << c.code;
    EXPECT_EQ(Asc(c.text), c.code) << c.code;
  }
  // Asc reads only the first character; a character with no byte in the page, or an invalid byte,
  // gives '?'.
  EXPECT_EQ(Asc("ñandú"), 241);
  EXPECT_EQ(Asc("ω"), '?');
  EXPECT_EQ(Asc("\u0080"), '?');  // the C1 character that byte 0x80 is not
  EXPECT_EQ(Asc("\xFF"), '?');
}

TEST(Text, EveryCodePageByteSurvivesARoundTrip) {
  // All 256 bytes become 256 characters and return unchanged, because undefined bytes turn into C1
  // characters instead of being lost.
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  const auto text = Cp1252ToUtf8(bytes);
  EXPECT_EQ(Len(text), 256u);
  EXPECT_EQ(Utf8ToCp1252(text), bytes);
  EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

TEST(Text, CharactersOutsideThePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("ñ€ω😀"), "\xF1\x80??");
  EXPECT_EQ(Utf8ToCp1252("a\xFF" "b"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("\u0080"), "?");
}

TEST(Text, SplitKeepsEmptyPieces) {
  using V = std::vector<std::string_view>;
  // Split gives one piece more than there are separators and keeps empty pieces at both ends;
  // empty input gives one empty piece.
  EXPECT_EQ(Split("No|Si", '|'), (V{"No", "Si"}));
  EXPECT_EQ(Split("a||b|", '|'), (V{"a", "", "b", ""}));
  EXPECT_EQ(Split("", '|'), (V{""}));
  EXPECT_EQ(Split("Año", '|'), (V{"Año"}));
}

TEST(Text, LineCutterGivesEachFieldAndTheRestFromTheLeft) {
  struct Step {
    std::string_view field;
    std::string_view rest;
    bool atSeparator;
  };
  struct Case {
    std::string line;
    std::vector<Step> steps;  // one per Next, until the rest is empty
  };
  const std::vector<Case> cases{
      {"101|1||", {{"101", "1||", true}, {"1", "|", true}, {"", "", true}}},
      {"|x", {{"", "x", true}, {"x", "", false}}},
      {"sin barra", {{"sin barra", "", false}}},
      {"año|€|", {{"año", "€|", true}, {"€", "", true}}},
      // A bad byte before the separator is a character of its own; the "|" is still found.
      {"\xE2\x82|\xFF|", {{"\xE2\x82", "\xFF|", true}, {"\xFF", "", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each Next returns the field before the separator and moves Rest past it; EndedAtSeparator
    // tells whether a separator or the end closed that field. A trailing separator leaves Rest
    // empty, so no empty field follows it.
    LineCutter cut(c.line, '|');
    EXPECT_EQ(cut.Rest(), c.line);
    for (const auto& step : c.steps) {
      ASSERT_FALSE(cut.Rest().empty());
      EXPECT_EQ(cut.Next(), step.field);
      EXPECT_EQ(cut.Rest(), step.rest);
      EXPECT_EQ(cut.EndedAtSeparator(), step.atSeparator);
    }
    EXPECT_TRUE(cut.Rest().empty());
  }
  // The fields are views into the line: nothing of it is copied.
  const std::string line = "ab|cd";
  LineCutter cut(line, '|');
  // The field starts at the line's own first byte, and Rest at offset 3, just past "ab|".
  EXPECT_EQ(cut.Next().data(), line.data());
  EXPECT_EQ(cut.Rest().data(), line.data() + 3);
}

}  // namespace
}  // namespace zev::rt
