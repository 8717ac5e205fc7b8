// A family table made again by a client (another order, other declared types, a column of its
// own, no rules' checks), made again as a new family has it, and the key indexes the file lacks.
#include <algorithm>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/database/Internal.h"
#include "platform/database/Refused.h"
#include "platform/database/SqlList.h"
#include "platform/database/TablesMadeAgain.h"
#include "runtime/Errors.h"

namespace zev::db {

void Database::Retype(std::string_view table, const std::vector<ColumnDef>& columns) {
  Impl& impl = Live();
  const auto stored = Stored(*this, table);
  if (!stored) throw JetError(jet::TableNotFound, table);
  // Made beside the old one and renamed once the old one is gone, so the new definition is the
  // one a table made with these columns has; no rule refuses a row while they are copied in.
  constexpr std::string_view kMade = "zev_rehecha";
  // The values each row stores: a generated column is computed again, never copied.
  std::vector<std::string> copied;
  for (auto& column : StoredColumns(*this, stored->name, false))
    if (std::ranges::any_of(columns, [&](const ColumnDef& c) { return SameName(c.name, column.first); }))
      copied.push_back(std::move(column.first));
  const std::string list = List(copied, Quote);
  sqlite3* h = impl.db.get();
  Transaction unit(*this);
  // Another program's indexes and triggers go with the old table and are made again on the new;
  // the layer's own are made again by its rules and keys.
  struct Other {
    std::string name, sql;
    std::vector<std::string> columns;  // an index's
  };
  std::vector<Other> others;
  for (const auto& row : Query("SELECT name, sql FROM sqlite_master WHERE type IN ('index','trigger') AND tbl_name=? "
                               "COLLATE NOCASE AND sql IS NOT NULL AND name NOT LIKE 'zev\\_%' ESCAPE '\\' ORDER BY rowid",
                               {stored->name})) {
    Other o{row[0].Text(), row[1].Text(), {}};
    for (const auto& c : Query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {o.name}))
      o.columns.push_back(c[0].Text());
    others.push_back(std::move(o));
  }
  ExecPlain(h, TableStatement(kMade, columns, nullptr));
  // A table made WITHOUT ROWID has no row numbers to keep.
  const std::string rowid = NocaseForm(stored->sql).find("WITHOUT ROWID") == std::string::npos ? "rowid, " : "";
  ExecPlain(h, "INSERT INTO " + Quote(kMade) + " (" + rowid + list + ") SELECT " + rowid + list + " FROM " +
                   Quote(stored->name));
  ExecPlain(h, "DROP TABLE " + Quote(stored->name));
  // The rename in the legacy way: the new table has nothing that names it, and another program's
  // view or trigger that a newer SQLite would parse again on the way is not this rename's to judge.
  const bool legacy = Query("PRAGMA legacy_alter_table").First()[0].Integer() != 0;
  ExecPlain(h, "PRAGMA legacy_alter_table=ON");
  try {
    ExecPlain(h, "ALTER TABLE " + Quote(kMade) + " RENAME TO " + Quote(stored->name));
  } catch (...) {
    if (!legacy) ExecPlain(h, "PRAGMA legacy_alter_table=OFF");
    throw;
  }
  if (!legacy) ExecPlain(h, "PRAGMA legacy_alter_table=OFF");
  for (const auto& o : others) {
    try {
      ExecPlain(h, o.sql);
    } catch (const rt::RuntimeError& e) {
      // Values read under the declared types (and texts compared without case) can repeat a unique
      // index's key: the run stops there, naming the rows, and nothing of it is kept.
      if (e.Number() != jet::DuplicateKey || o.columns.empty()) throw;
      std::string rows;
      for (const auto rowid : RepeatedRows(*this, stored->name, o.columns))
        rows += (rows.empty() ? "" : ", ") + std::to_string(rowid);
      throw rt::RuntimeError(e.Number(), e.Description() + " El índice " + o.name + " de otro programa no se puede "
                                             "crear de nuevo en " + stored->name + ": sus filas " + rows +
                                             " repiten su clave.");
    }
  }
  impl.tables.Forget();
  impl.ForgetStatements();
  ToReview(*this, stored->name);
  BuildRules(*this, impl, stored->name);
  unit.Commit();
}

namespace {

// Whether every key of the catalogue has the index the layer writes for it, as it wrote it: then no
// table's indexes need be asked after.
bool EveryKeyIndexAsWritten(Database& db) {
  std::unordered_map<std::string, const std::string*> indexes;
  for (const auto& o : SchemaObjects(db))
    if (o.type == "index") indexes.emplace(NocaseForm(o.name), &o.sql);
  for (const auto& row : db.Query("SELECT tabla, columnas FROM zev_keys")) {
    const std::string& table = row[0].Text();
    const auto index = indexes.find(NocaseForm(IndexName(table)));
    if (index == indexes.end() || *index->second != KeyIndexStatement(table, KeyColumns(row[1].Text()))) return false;
  }
  return true;
}

}  // namespace

