/*
 * Runs the program's SQL through one SQLite connection and turns its results into typed rows.
 * Prepared statements are cached in the connection's Impl, keyed by the caller's SQL text,
 * together with the column lists read from them. Query builds a Snapshot whose rows share one
 * field list. OpenTable builds a Dynaset that keeps each row's rowid and its values as read, so
 * Update writes back only what changed. Open or Create must succeed before anything else; every
 * later call goes through Live, which throws once the connection is closed. Transactions nest
 * through a depth counter kept in Impl: the outermost one uses BEGIN and inner ones use
 * savepoints.
 */
#include "platform/database/Database.h"

#include <filesystem>
#include <thread>
#include <tuple>

#include "platform/database/Internal.h"
#include "platform/database/SqlList.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"

namespace zev::db {

namespace fs = std::filesystem;

// ---- statements ----------------------------------------------------------------------

Statement& PrepareStatement(Database::Impl& impl, std::string_view sql) {
  // The cache is keyed by the untranslated text. A reused statement is reset and its bindings
  // cleared, so it starts again from its first row with no values left from its last run.
  auto found = impl.statements.find(sql);
  if (found != impl.statements.end()) {
    sqlite3_reset(found->second.handle.get());
    sqlite3_clear_bindings(found->second.handle.get());
    return found->second;
  }
  // Translation happens only here, on the first preparation of a text; later calls with the same
  // text find the cached handle and skip it.
  const std::string translated = Translate(sql);
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  int rc;
  // Tried at most kSchemaRetries + 1 times, and only while the engine reports a schema change; any
  // other result ends the loop at once.
  for (int attempt = 0;; ++attempt) {
    rc = sqlite3_prepare_v3(impl.db.get(), translated.c_str(), static_cast<int>(translated.size()),
                            SQLITE_PREPARE_PERSISTENT, &raw, &tail);
    if (!SchemaChanged(rc) || attempt == kSchemaRetries) break;
  }
  // The handle is owned before rc is checked, so it is released on every throw below.
  StatementPtr stmt(raw);
  if (rc != SQLITE_OK) throw SqliteError(impl.db.get(), rc);
  // A successful preparation with no handle means the text held no statement at all, only blanks
  // or comments.
  if (!stmt) throw JetError(jet::SyntaxError, "instrucción vacía");
  // One statement at a time, as the engine runs them.
  if (rt::Trim(rt::Replace(tail ? tail : "", ";", "")).find_first_not_of(" \t\r\n") != std::string::npos)
    throw JetError(jet::SyntaxError, "caracteres después del final de la instrucción SQL");
  // Any remaining tail other than semicolons and blanks is a second statement and was refused
  // above. For example, "SELECT 1;;" passes, while "SELECT 1; SELECT 2" throws.
  Statement prepared;
  prepared.handle = std::move(stmt);
  // Stored under the caller's text, so the next call with the same text finds it at the lookup
  // above.
  return impl.statements.emplace(std::string(sql), std::move(prepared)).first->second;
}

// For callers that need only the handle, not the statement's column lists.
sqlite3_stmt* Prepare(Database::Impl& impl, std::string_view sql) { return PrepareStatement(impl, sql).handle.get(); }

void Bind(sqlite3* db, sqlite3_stmt* stmt, const Params& params) {
  const int expected = sqlite3_bind_parameter_count(stmt);
  // The counts must match exactly: too many values are refused with the same error as too few.
  if (expected != static_cast<int>(params.size()))
    throw JetError(jet::TooFewParameters, "se esperaban " + std::to_string(expected) + " valores y se dieron " +
                                              std::to_string(params.size()));
  // Texts are bound without a copy: the values outlive the statement's run, and a statement
  // is bound afresh before it runs again.
  for (int i = 0; i < expected; ++i) {
    // Values are counted from 0, while SQLite's parameters are counted from 1.
    const Value& v = params[static_cast<std::size_t>(i)];
    int rc = SQLITE_OK;
    if (v.IsNull()) rc = sqlite3_bind_null(stmt, i + 1);
    else if (const auto* n = v.AsInteger()) rc = sqlite3_bind_int64(stmt, i + 1, *n);
    else if (const auto* d = v.AsDouble()) rc = sqlite3_bind_double(stmt, i + 1, *d);
    else if (const auto* t = v.AsText())
      rc = sqlite3_bind_text(stmt, i + 1, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    else {
      // The date case is reached only when the value is not Null, an integer, a double or a text.
      const auto& date = *v.AsDate();
      // A date at midnight is bound as a date alone, and any other time as a date and time.
      const std::string iso = date.SecondsOfDay() == 0 ? date.ToIso() : date.ToIsoDateTime();
      // The string is local to this iteration, so SQLite is told to copy it.
      rc = sqlite3_bind_text(stmt, i + 1, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) throw SqliteError(db, rc);
  }
}

// Runs a statement that returns nothing the caller keeps. Rows are stepped through and dropped. On
// a schema change the statement is reset and run again from the start, up to kSchemaRetries times.
void RunToEnd(sqlite3* db, sqlite3_stmt* stmt) {
  int rc;
  for (int attempt = 0;; ++attempt) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (!SchemaChanged(rc) || attempt == kSchemaRetries) break;
    sqlite3_reset(stmt);
  }
  if (rc != SQLITE_DONE) {
    // The error is built before the reset, so it carries this step's code and message. The reset
    // leaves the cached statement ready for its next run.
    auto error = SqliteError(db, sqlite3_extended_errcode(db));
    sqlite3_reset(stmt);
    throw error;
  }
}

// Compares only the primary code, because Connect turns extended result codes on.
bool SchemaChanged(int rc) { return (rc & 0xff) == SQLITE_SCHEMA; }

// sqlite3_exec runs every statement in the text, so texts joined with ";" can be run here, where
// Prepare would refuse them.
int ExecRetrying(sqlite3* db, const std::string& sql) {
  int rc;
  for (int attempt = 0;; ++attempt) {
    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (!SchemaChanged(rc) || attempt == kSchemaRetries) return rc;
  }
}

void ExecPlain(sqlite3* db, const std::string& sql) {
  if (ExecRetrying(db, sql) != SQLITE_OK) throw SqliteError(db, sqlite3_extended_errcode(db));
}

// Wraps the name in double quotes and doubles any quote inside it: a"b becomes "a""b".
std::string Quote(std::string_view identifier) { return "\"" + rt::Replace(identifier, "\"", "\"\"") + "\""; }

// ---- values ----------------------------------------------------------------------------

void AppendColumn(sqlite3_stmt* stmt, int i, const Field& field, std::vector<Value>& row) {
  // One handle for the value's kind, text and length: the connection is used by one thread
  // (opened without mutexes), where the handle may be read as the column calls read it.
  sqlite3_value* v = sqlite3_column_value(stmt, i);
  // Null, integer and float values become Values directly. Anything else is read through its text.
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: row.emplace_back(); return;
    case SQLITE_INTEGER: row.emplace_back(static_cast<long long>(sqlite3_value_int64(v))); return;
    case SQLITE_FLOAT: row.emplace_back(sqlite3_value_double(v)); return;
    default: break;
  }
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  // The length comes from the byte count, not from a terminator. A null pointer is read as an
  // empty text.
  const std::string_view text(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
  // Only a column declared as Date is parsed. Text that does not parse as ISO is kept as text.
  if (field.type == ColumnType::Date)
    if (auto d = rt::ParseIso(text)) return void(row.emplace_back(*d));
  // Built where it stays: a text is copied once.
  row.emplace_back(text);
}

namespace {

// Describes column i from its declared type. Each distinct declared text is looked up with
// FromDeclaredType once per connection and remembered in declaredTypes.
Field FieldOf(Database::Impl& impl, sqlite3_stmt* stmt, int i) {
  Field f;
  f.name = sqlite3_column_name(stmt, i);
  if (const char* decl = sqlite3_column_decltype(stmt, i)) {
    auto known = impl.declaredTypes.find(std::string_view(decl));
    if (known == impl.declaredTypes.end()) {
      const auto c = FromDeclaredType(f.name, decl);
      // A declared type FromDeclaredType cannot read is remembered as Text with size 0.
      known = impl.declaredTypes.emplace(decl, c ? std::pair{c->type, c->size} : std::pair{ColumnType::Text, 0}).first;
    }
    std::tie(f.type, f.size) = known->second;
    return f;
  }
  // A column with no declared type, such as an expression, starts as Text until TypeFromValues
  // looks at its values.
  f.type = ColumnType::Text;
  return f;
}

// An expression column takes the type of its first value that is not Null.
void TypeFromValues(std::vector<Field>& fields, const std::vector<std::vector<Value>>& rows, sqlite3_stmt* stmt) {
  // Columns with a declared type keep it. A column whose values are all Null stays Text.
  for (std::size_t c = 0; c < fields.size(); ++c) {
    if (sqlite3_column_decltype(stmt, static_cast<int>(c))) continue;
    for (const auto& row : rows) {
      const Value& v = row[c];
      if (v.IsNull()) continue;
      fields[c].type = v.IsInteger() ? ColumnType::Long : v.IsDouble() ? ColumnType::Double : ColumnType::Text;
      break;
    }
  }
}

// fields is either the statement's own cached list or a copy typed from this result's values.
struct RawResult {
  std::shared_ptr<const std::vector<Field>> fields;
  std::vector<std::vector<Value>> rows;
};

// The statement's columns as declared, read again only after SQLite prepared it again.
void ReadColumns(Database::Impl& impl, Statement& s) {
  sqlite3_stmt* stmt = s.handle.get();
  // SQLite counts its own re-preparations of the statement. While that count is unchanged, the
  // cached lists still describe the columns.
  const int preparation = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
  if (s.columns && s.preparation == preparation) return;
  std::vector<Field> fields;
  const int n = sqlite3_column_count(stmt);
  s.typedByValues = false;
  for (int i = 0; i < n; ++i) {
    fields.push_back(FieldOf(impl, stmt, i));
    if (!sqlite3_column_decltype(stmt, i)) s.typedByValues = true;
  }
  // The column list without its first entry, which is the rowid column in OpenTable. The empty
  // check keeps begin() + 1 from passing end().
  s.afterFirst = std::make_shared<const std::vector<Field>>(fields.begin() + (fields.empty() ? 0 : 1), fields.end());
  s.columns = std::make_shared<const std::vector<Field>>(std::move(fields));
  s.preparation = preparation;
}

RawResult ReadAll(Database::Impl& impl, Statement& s) {
  sqlite3* db = impl.db.get();
  sqlite3_stmt* stmt = s.handle.get();
  int retries = 0;
  std::vector<std::vector<Value>> rows;
  int rc;
  // A schema change is retried only before any row has been read, and at most kSchemaRetries
  // times. Once rows have come back, it ends the loop and is thrown below.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW || (SchemaChanged(rc) && rows.empty() && retries++ < kSchemaRetries)) {
    if (rc != SQLITE_ROW) {
      sqlite3_reset(stmt);
      continue;
    }
    // Read at the first step, which prepares the statement again where the schema changed since
    // (a table made again in another order by another connection or by SQLite's shell).
    if (rows.empty()) ReadColumns(impl, s);
    const std::vector<Field>& fields = *s.columns;
    auto& row = rows.emplace_back();
    row.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) AppendColumn(stmt, static_cast<int>(i), fields[i], row);
  }
  if (rc != SQLITE_DONE) {
    auto error = SqliteError(db, sqlite3_extended_errcode(db));
    sqlite3_reset(stmt);
    throw error;
  }
  // An empty result still has columns, so they are read after the last step.
  if (rows.empty()) ReadColumns(impl, s);
  sqlite3_reset(stmt);
  // The statement's shared list is handed out as it stands unless some column takes its type from
  // values and rows came back. Then a copy is typed, and the cached list stays untyped for the
  // next run.
  if (!s.typedByValues || rows.empty()) return {s.columns, std::move(rows)};
  auto typed = *s.columns;
  TypeFromValues(typed, rows, stmt);
  return {std::make_shared<const std::vector<Field>>(std::move(typed)), std::move(rows)};
}


}  // namespace

