#pragma once
// The rules of a table's columns (Null in a key, type, empty text, size, range), as plain SQL
// checks that end its definition: one named check a rule, in column order, so that SQLite
// checks a row's rules before its keys and stops at the first broken one, as the engine does,
// and any SQLite client that writes the family's tables keeps the same rules. The check's name,
// "zev:<number>:<table>.<column>", is the message SQLite gives when it is broken, and the
// layer turns it back into the engine's error.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Schema.h"

namespace zev::db {

// The checks that end the definition of `table`, joined by commas; empty when there is nothing
// to check.
std::string RulesCheck(std::string_view table, const std::vector<ColumnDef>& columns,
                       const std::optional<PrimaryKey>& key);

// "zev:<number>:<table>.<column>": the name of a rule's check and the text of its error.
inline constexpr std::string_view kRulePrefix = "zev:";
std::string RuleName(int number, std::string_view table, std::string_view column);
// What a table's definition holds where it ends with the rules' checks.
inline constexpr std::string_view kRulesMark = "CONSTRAINT \"zev:";
static_assert(kRulesMark.ends_with(kRulePrefix));

// The function that earlier checks called, one call for many columns. Still registered on
// every connection of the layer, so a family written so keeps working until the installer's
// next run rewrites its checks in plain SQL.
inline constexpr std::string_view kRulesFunction = "zev_rules";
void RegisterRules(sqlite3* db);

}  // namespace zev::db
