#pragma once
// The shared database: one SQLite file, opened shared, standing in for the engine the
// family's programs were written against. Errors are rt::RuntimeError with the engine's
// numbers (3022 duplicate key, 3051 locked, ...) and Spanish descriptions.
//
// Statements are the system's own SQL with every value bound to a "?" parameter. The
// engine's "&" concatenation is accepted (it becomes "||"), and the functions the
// statements use are there: val, mid, left, right, len, format, ucase, lcase.
// Text is compared inside SQL as SQLite's NOCASE collation does, ASCII letters without regard to
// case (the layer's text columns are NOCASE).
// Table statements in the engine's form (CREATE TABLE with its types, ALTER TABLE ... ADD
// CONSTRAINT name PRIMARY KEY (...), ALTER TABLE ... DROP CONSTRAINT name, DROP TABLE) are
// run through the layer's own catalogue, which keeps the declared types and the rules:
// empty text only where allowed (3315), text no longer than its column (3163), Byte within
// 0..255 (3349), no Null in a key column (3058), no duplicate key (3022).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/database/Schema.h"
#include "platform/database/Value.h"
#include "runtime/Errors.h"

struct sqlite3;

namespace zev::db {

namespace jet {
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnly = 3027;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int WorkgroupMissing = 3028;
inline constexpr int InvalidPath = 3044;
inline constexpr int Locked = 3051;
inline constexpr int NullInKey = 3058;
inline constexpr int TooFewParameters = 3061;
inline constexpr int SyntaxError = 3075;
inline constexpr int TableNotFound = 3078;
inline constexpr int TableExists = 3010;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int RecordLocked = 3218;
inline constexpr int ItemNotFound = 3265;
inline constexpr int PrimaryKeyExists = 3283;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int NumericOverflow = 3349;
inline constexpr int ConstraintNotFound = 3371;
inline constexpr int ZeroLength = 3315;
inline constexpr int TypeMismatch = 3464;
inline constexpr int Closed = 3420;
}  // namespace jet

// The engine's error `number` with its Spanish text; `what` names the object concerned.
rt::RuntimeError JetError(int number, std::string_view what = "");

// One column of a result: its name, its declared type (or the type of its values for an
// expression) and its size.
struct Field {
  std::string name;
  ColumnType type = ColumnType::Text;
  int size = 0;
};

class Row {
 public:
  Row(std::shared_ptr<const std::vector<Field>> fields, std::vector<Value> values);
  std::size_t size() const { return values_.size(); }
  const Field& FieldAt(std::size_t pos) const { return (*fields_)[pos]; }
  // By position (0-based) and by name as SQLite compares names (SameName); 3265 when there is none.
  const Value& operator[](std::size_t pos) const;
  const Value& operator[](std::string_view name) const;
  Value& operator[](std::string_view name);
  Value& At(std::size_t pos);
  // Position of a column name, as SQLite compares names.
  std::optional<std::size_t> Find(std::string_view name) const;

 private:
  std::shared_ptr<const std::vector<Field>> fields_;
  std::vector<Value> values_;
};

// A read-only result, read whole when the query runs (a snapshot).
class Snapshot {
 public:
  Snapshot() = default;
  Snapshot(std::shared_ptr<const std::vector<Field>> fields, std::vector<Row> rows)
      : fields_(std::move(fields)), rows_(std::move(rows)) {}
  const std::vector<Field>& Fields() const { return *fields_; }
  bool Empty() const { return rows_.empty(); }
  std::size_t size() const { return rows_.size(); }
  // The first row; 3021 when there is none.
  const Row& First() const;
  const Row& operator[](std::size_t i) const { return rows_.at(i); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::shared_ptr<const std::vector<Field>> fields_ = std::make_shared<std::vector<Field>>();
  std::vector<Row> rows_;
};

using Params = std::vector<Value>;

// An SQL statement with its bound values.
struct Sql {
  std::string text;
  Params params;
};

class Database;

// Rows of one table open for change, as an updatable record set: edit a row or add one,
// with every column of the table in its order, then Update.
class Dynaset {
 public:
  std::size_t size() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }
  Row& operator[](std::size_t i) { return rows_.at(i); }
  const Row& operator[](std::size_t i) const { return rows_.at(i); }
  // A new row, every column Null; written by Update.
  Row& AddNew();
  // Writes the rows that were changed or added, one statement each.
  void Update();
  // Deletes row i from the table (and from this set).
  void Delete(std::size_t i);

 private:
  friend class Database;
  Dynaset(Database& db, std::string table) : db_(&db), table_(std::move(table)) {}
  Database* db_;
  std::string table_;
  std::shared_ptr<const std::vector<Field>> fields_;
  std::vector<Row> rows_;
  std::vector<std::int64_t> rowids_;  // 0 for a row added and not yet written
  std::vector<std::vector<Value>> original_;
};

struct OpenOptions {
  // The family's workgroup file: only its existence is checked.
  std::optional<std::string> workgroupFile;
  bool exclusive = false;
  // Only to look at what the file holds: its journal mode is left as it is (so a file of
  // another program keeps every byte), and a file that cannot be written is no error.
  bool inspect = false;
  std::chrono::milliseconds busyTimeout{5000};
};

class Database {
 public:
  // Opens an existing database file (the system's path text) for reading and writing.
  // Errors: 3024 missing file, 3044 wrong path, 3028 missing workgroup file, 3051 held
  // exclusively by another program, 3027 a file that cannot be written, 3343 not a
  // database (an empty file included, which is left as it is).
  static Database Open(std::string_view path, const OpenOptions& options = {});
  // Makes a new, empty database file.
  static Database Create(std::string_view path);

