#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace zev::rt {
namespace {

struct NumberCase {
  double value;
  const char* mask;
  const char* expected;
};

TEST(Format, NumberMasks) {
  const NumberCase cases[] = {
      // Box amounts.
      {1234, "###,###,###,##0", "1,234"},
      {0, "###,###,###,##0", "0"},
      {-1234, "###,###,###,##0", "-1,234"},
      {2.5, "###,###,###,##0", "3"},
      {3.5, "###,###,###,##0", "4"},
      {-2.5, "###,###,###,##0", "-3"},
      {150.15, "###,###,###,##0", "150"},
      {370.2, "###,###,###,##0", "370"},
      {1234 * 0.3, "###,###,###,##0", "370"},
      {999999999999, "###,###,###,##0", "999,999,999,999"},
      {1234567890123456.0, "###,###,###,##0", "1,234,567,890,123,460"},
      // A double is its value to 15 significant digits, then rounded by the mask: just
      // below a half shows as the half, a tie in the 16th digit goes to even, and a carry
      // out of the 15 digits adds a place.
      {0.49999999999999994, "###,###,###,##0", "1"},
      {123456789012344.5, "###,###,###,##0", "123,456,789,012,344"},
      {123456789012345.5, "###,###,###,##0", "123,456,789,012,346"},
      {999999999999999.5, "###,###,###,##0", "1,000,000,000,000,000"},
      {-0.0, "###,###,###,##0;(###,###,###,##0)", "0"},
      {1e-30, "##0.00", "0.00"},
      {1234, "(###,###,###,##0)", "(1,234)"},
      {0, "(###,###,###,##0)", "(0)"},
      {1234, "###,###,###,###", "1,234"},
      {0, "###,###,###,###", ""},
      {0.4, "###,###,###,###", ""},
      {1234, "###,###,###,##0;(###,###,###,##0)", "1,234"},
      {-1234, "###,###,###,##0;(###,###,###,##0)", "(1,234)"},
      {0, "###,###,###,##0;(###,###,###,##0)", "0"},
      {-0.4, "###,###,###,##0;(###,###,###,##0)", "0"},
      {-0.5, "###,###,###,##0;(###,###,###,##0)", "(1)"},
      {-1234, "###,###,###,###;(###,###,###,###)", "(1,234)"},
      {0, "###,###,###,###;(###,###,###,###)", ""},
      // Plain digits.
      {1234, "#########0", "1234"},
      {-1234, "###########0", "-1234"},
      {0, "###########0", "0"},
      {0, "#############", ""},
      {-5, "#############", "-5"},
      {12345678901234.0, "#########0", "12345678901234"},
      {1234567, "#,###,###,##0", "1,234,567"},
      {1234567, "##,###,###,###,##0", "1,234,567"},
      {1234567, "############,###", "1,234,567"},
      {1234, "(#,###,###,##0)", "(1,234)"},
      // Decimals.
      {5, "##0.#0", "5.00"},
      {12.5, "##0.#0", "12.50"},
      {0.5, "##0.#0", "0.50"},
      {100, "##0.#0", "100.00"},
      {0.5, "###.#0", ".50"},
      {0, "###.#0", ".00"},
      {33.335, "##0.#0", "33.34"},
      {2.675, "###,##0.00", "2.68"},
      {1234.5, "###,##0.00", "1,234.50"},
      {1234567.125, "###,###,###,##0.00", "1,234,567.13"},
      {-1234.5, "###,###,###,##0.00", "-1,234.50"},
      {5, "###.00", "5.00"},
      {0.25, "###.00", ".25"},
      {12.3, "###.##", "12.3"},
      {12, "###.##", "12."},
      {12.345, "###,###,###,###.##", "12.35"},
      // Fixed widths.
      {5, "#00", "05"},
      {12, "#00", "12"},
      {123, "#00", "123"},
      {5, "0000", "0005"},
      {151, "0000", "0151"},
      {42, "000000", "000042"},
      {20051231, "00000000", "20051231"},
      {7, "00", "07"},
      {5, "0#", "05"},
      {5, "#0", "5"},
      {0, "#0", "0"},
      // A third section is the text of zero.
      {0, "#;(#);Cero", "Cero"},
      {-0.4, "#;(#);Cero", "Cero"},
      {-3, "#;(#);Cero", "(3)"},
      {3, "#;(#);Cero", "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
}

TEST(Format, CurrencyIsExact) {
  const struct {
    std::int64_t tenThousandths;
    const char* mask;
    const char* expected;
  } cases[] = {
      {25000, "###,###,###,##0", "3"},
      {-25000, "###,###,###,##0;(###,###,###,##0)", "(3)"},
      {-4000, "###,###,###,##0;(###,###,###,##0)", "0"},
      {12350, "##0.00", "1.24"},
      {12349, "##0.00", "1.23"},
      {5, "0.0000##", "0.0005"},
      {std::numeric_limits<std::int64_t>::min(), "###,###,###,##0.0000", "-922,337,203,685,477.5808"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(Currency::FromRaw(c.tenThousandths), c.mask), c.expected)
        << c.tenThousandths << " with " << c.mask;
}

// More masks than a formatter might keep at hand, in turn and twice, some the start of
// others, each written over the last in the same string.
TEST(Format, ManyMasksInTurn) {
  const struct {
    const char* mask;
    const char* expected;
  } cases[] = {
      {"0", "-1235"},
      {"0.0", "-1234.5"},
      {"0.00", "-1234.50"},
      {"###,###,###,##0", "-1,235"},
      {"###,###,###,##0;(###,###,###,##0)", "(1,235)"},
      {"###,###,###,##0.00;(###,###,###,##0.00)", "(1,234.50)"},
      {"#;(#);Cero", "(1235)"},
      {"0000000", "-0001235"},
      {"###.#0", "-1234.50"},
      {"#,##0.###", "-1,234.5"},
  };
  std::string mask;
  for (int round = 0; round < 2; ++round)
    for (const auto& c : cases) {
      mask = c.mask;
      EXPECT_EQ(Format(-1234.5, mask), c.expected) << mask << " in round " << round;
    }
}

// A double in the range of plain integer arithmetic takes a quicker path than the decimal
// digits every other value goes through: both show the same text, to the byte, whatever the
// mask, at halves, at the ends of that range and past them, and for negative values.
TEST(Format, DoublesShowWhatTheirDecimalShows) {
  const double values[] = {
      0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, 0.005, -0.005, 0.015, 2.675, 33.335,
      1e-25, -1e-25, 9.9e-26, 1e-30, 123.456789, -999.9995, 999, 1000, -1000, 999999, 1000000, 1234567.125,
      999999999999, -999999999999, 123456789012344.5, 123456789012345.5, 999999999999999.0, 999999999999999.5,
      -999999999999999.5, 1e15, -1e15, 1234567890123456.0, 9007199254740993.0, 1e300, -1e300,
      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(), static_cast<double>(std::numeric_limits<std::int64_t>::max()),
      static_cast<double>(std::numeric_limits<std::int64_t>::min())};
  const char* masks[] = {"###,###,###,##0", "#,###,###,##0", "(###,###,###,##0)", "###,###,###,##0;(###,###,###,##0)",
                         "###,###,###,##0.00;(###,###,###,##0.00)", "#;(#);Cero", "###,###,###,###", "#########0",
                         "0000", "000000000000000000000", "##0.#0", "###.#0", "###.##", "0.0000##", "#0", "0,000"};
  for (const char* mask : masks)
    for (double v : values)
      EXPECT_EQ(Format(v, mask), Format(Decimal::FromDouble(v), mask)) << v << " with " << mask;
}

// More masks than any window uses, each kept while it is in use and given up, least recently
// used first, when room runs out: every text stays right across the turns.
TEST(Format, MasksBeyondTheCacheStayRight) {
  constexpr int kMasks = 100;
  for (int round = 0; round < 3; ++round)
    for (int width = 1; width <= kMasks; width += round == 1 ? 7 : 1) {
      const std::string mask(static_cast<std::size_t>(width), '0');
      const std::string digits = std::to_string(width);
      const std::string expected =
          std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0') + digits;
      EXPECT_EQ(Format(static_cast<double>(width), mask), expected) << width << " in round " << round;
      EXPECT_EQ(Format(1234.5, "###,###,###,##0"), "1,235") << "after " << width;
    }
}

struct TextCase {
  const char* text;
  const char* mask;
  const char* expected;
};

TEST(Format, TextIsReadAsTheAmountItShows) {
  const TextCase cases[] = {
      {"1,234", "###########0", "1234"},
      {"(1,234)", "###########0", "-1234"},
      {"-1,234", "###########0", "-1234"},
      {"(0)", "###########0", "0"},
      {"1234", "###,###,###,##0", "1,234"},
      {"(1,234)", "###,###,###,##0;(###,###,###,##0)", "(1,234)"},
      {"12.5", "###,###,###,##0", "13"},
      {"150.15", "###,###,###,##0", "150"},
      {"2.675", "###,##0.00", "2.68"},
      {"0", "###,###,###,###", ""},
      {"0", "#############", ""},
      {" 1234 ", "#########0", "1234"},
      {"", "###,###,###,##0", ""},
      {"abc", "###,###,###,##0", "abc"},
      {"12abc", "###########0", "12abc"},
      {"", "0000", ""},
      {"12.5", "##0.#0", "12.50"},
      {"100", "##0.#0", "100.00"},
      {"5", "0#", "05"},
      {"31/12/2005", "yyyymmdd", "20051231"},
      {"1/2/2005", "dd/mm/yyyy", "01/02/2005"},
      {"31/02/2005", "yyyymmdd", "31/02/2005"},
      {"hola", "dd/mm/yyyy", "hola"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.text, c.mask), c.expected) << '"' << c.text << "\" with " << c.mask;
}

TEST(Format, DateMasks) {
  const DateTime d = DateTime::Serial(2005, 3, 7).AddDays(0);
  EXPECT_EQ(Format(d, "dd/mm/yyyy"), "07/03/2005");
  EXPECT_EQ(Format(d, "yyyymmdd"), "20050307");
  EXPECT_EQ(Format(d, "yyyymm"), "200503");
  const auto withTime = ParseIso("2005-12-31 09:05:07");
  ASSERT_TRUE(withTime);
  EXPECT_EQ(Format(*withTime, "hh:mm:ss"), "09:05:07");
  EXPECT_EQ(Format(*withTime, "dd/mm/yyyy hh:mm:ss"), "31/12/2005 09:05:07");
}

}  // namespace
}  // namespace zev::rt
