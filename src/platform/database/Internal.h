#pragma once
// What the layer's own files share: the connection with its statement cache, the mapping
// of SQLite's errors to the engine's numbers, and statement helpers.
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/database/Database.h"
#include "runtime/Errors.h"

namespace zev::db {

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionDeleter>;

// Looked up by a view of the text, so a statement run again costs no new string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A prepared statement, with the columns of its results as declared, read once for each
// preparation: SQLite prepares a statement again after a change of the schema, and its columns
// may change with it.
struct Statement {
  StatementPtr handle;
  std::shared_ptr<const std::vector<Field>> columns;
  std::shared_ptr<const std::vector<Field>> afterFirst;  // the columns after the first
  bool typedByValues = false;  // some column is an expression, typed by its values
  int preparation = -1;        // SQLite's count of preparations when they were read
};

// An object of the schema as SQLite keeps it.
struct SchemaObject {
  std::string type, name, table, sql;
  std::string upperSql;  // its statement in NocaseForm, folded once for every look at it
};

struct Database::Impl {
  ConnectionPtr db;
  std::string path;
  int depth = 0;  // open transactions
  // Prepared statements by their text, so a statement run in a loop is prepared once.
  std::unordered_map<std::string, Statement, TextHash, std::equal_to<>> statements;
  // The INSERT of a row set's new rows, by the columns the set shares with every set its
  // statement opened, so a row added for each record is not spelt again each time. An entry
  // holds for those very columns only: a vector freed and another made at its address is not
  // taken for it.
  struct InsertText {
    std::weak_ptr<const std::vector<Field>> columns;
    std::string table;
    std::string sql;
  };
  std::unordered_map<const std::vector<Field>*, InsertText> inserts;
  void ForgetStatements() {
    statements.clear();
    inserts.clear();
  }
  // What a column's declared type text means, worked out once a text.
  std::unordered_map<std::string, std::pair<ColumnType, int>, TextHash, std::equal_to<>> declaredTypes;
  // While a RuleBatch lives: the tables whose rule triggers wait to be built.
  std::optional<std::vector<std::string>> pendingRules;
  // The tables' names (in capitals) for the schema version they were read in: read in one
  // pass over the catalogue, since it has no index by name and the installer asks of every
  // table. Emptied when a table is made or dropped and on a rollback, so a version number
  // reached again never brings back the names of another schema, nor a catalogue undone.
  struct KnownTables {
    int version = -1;
    std::optional<std::unordered_set<std::string>> names;
    bool catalogue = false;  // the layer's own tables are there
    // The family's tables that hold a client's own columns.
    std::optional<std::vector<Database::ClientTable>> clients;
    std::optional<std::vector<SchemaObject>> objects;
    void Forget() {
      names.reset();
      catalogue = false;
      clients.reset();
      objects.reset();
    }
  } tables;
  // The family's tables (Declare).
  const DeclaredTables* declared = nullptr;
  // An inspecting connection not yet made a working one: what StartWriting needs.
  bool inspecting = false;
  bool exclusive = false;
  std::chrono::milliseconds busyTimeout{5000};
};

// The open connection of `db`, for the layer's own functions; 3420 when closed.
Database::Impl& LiveOf(Database& db);
// What the connection knows of its tables, forgotten once SQLite's schema version moves on.
Database::Impl::KnownTables& Known(Database& db, Database::Impl& impl);

// The engine's error for a failed SQLite call on `db`.
rt::RuntimeError SqliteError(sqlite3* db, int code);

// Another connection changed the schema under a statement: it is prepared or run again,
// up to kSchemaRetries times, and never reported.
inline constexpr int kSchemaRetries = 20;
bool SchemaChanged(int rc);
int ExecRetrying(sqlite3* db, const std::string& sql);

// A prepared statement from the cache, reset and with its bindings cleared.
Statement& PrepareStatement(Database::Impl& impl, std::string_view sql);
sqlite3_stmt* Prepare(Database::Impl& impl, std::string_view sql);
void Bind(sqlite3* db, sqlite3_stmt* stmt, const Params& params);
// Steps a statement to its end; throws the engine's error on failure.
void RunToEnd(sqlite3* db, sqlite3_stmt* stmt);
void ExecPlain(sqlite3* db, const std::string& sql);

// Column type as the table statements declare it in SQLite (and back); the type's word as the layer
// writes it, without its collation, as SQLite reports a declared type.
std::string DeclaredType(const ColumnDef& c);
std::string TypeWord(const ColumnDef& c);
std::optional<ColumnDef> FromDeclaredType(std::string_view name, std::string_view decl);

// ---- what the catalogue's files share (Catalog, TableStatement, ColumnTexts, StoredSchema, RuleBuilding,
// TablesMadeAgain) ----

bool IsTextual(ColumnType t);
// A key's columns as the catalogue ("zev_keys") keeps them: their names joined by bare commas.
inline constexpr char kKeySeparator = ',';
std::string KeyList(const std::vector<std::string>& columns);
std::vector<std::string> KeyColumns(std::string_view list);
std::string IndexName(std::string_view table);
// The unique index that holds `table`'s key.
std::string KeyIndexStatement(std::string_view table, const std::vector<std::string>& columns);

// Each column of a CREATE TABLE statement with its definition as written after its name (its type
// and constraints, its comments left out), by name; nullopt when the statement cannot be read so.
using ColumnTextList = std::vector<std::pair<std::string, std::string>>;
std::optional<ColumnTextList> ColumnTexts(std::string_view statement);
// The definition written after `name` in `texts`; none where the statement could not be read.
const std::string* TextOf(const std::optional<ColumnTextList>& texts, std::string_view name);
// A stored column of the family's, from its declared type and, where the statement could be read,
// its definition as written: one the layer did not write so keeps that definition, under no rule.
ColumnDef StoredColumn(std::string_view name, std::string_view decl, const std::string* text);
// A client's own column: its definition as written, under no rule, whatever type it spells.
ColumnDef ClientColumn(std::string_view name, std::string_view decl, const std::string* text);

// The family's tables that stand in the file, no virtual one (its module may be another program's
// alone), each named as the file names it, with its statement and whether that holds the rules'
// checks in their present form: read from the schema in one statement.
struct StoredFamilyTable {
  const DeclaredTable* family = nullptr;
  std::string name, sql;
  bool ruled = false;
  // Whether the statement is the layer's for the family's columns alone, in its order, followed by
  // nothing but the rules' checks: then it holds no column of a client's.
  bool AsTheLayerWritesIt() const;
};
std::vector<StoredFamilyTable> StoredFamilyTables(Database& db);
// A stored table's columns as SQLite reports them: name and declared type, in the file's order;
// with `generated`, the generated ones too.
std::vector<std::pair<std::string, std::string>> StoredColumns(Database& db, std::string_view table, bool generated);

// The statement that makes `table` with its columns and, when given, its key's rules.
std::string TableStatement(std::string_view table, const std::vector<ColumnDef>& columns,
                           const std::optional<PrimaryKey>* rulesKey);
// A table's definition as SQLite keeps it, found whatever the case of the name asked.
struct StoredTable {
  std::string name, sql;
};
std::optional<StoredTable> Stored(Database& db, std::string_view table);
// What tells a table's rules in the schema, each written once and tested both in SQL and here, as
// SQL's LIKE tests it (a text held anywhere, ASCII letters without regard to case): the checks of
// the present form; those of earlier forms, a call of the function or plain checks that took any
// text julianday() reads as a date, or a text holding a NUL; triggers named by a prefix.
inline constexpr std::string_view kRulesCall = "zev_rules(";
inline constexpr std::string_view kLooseChecks[] = {"='text' AND julianday(", "IN ('text','null'))"};
inline constexpr std::string_view kRuleTriggerPrefixes[] = {"zev_ins_", "zev_upd_"};
// `column` holds `text` (or begins with it), as a statement tests it.
std::string Like(std::string_view column, std::string_view text, bool prefix = false);
// `upper`, a text in NocaseForm (folded once however many parts are looked for), holds `part`, as
// Like tests it.
bool Holds(std::string_view upper, std::string_view part);
// The loose checks as a statement tests `column`, and here of a definition in NocaseForm.
std::string LooseChecks(std::string_view column = "sql");
bool HasLooseChecks(std::string_view upperSql);
// A rule trigger, as a statement reading sqlite_master tests it, and here by its name.
std::string RuleTriggers();
bool IsRuleTrigger(std::string_view name);
// Every object of the schema as SQLite keeps it, read in one statement and not again while the
// schema's version stands.
const std::vector<SchemaObject>& SchemaObjects(Database& db);
// `table`'s rules' checks built now, or once its batch builds them.
void BuildRules(Database& db, Database::Impl& impl, std::string_view table);

// The engine's SQL turned into SQLite's: "&" joins texts.
std::string Translate(std::string_view sql);
void RegisterFunctions(sqlite3* db);

// Table statements of the engine's dialect; false when `sql` is not one.
bool IsTableStatement(std::string_view sql);
void RunTableStatement(Database& db, std::string_view sql);

// Value conversions at the SQLite boundary: column i of the statement's current row, appended to `row`.
void AppendColumn(sqlite3_stmt* stmt, int i, const Field& field, std::vector<Value>& row);

}  // namespace zev::db