// ---- rows ------------------------------------------------------------------------------

Row::Row(std::shared_ptr<const std::vector<Field>> fields, std::vector<Value> values)
    : fields_(std::move(fields)), values_(std::move(values)) {}

// Returns the first matching column. Names of a different length are skipped before SameName is
// called.
std::optional<std::size_t> Row::Find(std::string_view name) const {
  // Names of another length cannot match: most columns are passed over without comparing.
  for (std::size_t i = 0; i < fields_->size(); ++i)
    if ((*fields_)[i].name.size() == name.size() && SameName((*fields_)[i].name, name)) return i;
  return std::nullopt;
}

// Bounds-checked: a position past the end throws ItemNotFound carrying the position as text.
const Value& Row::operator[](std::size_t pos) const {
  if (pos >= values_.size()) throw JetError(jet::ItemNotFound, std::to_string(pos));
  return values_[pos];
}

// Throws ItemNotFound carrying the name when no column matches.
const Value& Row::operator[](std::string_view name) const {
  const auto pos = Find(name);
  if (!pos) throw JetError(jet::ItemNotFound, name);
  return values_[*pos];
}

Value& Row::operator[](std::string_view name) {
  const auto pos = Find(name);
  if (!pos) throw JetError(jet::ItemNotFound, name);
  return values_[*pos];
}

