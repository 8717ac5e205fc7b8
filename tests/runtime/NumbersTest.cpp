/*
 * Tests the number conversions. Val reads a leading number, IsNumeric judges amount texts, and Str
 * and CStr show doubles. CInt and CLng round half to even and report overflow. Their results are
 * compared value by value with a reference built on Decimal rounding. Fix and Int cut off
 * fractions.
 */
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "runtime/Decimal.h"
#include "runtime/Errors.h"
#include "support/TempFolder.h"

namespace zev::rt {
namespace {

struct ValCase {
  const char* text;
  double expected;
};

TEST(Val, ReadsTheLeadingNumber) {
  // A comma ends the number, so "1,234" is 1. Spaces inside are skipped, D marks an exponent like
  // E, and &H and &O read hex and octal.
  const ValCase cases[] = {
      {"", 0},          {"abc", 0},        {"1234", 1234},    {"1,234", 1},   {"(1,234)", 0},
      {"-1,234", -1},   {"  12 34", 1234}, {"12abc", 12},     {"12.5", 12.5}, {".5", 0.5},
      {"-.5", -0.5},    {"+7", 7},         {"1.2.3", 1.2},    {"-", 0},       {"1E3", 1000},
      {"2d2", 200},     {"1e", 1},         {"\t5\n", 5},      {"&H1F", 31},   {"&O17", 15},
      {"0000003300.00", 3300}, {"00003200.00xyz", 3200},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(IsNumeric, FollowsTheAmountRules) {
  // Unlike Val, commas between digit groups, parentheses and a trailing minus count as amount
  // syntax.
  for (const char* yes : {"0", "1,234", "(1,234)", "-1,234", "1234-", " 12.50 ", ".5", "(0)", "1,234,567.89", "+3"})
    EXPECT_TRUE(IsNumeric(yes)) << yes;
  for (const char* no : {"", " ", "abc", "12abc", "1.2.3", "-", "()", ",5", "5,", "1,,2", "(5", "1 2", "--5"})
    EXPECT_FALSE(IsNumeric(no)) << no;
}

struct TextCase {
  double value;
  const char* str;
  const char* plain;
};

TEST(NumberText, SignPositionAndPlainForms) {
  // Str leaves a space for the sign of non-negative values and drops the leading zero, while CStr
  // keeps it. Both show 15 significant digits, so 0.1 + 0.2 is .3.
  const TextCase cases[] = {
      {0, " 0", "0"},         {1234, " 1234", "1234"},     {-5, "-5", "-5"},
      {0.5, " .5", "0.5"},    {-0.25, "-.25", "-0.25"},    {1.5, " 1.5", "1.5"},
      {3051, " 3051", "3051"}, {1e20, " 1E+20", "1E+20"},  {0.00001, " 1E-05", "1E-05"},
      {123456789012345, " 123456789012345", "123456789012345"}, {0.1 + 0.2, " .3", "0.3"},
      {1234567890123456, " 1.23456789012346E+15", "1.23456789012346E+15"}, {-2.5e-7, "-2.5E-07", "-2.5E-07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.str) << c.value;
    EXPECT_EQ(CStr(c.value), c.plain) << c.value;
  }
}

TEST(Conversions, BankersRoundingToWholeNumbers) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},  {3.5, 4},   {-2.5, -2},
                                          {-3.5, -4}, {2.4999, 2}, {2.51, 3}, {32767.4, 32767}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(CInt(value), expected) << value;
    EXPECT_EQ(CLng(value), expected) << value;
  }
  EXPECT_EQ(Round(2.5), 2);
  // 0.125 is a tie at two places and goes to even 0.12.
  EXPECT_EQ(Round(0.125, 2), 0.12);
  EXPECT_EQ(Round(0.135, 2), 0.14);
  EXPECT_EQ(Round(2.675, 2), 2.68);  // the decimal value, not the binary 2.67499...
  EXPECT_EQ(CInt(std::string_view("1,234")), 1234);
  // "(12.5)" reads as -12.5, which rounds to the even -12.
  EXPECT_EQ(CLng(std::string_view("(12.5)")), -12);
}

TEST(Conversions, ErrorsCarryTheRuntimeNumbers) {
  // Rounding comes first, so 32767.5 becomes 32768 and overflows, while -32768.4 fits.
  EXPECT_EQ(ErrorNumber([] { CInt(32767.5); }), err::Overflow);
  EXPECT_EQ(ErrorNumber([] { CInt(-32768.6); }), err::Overflow);
  EXPECT_EQ(ErrorNumber([] { CLng(2147483648.0); }), err::Overflow);
  EXPECT_EQ(ErrorNumber([] { CInt(std::string_view("abc")); }), err::TypeMismatch);
  EXPECT_EQ(ErrorNumber([] { CDbl(""); }), err::TypeMismatch);
  // A negative number of places is an invalid call.
  EXPECT_EQ(ErrorNumber([] { Round(1.0, -1); }), err::InvalidCall);
  EXPECT_EQ(CInt(-32768.4), -32768);
}

// The conversion by the decimal value alone, as the runtime defines it; nullopt for an
// overflow.
template <typename T>
std::optional<T> ByDecimalValue(double value) {
  // NaN and infinities have no whole value, so they count as overflow.
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = Decimal::FromDouble(value).Rounded(0, Rounding::HalfEven).ToDouble();
  // Compared as doubles, so a rounded value one past the limit is rejected before the cast.
  if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max()) return std::nullopt;
  return static_cast<T>(whole);
}

template <typename T>
std::optional<T> Converted(T (*convert)(double), double value) {
  // An Overflow error becomes nullopt. Any other error number fails the check.
  try {
    return convert(value);
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), err::Overflow) << value;
    return std::nullopt;
  }
}

TEST(Conversions, WholeAndFractionalValuesAgreeWithTheDecimalRounding) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double cases[] = {
      0, -0.0, 1, -1, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.1 + 0.2, 2.4999999999999996,
      std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
      32767, 32767.4, 32767.5, 32768, -32768, -32768.4, -32768.5, -32769, 65535,
      std::nextafter(32767.0, inf), std::nextafter(-32768.0, -inf),
      2147483647, 2147483647.4, 2147483647.5, 2147483648.0, -2147483648.0, -2147483648.4,
      -2147483648.5, -2147483649.0, 4294967296.0, 1e15, -1e15, 1e300, -1e300, inf, -inf,
      std::numeric_limits<double>::quiet_NaN(),
  };
  for (const double value : cases) {
    EXPECT_EQ(Converted(&CInt, value), ByDecimalValue<std::int16_t>(value)) << value;
    EXPECT_EQ(Converted(&CLng, value), ByDecimalValue<std::int32_t>(value)) << value;
  }
}

TEST(Conversions, FixAndInt) {
  // Fix cuts toward zero, Int rounds down, so they differ only for negative fractions.
  EXPECT_EQ(Fix(-2.7), -2);
  EXPECT_EQ(Int(-2.7), -3);
  EXPECT_EQ(Fix(2.7), 2);
  EXPECT_EQ(Int(2.7), 2);
}

}  // namespace
}  // namespace zev::rt
