// A table's statement as the layer writes it: the type of each column, the statement that makes a
// table with its columns and rules, and its key's unique index; and a stored column's type read
// back, the layer's own or one it did not write.
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Internal.h"
#include "platform/database/Rules.h"
#include "platform/database/SqlList.h"
#include "runtime/Text.h"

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
  if (c.asWritten) return *c.asWritten;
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

std::optional<ColumnDef> FromDeclaredType(std::string_view name, std::string_view decl) {
  std::string type(decl);
  if (const auto at = rt::UCase(type).find(" COLLATE"); at != std::string::npos) type.resize(at);
  return ParseType(name, type);
}

namespace {

// `decl` is the type the layer writes for `c`, as SQLite reports it (without a collation).
bool LayerType(std::string_view decl, const ColumnDef& c) {
  std::string word;
  for (const char ch : decl.substr(0, rt::UCase(decl).find(" COLLATE")))
    if (!std::isspace(static_cast<unsigned char>(ch))) word += ch;
  return !c.asWritten && rt::UCase(word) == TypeWord(c);
}

}  // namespace

// A stored column, from its declared type and, where the statement could be read, its definition
// as written. A column the layer did not write (another type, a default, a constraint of its own)
// keeps its definition, so that nothing rewrites it, and has no rules: a wider type or another
// affinity would change what its rows compare equal to.
ColumnDef StoredColumn(std::string_view name, std::string_view decl, const std::string* text) {
  auto c = FromDeclaredType(name, decl).value_or(ColumnDef{std::string(name), ColumnType::Text, 255, true});
  const bool layers = text ? NocaseForm(*text) == NocaseForm(DeclaredType(c)) : LayerType(decl, c);
  if (!layers) {
    c.asWritten = text ? *text : std::string(decl);
    c.allowZeroLength = true;
  }
  return c;
}

// A client's own column: its definition as written, under no rule, whatever type it spells.
ColumnDef ClientColumn(std::string_view name, std::string_view decl, const std::string* text) {
  auto c = FromDeclaredType(name, decl).value_or(ColumnDef{std::string(name), ColumnType::Text, 255, true});
  c.asWritten = text ? *text : std::string(decl);
  c.allowZeroLength = true;
  return c;
}

}  // namespace zev::db