Value& Row::At(std::size_t pos) {
  if (pos >= values_.size()) throw JetError(jet::ItemNotFound, std::to_string(pos));
  return values_[pos];
}

// Throws NoCurrentRecord on an empty result rather than returning a row.
const Row& Snapshot::First() const {
  if (rows_.empty()) throw JetError(jet::NoCurrentRecord);
  return rows_.front();
}

// ---- dynaset ---------------------------------------------------------------------------

Row& Dynaset::AddNew() {
  // A new row starts with every value Null. Rowid 0 is what Update reads as "not yet stored", and
  // the empty original marks it as never read.
  rows_.emplace_back(fields_, std::vector<Value>(fields_->size()));
  rowids_.push_back(0);
  original_.emplace_back();
  return rows_.back();
}

namespace {

const std::string& InsertStatement(Database::Impl& impl, const std::shared_ptr<const std::vector<Field>>& fields,
                                   const std::string& table) {
  // Remembered per field list. The weak pointer is checked so that a new list created at a freed
  // list's address is not handed the old text. A change of table also rebuilds the text.
  auto& known = impl.inserts[fields.get()];
  if (known.columns.lock() != fields || known.table != table) {
    const std::string names = List(*fields, [](const Field& f) { return Quote(f.name); }, ",");
    // One mark per column, in the order of the field list, which is also the order Update binds
    // the values in.
    known = {fields, table, "INSERT INTO " + Quote(table) + " (" + names + ") VALUES (" + Marks(fields->size(), ",") + ")"};
  }
  return known.sql;
}

}  // namespace

