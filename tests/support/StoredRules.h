#pragma once
// The rules of a family's tables as SQLite keeps them, and rules written as an earlier version
// of the programs wrote them, for the tests of the rules' rewriting.
#include <sqlite3.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>

#include "platform/database/Database.h"
#include "runtime/Text.h"

namespace zev::db::testing {

// Where a table's rules begin in its definition.
inline constexpr const char* kFirstRule = ", CONSTRAINT \"zev:";

// The checks that end a table's definition, and any rule trigger: "name: text" a line, for one
// table or, with none named, for all.
inline std::string StoredRules(Database& db, const std::string& table = "") {
  std::string out;
  for (const auto& row : db.Query("SELECT type, name, sql FROM sqlite_master WHERE (type='table' OR (type='trigger' "
                                  "AND name LIKE 'zev\\_%' ESCAPE '\\')) AND (?='' OR tbl_name=? COLLATE NOCASE) "
                                  "ORDER BY name",
                                  {table, table})) {
    std::string sql = row[2].Text();
    if (row[0].Text() == "table") {
      const auto at = sql.find(kFirstRule);
      if (at == std::string::npos) continue;
      sql = sql.substr(at + 2, sql.size() - at - 3);
    }
    out += row[1].Text() + ": " + sql + "\n";
  }
  return out;
}

// `table` made again with its rules written as `rules` after its columns (the rows and indexes
// kept), and `after` run with it.
inline void Remake(Database& db, const std::string& table, const std::string& rules, const std::string& after = "") {
  const auto stored = db.Query("SELECT sql FROM sqlite_master WHERE type='table' AND name=?", {table});
  if (stored.Empty()) throw std::runtime_error("no table " + table);
  std::string sql = stored.First()[0].Text();
  if (const auto at = sql.find(kFirstRule); at != std::string::npos) sql = sql.substr(0, at) + rules + ")";
  std::string script = "CREATE TEMP TABLE copia AS SELECT * FROM \"" + table + "\"; DROP TABLE \"" + table + "\"; " +
                       sql + "; INSERT INTO \"" + table + "\" SELECT * FROM copia; DROP TABLE copia;";
  for (const auto& index : db.Query("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL",
                                    {table}))
    script += index[0].Text() + ";";
  script += after;
  char* error = nullptr;
  if (sqlite3_exec(db.Handle(), script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string what = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(what);
  }
}

// `table` made again without its checks, and with its rules as two triggers (before an insert
// and before an update) that run `body`, as earlier versions wrote them.
inline void WriteEarlierRules(Database& db, const std::string& table, const std::string& body) {
  std::string triggers;
  for (const char* verb : {"INSERT", "UPDATE"})
    triggers += std::string("CREATE TRIGGER \"zev_") + (verb[0] == 'I' ? "ins_" : "upd_") + table + "\" BEFORE " + verb +
                " ON \"" + table + "\" BEGIN " + body + "; END;";
  Remake(db, table, "", triggers);
}

// `table` made again with its rules as the check that earlier versions wrote: one call of the
// layer's function for up to 40 columns, each column's rule in a few letters ("kvt15": in the
// key, refuses empty text, a text of 15; "d" a date; "b", "i", "l", "o" whole numbers; "n" other
// numbers; "m" a memo), then its name and value, and a date's day.
inline void WriteEarlierCheck(Database& db, const std::string& table) {
  const auto columns = db.Columns(table);
  const auto key = db.Key(table);
  const auto letter = [](ColumnType t) {
    switch (t) {
      case ColumnType::Text: return 't';
      case ColumnType::Memo: return 'm';
      case ColumnType::Date: return 'd';
      case ColumnType::Byte: return 'b';
      case ColumnType::Integer: return 'i';
      case ColumnType::Long: return 'l';
      case ColumnType::Boolean: return 'o';
      default: return 'n';
    }
  };
  std::string calls;
  for (std::size_t from = 0; from < columns.size(); from += 40) {
    std::string letters, arguments;
    for (std::size_t i = from; i < std::min(columns.size(), from + 40); ++i) {
      const auto& c = columns[i];
      const bool inKey = key && std::ranges::any_of(key->columns, [&](const std::string& k) { return rt::SameText(k, c.name); });
      const bool text = c.type == ColumnType::Text || c.type == ColumnType::Memo;
      letters += std::string(letters.empty() ? "" : ",") + (inKey ? "k" : "") + (text && !c.allowZeroLength ? "v" : "") +
                 letter(c.type) + (c.type == ColumnType::Text ? std::to_string(c.size) : "");
      arguments += ", '" + c.name + "', \"" + c.name + "\"" +
                   (c.type == ColumnType::Date ? ", julianday(\"" + c.name + "\")" : "");
    }
    calls += std::string(calls.empty() ? "" : " AND ") + "zev_rules('" + table + "', '" + letters + "'" + arguments +
             ") IS NULL";
  }
  Remake(db, table, ", CHECK (" + calls + ")");
}

// `table` made again with the plain checks an earlier version wrote: a date any text that
// julianday() reads, a text that may hold a NUL.
inline void WriteLooseChecks(Database& db, const std::string& table) {
  const std::string sql =
      db.Query("SELECT sql FROM sqlite_master WHERE type='table' AND name=?", {table}).First()[0].Text();
  const auto at = sql.find(kFirstRule);
  if (at == std::string::npos) throw std::runtime_error("no rules in " + table);
  std::string rules = sql.substr(at, sql.size() - at - 1);
  rules = std::regex_replace(
      rules, std::regex(R"re(typeof\("([^"]+)"\) IN \('text','null'\) AND instr\("\1", char\(0\)\)=0)re"),
      R"re(typeof("$1") IN ('text','null'))re");
  rules = std::regex_replace(rules, std::regex(R"re("([^"]+)" IS NULL OR CASE WHEN .*? END IS 1)re"),
                             R"re("$1" IS NULL OR typeof("$1")='text' AND julianday("$1") IS NOT NULL)re");
  Remake(db, table, rules);
}

// Every table with rules made again by `remake` (WriteEarlierCheck, or a trigger writer), in
// one transaction.
template <typename Remake>
void RemakeAll(Database& db, Remake remake) {
  Transaction unit(db);
  for (const auto& row : db.Query("SELECT name FROM sqlite_master WHERE type='table' AND instr(sql, ?) > 0",
                                  {std::string(kFirstRule)}))
    remake(db, row[0].Text());
  unit.Commit();
}

// Every row of every table of the family, a line each, in a fixed order: what a rewrite of the
// rules must leave as it finds it (the layer's notes aside: the tables to look at, the values
// written again).
inline std::string AllRows(Database& db) {
  std::string out;
  for (const auto& table : db.Query("SELECT name FROM sqlite_master WHERE type='table' AND name NOT IN "
                                    "('zev_revisar', 'zev_reescritos') ORDER BY name")) {
    const std::string name = table[0].Text();
    std::string values;
    for (const auto& column : db.Query("SELECT name FROM pragma_table_info(?)", {name}))
      values += (values.empty() ? "" : " || '|' || ") + std::string("quote(\"") + column[0].Text() + "\")";
    for (const auto& row : db.Query("SELECT " + values + " FROM \"" + name + "\" ORDER BY 1"))
      out += name + ": " + row[0].Text() + "\n";
  }
  return out;
}

}  // namespace zev::db::testing
