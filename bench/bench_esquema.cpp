// What reading an installed family's schema costs each program at its open: a connection opened
// on the family and its first statement prepared, once with the tables' rules as plain SQL
// checks (one a rule, as the programs write them), once with the rules of each table as one
// call of a function for 40 columns (as families were written before), and once with no rules
// at all. Prints the ratio of the plain checks to each.
#include <sqlite3.h>

#include "Ratio.h"
#include "Scratch.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/database/Database.h"
#include "platform/forms/ScriptedDesktop.h"
#include "support/InstallerTesting.h"
#include "support/StoredRules.h"

namespace {

using namespace zev;
namespace fs = std::filesystem;

// `file`'s tables with rules made again by `remake`.
template <typename Remake>
void Rewrite(const fs::path& file, Remake remake) {
  auto db = db::Database::Open(file.string());
  db::testing::RemakeAll(db, remake);
}

// A bare connection opened on `file`, its schema read by its first statement, and closed.
void ReadSchema(const fs::path& file) {
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_exec(h, "SELECT count(*) FROM CLAVES", nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string what = sqlite3_errmsg(h);
    sqlite3_close_v2(h);
    throw std::runtime_error(what);
  }
  sqlite3_close_v2(h);
}

}  // namespace

int main(int argc, char** argv) {
  bench::Harness harness(argc, argv);
  const bench::Scratch scratch("esquema");
  installer::testing::Family family(scratch.Path());
  forms::ScriptedDesktop desktop;
  if (family.Install(desktop) != 0) throw std::runtime_error("the installer did not complete");
  const fs::path plain = family.Folder() / "ZEVBASE.MDB", earlier = scratch.Path() / "earlier.mdb",
                 none = scratch.Path() / "none.mdb";
  fs::copy_file(plain, earlier);
  fs::copy_file(plain, none);
  Rewrite(earlier, db::testing::WriteEarlierCheck);
  Rewrite(none, [](db::Database& db, const std::string& table) { db::testing::Remake(db, table, ""); });
  harness.Add({"schema read, plain checks", [&] { ReadSchema(plain); }})
      .Add({"schema read, one call per table", [&] { ReadSchema(earlier); }})
      .Add({"schema read, no rules", [&] { ReadSchema(none); }})
      .Ratio("plain checks / one call per table, as before (guide: about 2, some milliseconds a start)",
             "schema read, plain checks", "schema read, one call per table")
      .Ratio("plain checks / no rules", "schema read, plain checks", "schema read, no rules");
  return harness.Run();
}