void Dynaset::Update() {
  auto& impl = *db_->impl_;
  // Rows are written one by one. If a row fails, the rows before it are already written and marked
  // as stored, and a later Update starts again from the failing row.
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    std::vector<Value> now;
    now.reserve(fields_->size());
    for (std::size_t c = 0; c < fields_->size(); ++c) now.push_back(rows_[r][c]);
    // A stored row whose values all equal those last read or written needs no statement.
    if (rowids_[r] != 0 && now == original_[r]) continue;
    std::string sql;
    Params params;
    const bool added = rowids_[r] == 0;
    // For a stored row, only the changed columns go into the SET list, and the rowid is bound last
    // for the WHERE. The same set of changed columns produces the same text, so the cached
    // statement is reused.
    if (!added) {
      std::vector<std::string_view> changed;
      for (std::size_t c = 0; c < now.size(); ++c) {
        if (now[c] == original_[r][c]) continue;
        changed.push_back((*fields_)[c].name);
        params.push_back(now[c]);
      }
      sql = "UPDATE " + Quote(table_) + " SET " +
            List(changed, [](std::string_view name) { return Quote(name) + "=?"; }, ",") + " WHERE rowid=?";
      params.emplace_back(static_cast<long long>(rowids_[r]));
    }
    sqlite3_stmt* stmt = Prepare(impl, added ? InsertStatement(impl, fields_, table_) : sql);
    Bind(impl.db.get(), stmt, added ? now : params);
    RunToEnd(impl.db.get(), stmt);
    // The new rowid turns the row into a stored one, so the next Update sends an UPDATE for it,
    // not another INSERT.
    if (added) rowids_[r] = sqlite3_last_insert_rowid(impl.db.get());
    // The written values become the row's new original, so an Update with no further edits writes
    // nothing.
    original_[r] = std::move(now);
  }
}

// A position past the end throws NoCurrentRecord.
void Dynaset::Delete(std::size_t i) {
  if (i >= rows_.size()) throw JetError(jet::NoCurrentRecord);
  // A stored row is deleted from the table before it leaves the set, so a failed delete keeps it.
  // A row never stored is only dropped from memory.
  if (rowids_[i] != 0)
    db_->Execute("DELETE FROM " + Quote(table_) + " WHERE rowid=?", {static_cast<long long>(rowids_[i])});
  const auto at = static_cast<std::ptrdiff_t>(i);
  // The three lists are index-aligned and must lose the same entry.
  rows_.erase(rows_.begin() + at);
  rowids_.erase(rowids_.begin() + at);
  original_.erase(original_.begin() + at);
}

