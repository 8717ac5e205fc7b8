// The catalogue: the tables a file holds and their columns as declared, the empty-text property
// and the named primary keys kept in the database itself, so every program of the family sees
// the same rules, and a client's own columns told from the family's by their names. The rules are
// enforced by plain SQL checks that end each table's definition, built from them (RuleBuilding.cpp).
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "platform/database/Internal.h"
#include "platform/database/Rules.h"
#include "platform/database/SqlList.h"
#include "runtime/Text.h"

namespace zev::db {

namespace {

constexpr const char* kCatalog =
    "CREATE TABLE IF NOT EXISTS zev_columns (tabla TEXT COLLATE NOCASE, columna TEXT COLLATE NOCASE, "
    "vacio INTEGER NOT NULL, PRIMARY KEY (tabla, columna));"
    "CREATE TABLE IF NOT EXISTS zev_keys (tabla TEXT COLLATE NOCASE PRIMARY KEY, nombre TEXT NOT NULL, "
    "columnas TEXT NOT NULL)";

// The catalogue's tables, made when missing: asked of SQLite once while what the connection
// knows of its tables holds, not at every look at a table's columns.
void EnsureCatalog(Database::Impl& impl) {
  if (impl.tables.catalogue) return;
  ExecPlain(impl.db.get(), kCatalog);
  impl.tables.catalogue = true;
}

}  // namespace

Database::Impl::KnownTables& Known(Database& db, Database::Impl& impl) {
  auto& known = impl.tables;
  const int version = static_cast<int>(db.Query("PRAGMA schema_version").First()[0].Integer());
  if (version != known.version) {
    known.Forget();
    known.version = version;
  }
  return known;
}

bool IsTextual(ColumnType t) { return t == ColumnType::Text || t == ColumnType::Memo; }

std::string KeyList(const std::vector<std::string>& columns) { return List(columns, std::string(1, kKeySeparator)); }

std::vector<std::string> KeyColumns(std::string_view list) {
  std::vector<std::string> columns;
  for (const auto column : rt::Split(list, kKeySeparator)) columns.emplace_back(column);
  return columns;
}

std::vector<std::string> Database::Tables() {
  std::vector<std::string> names;
  for (const auto& row : Query("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                               "ESCAPE '\\' AND name NOT LIKE 'zev\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE"))
    names.push_back(row[0].Text());
  return names;
}

bool Database::TableExists(std::string_view table) {
  auto& known = Known(*this, Live());
  if (!known.names) {
    known.names.emplace();
    for (const auto& row : Query("SELECT name FROM sqlite_master WHERE type='table'"))
      known.names->insert(NocaseForm(row[0].Text()));
  }
  return known.names->contains(NocaseForm(table));
}

std::vector<ColumnDef> Database::Columns(std::string_view table) {
  if (!TableExists(table)) throw JetError(jet::ItemNotFound, table);
  // The names and declared types as a statement over the table sees them (SQLite's table_info
  // pragma costs a statement of its own for every look), the rules in one read of the key.
  const auto relaxed = ColumnsAllowingEmptyText(table);
  const auto stored = Stored(*this, table);
  const auto texts = stored ? ColumnTexts(stored->sql) : std::nullopt;
  sqlite3_stmt* raw = nullptr;
  const std::string sql = "SELECT * FROM " + Quote(table);
  const int rc = sqlite3_prepare_v2(Live().db.get(), sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
  StatementPtr stmt(raw);
  if (rc != SQLITE_OK) throw SqliteError(Live().db.get(), rc);
  const DeclaredTable* family = Declared().Find(table);
  std::vector<ColumnDef> columns;
  for (int i = 0; i < sqlite3_column_count(raw); ++i) {
    const std::string name = sqlite3_column_name(raw, i);
    const char* declared = sqlite3_column_decltype(raw, i);
    auto c = (family && !Declares(*family, name) ? ClientColumn : StoredColumn)(name, declared ? declared : "",
                                                                                TextOf(texts, name));
    if (IsTextual(c.type) && !c.asWritten) c.allowZeroLength = relaxed.contains(NocaseForm(name));
    columns.push_back(std::move(c));
  }
  return columns;
}

std::unordered_set<std::string> Database::ColumnsAllowingEmptyText(std::string_view table) {
  EnsureCatalog(Live());
  std::unordered_set<std::string> relaxed;
  for (const auto& row : Query("SELECT columna FROM zev_columns WHERE tabla=? AND vacio<>0", {std::string(table)}))
    relaxed.insert(NocaseForm(row[0].Text()));
  return relaxed;
}

std::optional<PrimaryKey> Database::Key(std::string_view table) {
  EnsureCatalog(Live());
  const auto row = Query("SELECT nombre, columnas FROM zev_keys WHERE tabla=?", {std::string(table)});
  if (row.Empty()) return std::nullopt;
  return PrimaryKey{row.First()[0].Text(), KeyColumns(row.First()[1].Text())};
}

void Database::CreateTable(std::string_view table, const std::vector<ColumnDef>& columns) {
  Impl& impl = Live();
  if (TableExists(table)) throw JetError(jet::TableExists, table);
  if (columns.empty()) throw JetError(jet::SyntaxError, "una tabla necesita al menos un campo");
  Transaction unit(*this);
  EnsureCatalog(impl);
  // Made with its rules at once, but in a batch, which makes each table's rules once, when
  // its key and empty-text rules are in place too.
  const std::optional<PrimaryKey> noKey;
  ExecPlain(impl.db.get(), TableStatement(table, columns, impl.pendingRules ? nullptr : &noKey));
  impl.tables.Forget();
  for (const auto& c : columns)
    if (IsTextual(c.type))
      Execute("INSERT OR REPLACE INTO zev_columns VALUES (?, ?, ?)",
              {std::string(table), c.name, c.allowZeroLength ? 1 : 0});
  if (impl.pendingRules) BuildRules(*this, impl, table);
  unit.Commit();
}

void Database::DropTable(std::string_view table) {
  Impl& impl = Live();
  if (!TableExists(table)) throw JetError(jet::TableNotFound, table);
  Transaction unit(*this);
  EnsureCatalog(impl);
  ExecPlain(impl.db.get(), "DROP TABLE " + Quote(table));
  impl.tables.Forget();
  Execute("DELETE FROM zev_columns WHERE tabla=?", {std::string(table)});
  Execute("DELETE FROM zev_keys WHERE tabla=?", {std::string(table)});
  unit.Commit();
  // The table's statements are gone with it.
  impl.ForgetStatements();
}

void Database::AddPrimaryKey(std::string_view table, const PrimaryKey& key) {
  Impl& impl = Live();
  if (!TableExists(table)) throw JetError(jet::TableNotFound, table);
  if (Key(table)) throw JetError(jet::PrimaryKeyExists, table);
  const auto columns = Columns(table);
  for (const auto& k : key.columns)
    if (std::ranges::none_of(columns, [&](const ColumnDef& c) { return SameName(c.name, k); }))
      throw JetError(jet::ItemNotFound, k);
  if (key.columns.empty()) throw JetError(jet::SyntaxError, "clave principal sin campos");
  const std::string list = KeyList(key.columns);
  const std::string anyNull = List(key.columns, [](std::string_view k) { return Quote(k) + " IS NULL"; }, " OR ");
  if (!Query("SELECT 1 FROM " + Quote(table) + " WHERE " + anyNull + " LIMIT 1").Empty())
    throw JetError(jet::NullInKey, std::string(table));
  Transaction unit(*this);
  ExecPlain(impl.db.get(), KeyIndexStatement(table, key.columns));
  Execute("INSERT INTO zev_keys VALUES (?, ?, ?)", {std::string(table), key.name, list});
  BuildRules(*this, impl, table);
  unit.Commit();
}

void Database::DropConstraint(std::string_view table, std::string_view name) {
  Impl& impl = Live();
  const auto key = TableExists(table) ? Key(table) : std::nullopt;
  if (!key || !SameName(key->name, name)) throw JetError(jet::ConstraintNotFound, name);
  Transaction unit(*this);
  ExecPlain(impl.db.get(), "DROP INDEX " + Quote(IndexName(table)));
  Execute("DELETE FROM zev_keys WHERE tabla=?", {std::string(table)});
  BuildRules(*this, impl, table);
  unit.Commit();
}

void Database::SetAllowZeroLength(std::string_view table, std::string_view column, bool allow) {
  SetAllowZeroLength(table, std::span<const std::string_view>(&column, 1), allow);
}

void Database::SetAllowZeroLength(std::string_view table, std::span<const std::string_view> columns, bool allow) {
  const auto stored = Columns(table);
  std::vector<std::string> changed;
  for (const std::string_view column : columns) {
    const auto c = std::find_if(stored.begin(), stored.end(),
                                [&](const ColumnDef& d) { return SameName(d.name, column); });
    if (c == stored.end()) throw JetError(jet::ItemNotFound, column);
    if (!IsTextual(c->type)) throw JetError(3219, "el campo '" + std::string(column) + "' no es de texto");
    // A rule that stands as asked is left alone, the table's check with it.
    if (c->allowZeroLength != allow) changed.push_back(c->name);
  }
  if (changed.empty()) return;
  Impl& impl = Live();
  Transaction unit(*this);
  for (const auto& name : changed)
    Execute("INSERT OR REPLACE INTO zev_columns VALUES (?, ?, ?)", {std::string(table), name, allow ? 1 : 0});
  BuildRules(*this, impl, table);
  unit.Commit();
}

bool Database::LacksDeclared(std::string_view table) {
  const DeclaredTable* family = Declared().Find(table);
  if (!family) return false;
  const auto stored = StoredColumns(*this, table, true);
  return !std::ranges::all_of(family->columns, [&](const ColumnDef& c) {
    return std::ranges::any_of(stored, [&](const auto& s) { return SameName(s.first, c.name); });
  });
}

void Database::Declare(const DeclaredTables& tables) {
  Impl& impl = Live();
  impl.declared = &tables;
  impl.tables.clients.reset();
}

const DeclaredTables& Database::Declared() const {
  static const DeclaredTables kNone;
  const DeclaredTables* declared = Live().declared;
  return declared ? *declared : kNone;
}

Database::Impl& LiveOf(Database& db) { return db.Live(); }

const std::vector<Database::ClientTable>& Database::ClientColumns() {
  auto& known = Known(*this, Live());
  if (known.clients) return *known.clients;
  std::vector<ClientTable> found;
  for (const auto& stored : StoredFamilyTables(*this)) {
    const DeclaredTable& family = *stored.family;
    // A statement that names the family's columns alone has no client's column to ask SQLite after.
    if (stored.AsTheLayerWritesIt()) continue;
    if (const auto texts = ColumnTexts(stored.sql);
        texts && std::ranges::all_of(*texts, [&](const auto& t) { return Declares(family, t.first); }))
      continue;
    // A generated column is computed, never stored.
    std::vector<std::string> columns;
    for (auto& [name, type] : StoredColumns(*this, stored.name, false)) columns.push_back(std::move(name));
    ClientTable t{stored.name, {}, {}};
    for (const auto& c : family.columns)
      if (const auto at = std::ranges::find_if(columns, [&](const std::string& s) { return SameName(s, c.name); });
          at != columns.end())
        t.family.push_back(*at);
    std::ranges::copy_if(columns, std::back_inserter(t.client),
                         [&](const std::string& s) { return !Declares(family, s); });
    if (!t.client.empty()) found.push_back(std::move(t));
  }
  known.clients = std::move(found);
  return *known.clients;
}

}  // namespace zev::db
