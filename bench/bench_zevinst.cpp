// zevinst on a new family (its tables, keys, rules, empty-text pass and reference rows), and,
// in the same repetitions, the same schema written raw by SQLite into a new family in one
// transaction: once its statements alone (tables, indexes, triggers, the layer's catalogue
// rows) and once with the reference rows too. Prints the ratio of the run to each. Then
// zevinst run again on a family it installed, against opening that database raw and reading
// its whole schema to compare it with what the first run left.
#include <sqlite3.h>

#include "Ratio.h"
#include "Scratch.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/database/Rules.h"
#include "platform/forms/ScriptedDesktop.h"
#include "support/InstallerTesting.h"

namespace {

using namespace zev;
namespace fs = std::filesystem;
using installer::testing::Family;

struct Raw {
  sqlite3* h = nullptr;
  explicit Raw(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &h) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(h));
    // The rows raw meet the family's rules as the layer's rows do.
    db::RegisterRules(h);
  }
  ~Raw() { sqlite3_close_v2(h); }
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;

  void Exec(const std::string& sql) const {
    char* message = nullptr;
    if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      const std::string what = message ? message : "sqlite3_exec";
      sqlite3_free(message);
      throw std::runtime_error(what);
    }
  }
  std::vector<std::string> Texts(const std::string& sql) const {
    std::vector<std::string> out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(h));
    while (sqlite3_step(stmt) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return out;
  }
};

// What an installer run adds to a new family, as SQL: the schema statements of the objects
// it makes (tables, then indexes, then triggers, in the order made), and the rows it leaves
// that the new family lacks (the catalogue's among them) as inserts.
struct Script {
  std::string schema, catalogue, reference;
};

Script WhatTheRunAdds(const fs::path& installed, const fs::path& fresh) {
  Raw db(installed);
  db.Exec("ATTACH DATABASE '" + fresh.string() + "' AS nueva");
  Script out;
  for (const auto& sql : db.Texts("SELECT sql FROM main.sqlite_master WHERE sql IS NOT NULL AND name NOT IN "
                                  "(SELECT name FROM nueva.sqlite_master) ORDER BY CASE type WHEN 'table' THEN 0 "
                                  "WHEN 'index' THEN 1 ELSE 2 END, rowid"))
    out.schema += sql + ";\n";
  for (const auto& table : db.Texts("SELECT name FROM main.sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%'"
                                    " ORDER BY rowid")) {
    std::string values;
    for (const auto& column : db.Texts("SELECT name FROM pragma_table_info('" + table + "')"))
      values += (values.empty() ? "" : " || ',' || ") + std::string("quote(\"") + column + "\")";
    const bool existed = !db.Texts("SELECT name FROM nueva.sqlite_master WHERE name='" + table + "'").empty();
    const std::string rows = existed ? "SELECT * FROM main.\"" + table + "\" EXCEPT SELECT * FROM nueva.\"" + table + "\""
                                     : "SELECT * FROM main.\"" + table + "\"";
    std::string& part = table.starts_with("zev_") ? out.catalogue : out.reference;
    for (const auto& insert : db.Texts("SELECT 'INSERT OR REPLACE INTO \"" + table + "\" VALUES (' || " + values +
                                       " || ');' FROM (" + rows + ")"))
      part += insert + "\n";
  }
  return out;
}

// The family's schema as SQLite keeps it, one text an object, in a fixed order.
std::vector<std::string> SchemaOf(const fs::path& database) {
  return Raw(database).Texts("SELECT type || ' ' || name || ' ' || tbl_name || ' ' || ifnull(sql, '') FROM sqlite_master"
                             " ORDER BY type, name");
}

// A new family before each run, made by the host stand-in as the tests make one.
class NewFamily {
 public:
  NewFamily(const bench::Scratch& scratch, std::string name) : root_(scratch.Path() / std::move(name)) {}
  void Make() {
    family_.reset();
    fs::remove_all(root_);
    family_.emplace(root_);
  }
  const Family& Get() const { return *family_; }
  fs::path Database() const { return family_->Folder() / "ZEVBASE.MDB"; }

 private:
  fs::path root_;
  std::optional<Family> family_;
};

}  // namespace

int main(int argc, char** argv) {
  bench::Harness harness(argc, argv);
  const bench::Scratch scratch("zevinst");
  NewFamily instalada(scratch, "instalada"), cruda(scratch, "cruda"), nueva(scratch, "nueva"), otra(scratch, "otra");
  forms::ScriptedDesktop desktop;
  instalada.Make();
  if (instalada.Get().Install(desktop) != 0) throw std::runtime_error("the installer did not complete");
  nueva.Make();
  const Script script = WhatTheRunAdds(instalada.Database(), nueva.Database());
  otra.Make();
  if (otra.Get().Install(desktop) != 0) throw std::runtime_error("the installer did not complete");
  const auto esquema = SchemaOf(otra.Database());
  const auto raw = [&](const std::string& sql) { Raw(cruda.Database()).Exec("BEGIN;\n" + sql + "COMMIT;"); };
  harness
      .Add({"zevinst on a new family",
            [&] {
              if (instalada.Get().Install(desktop) != 0) throw std::runtime_error("the installer did not complete");
            },
            [&] { instalada.Make(); }})
      .Add({"its schema raw", [&] { raw(script.schema + script.catalogue); }, [&] { cruda.Make(); }})
      .Add({"its schema and rows raw", [&] { raw(script.schema + script.catalogue + script.reference); },
            [&] { cruda.Make(); }})
      .Add({"zevinst again",
            [&] {
              if (otra.Get().Install(desktop) != 0) throw std::runtime_error("the installer did not complete");
            }})
      .Add({"its schema read raw",
            [&] {
              if (SchemaOf(otra.Database()) != esquema) throw std::runtime_error("the schema is not the first run's");
            }})
      .Ratio("zevinst on a new family / the same DDL run raw (aim: at most 2.5)", "zevinst on a new family",
             "its schema raw")
      .Ratio("zevinst on a new family / the same DDL and rows run raw", "zevinst on a new family",
             "its schema and rows raw")
      .Ratio("zevinst again on an installed family / its schema read and compared raw (aim: at most 2)",
             "zevinst again", "its schema read raw");
  return harness.Run();
}
