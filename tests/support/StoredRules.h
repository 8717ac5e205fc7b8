#pragma once
// The rules of a family's tables as SQLite keeps them, and rules written as an earlier version
// of the programs wrote them, for the tests of the rules' rewriting.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "platform/database/Database.h"

namespace zev::db::testing {

// The check that ends a table's definition, and any rule trigger: "name: text" a line, for one
// table or, with none named, for all.
inline std::string StoredRules(Database& db, const std::string& table = "") {
  std::string out;
  for (const auto& row : db.Query("SELECT type, name, sql FROM sqlite_master WHERE (type='table' OR (type='trigger' "
                                  "AND name LIKE 'zev\\_%' ESCAPE '\\')) AND (?='' OR tbl_name=? COLLATE NOCASE) "
                                  "ORDER BY name",
                                  {table, table})) {
    std::string sql = row[2].Text();
    if (row[0].Text() == "table") {
      const auto at = sql.find(", CHECK (");
      if (at == std::string::npos) continue;
      sql = sql.substr(at + 2, sql.size() - at - 3);
    }
    out += row[1].Text() + ": " + sql + "\n";
  }
  return out;
}

// `table` made again without its check, and with its rules as two triggers (before an insert
// and before an update) that run `body`, as earlier versions wrote them.
inline void WriteEarlierRules(Database& db, const std::string& table, const std::string& body) {
  const auto stored = db.Query("SELECT sql FROM sqlite_master WHERE type='table' AND name=?", {table});
  if (stored.Empty()) throw std::runtime_error("no table " + table);
  std::string sql = stored.First()[0].Text();
  if (const auto at = sql.find(", CHECK ("); at != std::string::npos) sql = sql.substr(0, at) + ")";
  std::string script = "CREATE TEMP TABLE copia AS SELECT * FROM \"" + table + "\"; DROP TABLE \"" + table + "\"; " +
                       sql + "; INSERT INTO \"" + table + "\" SELECT * FROM copia; DROP TABLE copia;";
  for (const auto& index : db.Query("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL",
                                    {table}))
    script += index[0].Text() + ";";
  for (const char* verb : {"INSERT", "UPDATE"})
    script += std::string("CREATE TRIGGER \"zev_") + (verb[0] == 'I' ? "ins_" : "upd_") + table + "\" BEFORE " + verb +
              " ON \"" + table + "\" BEGIN " + body + "; END;";
  char* error = nullptr;
  if (sqlite3_exec(db.Handle(), script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string what = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(what);
  }
}

}  // namespace zev::db::testing