  // A connection opened to inspect made the working one Open would have made, on the same
  // connection (so the schema is read once): 3027 for a file that cannot be written, then its
  // journal switched, 3051 when another program holds it. Nothing to do for a working one.
  void StartWriting();

  Database();  // closed, until a database is opened into it
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  bool IsOpen() const;
  void Close();
  const std::string& Path() const;

  // Runs one statement with bound values; the number of rows it changed.
  long Execute(std::string_view sql, const Params& params = {});
  // A read-only result of a query.
  Snapshot Query(std::string_view sql, const Params& params = {});
  // The rows of `table` that `where` selects (the text after WHERE; empty for all), in the
  // order of `orderBy` when given, open for change.
  Dynaset OpenTable(std::string_view table, std::string_view where = "", const Params& params = {},
                    std::string_view orderBy = "");

  // Table definitions.
  std::vector<std::string> Tables();  // the user tables, in the case they were created with
  bool TableExists(std::string_view table);
  std::vector<ColumnDef> Columns(std::string_view table);
  std::optional<PrimaryKey> Key(std::string_view table);
  void CreateTable(std::string_view table, const std::vector<ColumnDef>& columns);
  void DropTable(std::string_view table);
  void AddPrimaryKey(std::string_view table, const PrimaryKey& key);
  void DropConstraint(std::string_view table, std::string_view name);
  // `table` made again with `columns` (its own columns' names, declared as the family declares
  // them), every row copied in with its rowid, each value as its new column reads it (SQLite's
  // type affinity). Its empty-text rules and key stay in the catalogue; its rules' checks are
  // built as for a table made (in a batch, at Build) and its rows put on the list to be looked at,
  // since they were written without rules; its key's index goes with the old table, for
  // MissingKeyIndexes to find. One unit.
  void Retype(std::string_view table, const std::vector<ColumnDef>& columns);
  void SetAllowZeroLength(std::string_view table, std::string_view column, bool allow);
  // The same for several columns of one table, whose columns are read once: as one unit, in
  // the order given, the first column refused refusing them all.
  void SetAllowZeroLength(std::string_view table, std::span<const std::string_view> columns, bool allow);
  // The names (in capitals) of the table's text columns that accept empty text: what
  // Columns tells of them, without reading the table's columns.
  std::unordered_set<std::string> ColumnsAllowingEmptyText(std::string_view table);

  // The family's tables, told once when the family's database is opened: every reader of the
  // family's tables asks the connection for them (Declared, ClientColumns, FamilyTablesMadeAgain),
  // so one declaration answers all. A column of a declared table that its declaration does not name
  // is a client's own, wherever it stands and however its type is spelt, and Columns gives it as
  // the file writes it (ColumnDef::asWritten), under no rule. `tables` outlives the connection;
  // none told, none declared.
  void Declare(const DeclaredTables& tables);
  void Declare(DeclaredTables&&) = delete;  // kept by reference: a temporary would not outlive it
  const DeclaredTables& Declared() const;
  // Each declared table that stands with a client's own column: the family's columns it holds
  // and the client's that a row stores (a generated one is computed), each as the file names it.
  // Read from the schema in one pass (a table's columns asked of SQLite only where its statement is
  // not the layer's), and not again while SQLite's schema version stands.
  struct ClientTable {
    std::string table;
    std::vector<std::string> family;  // in the family's order
    std::vector<std::string> client;  // in the file's order
  };
  const std::vector<ClientTable>& ClientColumns();
  // Whether `table` is one the family declares and lacks a column it declares for it: no
  // definition of the family's fits it, and it is left as it is.
  bool LacksDeclared(std::string_view table);

  // The connection, for the benchmarks' raw baseline and the tests.
  sqlite3* Handle() const;

  struct Impl;

 private:
  friend class Transaction;
  friend class Dynaset;
  friend class RuleBatch;
  friend Impl& LiveOf(Database& db);
  explicit Database(std::unique_ptr<Impl> impl);
  Impl& Live() const;  // the open connection; 3420 when closed
  std::unique_ptr<Impl> impl_;
};

// One unit of work: Commit makes it stay; leaving the scope without Commit rolls it back.
// Transactions nest (an inner one is a savepoint of the outer).
class Transaction {
 public:
  enum class Kind { Deferred, Immediate };
  explicit Transaction(Database& db, Kind kind = Kind::Deferred);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();
  void Rollback();

 private:
  Database& db_;
  std::string savepoint_;
  bool open_ = true;
};

// Table changes made while it lives (tables made, keys added or dropped, empty-text rules)
// leave each table's rule triggers to Build, which builds them once a table from what the
// catalogue then says: a schema made column by column is not rebuilt at every step. Rows
// written meanwhile into those tables meet the rules they had before. Build is one unit; a
// batch left without Build builds them anyway, reporting nothing. An inner batch joins the
// outer one.
class RuleBatch {
 public:
  explicit RuleBatch(Database& db);
  ~RuleBatch();
  RuleBatch(const RuleBatch&) = delete;
  RuleBatch& operator=(const RuleBatch&) = delete;
  void Build();

 private:
  Database& db_;
  bool owner_ = false;
  // Tables of the catalogue standing without their rules' checks when the batch began: Build
  // writes them, and lists them to be looked at, since their rows were written without rules.
  std::vector<std::string> unruled_;
  // Built once already: what stood outdated or unruled is built, and only tables changed since wait.
  bool built_ = false;
};

}  // namespace zev::db