// ---- database --------------------------------------------------------------------------

Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

// False for a moved-from object and after Close.
bool Database::IsOpen() const { return impl_ && impl_->db; }

const std::string& Database::Path() const {
  static const std::string kNone;
  // A moved-from database has no Impl, so it answers with a static empty path.
  return impl_ ? impl_->path : kNone;
}

sqlite3* Database::Handle() const { return impl_ ? impl_->db.get() : nullptr; }

// Every operation that touches the file goes through here and throws Closed when there is no
// connection.
Database::Impl& Database::Live() const {
  if (!IsOpen()) throw JetError(jet::Closed);
  return *impl_;
}

void Database::Close() {
  if (!impl_) return;
  // The cached statements were prepared on this connection, so they are dropped before it is.
  impl_->ForgetStatements();
  impl_->db.reset();
}

namespace {

// SQLite may hand back a handle even when opening fails; it is owned before any throw, so it is
// released.
ConnectionPtr Connect(const fs::path& file, int flags, std::string_view shown) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  ConnectionPtr db(raw);
  if (rc != SQLITE_OK) {
    // A file SQLite cannot open is reported under the name the user sees.
    if (rc == SQLITE_CANTOPEN) throw JetError(jet::FileNotFound, shown);
    throw SqliteError(db.get(), rc);
  }
  sqlite3_extended_result_codes(db.get(), 1);
  return db;
}

// One statement of the opening, with the engine's error for a locked, foreign or unwritable file.
void Run(sqlite3* db, const char* sql, std::string_view shown, std::chrono::milliseconds wait) {
  // Some lock changes (a file's first switch to WAL while another program reads it) are
  // refused at once rather than waited for: they are tried again for the busy wait.
  const auto until = std::chrono::steady_clock::now() + wait;
  int rc;
  // With a wait of 5000 ms, a busy refusal is retried every 10 ms until the deadline, about 500
  // tries. Any other error ends the loop at once.
  while ((rc = ExecRetrying(db, sql)) != SQLITE_OK && (sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (rc == SQLITE_OK) return;
  const int code = sqlite3_extended_errcode(db) & 0xff;
  // Busy and locked become Locked; not a database and corrupt become UnrecognizedFormat.
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw JetError(jet::Locked, shown);
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw JetError(jet::UnrecognizedFormat, shown);
  // The file opened but its journal cannot be made beside it: a read-only folder or mount.
  if (code == SQLITE_CANTOPEN) throw JetError(jet::ReadOnly, shown);
  throw SqliteError(db, rc);
}

// The journal a working connection writes through, and the lock of an exclusive one.
void SwitchJournal(sqlite3* db, std::string_view shown, bool exclusive, std::chrono::milliseconds wait) {
  // Used by StartWriting for a file opened to inspect. It does the journal switch and lock taking
  // that Settle skipped at opening.
  Run(db, "PRAGMA journal_mode=WAL", shown, wait);
  // Locking mode was set to exclusive in Settle, so the lock this empty transaction takes is kept
  // after COMMIT.
  if (exclusive) Run(db, "BEGIN EXCLUSIVE; COMMIT", shown, wait);
}

// The first read of the file tells a locked or foreign file from a good one.
void Settle(sqlite3* db, std::string_view shown, bool exclusive, bool inspect, std::chrono::milliseconds wait) {
  // Exclusive locking mode has to be set before the file is read, so that the lock taken later is
  // held.
  if (exclusive) Run(db, "PRAGMA locking_mode=EXCLUSIVE", shown, wait);
  // A connection opened to inspect leaves the file's journal mode as it was.
  if (!inspect) Run(db, "PRAGMA journal_mode=WAL", shown, wait);
  // The first real read of the file. A locked, empty or foreign file fails here and is mapped by
  // Run.
  Run(db, "SELECT count(*) FROM sqlite_master", shown, wait);
  // Takes the exclusive lock now, during opening, rather than at the first write.
  if (exclusive) Run(db, "BEGIN EXCLUSIVE; COMMIT", shown, wait);
  Run(db, "PRAGMA synchronous=NORMAL", shown, wait);
}

}  // namespace

// The checks run in order: workgroup file, then path shape, then existence, then an empty file.
// Each failure throws with the full path.
Database Database::Open(std::string_view path, const OpenOptions& options) {
  if (options.workgroupFile && !rt::FileExists(*options.workgroupFile))
    throw JetError(jet::WorkgroupMissing, rt::FullPath(*options.workgroupFile));
  const fs::path file = rt::NativePath(path);
  const std::string shown = rt::FullPath(path);  // the file as the user finds it, in every message
  std::error_code ec;
  // A bare file name has no parent part, so the current folder is checked instead.
  if (path.empty() || fs::is_directory(file, ec) || !fs::is_directory(file.parent_path().empty() ? "." : file.parent_path(), ec))
    throw JetError(jet::InvalidPath, shown);
  if (!fs::exists(file, ec)) throw JetError(jet::FileNotFound, shown);
  // SQLite would take an empty file for a new database and write into it.
  if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec)
    throw JetError(jet::UnrecognizedFormat, shown);
  auto impl = std::make_unique<Impl>();
  impl->path = std::string(path);
  // Opened for writing even to look: a reader alone would leave a WAL file's journals behind.
  impl->db = Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, shown);
  // SQLite falls back to reading alone; every program here writes.
  if (!options.inspect && sqlite3_db_readonly(impl->db.get(), "main") == 1) throw JetError(jet::ReadOnly, shown);
  // The same wait drives both SQLite's own busy handler and Run's retry loop during Settle.
  sqlite3_busy_timeout(impl->db.get(), static_cast<int>(options.busyTimeout.count()));
  Settle(impl->db.get(), shown, options.exclusive, options.inspect, options.busyTimeout);
  RegisterFunctions(impl->db.get());
  // Set only after Settle succeeded. If opening throws, the Impl and its connection are released.
  impl->inspecting = options.inspect;
  impl->exclusive = options.exclusive;
  impl->busyTimeout = options.busyTimeout;
  return Database(std::move(impl));
}

