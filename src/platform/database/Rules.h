#pragma once
// The rules of a table's columns (Null in a key, type, empty text, size, range), as the check
// that ends its definition runs them: one call of the layer's own SQL function per written
// row, given each column's rule in a few letters. SQLite checks a row before its keys, as the
// engine does. The same rules as triggers cost every program's start some 8 ms: SQLite parses
// each trigger into a tree of its own (1.3 MB for a family) when it reads the schema, where a
// check is a few kilobytes.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Schema.h"

namespace zev::db {

// The check that ends the definition of `table`: "CHECK (zev_rules(...) IS NULL)"; empty when
// there is nothing to check. A broken rule ends the statement with
// "zev:<number>:<table>.<column>".
std::string RulesCheck(std::string_view table, const std::vector<ColumnDef>& columns,
                       const std::optional<PrimaryKey>& key);

// The function the checks call, registered on every connection of the layer.
inline constexpr std::string_view kRulesFunction = "zev_rules";
void RegisterRules(sqlite3* db);

}  // namespace zev::db
