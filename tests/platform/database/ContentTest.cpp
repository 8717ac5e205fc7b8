// Rows already read: whether they still stand, and their total worked out without asking the file.
#include "platform/database/Content.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <vector>

#include "support/TempFolder.h"

namespace zev::db {
namespace {

class ContentTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    db_ = Database::Create((root_ / "base.db").string());
    // No declared type: each value keeps the kind it was written as.
    ASSERT_EQ(sqlite3_exec(db_.Handle(), "CREATE TABLE T (x)", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  Database db_;
};

// Whatever the values, a sum worked out from the rows is the one the engine gives; where it
// cannot be sure of that, it says so.
TEST_F(ContentTest, ASumOfTheRowsReadIsTheEnginesOrNone) {
  const struct {
    const char* what;
    std::vector<Value> values;
    bool known;
  } kCases[] = {
      {"whole amounts", {"10001", "20002", "-3"}, true},
      {"texts that are not plain numbers",
       {"ABC", "12abc", " 1 2 ", "&H10", "", Null{}, "1e3", "1d2", "-0", "1,000", "1e400"}, true},
      {"numbers stored as numbers", {5, 2.0, -7}, true},
      {"decimals", {"0.1", "0.2"}, false},
      {"one half", {"100", "1.5"}, false},
      {"beyond the exact doubles", {"9007199254740993"}, false},
      {"halves that reach 2^53 together", {"4503599627370496", "4503599627370496"}, false},
      {"no rows", {}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    db_.Execute("DELETE FROM T");
    for (const Value& v : c.values) db_.Execute("INSERT INTO T VALUES (?)", {v});
    const auto suma = SumOfVal(db_.Query("SELECT * FROM T"), "X");
    ASSERT_EQ(suma.has_value(), c.known);
    if (suma) {
      EXPECT_EQ(*suma, db_.Query("SELECT sum(val(x)) AS s FROM T").First()[0].Number());
    }
  }
}

TEST_F(ContentTest, ASumNeedsTheColumnAndItsStoredText) {
  db_.Execute("INSERT INTO T VALUES ('1')");
  EXPECT_EQ(SumOfVal(db_.Query("SELECT * FROM T"), "y"), std::nullopt);
  // A date column is read as a date; the text the engine's val would read is gone.
  db_.Execute("CREATE TABLE F (f Date)");
  db_.Execute("INSERT INTO F VALUES (?)", {rt::DateTime::Serial(2005, 12, 31)});
  EXPECT_EQ(SumOfVal(db_.Query("SELECT * FROM F"), "f"), std::nullopt);
}

// Any write, by this connection or another, rows or schema, changes the mark; reading does not.
TEST_F(ContentTest, TheMarkMovesWithEveryWriteAndOnlyThen) {
  Database otra = Database::Open(db_.Path());
  const struct {
    const char* what;
    std::function<void()> act;
    bool moves;
  } kCases[] = {
      {"a read", [&] { db_.Query("SELECT * FROM T"); }, false},
      {"a read by another connection", [&] { otra.Query("SELECT * FROM T"); }, false},
      {"a row written here", [&] { db_.Execute("INSERT INTO T VALUES (1)"); }, true},
      {"a row written by another connection", [&] { otra.Execute("INSERT INTO T VALUES (2)"); }, true},
      {"a row changed by another connection", [&] { otra.Execute("UPDATE T SET x=3"); }, true},
      {"a table made here", [&] { db_.Execute("CREATE TABLE U (a Text(5))"); }, true},
      {"an update that changes nothing", [&] { db_.Execute("UPDATE T SET x=4 WHERE x=99"); }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const ContentMark antes = ContentOf(db_);
    c.act();
    EXPECT_EQ(ContentOf(db_) != antes, c.moves);
  }
}

}  // namespace
}  // namespace zev::db