std::vector<KeyIndex> MissingKeyIndexes(Database& db) {
  std::vector<KeyIndex> missing;
  if (db.Query("SELECT 1 FROM sqlite_master WHERE type='table' AND name='zev_keys'").Empty()) return missing;
  if (EveryKeyIndexAsWritten(db)) return missing;
  // An index of the key's name that is unique, whole and over the recorded columns, in their order.
  for (const auto& row : db.Query(
           "SELECT k.tabla, k.nombre, k.columnas FROM zev_keys k JOIN sqlite_master s ON s.type='table' AND "
           "s.name=k.tabla COLLATE NOCASE WHERE NOT EXISTS (SELECT 1 FROM pragma_index_list(s.name) l WHERE "
           "l.name='" + IndexName("") + "' || k.tabla COLLATE NOCASE AND l.\"unique\" AND NOT l.partial AND (SELECT "
           "group_concat(i.name, '" + std::string(1, kKeySeparator) + "') FROM pragma_index_info(l.name) i)=k.columnas "
           "COLLATE NOCASE) ORDER BY k.tabla")) {
    KeyIndex k{row[0].Text(), {row[1].Text(), KeyColumns(row[2].Text())}};
    // A table that lacks a column of its key cannot have its index, and one that lacks another
    // column of the family's is left as it is until the column is added; the installer names both.
    const auto columns = db.Columns(k.table);
    const auto has = [&](const std::string& name) {
      return std::ranges::any_of(columns, [&](const ColumnDef& c) { return SameName(c.name, name); });
    };
    if (std::ranges::all_of(k.key.columns, has) && !db.LacksDeclared(k.table)) missing.push_back(std::move(k));
  }
  return missing;
}

namespace {

// `stored`'s columns, each the family's or a client's own as the family declares the table.
std::vector<ColumnDef> ColumnsOf(Database& db, const StoredFamilyTable& stored) {
  std::vector<ColumnDef> columns;
  const auto texts = ColumnTexts(stored.sql);
  for (const auto& [name, type] : StoredColumns(db, stored.name, true)) {
    const auto column = Declares(*stored.family, name) ? StoredColumn : ClientColumn;
    columns.push_back(column(name, type, TextOf(texts, name)));
  }
  return columns;
}

}  // namespace

TablesMadeAgain FamilyTablesMadeAgain(Database& db) {
  TablesMadeAgain found;
  for (const auto& stored : StoredFamilyTables(db)) {
    // A table as the layer made it, with its rules, is the family's as it stands: its columns are
    // not asked after.
    if (stored.ruled && stored.AsTheLayerWritesIt()) continue;
    const auto& wanted = stored.family->columns;
    const auto columns = ColumnsOf(db, stored);
    const auto at = [&](std::string_view column) {
      return std::ranges::find_if(columns, [&](const ColumnDef& s) { return SameName(s.name, column); });
    };
    std::vector<std::string> lacking;
    for (const auto& c : wanted)
      if (at(c.name) == columns.end()) lacking.push_back(c.name);
    if (!lacking.empty()) {
      found.lacking.push_back({stored.name, std::move(lacking)});
      continue;
    }
    // The family's columns first, in its order, each as the layer writes it.
    const auto asDeclared = [](const ColumnDef& s, const ColumnDef& c) {
      return SameName(s.name, c.name) && !s.asWritten && s.type == c.type && s.size == c.size;
    };
    // A client's column that an earlier run gave the family's rules has them taken off.
    const std::string sql = NocaseForm(stored.sql), rulesOf = NocaseForm(":" + stored.name + ".");
    const auto ruledClient = [&](const ColumnDef& c) {
      return c.asWritten && sql.find(rulesOf + NocaseForm(c.name) + "\"") != std::string::npos;
    };
    if (stored.ruled && std::ranges::equal(std::span(columns).first(wanted.size()), wanted, asDeclared) &&
        std::ranges::none_of(columns, ruledClient))
      continue;
    DeclaredTable remade{stored.name, wanted, stored.family->key};
    for (const auto& column : columns)
      if (!Declares(*stored.family, column.name)) remade.columns.push_back(column);
    found.remake.push_back(std::move(remade));
  }
  return found;
}

std::vector<std::int64_t> RepeatedRows(Database& db, std::string_view table, const std::vector<std::string>& key) {
  const std::string columns = List(key, Quote);
  // Partitioned as an index compares them: each column's collation, each value as stored (a join
  // back on the groups compares them under the columns' affinity, and misses a number stored in a
  // column of text). A Null never repeats a key.
  const std::string known = List(key, [](std::string_view k) { return Quote(k) + " IS NOT NULL"; }, " AND ");
  std::vector<std::int64_t> repeated;
  for (const auto& row : db.Query("SELECT zev_fila FROM (SELECT rowid AS zev_fila, " + columns +
                                  ", count(*) OVER (PARTITION BY " + columns + ") AS zev_veces FROM " + Quote(table) +
                                  " WHERE " + known + ") WHERE zev_veces>1 ORDER BY " + columns + ", zev_fila"))
    repeated.push_back(row[0].Integer());
  return repeated;
}

std::vector<std::int64_t> RemakeKeyIndex(Database& db, const KeyIndex& missing) {
  const auto repeated = RepeatedRows(db, missing.table, missing.key.columns);
  if (!repeated.empty()) return repeated;
  Transaction unit(db);
  ExecPlain(db.Handle(), "DROP INDEX IF EXISTS " + Quote(IndexName(missing.table)));
  ExecPlain(db.Handle(), KeyIndexStatement(missing.table, missing.key.columns));
  unit.Commit();
  return repeated;
}

}  // namespace zev::db