// Does nothing for a connection already writing. Otherwise it refuses a read-only file, then
// switches the journal and takes the lock the options asked for.
void Database::StartWriting() {
  Impl& impl = Live();
  if (!impl.inspecting) return;
  const std::string shown = rt::FullPath(impl.path);
  if (sqlite3_db_readonly(impl.db.get(), "main") == 1) throw JetError(jet::ReadOnly, shown);
  SwitchJournal(impl.db.get(), shown, impl.exclusive, impl.busyTimeout);
  impl.inspecting = false;
}

// Refuses an existing file. It uses a fixed 5000 ms wait, and messages show the path as given.
Database Database::Create(std::string_view path) {
  const fs::path file = rt::NativePath(path);
  std::error_code ec;
  if (fs::exists(file, ec)) throw rt::RuntimeError(rt::err::FileExists);
  auto impl = std::make_unique<Impl>();
  impl->path = std::string(path);
  impl->db = Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, path);
  sqlite3_busy_timeout(impl->db.get(), 5000);
  Settle(impl->db.get(), path, false, false, std::chrono::milliseconds(5000));
  RegisterFunctions(impl->db.get());
  return Database(std::move(impl));
}

long Database::Execute(std::string_view sql, const Params& params) {
  Impl& impl = Live();
  // Table statements are handed to RunTableStatement and report 0 changed rows.
  if (IsTableStatement(sql)) {
    RunTableStatement(*this, sql);
    return 0;
  }
  sqlite3_stmt* stmt = Prepare(impl, sql);
  Bind(impl.db.get(), stmt, params);
  RunToEnd(impl.db.get(), stmt);
  // sqlite3_changes counts the rows changed by the latest INSERT, UPDATE or DELETE on this
  // connection, so for other statements the count comes from an earlier one.
  return static_cast<long>(sqlite3_changes(impl.db.get()));
}

Snapshot Database::Query(std::string_view sql, const Params& params) {
  Impl& impl = Live();
  Statement& stmt = PrepareStatement(impl, sql);
  Bind(impl.db.get(), stmt.handle.get(), params);
  auto raw = ReadAll(impl, stmt);
  std::vector<Row> rows;
  rows.reserve(raw.rows.size());
  // Every row shares the result's field list instead of holding its own copy.
  for (auto& values : raw.rows) rows.emplace_back(raw.fields, std::move(values));
  return Snapshot(raw.fields, std::move(rows));
}

