#include "platform/database/Rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "platform/database/Internal.h"
#include "platform/database/Refused.h"
#include "platform/database/SqlList.h"
#include "runtime/Text.h"

namespace zev::db {

namespace {

// A column's rule as the earlier checks spelt it for the function: "k" when it is in the key,
// "v" when it refuses empty text, then its kind's letter, then a text's size: "kvt15", "d", "b".
struct Kind {
  ColumnType type;
  char letter;
  long long low = 0, high = 0;  // the range of a whole number
};

constexpr std::array kKinds{
    Kind{ColumnType::Text, 't'},   Kind{ColumnType::Memo, 'm'},     Kind{ColumnType::Date, 'd'},
    Kind{ColumnType::Currency, 'n'}, Kind{ColumnType::Single, 'n'},   Kind{ColumnType::Double, 'n'},
    Kind{ColumnType::Byte, 'b', 0, 255},
    Kind{ColumnType::Integer, 'i', -32768, 32767},
    Kind{ColumnType::Long, 'l', -2147483648LL, 2147483647LL},
    Kind{ColumnType::Boolean, 'o', -1, 1},
};

const Kind* KindOf(ColumnType type) {
  const auto k = std::ranges::find(kKinds, type, &Kind::type);
  return k == kKinds.end() ? nullptr : &*k;
}

const Kind* KindOf(char letter) {
  const auto k = std::ranges::find(kKinds, letter, &Kind::letter);
  return k == kKinds.end() ? nullptr : &*k;
}

// ---- the rules as plain SQL ----------------------------------------------------------------

// One rule of a column: the engine's number when broken, and the SQL that holds while it is
// kept. A check whose SQL gives Null passes, so a Null value breaks only the key's rule.
struct Condition {
  int number;
  std::string sql;
};

// A date as the programs write and read it back: a real day "yyyy-mm-dd" of a year from 100,
// alone or with "hh:mm:ss". It must come back unchanged through a day number (date() alone keeps
// 31 February in some SQLite versions); only a text shaped so reaches julianday(), which a
// check may not call on "now", and CASE is what SQLite evaluates no further than needed.
std::string DayWeRead(const std::string& v) {
  const std::string day = "julianday(" + v + ")";
  return "CASE WHEN " + v + " GLOB '[0-9][0-9][0-9][0-9]-*' AND substr(" + v + ", 1, 4)>='0100' THEN " + v +
         " IN (date(" + day + "), datetime(" + day + ")) END IS 1";
}

// A column of a type the layer does not write is under no rule.
bool Ruled(const ColumnDef& c) { return !c.asWritten; }

std::vector<Condition> Conditions(const ColumnDef& c, bool inKey) {
  const std::string v = Quote(c.name);
  std::vector<Condition> out;
  if (inKey) out.push_back({jet::NullInKey, v + " IS NOT NULL"});
  const Kind& kind = *KindOf(c.type);
  switch (kind.letter) {
    case 't':
    case 'm':
      // SQLite's length() stops at a NUL, so a text holding one would pass its size.
      out.push_back({jet::TypeMismatch, "typeof(" + v + ") IN ('text','null') AND instr(" + v + ", char(0))=0"});
      if (!c.allowZeroLength) out.push_back({jet::ZeroLength, "length(" + v + ")>0"});
      if (kind.letter == 't') out.push_back({jet::FieldTooSmall, "length(" + v + ")<=" + std::to_string(c.size)});
      break;
    case 'd': out.push_back({jet::TypeMismatch, v + " IS NULL OR " + DayWeRead(v)}); break;
    case 'n': out.push_back({jet::TypeMismatch, "typeof(" + v + ") IN ('integer','real','null')"}); break;
    default:
      out.push_back({jet::TypeMismatch, "typeof(" + v + ") IN ('integer','null')"});
      out.push_back({jet::NumericOverflow,
                     v + " BETWEEN " + std::to_string(kind.low) + " AND " + std::to_string(kind.high)});
  }
  return out;
}

// ---- checking a row ----------------------------------------------------------------------

// Characters as SQLite's length() counts them: up to the first NUL, a lead byte and its
// continuation bytes as one.
std::size_t Characters(sqlite3_value* v) {
  const auto* z = sqlite3_value_text(v);
  std::size_t n = 0;
  while (*z) {
    ++n;
    if (*z++ >= 0xc0)
      while ((*z & 0xc0) == 0x80) ++z;
  }
  return n;
}

struct Rule {
  bool key = false, refusesEmpty = false;
  const Kind* kind = nullptr;
  std::size_t size = 0;
};

// The rule at `at` in `letters`, and `at` moved past it and its comma; nullopt when malformed.
std::optional<Rule> NextRule(std::string_view letters, std::size_t& at) {
  Rule r;
  const auto flag = [&](char letter) { return at < letters.size() && letters[at] == letter && ++at; };
  r.key = flag('k');
  r.refusesEmpty = flag('v');
  if (at >= letters.size() || !(r.kind = KindOf(letters[at++]))) return std::nullopt;
  while (at < letters.size() && letters[at] >= '0' && letters[at] <= '9') r.size = r.size * 10 + (letters[at++] - '0');
  if (at < letters.size() && letters[at++] != ',') return std::nullopt;
  return r;
}

// The engine's number of the first rule `v` breaks, in the order Jet checks them; 0 for none.
int Broken(const Rule& r, sqlite3_value* v, sqlite3_value* day) {
  const int type = sqlite3_value_type(v);
  if (type == SQLITE_NULL) return r.key ? jet::NullInKey : 0;
  switch (r.kind->letter) {
    case 't':
    case 'm': {
      if (type != SQLITE_TEXT) return jet::TypeMismatch;
      const std::size_t n = Characters(v);
      if (r.refusesEmpty && n == 0) return jet::ZeroLength;
      return r.kind->letter == 't' && n > r.size ? jet::FieldTooSmall : 0;
    }
    case 'd': return type == SQLITE_TEXT && sqlite3_value_type(day) != SQLITE_NULL ? 0 : jet::TypeMismatch;
    case 'n': return type == SQLITE_INTEGER || type == SQLITE_FLOAT ? 0 : jet::TypeMismatch;
    default: {
      if (type != SQLITE_INTEGER) return jet::TypeMismatch;
      const sqlite3_int64 i = sqlite3_value_int64(v);
      return i < r.kind->low || i > r.kind->high ? jet::NumericOverflow : 0;
    }
  }
}

std::string_view Text(sqlite3_value* v) {
  const auto* t = sqlite3_value_text(v);
  return t ? std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_value_bytes(v)))
           : std::string_view();
}

