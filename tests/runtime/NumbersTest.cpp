#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zev::rt {
namespace {

struct ValCase {
  const char* text;
  double expected;
};

TEST(Val, ReadsTheLeadingNumber) {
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
  const TextCase cases[] = {
      {0, " 0", "0"},         {1234, " 1234", "1234"},     {-5, "-5", "-5"},
      {0.5, " .5", "0.5"},    {-0.25, "-.25", "-0.25"},    {1.5, " 1.5", "1.5"},
      {3051, " 3051", "3051"}, {1e20, " 1E+20", "1E+20"},  {0.00001, " 1E-05", "1E-05"},
      {123456789012345, " 123456789012345", "123456789012345"}, {0.1 + 0.2, " .3", "0.3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.str) << c.value;
    EXPECT_EQ(CStr(c.value), c.plain) << c.value;
  }
}

TEST(Conversions, BankersRoundingToWholeNumbers) {
  const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},  {3.5, 4},   {-2.5, -2},
                                          {-3.5, -4}, {2.4999, 2}, {2.51, 3}, {32767.4, 32767}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(CInt(value), expected) << value;
    EXPECT_EQ(CLng(value), expected) << value;
  }
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(0.125, 2), 0.12);
  EXPECT_EQ(Round(0.135, 2), 0.14);
  EXPECT_EQ(Round(2.675, 2), 2.68);  // the decimal value, not the binary 2.67499...
  EXPECT_EQ(CInt(std::string_view("1,234")), 1234);
  EXPECT_EQ(CLng(std::string_view("(12.5)")), -12);
}

TEST(Conversions, ErrorsCarryTheRuntimeNumbers) {
  EXPECT_EQ(ErrorNumber([] { CInt(32767.5); }), err::Overflow);
  EXPECT_EQ(ErrorNumber([] { CInt(-32768.6); }), err::Overflow);
  EXPECT_EQ(ErrorNumber([] { CLng(2147483648.0); }), err::Overflow);
  EXPECT_EQ(ErrorNumber([] { CInt(std::string_view("abc")); }), err::TypeMismatch);
  EXPECT_EQ(ErrorNumber([] { CDbl(""); }), err::TypeMismatch);
  EXPECT_EQ(ErrorNumber([] { Round(1.0, -1); }), err::InvalidCall);
  EXPECT_EQ(CInt(-32768.4), -32768);
}

TEST(Conversions, FixAndInt) {
  EXPECT_EQ(Fix(-2.7), -2);
  EXPECT_EQ(Int(-2.7), -3);
  EXPECT_EQ(Fix(2.7), 2);
  EXPECT_EQ(Int(2.7), 2);
}

}  // namespace
}  // namespace zev::rt