Dynaset Database::OpenTable(std::string_view table, std::string_view where, const Params& params,
                            std::string_view orderBy) {
  Impl& impl = Live();
  // The rowid comes first under its own name. where and orderBy are joined into the text as given.
  std::string sql = "SELECT rowid AS zev_rowid, * FROM " + Quote(table);
  if (!where.empty()) sql += " WHERE " + std::string(where);
  if (!orderBy.empty()) sql += " ORDER BY " + std::string(orderBy);
  // A statement prepared before named a table that stood then; asking again for each row an
  // import reads costs a query. A table dropped since fails the read, and is told as missing.
  const bool preparedBefore = impl.statements.contains(sql);
  if (!preparedBefore && !TableExists(table)) throw JetError(jet::TableNotFound, table);
  Statement& stmt = PrepareStatement(impl, sql);
  Bind(impl.db.get(), stmt.handle.get(), params);
  auto raw = [&] {
    try {
      return ReadAll(impl, stmt);
    } catch (const rt::RuntimeError&) {
      // A cached statement skipped the existence check, so the check runs here once a read fails.
      if (preparedBefore && !TableExists(table)) throw JetError(jet::TableNotFound, table);
      throw;
    }
  }();
  Dynaset set(*this, std::string(table));
  // The table's columns after the row number, as declared.
  const auto& fields = stmt.afterFirst;
  // The rows hold only the table's columns, as declared; the rowid is held separately.
  set.fields_ = fields;
  for (auto& values : raw.rows) {
    // The first value is the rowid. It is taken out before the values are copied as the row's
    // original.
    set.rowids_.push_back(values.front().Integer());
    values.erase(values.begin());
    set.original_.push_back(values);
    set.rows_.emplace_back(fields, std::move(values));
  }
  return set;
}

// ---- transactions ----------------------------------------------------------------------

namespace {

// A row written in a unit of its own inside a run opens and ends a savepoint each time.
void RunCached(Database::Impl& impl, const std::string& sql) { RunToEnd(impl.db.get(), Prepare(impl, sql)); }

}  // namespace

Transaction::Transaction(Database& db, Kind kind) : db_(db) {
  Database::Impl& impl = db.Live();
  // The outermost transaction uses BEGIN, or BEGIN IMMEDIATE to take the write lock at once. A
  // nested one opens a savepoint named after its depth: at depth 1 it is zev_sp1.
  if (impl.depth == 0) {
    ExecPlain(impl.db.get(), kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
  } else {
    savepoint_ = "zev_sp" + std::to_string(impl.depth);
    RunCached(impl, "SAVEPOINT " + savepoint_);
  }
  // Incremented only after the BEGIN or SAVEPOINT succeeded, so a failed start leaves the depth as
  // it was.
  ++impl.depth;
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    // Runs only when neither Commit nor Rollback finished.
    Rollback();
  } catch (...) {
    // A destructor cannot report; the connection rolls back on close in any case.
  }
}

void Transaction::Commit() {
  if (!open_) return;
  Database::Impl& impl = db_.Live();
  // If COMMIT throws, open_ stays true and the depth stays the same, so the destructor rolls back.
  if (savepoint_.empty()) ExecPlain(impl.db.get(), "COMMIT");
  else RunCached(impl, "RELEASE " + savepoint_);
  open_ = false;
  --impl.depth;
}

void Transaction::Rollback() {
  if (!open_) return;
  // Marked closed and the depth lowered before any SQL runs, so a rollback that throws is not
  // tried again by the destructor.
  open_ = false;
  Database::Impl& impl = db_.Live();
  --impl.depth;
  // What the connection remembers of its tables is dropped, because the rollback may undo table
  // changes.
  impl.tables.Forget();
  if (savepoint_.empty()) {
    // Statements left mid-way would keep the transaction from ending.
    for (auto& [sql, stmt] : impl.statements) sqlite3_reset(stmt.handle.get());
    ExecPlain(impl.db.get(), "ROLLBACK");
  } else {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE follows. Both run
    // through ExecPlain because the text holds two statements.
    ExecPlain(impl.db.get(), "ROLLBACK TO " + savepoint_ + "; RELEASE " + savepoint_);
  }
}

}  // namespace zev::db
