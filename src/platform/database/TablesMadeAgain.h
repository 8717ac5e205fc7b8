#pragma once
// What a client changed under the family's tables: a table made again (another order, other declared
// types, a column of its own, no rules' checks), made again as a new family has it, and the key
// indexes the file lacks, made again where the rows allow.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"

namespace zev::db {

// A key of the catalogue ("zev_keys") whose unique index the file lacks: a restore could not make
// it where rows came back repeating it (a dump cuts a text at its NUL), or a client dropped it.
struct KeyIndex {
  std::string table;
  PrimaryKey key;
};
// Every such key of a table that stands, read from the schema alone: no table is read.
std::vector<KeyIndex> MissingKeyIndexes(Database& db);
// The key's index made again (an index of its name that is not it replaced); where stored rows
// repeat the key it cannot be made, and nothing changes: those rows' rowids, by key then rowid.
std::vector<std::int64_t> RemakeKeyIndex(Database& db, const KeyIndex& missing);
// The rows of `table` that repeat the values of `key`'s columns as a unique index over them would
// compare them, by key then rowid.
std::vector<std::int64_t> RepeatedRows(Database& db, std::string_view table, const std::vector<std::string>& key);

// A family table that lacks some of the columns the family declares for it.
struct LackingTable {
  std::string table;
  std::vector<std::string> columns;  // those it lacks, in the family's order
};
struct TablesMadeAgain {
  // To be made again (Database::Retype) with these columns: the family's, then the file's own.
  std::vector<DeclaredTable> remake;
  // Not to be rewritten: no definition of the family's fits them.
  std::vector<LackingTable> lacking;
};
// The family's tables (Database::Declare) that a client made again (SQLite's CREATE TABLE ... AS
// SELECT keeps the names and the rows, not the types nor the checks; a client may add a column of its
// own or change the order), each named as the file names it: one that holds every column the family
// declares, by name, but not first and in the family's order, or not of the types the layer writes,
// or without the rules' checks, is to be made again with the family's columns first, then its own
// with their declared types; one that lacks a column is named. Read from the schema in one pass: a
// table's columns are asked of SQLite only where its statement is not as the layer writes it.
TablesMadeAgain FamilyTablesMadeAgain(Database& db);

}  // namespace zev::db
