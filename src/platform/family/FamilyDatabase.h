#pragma once
// The family's base tables and the family's own rows, as the family's host makes them in a
// new shared database. None of the three programs creates these tables or writes these rows;
// they only read them (or, for the declaration tables, add and change rows in them).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/Schema.h"

namespace zev::family {

struct BaseTable {
  std::string_view name;
  std::vector<db::ColumnDef> columns;  // in the table's physical order
  std::optional<db::PrimaryKey> key;
};

// Every base table, once. Column order matters: the row check code sums a row's first columns
// in this order, each read by its name, whatever order a file keeps them in.
const std::vector<BaseTable>& BaseTables();

// A message of the family's ERROR table: a four-digit code and its text.
struct Message {
  std::string_view code;
  std::string_view text;
};
std::span<const Message> FamilyMessages();

// A PARAM row of a group the family provides, its record already laid out by position.
struct ParamRow {
  std::string numero;
  std::string argumento;
  std::string funcion;
  std::string correl;
};
std::vector<ParamRow> FamilyParamRows();

// Creates every base table with its primary key, as one unit.
void CreateBaseTables(db::Database& db);

// Whether every base table is there: the database is a family's.
bool HasBaseTables(db::Database& db);

// Opens the family's database for the programs. A file that holds none of the base tables is
// another program's: it is refused (3343) before any byte of it changes, since opening it for
// writing would switch its journal.
db::Database OpenFamilyDatabase(std::string_view path, db::OpenOptions options);

// Writes, as one unit, the user `user` (who sees every contributor), the message texts and
// the family's PARAM groups. The tables must exist and hold none of these rows yet.
void InsertFamilyRows(db::Database& db, std::string_view user);

}  // namespace zev::family
