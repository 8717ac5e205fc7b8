#pragma once
// Stored values that the rules of their tables refuse: rows written while an earlier, looser
// rule stood (a date no calendar has, a text holding a NUL), which SQLite keeps as they are
// when a table's checks are rewritten. The installer names them; nothing here changes a row.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"

namespace zev::db {

struct RefusedValue {
  std::int64_t rowid = 0;
  std::string column;  // as the table names it
  ColumnType type = ColumnType::Text;
  int number = 0;      // the engine's error of the first rule the value breaks
  Value value;         // as stored
};

// The tables whose rules were rewritten over rows written under earlier ones are kept in a list
// ("zev_revisar") until a look finds them clean: only they can hold a refused value, and a look
// at every table would cost every run of the installer. A family whose rules were rewritten
// before the list was kept has none yet: every table with rules is to be looked at once.
bool ReviewKept(Database& db);
// The tables whose definitions end with the rules' checks.
std::vector<std::string> RuledTables(Database& db);
std::vector<std::string> TablesToReview(Database& db);
// `table` put on the list, or taken off it (found clean, or gone); the list made when missing.
void ToReview(Database& db, std::string_view table);
void Reviewed(Database& db, std::string_view table);

// Every value of `table` that its rules refuse, in the table's order and, within a row, in
// column order; one scan of the table, or of its rows that meet `where` (bound to `params`).
std::vector<RefusedValue> RefusedValues(Database& db, std::string_view table, std::string_view where = {},
                                        const Params& params = {});

// Whether the engine's error `number` is a write the rules or the keys refuse (a duplicate key,
// a Null in a key, a text too long or empty, a value of another type, a number out of range),
// rather than a failure of the file (a full disk, a lock).
bool IsRefusal(int number);
// The column a refusal names ("mto_retenc" of "El campo 'TMPF917REDUIT.mto_retenc' no puede ser
// ..."); "" for one that names none (a duplicate key) and any other error.
std::string RefusedColumn(const rt::RuntimeError& error);

// A stored value as a person can read it: a NUL in a text shown as "<NUL>".
std::string Shown(const Value& value);

// A value written again in the form the rules take (a date of one reading, a text up to its NUL
// as SQLite reads it) is kept as it was stored, in "zev_reescritos" beside the value written: a
// plain table without rules, its stored value a BLOB so that a dump and its restore bring back
// every byte (SQLite's dump cuts a text at its NUL). A rewrite stays untold until a message has
// said it, so a run ended between its commit and its message tells it on the next run.
struct Rewritten {
  std::int64_t id = 0;
  std::string row;  // the row as the message names it
  std::string column;
  Value stored;     // every byte, those after a NUL included
  std::string written;
};
// The value of `column` in the row at `rowid` kept as stored, with `written` beside it, before the
// caller writes it; the table made when missing. In the caller's transaction, with the rewrite.
void KeepRewritten(Database& db, std::string_view table, std::int64_t rowid, std::string_view row,
                   std::string_view column, std::string_view written);
// The rewrites no message has said yet, in the order they were written.
std::vector<Rewritten> Untold(Database& db);
// Those up to `id` said; a transaction of its own.
void Told(Database& db, std::int64_t id);

}  // namespace zev::db