// zev_rules(table, letters, name, value[, day], ...): Null, or the error of the first broken rule.
// Only a family whose checks still call it needs it, until the installer's next run.
void CheckRow(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc < 2) return sqlite3_result_error(ctx, "reglas sin tabla", -1);
  const std::string_view letters = Text(argv[1]);
  int arg = 2;
  for (std::size_t at = 0; at < letters.size();) {
    const auto rule = NextRule(letters, at);
    const int needed = rule && rule->kind->letter == 'd' ? 3 : 2;
    if (!rule || arg + needed > argc) return sqlite3_result_error(ctx, "reglas mal escritas", -1);
    if (const int number = Broken(*rule, argv[arg + 1], needed == 3 ? argv[arg + 2] : nullptr); number != 0) {
      const std::string message = RuleName(number, Text(argv[0]), Text(argv[arg]));
      return sqlite3_result_error(ctx, message.c_str(), static_cast<int>(message.size()));
    }
    arg += needed;
  }
  sqlite3_result_null(ctx);
}

}  // namespace

std::string RulesCheck(std::string_view table, const std::vector<ColumnDef>& columns,
                       const std::optional<PrimaryKey>& key) {
  const auto inKey = [&](const ColumnDef& c) {
    return key && std::ranges::any_of(key->columns, [&](const std::string& k) { return SameName(k, c.name); });
  };
  std::vector<std::string> checks;
  for (const auto& c : columns)
    for (const auto& [number, sql] : Ruled(c) ? Conditions(c, inKey(c)) : std::vector<Condition>())
      checks.push_back("CONSTRAINT " + Quote(RuleName(number, table, c.name)) + " CHECK (" + sql + ")");
  return List(checks, ", ");
}

bool ReviewKept(Database& db) {
  return !db.Query("SELECT 1 FROM sqlite_master WHERE type='table' AND name='zev_revisar'").Empty();
}

std::vector<std::string> RuledTables(Database& db) {
  std::vector<std::string> tables;
  for (const auto& row :
       db.Query("SELECT name FROM sqlite_master WHERE type='table' AND " + Like("sql", kRulesMark) + " ORDER BY name"))
    tables.push_back(row[0].Text());
  return tables;
}

std::vector<std::string> TablesToReview(Database& db) {
  std::vector<std::string> tables;
  if (ReviewKept(db))
    for (const auto& row : db.Query("SELECT tabla FROM zev_revisar ORDER BY tabla")) tables.push_back(row[0].Text());
  return tables;
}

namespace {
constexpr const char* kReviewList = "CREATE TABLE IF NOT EXISTS zev_revisar (tabla TEXT COLLATE NOCASE PRIMARY KEY)";
}  // namespace

