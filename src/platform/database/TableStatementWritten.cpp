// A table's statement as the layer writes it: the declared type of each column, the statement that
// makes a table with its columns and rules, and its key's unique index.
#include <string>
#include <vector>

#include "platform/database/Internal.h"
#include "platform/database/Rules.h"
#include "platform/database/SqlList.h"

namespace zev::db {

std::string TypeWord(const ColumnDef& c) {
  // The words are chosen so SQLite's type affinity fits: numbers stay numbers, texts texts.
  switch (c.type) {
    case ColumnType::Boolean: return "BIT";
    case ColumnType::Byte: return "BYTE";
    case ColumnType::Integer: return "SHORT";
    case ColumnType::Long: return "LONG";
    case ColumnType::Currency: return "CURRENCY";
    case ColumnType::Single: return "SINGLE";
    case ColumnType::Double: return "DOUBLE";
    case ColumnType::Date: return "DATETIME";
    case ColumnType::Text: return "TEXT(" + std::to_string(c.size) + ")";
    case ColumnType::Memo: return "LONGTEXT";
  }
  return "TEXT";
}

std::string DeclaredType(const ColumnDef& c) {
  if (c.declared) return *c.declared;
  return IsTextual(c.type) ? TypeWord(c) + " COLLATE NOCASE" : TypeWord(c);
}

// The statement that makes `table` with its columns and, when given, its key's rules.
std::string TableStatement(std::string_view table, const std::vector<ColumnDef>& columns,
                           const std::optional<PrimaryKey>* rulesKey) {
  std::string list = List(columns, [](const ColumnDef& c) { return Quote(c.name) + " " + DeclaredType(c); });
  if (rulesKey)
    if (const std::string check = RulesCheck(table, columns, *rulesKey); !check.empty()) list += ", " + check;
  return "CREATE TABLE " + Quote(table) + " (" + list + ")";
}

std::string IndexName(std::string_view table) { return "zev_pk_" + std::string(table); }

// The unique index that holds `table`'s key.
std::string KeyIndexStatement(std::string_view table, const std::vector<std::string>& columns) {
  return "CREATE UNIQUE INDEX " + Quote(IndexName(table)) + " ON " + Quote(table) + " (" + List(columns, Quote, ",") +
         ")";
}

}  // namespace zev::db
