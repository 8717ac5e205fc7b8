#pragma once
// Stored values that the rules of their tables refuse: rows written while an earlier, looser
// rule stood (a date no calendar has, a text holding a NUL), which SQLite keeps as they are
// when a table's checks are rewritten. The installer names them; nothing here changes a row.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"

namespace zev::db {

struct RefusedValue {
  std::int64_t rowid = 0;
  std::string column;  // as the table names it
  ColumnType type = ColumnType::Text;
  int number = 0;      // the engine's error of the first rule the value breaks
  Value value;         // as stored
};

// The tables whose rules were rewritten over rows written under earlier ones ("zev_revisar"),
// until Reviewed: only they can hold a refused value, and a look at every table would cost
// every run of the installer.
std::vector<std::string> TablesToReview(Database& db);
// `table` found clean, or gone.
void Reviewed(Database& db, std::string_view table);

// Every value of `table` that its rules refuse, in the table's order and, within a row, in
// column order; one scan of the table.
std::vector<RefusedValue> RefusedValues(Database& db, std::string_view table);

// A stored value as a person can read it: a NUL in a text shown as "<NUL>".
std::string Shown(const Value& value);

}  // namespace zev::db
