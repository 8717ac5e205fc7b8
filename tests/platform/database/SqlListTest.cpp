/*
 * Checks that List joins any sequence of texts with ", " or a given separator, optionally passing
 * each item through a function first, and that Marks writes a count of "?" the same way. Each
 * result is computed while the case table is built, then compared with its expected text.
 */
#include "platform/database/SqlList.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zev::db {
namespace {

TEST(SqlList, ItemsJoinedAsTheStatementWritesThem) {
  const std::vector<std::string_view> three{"a", "b", "c"};
  const std::vector<std::string> owned{"tip_doc_d", "Año"};
  constexpr const char* kArray[] = {"saldo_deudor", "saldo_acreed"};
  // An empty list gives "" with or without a function.
  const std::vector<std::string_view> none;
  const auto assign = [](std::string_view c) { return std::string(c) + "=?"; };
  const auto bracket = [](std::string_view c) { return "[" + std::string(c) + "]"; };
  const auto isNull = [](std::string_view c) { return std::string(c) + " IS NULL"; };
  // what names the case in a failure, since every case shares one test.
  struct Case {
    const char* what;
    std::string got;
    const char* expected;
  };
  const Case cases[] = {
      {"names", List(three), "a, b, c"},
      {"owned texts", List(owned), "tip_doc_d, Año"},
      {"an array of texts", List(kArray), "saldo_deudor, saldo_acreed"},
      {"one name", List(std::vector<std::string_view>{"a"}), "a"},
      {"no names", List(none), ""},
      {"bare commas", List(three, ","), "a,b,c"},
      {"assignments", List(three, assign), "a=?, b=?, c=?"},
      {"bracketed names", List(three, bracket, ","), "[a],[b],[c]"},
      {"conditions", List(three, isNull, " OR "), "a IS NULL OR b IS NULL OR c IS NULL"},
      {"nothing to write", List(none, assign), ""},
      {"an empty first item still has its separator", List(std::vector<std::string_view>{"", "b"}), ", b"},
      {"marks", Marks(3), "?, ?, ?"},
      {"one mark", Marks(1), "?"},
      {"no marks", Marks(0), ""},
      {"bare marks", Marks(2, ","), "?,?"},
  };
  // Items are joined even when empty: {"", "b"} gives ", b", not "b".
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
}  // namespace zev::db
