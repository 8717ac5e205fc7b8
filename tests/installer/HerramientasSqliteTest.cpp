// An installed family as SQLite's own tools and the family's other programs meet it: a bare
// connection that registers nothing checks it, compacts it and writes its tables under the same
// rules; a text copy made by SQLite's shell restores it whole, and the programs open the copy.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/ScriptedDesktop.h"
#include "support/InstalledFamily.h"

namespace zev::installer {
namespace {

namespace fs = std::filesystem;

// A connection as any SQLite client opens one: no function of ours, nothing but the file.
class Bare {
 public:
  // Opens read-write, creating the file when it is absent, and registers no function or collation,
  // so every check in the schema is evaluated by SQLite's built-ins alone.
  explicit Bare(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(h_));
  }
  // close_v2 waits until every statement is finalized before it closes; Texts finalizes its own
  // before it returns.
  ~Bare() { sqlite3_close_v2(h_); }
  // Copying is deleted so that exactly one object owns the handle and closes it once.
  Bare(const Bare&) = delete;
  Bare& operator=(const Bare&) = delete;

  // "" when `sql` ran, else SQLite's own message.
  std::string Run(const std::string& sql) {
    char* error = nullptr;
    // sqlite3_exec runs each statement of `sql` in turn and stops at the first one that fails.
    if (sqlite3_exec(h_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return "";
    // The message from exec comes first; sqlite3_errmsg covers a failure that leaves it null.
    std::string what = error ? error : sqlite3_errmsg(h_);
    // sqlite3_free ignores a null pointer, so this line also runs after a success.
    sqlite3_free(error);
    return what;
  }
  // The first column of every row of `sql`, as text.
  std::vector<std::string> Texts(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of `sql` is prepared, and any text after it is ignored.
    if (sqlite3_prepare_v2(h_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(h_));
    std::vector<std::string> out;
    // Stepping ends at SQLITE_DONE or at any error, so the rows read up to that point are what is
    // returned.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, 0);
      // A NULL column gives a null pointer and is stored as "", so NULL and empty text read alike.
      out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(stmt);
    return out;
  }

 private:
  sqlite3* h_ = nullptr;
};

using HerramientasSqliteTest = testing::InstalledFamilyTest;

// A spool row whose date is `day`.
std::string Spool(const std::string& day, const std::string& sequence = "000001") {
  // `day` and `sequence` are pasted between quotes unescaped. Rows that differ only by `sequence`
  // stay distinct, as in Spool("2004-02-29", "2").
  return "INSERT INTO SPOOL VALUES ('RPJ019', '" + sequence + "', 'A.PRN', '" + day + "', 'ADMIN', 6, '1')";
}

TEST_F(HerramientasSqliteTest, ABareConnectionChecksCompactsAndWritesUnderTheSameRules) {
  Bare db(Base());
  // integrity_check also evaluates every CHECK on every row, so a lone "ok" means no stored row
  // breaks a rule.
  EXPECT_EQ(db.Texts("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  EXPECT_EQ(db.Texts("PRAGMA quick_check"), std::vector<std::string>{"ok"});
  // VACUUM rebuilds the whole file through this bare connection, so it must need nothing that the
  // connection lacks.
  EXPECT_EQ(db.Run("VACUUM"), "");
  EXPECT_EQ(db.Run("INSERT INTO CONT VALUES (6, '20100000009', 1, 'OTRA S.A.', 'ADMIN')"), "");
  EXPECT_EQ(db.Run("INSERT INTO PARAM VALUES ('044', '9', 'AJENO', '')"), "");
  // '' is SQL's escape for one quote, so the name reads back as O'HARA.
  EXPECT_EQ(db.Run("UPDATE CONT SET Nombre='O''HARA' WHERE Doc_id_d='20100000009'"), "");
  int sequence = 0;
  // A year end, the leap day of 2004 and a full date-time with seconds are accepted. Sequences 1,
  // 2 and 3 keep the three rows apart.
  for (const char* day : {"2005-12-31", "2004-02-29", "2005-03-01 10:00:00"})
    EXPECT_EQ(db.Run(Spool(day, std::to_string(++sequence))), "") << day;
  struct Case {
    const char* what;
    std::string sql, message;
  };
  // Each message is the failing constraint's name. In the NUL case the text is 'A', a NUL and 30
  // ones, 32 bytes in all, though length() counts 1. In the last case 300 breaks Tip_doc_d's rule,
  // which comes before Doc_id_d's, so that one is named.
  const Case cases[] = {
      {"Null in a key", "INSERT INTO CONT VALUES (6, NULL, 1, 'X', 'U')", "zev:3058:CONT.Doc_id_d"},
      {"text too long", "INSERT INTO CONT VALUES (6, '1234567890123456', 1, 'X', 'U')", "zev:3163:CONT.Doc_id_d"},
      {"empty text where refused", "INSERT INTO CONT VALUES (6, '', 1, 'X', 'U')", "zev:3315:CONT.Doc_id_d"},
      {"a letter in a whole number", "INSERT INTO CONT VALUES (6, '3', 'a', 'X', 'U')", "zev:3464:CONT.Tipo_Ingreso"},
      {"out of a byte's range", "INSERT INTO CONT VALUES (6, '4', 256, 'X', 'U')", "zev:3349:CONT.Tipo_Ingreso"},
      {"a date that is not one", Spool("31/12/2005"), "zev:3464:SPOOL.Fecha"},
      {"31 February", Spool("2005-02-31"), "zev:3464:SPOOL.Fecha"},
      {"29 February of 2005", Spool("2005-02-29"), "zev:3464:SPOOL.Fecha"},
      {"a time without seconds", Spool("2005-03-01 10:00"), "zev:3464:SPOOL.Fecha"},
      {"a T between day and time", Spool("2005-03-01T10:00:00"), "zev:3464:SPOOL.Fecha"},
      {"24:00:00", Spool("2005-03-01 24:00:00"), "zev:3464:SPOOL.Fecha"},
      {"now, which a check may not ask the clock for", Spool("now"), "zev:3464:SPOOL.Fecha"},
      {"a NUL that length() does not count", "INSERT INTO CONT VALUES (6, 'A' || char(0) || printf('%.30c', '1'), 1, 'X', 'U')",
       "zev:3464:CONT.Doc_id_d"},
      {"an update that breaks a rule", "UPDATE CONT SET Nombre=printf('%.101c', 'x')", "zev:3163:CONT.Nombre"},
      {"the first rule broken, in column order", "INSERT INTO CONT VALUES (300, NULL, 1, 'X', 'U')",
       "zev:3349:CONT.Tip_doc_d"},
  };
  // SQLite prefixes "CHECK constraint failed: " to the name of the check. For 256 the reply ends
  // in zev:3349:CONT.Tipo_Ingreso.
  for (const auto& c : cases) EXPECT_EQ(db.Run(c.sql), "CHECK constraint failed: " + c.message) << c.what;
  // No refused statement wrote anything, so CONT holds the installed row plus the one added above.
  EXPECT_EQ(db.Texts("SELECT count(*) FROM CONT"), std::vector<std::string>{"2"});
  EXPECT_EQ(db.Texts("SELECT Nombre FROM CONT WHERE Doc_id_d='20100000009'"), std::vector<std::string>{"O'HARA"});
  EXPECT_EQ(db.Texts("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

TEST_F(HerramientasSqliteTest, TheShellsTextCopyRestoresEveryTableRowAndRule) {
  // A nonzero status means no sqlite3 is on the PATH, and the test stops there.
  ASSERT_EQ(std::system("command -v sqlite3 >/dev/null"), 0) << "SQLite's shell is not installed";
  const fs::path copy = root_ / "copia.sql", restored = root_ / "nueva.mdb";
  // -bail stops at the first error, so any statement of the dump that fails yields a nonzero
  // status.
  const auto shell = [](const std::string& line) { return std::system(("sqlite3 -bail " + line + " 2>&1").c_str()); };
  // .dump writes the schema and every row as SQL text.
  ASSERT_EQ(shell(Base().string() + " .dump > " + copy.string()), 0);
  ASSERT_EQ(shell(restored.string() + " < " + copy.string()), 0);

  Bare db(restored);
  // Attaching the original as `antes` lets one connection compare both files. Any failure goes
  // unchecked here.
  db.Run("ATTACH DATABASE '" + Base().string() + "' AS antes");
  const auto objects = [&](const std::string& schema) {
    // Without ifnull, an object that has no sql would concatenate to NULL and lose its type and
    // name.
    return db.Texts("SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM " + schema +
                    ".sqlite_master ORDER BY type, name");
  };
  EXPECT_EQ(objects("main"), objects("antes"));
  EXPECT_EQ(db.Texts("SELECT count(*) FROM main.sqlite_master WHERE sql LIKE '%CONSTRAINT \"zev:%'"),
            db.Texts("SELECT count(*) FROM antes.sqlite_master WHERE sql LIKE '%CONSTRAINT \"zev:%'"));
  for (const auto& table : db.Texts("SELECT name FROM antes.sqlite_master WHERE type='table'")) {
    const std::string q = "\"" + table + "\"";
    EXPECT_EQ(db.Texts("SELECT count(*) FROM (SELECT * FROM main." + q + " EXCEPT SELECT * FROM antes." + q +
                       " UNION ALL SELECT * FROM antes." + q + " EXCEPT SELECT * FROM main." + q + ")"),
              std::vector<std::string>{"0"})
        << table;
    // EXCEPT compares distinct rows only, so equal counts also check how often rows repeat.
    EXPECT_EQ(db.Texts("SELECT count(*) FROM main." + q), db.Texts("SELECT count(*) FROM antes." + q)) << table;
  }
  // The restored copy refuses an empty key with the same named check as the original.
  EXPECT_EQ(db.Run("INSERT INTO CONT VALUES (6, '', 1, 'X', 'U')"), "CHECK constraint failed: zev:3315:CONT.Doc_id_d");

  // The programs open the restored copy and meet the engine's errors as before.
  auto ours = db::Database::Open(restored.string());
  EXPECT_EQ(ours.Key("CONT")->columns, (std::vector<std::string>{"Tip_doc_d", "Doc_id_d"}));
  try {
    // Sixteen characters, as long as the "text too long" case above.
    ours.Execute("INSERT INTO CONT VALUES (6, ?, 1, 'X', 'U')", {std::string(16, '1')});
    FAIL() << "a text too long was written";
  } catch (const rt::RuntimeError& e) {
    // The family's layer turns the engine's check failure into its own numbered error and Spanish
    // description.
    EXPECT_EQ(e.Number(), db::jet::FieldTooSmall);
    EXPECT_EQ(e.Description(),
              "El campo 'CONT.Doc_id_d' es demasiado pequeño para aceptar la cantidad de datos que intentó agregar.");
  }
  ours.Execute("INSERT INTO CONT VALUES (6, '20100000009', 1, 'OTRA', 'ADMIN')");
  // The second row repeats the key of the row just written, and the layer reports it as
  // DuplicateKey.
  EXPECT_EQ(rt::ErrorNumber([&] { ours.Execute("INSERT INTO CONT VALUES (6, '20100000009', 1, 'X', 'U')"); }),
            db::jet::DuplicateKey);
}

// A value written past the rules of a family already strict (as a bare client may, with
// ignore_check_constraints): SQLite's own check finds it; the installer, which looks only at tables
// whose rules it rewrote over their rows, neither names nor writes it.
TEST_F(HerramientasSqliteTest, AValueWrittenPastStrictRulesIsFoundByIntegrityCheckAlone) {
  // The temporary connection closes at the end of this statement, before Install opens the file.
  ASSERT_EQ(Bare(Base()).Run("PRAGMA ignore_check_constraints=ON; UPDATE CONT SET Nombre='EMPRESA'||char(0)||'D'"), "");
  forms::ScriptedDesktop desktop;
  EXPECT_EQ(family_->Install(desktop), 0);
  EXPECT_TRUE(desktop.Messages().empty());
  Bare db(Base());
  // hex shows every byte, including the NUL and what follows it, which reading the value as text
  // would cut off.
  EXPECT_EQ(db.Texts("SELECT hex(Nombre) FROM CONT"), std::vector<std::string>{"454D50524553410044"});
  // integrity_check names the table whose check fails on a stored row.
  EXPECT_EQ(db.Texts("PRAGMA integrity_check"), std::vector<std::string>{"CHECK constraint failed in CONT"});
}

}  // namespace
}  // namespace zev::installer