void ToReview(Database& db, std::string_view table) {
  ExecPlain(db.Handle(), kReviewList);
  db.Execute("INSERT OR IGNORE INTO zev_revisar VALUES (?)", {std::string(table)});
}

void Reviewed(Database& db, std::string_view table) {
  ExecPlain(db.Handle(), kReviewList);
  db.Execute("DELETE FROM zev_revisar WHERE tabla=?", {std::string(table)});
}

namespace {
constexpr const char* kRewritten =
    "CREATE TABLE IF NOT EXISTS zev_reescritos (tabla TEXT, fila INTEGER, descripcion TEXT, columna TEXT, "
    "guardado BLOB, escrito TEXT, dicho INTEGER DEFAULT 0)";
}  // namespace

void KeepRewritten(Database& db, std::string_view table, std::int64_t rowid, std::string_view row,
                   std::string_view column, std::string_view written) {
  ExecPlain(db.Handle(), kRewritten);
  db.Execute("INSERT INTO zev_reescritos (tabla, fila, descripcion, columna, guardado, escrito, dicho) "
             "SELECT ?, rowid, ?, ?, CAST(" + Quote(column) + " AS BLOB), ?, 0 FROM " + Quote(table) + " WHERE rowid=?",
             {table, row, column, written, static_cast<long long>(rowid)});
}

std::vector<Rewritten> Untold(Database& db) {
  std::vector<Rewritten> untold;
  if (db.Query("SELECT 1 FROM sqlite_master WHERE type='table' AND name='zev_reescritos'").Empty()) return untold;
  for (const auto& row : db.Query("SELECT rowid, descripcion, columna, CAST(guardado AS TEXT), escrito FROM "
                                  "zev_reescritos WHERE dicho=0 ORDER BY rowid"))
    untold.push_back({row[0].Integer(), row[1].Text(), row[2].Text(), row[3], row[4].Text()});
  return untold;
}

void Told(Database& db, std::int64_t id) {
  Transaction unit(db);
  db.Execute("UPDATE zev_reescritos SET dicho=1 WHERE dicho=0 AND rowid<=?", {static_cast<long long>(id)});
  unit.Commit();
}

std::vector<RefusedValue> RefusedValues(Database& db, std::string_view table, std::string_view where,
                                        const Params& params) {
  std::vector<ColumnDef> columns;
  std::ranges::copy_if(db.Columns(table), std::back_inserter(columns), Ruled);
  if (columns.empty()) return {};
  const auto key = db.Key(table);
  const auto inKey = [&](const ColumnDef& c) {
    return key && std::ranges::any_of(key->columns, [&](const std::string& k) { return SameName(k, c.name); });
  };
  // A column's first broken rule as its number, 0 when it keeps them all: a check passes on
  // Null, so a rule is broken only where its condition is false.
  std::vector<std::string> broken;
  for (const auto& c : columns) {
    std::string first = "CASE";
    for (const auto& [number, sql] : Conditions(c, inKey(c)))
      first += " WHEN NOT coalesce((" + sql + "), 1) THEN " + std::to_string(number);
    broken.push_back(first + " ELSE 0 END");
  }
  const std::string any = List(broken, [](const std::string& b) { return "(" + b + ")<>0"; }, " OR ");
  const std::string values = List(columns, [](const ColumnDef& c) { return Quote(c.name); });
  const std::string rows = where.empty() ? std::string() : "(" + std::string(where) + ") AND ";
  std::vector<RefusedValue> refused;
  for (const auto& row : db.Query("SELECT rowid, " + values + ", " + List(broken) + " FROM " + Quote(table) +
                                      " WHERE " + rows + "(" + any + ") ORDER BY rowid",
                                  params))
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (const auto number = row[1 + columns.size() + i].Integer(); number != 0)
        refused.push_back({row[0].Integer(), columns[i].name, columns[i].type, static_cast<int>(number), row[1 + i]});
  return refused;
}

std::string Shown(const Value& value) {
  const auto* text = value.AsText();
  return text ? rt::Replace(*text, std::string_view("\0", 1), "<NUL>") : value.Text();
}

std::string RuleName(int number, std::string_view table, std::string_view column) {
  return std::string(kRulePrefix) + std::to_string(number) + ":" + std::string(table) + "." + std::string(column);
}

void RegisterRules(sqlite3* db) {
  // Innocuous, so a schema that is not trusted may still call it from its checks.
  sqlite3_create_function(db, std::string(kRulesFunction).c_str(), -1, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                          CheckRow, nullptr, nullptr);
}

}  // namespace zev::db
