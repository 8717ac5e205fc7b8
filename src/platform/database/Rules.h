#pragma once
// The rules of a table's columns (Null in a key, type, empty text, size, range), as its
// triggers run them: one call of the layer's own SQL function per row, given each column's
// rule in a few letters. The same rules spelt out as SQL expressions made SQLite parse some
// 640 KB of a family's schema at every start of every program.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Schema.h"

namespace zev::db {

// What a rule trigger of `table` runs: "SELECT zev_rules(...)"; empty when there is nothing to
// check. A broken rule ends the statement with "zev:<number>:<table>.<column>".
std::string RulesStatement(std::string_view table, const std::vector<ColumnDef>& columns,
                           const std::optional<PrimaryKey>& key);

// The function the rule triggers call, registered on every connection of the layer. A trigger
// whose text does not call it holds rules of an earlier form.
inline constexpr std::string_view kRulesFunction = "zev_rules";
void RegisterRules(sqlite3* db);

}  // namespace zev::db
