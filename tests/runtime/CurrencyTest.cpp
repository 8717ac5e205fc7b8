/*
 * Tests the Currency fixed-point type, which keeps four decimals in a 64-bit integer. It parses
 * text with grouping commas and parentheses for negatives, rounds halves to even, and throws
 * RuntimeError on bad text, overflow or a zero divisor. FromVal reads only the leading number,
 * unlike Parse, and WholeQuotient divides down to the next lower whole number.
 */
#include "runtime/Currency.h"

#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/Format.h"

namespace zev::rt {
namespace {

TEST(Currency, SumsThatADoubleGetsWrong) {
  Currency sum;
  double dsum = 0;
  for (int i = 0; i < 10; ++i) {
    sum += Currency::Parse("0.1");
    dsum += 0.1;
  }
  // Ten additions of 0.1 make exactly 1, while the double sum misses 1.0.
  EXPECT_EQ(sum, Currency::FromUnits(1));
  EXPECT_NE(dsum, 1.0);

  // Percentages of partners: 33.33 + 33.33 + 33.34 is exactly 100.
  const Currency shares = Currency::Parse("33.33") + Currency::Parse("33.33") + Currency::Parse("33.34");
  EXPECT_EQ(shares, Currency::FromUnits(100));

  // Large amounts keep their last cent.
  Currency big = Currency::Parse("999,999,999,999.99");
  big += Currency::Parse("0.01");
  // The sum prints as 1000000000000, with no decimal part once it is zero.
  EXPECT_EQ(big.ToString(), "1000000000000");
}

TEST(Currency, ReadsAndPrintsExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,234.5", "1234.5"}, {"(12)", "-12"},         {"-0.25", "-0.25"}, {"0", "0"},
      {"1.23456", "1.2346"}, {"1.23455", "1.2346"},   {"1.23465", "1.2346"},  // banker's
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(Currency::Parse(text).ToString(), plain) << text;
  EXPECT_EQ(Currency::FromVal("12abc").ToString(), "12");
  EXPECT_EQ(Currency::FromVal("").ToString(), "0");
  EXPECT_EQ(Currency::FromDouble(150.15).ToString(), "150.15");
  EXPECT_EQ(Format(Currency::Parse("1234567.5"), "###,###,###,##0"), "1,234,568");
}

TEST(Currency, ArithmeticAndOverflow) {
  EXPECT_EQ((Currency::Parse("2.5") * Currency::Parse("1.5")).ToString(), "3.75");
  // 0.00005 is a half and rounds to the even 0, while 0.00015 rounds up to 0.0002.
  EXPECT_EQ((Currency::Parse("0.0001") * Currency::Parse("0.5")).ToString(), "0");  // half to even
  EXPECT_EQ((Currency::Parse("0.0003") * Currency::Parse("0.5")).ToString(), "0.0002");
  EXPECT_EQ((Currency::Parse("12.34") * 3).ToString(), "37.02");
  EXPECT_EQ(Abs(Currency::Parse("(5)")).ToString(), "5");
  EXPECT_THROW(Currency::Parse("abc"), RuntimeError);
  EXPECT_THROW(Currency::FromRaw(INT64_MAX) + Currency::FromRaw(1), RuntimeError);
  // 10^15 lies outside the range, whose top is 922337203685477.5807.
  EXPECT_THROW(Currency::Parse("1000000000000000"), RuntimeError);
}

TEST(Currency, ValReadsTheLeadingNumberExactly) {
  const std::pair<const char*, const char*> casos[] = {
      {"400000000000000.01", "400000000000000.01"}, {" 1 234.5x", "1234.5"}, {"-0.25", "-0.25"},
      {"+7", "7"}, {"12abc", "12"}, {"1,234", "1"}, {"1e3", "1000"}, {"&H1F", "31"}, {"(5)", "0"}, {"", "0"},
  };
  for (const auto& [texto, valor] : casos) EXPECT_EQ(Currency::FromVal(texto).ToString(), valor) << texto;
}

TEST(Currency, WholeQuotientRoundsDown) {
  struct Caso {
    const char* valor;
    std::int64_t divisor;
    const char* cociente;
  };
  const Caso casos[] = {
      {"10", 5, "2"},   {"14", 5, "2"},   {"14.9999", 5, "2"}, {"15", 5, "3"},
      {"-1", 5, "-1"},  {"-10", 5, "-2"}, {"7", -2, "-4"},     {"0", 3, "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(WholeQuotient(Currency::Parse(c.valor), c.divisor).ToString(), c.cociente) << c.valor << " / " << c.divisor;
  EXPECT_THROW(WholeQuotient(Currency::FromUnits(1), 0), RuntimeError);
}

TEST(Currency, FromAnExactDecimal) {
  EXPECT_EQ(Currency::FromDecimal(*Decimal::ParseNumeric("1,234.56785")).ToString(), "1234.5678");  // banker's
  EXPECT_EQ(Currency::FromDecimal(*Decimal::ParseNumeric("(922,337,203,685,477.5807)")).ToString(),
            "-922337203685477.5807");
  // 922337203685478 is past the top of the range, so the conversion throws.
  EXPECT_THROW(Currency::FromDecimal(*Decimal::ParseNumeric("922,337,203,685,478")), RuntimeError);
}

}  // namespace
}  // namespace zev::rt
