#pragma once
// Column types and table definitions as the form's and the family's tables declare them.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev::db {

// The engine's field types. Integer is the 16-bit type, Long the 32-bit one; in table
// statements the word INTEGER means Long, as the engine's SQL has it.
enum class ColumnType { Boolean, Byte, Integer, Long, Currency, Single, Double, Date, Text, Memo };

struct ColumnDef {
  std::string name;
  ColumnType type = ColumnType::Text;
  int size = 0;                  // characters of a Text column
  bool allowZeroLength = false;  // a Text column accepts ""
  // A type the layer does not write, as the file declares it (a client's own column, or one made
  // again by CREATE TABLE ... AS SELECT): written back so, under no rule.
  std::optional<std::string> declared = {};
};

struct PrimaryKey {
  std::string name;                  // "PK_" and the table's name, by the system's rule
  std::vector<std::string> columns;  // in key order
};

// A table as the family declares it, by name and columns in order.
struct DeclaredTable {
  std::string table;
  std::vector<ColumnDef> columns;
};

// The declaration of `table` among `declared`, whatever its case; nullptr when there is none.
const DeclaredTable* DeclaredIn(std::span<const DeclaredTable> declared, std::string_view table);
// Whether the declaration names `column`, whatever its case: a column it does not name is a
// client's own.
bool Declares(const DeclaredTable& declared, std::string_view column);

// "Byte", "Text(15)", ... as the definitions write them.
std::string TypeName(const ColumnDef& c);
// Reads a type as the table statements write it ("Byte", "Text(15)", "TEXT (6)",
// "Integer", "Double", "Date", "Long", "Short", "Currency", "Memo"); nullopt when unknown.
std::optional<ColumnDef> ParseType(std::string_view name, std::string_view type);

}  // namespace zev::db
