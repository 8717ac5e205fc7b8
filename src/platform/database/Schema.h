#pragma once
// Column types and table definitions as the form's and the family's tables declare them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
  // A definition the layer does not write, as the file writes it after the column's name (a
  // client's own column, or one made again by CREATE TABLE ... AS SELECT): written back so, under
  // no rule.
  std::optional<std::string> asWritten = {};
};

struct PrimaryKey {
  std::string name;                  // "PK_" and the table's name, by the system's rule
  std::vector<std::string> columns;  // in key order
};

// A table as the family declares it, by name, columns in order and key.
struct DeclaredTable {
  std::string table;
  std::vector<ColumnDef> columns;
  std::vector<std::string> key = {};  // in key order; empty: no key
};

// A name of a table or a column as SQLite compares names: ASCII letters in capitals, every other
// character as it is (SQLite keeps "año" and "AÑO" apart). Also how the NOCASE collation compares texts.
std::string NocaseForm(std::string_view text);
bool SameName(std::string_view a, std::string_view b);

// Whether the declaration names `column`, as SQLite compares names: a column it does not name is
// a client's own.
bool Declares(const DeclaredTable& declared, std::string_view column);

// The family's tables, each found by its name as SQLite compares names: the one look-up of every
// reader of the family's tables.
class DeclaredTables {
 public:
  DeclaredTables() = default;
  explicit DeclaredTables(std::vector<DeclaredTable> tables);
  auto begin() const { return tables_.begin(); }
  auto end() const { return tables_.end(); }
  std::size_t size() const { return tables_.size(); }
  // nullptr for a table the family does not declare: another program's.
  const DeclaredTable* Find(std::string_view table) const;
  // The same, where the family must declare it: no program of the family writes a table it does
  // not declare, and one asked for is refused with 3078.
  const DeclaredTable& Get(std::string_view table) const;

 private:
  std::vector<DeclaredTable> tables_;
  std::unordered_map<std::string, std::size_t> byName_;
};

// "Byte", "Text(15)", ... as the definitions write them.
std::string TypeName(const ColumnDef& c);
// Reads a type as the table statements write it ("Byte", "Text(15)", "TEXT (6)",
// "Integer", "Double", "Date", "Long", "Short", "Currency", "Memo"); nullopt when unknown.
std::optional<ColumnDef> ParseType(std::string_view name, std::string_view type);

}  // namespace zev::db
