// Runs of the installer on family folders of their own: repeated runs, the sending-table
// file, and the runs that end with a message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "support/InstallerTesting.h"
#include "support/StoredRules.h"
#include "platform/database/Refused.h"
#include "platform/forms/ConsoleDesktop.h"
#include "runtime/Text.h"
#include "support/TempFolder.h"

namespace zev::installer {
namespace {

using forms::MsgResult;
using testing::Family;
using namespace std::chrono_literals;

// Runs the installer end to end, each test on a family folder of its own. The fixture builds a
// Family over the temporary root before each test and destroys it afterwards. Each test calls
// Install against a scripted desktop, which records every message and gives the queued answer,
// then reopens the database to check tables, keys, rules and rows. Repeated runs are compared
// through Counts snapshots and whole-table dumps. Other tests break one thing (a table, a key, the
// sending file, the configuration, a lock) and check the message, the status 1, and what the run
// left.
long Count(db::Database& db, std::string_view sql, const db::Params& params = {}) {
  // Reads the first column of the first row as an integer, so the query must return a row; a
  // count(*) without GROUP BY always returns one.
  return static_cast<long>(db.Query(sql, params).First()[0].Integer());
}

// What a run leaves that a repeated run must not change.
struct Counts {
  // tables counts every table, keys the tables with a primary key, and relaxed the columns that
  // allow zero-length text; each of the other four holds the row count of one table.
  long tables, keys, relaxed, param, reportes, cuentas, envios;
  bool operator==(const Counts&) const = default;
};

Counts CountsOf(db::Database& db) {
  // Value-initialized, so keys and relaxed start at zero before the loop adds to them.
  Counts c{};
  c.tables = static_cast<long>(db.Tables().size());
  for (const auto& table : db.Tables()) {
    // Each table adds at most one key, and one for each column that allows zero-length text.
    c.keys += db.Key(table) ? 1 : 0;
    for (const auto& column : db.Columns(table)) c.relaxed += column.allowZeroLength ? 1 : 0;
  }
  // Row counts of the four tables the installer fills, read through the same connection.
  c.param = Count(db, "SELECT count(*) FROM PARAM");
  c.reportes = Count(db, "SELECT count(*) FROM Reportes");
  c.cuentas = Count(db, "SELECT count(*) FROM F917BALCUEN");
  c.envios = Count(db, "SELECT count(*) FROM envio_t");
  return c;
}

// The optional lets TearDown destroy the Family before the base removes its folder, and lets a
// test rebuild it partway through.
class InstallerRunTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so root_ exists when the Family is built over it.
    rt::TempFolderTest::SetUp();
    family_.emplace(root_);
  }
  void TearDown() override {
    // The Family is reset before the base TearDown, so it goes before its folder does.
    family_.reset();
    rt::TempFolderTest::TearDown();
  }
  const Family& Fam() const { return *family_; }
  // Returns the run's status: 0 for a run that completed quietly, 1 for each run below that ends
  // with a message.
  int Install() { return Fam().Install(desktop_); }
  // Installs and expects the run to complete without a message.
  void InstallQuietly() {
    // An ASSERT inside a void helper returns only from the helper, so the caller keeps going after
    // a failure here, though gtest still marks the test failed.
    ASSERT_EQ(Install(), 0);
    ASSERT_TRUE(desktop_.Messages().empty());
  }

  std::optional<Family> family_;
  // Its messages pile up across every run within one test, which is why several tests compare
  // sizes before and after a run.
  forms::ScriptedDesktop desktop_;
};

TEST_F(InstallerRunTest, ASecondRunChangesNoCount) {
  auto db = Fam().Open();
  // Rows the family already holds, so the check below counts only what the first run adds: with 10
  // before, the first run must leave 202.
  const long familyParams = Count(db, "SELECT count(*) FROM PARAM");
  InstallQuietly();
  // The same connection stays open across both runs, and each snapshot reads what the run before
  // it wrote.
  const Counts first = CountsOf(db);
  EXPECT_EQ(first.param, familyParams + 192);
  EXPECT_EQ(first.reportes, 5);
  EXPECT_EQ(first.cuentas, 296);
  // Ordered on Numero, then Argumento, so row i of both reads is the same code row and the rows
  // can be compared pairwise.
  const auto params = db.Query("SELECT Numero, Argumento, Funcion, Correl_param FROM PARAM ORDER BY Numero, Argumento");

  InstallQuietly();
  // Every field of the snapshot must match, tables, keys and relaxed columns included.
  EXPECT_EQ(CountsOf(db), first);
  const auto again = db.Query("SELECT Numero, Argumento, Funcion, Correl_param FROM PARAM ORDER BY Numero, Argumento");
  ASSERT_EQ(again.size(), params.size());
  for (std::size_t i = 0; i < params.size(); ++i)
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(again[i][c], params[i][c]);
}

TEST_F(InstallerRunTest, TheTrustTableIsMadeWithItsKeyAndASecondRunKeepsItsRows) {
  InstallQuietly();
  {
    auto db = Fam().Open();
    // ASSERT, so the dereferences that follow never run on an empty key.
    ASSERT_TRUE(db.Key("TMPF917FIDEICO"));
    EXPECT_EQ(db.Key("TMPF917FIDEICO")->name, "PK_TMPF917FIDEICO");
    // The surname holds a quote, so it is bound as a parameter rather than spliced into the SQL.
    db.Execute("INSERT INTO TMPF917FIDEICO (TIP_DOC_D, Doc_id_d, periodo, Formulario, Semana, tipo_doc_fide, "
               "nro_doc_fide, tip_emp_fidu, des_razon_fidu, tipo_doc_ben, nro_doc_ben, cod_pat_fide, tipo_des_fide, "
               "des_nom_razon_fide, des_razon_fide, mto_saldo, cNumero) VALUES (6, '20500000008', '2005', '0917', 0, "
               "6, '20100000009', '01', ?, 1, '12345678', '02', 0, 'A', 'A', '5000', '000000')",
               {"O'HARA"});
  }
  // The second run must keep the inserted row, and the column and key-column counts show the table
  // still has its structure.
  InstallQuietly();
  auto db = Fam().Open();
  EXPECT_EQ(Count(db, "SELECT count(*) FROM TMPF917FIDEICO"), 1);
  EXPECT_EQ(db.Columns("TMPF917FIDEICO").size(), 26u);
  EXPECT_EQ(db.Key("TMPF917FIDEICO")->columns.size(), 11u);
}

// No table gets its rules anew, the working table the run empties included: the other
// programs need not read the schema again.
TEST_F(InstallerRunTest, ASecondRunLeavesTheRulesOfUnchangedTablesAsTheyStand) {
  InstallQuietly();
  long long marca = 0;
  {
    // Whatever the next run writes into the schema comes after this table.
    auto db = Fam().Open();
    // Making a table adds a schema entry, and its rowid marks the end of what the first run left.
    db.Execute("CREATE TABLE ZZMARCA (x Text(1))");
    // The largest rowid in sqlite_master, that of the new table's entry or higher.
    marca = db.Query("SELECT max(rowid) FROM sqlite_master").First()[0].Integer();
  }
  InstallQuietly();
  auto db = Fam().Open();
  std::vector<std::string> rehechas;
  // Any schema entry past the mark is something the second run made or remade. upper() folds
  // letter case, and DISTINCT keeps one name for each table.
  for (const auto& row : db.Query("SELECT DISTINCT upper(tbl_name) FROM sqlite_master WHERE rowid>?", {marca}))
    rehechas.push_back(row[0].Text());
  // Comparing with an empty vector prints the offending table names when it fails.
  EXPECT_EQ(rehechas, std::vector<std::string>{});
}

// A run over a family that holds all it would write writes nothing at all; what differs, were
// it only in letter case, is written as a first run writes it.
TEST_F(InstallerRunTest, ASecondRunWritesOnlyWhatDiffers) {
  InstallQuietly();
  {
    auto db = Fam().Open();
    const auto version = [&] { return db.Query("PRAGMA data_version").First()[0].Integer(); };
    const auto before = version();
    InstallQuietly();
    EXPECT_EQ(version(), before) << "an unchanged family was written";
  }
  // arrange changes the family after a completed run, and check reads what the next run left.
  struct Case {
    const char* what;
    std::vector<std::string> arrange;
    std::function<void(db::Database&)> check;
  };
  const auto text = [](db::Database& db, std::string_view sql) { return db.Query(sql).First()[0].Text(); };
  const Case cases[] = {
      {"a report title in other letter case",
       {"UPDATE Reportes SET DescRep=upper(DescRep) WHERE CodRep='RPJ019'"},
       [&](db::Database& db) {
         // The stored title differs only in letter case, yet the run must write it back in the
         // first run's form.
         EXPECT_EQ(text(db, "SELECT DescRep FROM Reportes WHERE CodRep='RPJ019'"), "Reporte de Envío 2005 -  0917");
       }},
      {"a code row in other letter case",
       {"UPDATE PARAM SET Funcion=lower(Funcion) WHERE Numero='044' AND Argumento='6'"},
       [&](db::Database& db) {
         // BINARY collation counts rows whose Funcion is still in lower case and has letters; zero
         // means the lowered row was written back.
         EXPECT_EQ(db.Query("SELECT count(*) FROM PARAM WHERE Numero='044' AND Argumento='6' AND Funcion=lower(Funcion) "
                            "COLLATE BINARY AND Funcion<>upper(Funcion) COLLATE BINARY")
                       .First()[0]
                       .Integer(),
                   0);
       }},
      {"a sending row in other letter case",
       {"UPDATE envio_t SET tabla_d=lower(tabla_d) WHERE formulario='0917'"},
       [&](db::Database& db) {
         // Any 0917 row whose tabla_d is not all upper case under BINARY collation would mean the
         // lowered rows were left.
         EXPECT_EQ(db.Query("SELECT count(*) FROM envio_t WHERE formulario='0917' AND tabla_d<>upper(tabla_d) "
                            "COLLATE BINARY")
                       .First()[0]
                       .Integer(),
                   0);
       }},
      {"the working table with a column of another size and a row",
       {"DROP TABLE TMPACTA",
        "CREATE TABLE TMPACTA (per_pag Text(6), saluti Text(20), compen Text(15), otrcre Text(15), pago_r Text(15), "
        "tipo_asist Text(1), factor Double)",
        "ALTER TABLE TMPACTA ADD CONSTRAINT PK_TMPACTA PRIMARY KEY ([per_pag],[tipo_asist])",
        "INSERT INTO TMPACTA VALUES ('200501', '1', '2', '3', '4', '4', 1)"},
       [&](db::Database& db) {
         // The arranged saluti was Text(20); the run remakes the working table with size 15, and
         // the arranged row is gone.
         EXPECT_EQ(db.Columns("TMPACTA")[1].size, 15);
         EXPECT_EQ(db.Query("SELECT count(*) FROM TMPACTA").First()[0].Integer(), 0);
       }},
      {"the schedule's key on two of its columns",
       {"ALTER TABLE ACTA DROP CONSTRAINT PK_ACTA",
        "ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY ([tip_doc_d],[doc_id_d])"},
       [&](db::Database& db) { EXPECT_EQ(db.Key("ACTA")->columns.size(), 6u); }},
  };
  // The cases run in turn on the same family, so each starts from what the previous case's run
  // left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      auto db = Fam().Open();
      // The connection closes at the end of this block, before the run opens the file.
      for (const auto& sql : c.arrange) db.Execute(sql);
    }
    InstallQuietly();
    auto db = Fam().Open();
    c.check(db);
  }
}

// A family whose rules were written in an earlier form (triggers, checks that call the layer's
// function, or plain checks that let in any day julianday() reads and a text holding a NUL) gets
// them rewritten by the next run as a new family has them, its rows kept, and the rules hold.
TEST_F(InstallerRunTest, ARunRewritesRulesOfAnEarlierForm) {
  InstallQuietly();
  std::string present;
  {
    auto db = Fam().Open();
    // The rules a new family holds, the target that every earlier form must be rewritten back to.
    present = db::testing::StoredRules(db);
  }
  // The trigger form gives CLAVES a call that names its columns and their NEW values, and every
  // other table a call with an empty list.
  const auto triggers = [](db::Database& db, const std::string& table) {
    db::testing::WriteEarlierRules(db, table,
                                   table == "CLAVES" ? "SELECT zev_rules('CLAVES', 'kvt50,t1', 'Usuario', NEW.Usuario, "
                                                       "'Tipo', NEW.Tipo)"
                                                     : "SELECT zev_rules('" + table + "', '')");
  };
  // Each writer is applied to every table by RemakeAll, one form per pass.
  const std::pair<const char*, std::function<void(db::Database&, const std::string&)>> forms[] = {
      {"triggers", triggers},
      {"checks calling the function", db::testing::WriteEarlierCheck},
      {"plain checks that took any day julianday() reads", db::testing::WriteLooseChecks}};
  // Rows the earlier rules let in and the present ones refuse: kept, and refused from then on. The
  // key read up to its NUL is another row's.
  const std::string badDay = "INSERT INTO SPOOL VALUES ('RPJ019', '000009', 'A.PRN', '2005-02-31', 'ADMIN', 6, '1')";
  // printf('%.30c', '1') repeats '1' thirty times, so the key is 'A', a NUL, and thirty ones; read
  // up to the NUL it equals the key 'A' inserted before it.
  const std::string nulInKey = "INSERT INTO CONT VALUES (6, 'A' || char(0) || printf('%.30c', '1'), 1, 'X', 'U')";
  for (const auto& [what, write] : forms) {
    SCOPED_TRACE(what);
    std::string rows;
    {
      auto db = Fam().Open();
      // These two rows go in before the rules change; the deletes at the end of the pass take them
      // out again, so each pass starts from the same rows.
      db.Execute("INSERT INTO CONT VALUES (6, '20100000009', 1, 'O''HARA', 'ADMIN')");
      db.Execute("INSERT INTO CONT VALUES (6, 'A', 1, 'X', 'U')");
      db::testing::RemakeAll(db, write);
      // Proves the earlier form is in place before the run is asked to rewrite it.
      ASSERT_NE(db::testing::StoredRules(db), present);
      db.Execute(badDay);
      db.Execute(nulInKey);
      // Every row after the arrange, to be compared with what the run leaves.
      rows = db::testing::AllRows(db);
    }
    // The run completes, and names the two rows for a person to mend.
    const auto before = desktop_.Messages().size();
    // The run shows one message, and OK is the scripted reply to it.
    desktop_.Answer(MsgResult::OK);
    // Status 1 here still comes with the rewrite done: the checks below find the present rules and
    // every row.
    ASSERT_EQ(Install(), 1);
    ASSERT_EQ(desktop_.Messages().size(), before + 1);
    EXPECT_THAT(desktop_.Messages().back().prompt, ::testing::HasSubstr(", Fecha: \"2005-02-31\""));
    // The NUL in the key is spelled <NUL> in the message.
    EXPECT_THAT(desktop_.Messages().back().prompt, ::testing::HasSubstr("CONT, RUC A<NUL>111"));
    auto db = Fam().Open();
    EXPECT_EQ(db::testing::StoredRules(db), present);
    EXPECT_EQ(db::testing::AllRows(db), rows);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM sqlite_master WHERE type='trigger'"), 0);
    // ESCAPE makes the underscore literal, since LIKE reads _ as any single character.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%zev\\_rules(%' ESCAPE '\\'"), 0);
    // The rewritten rules refuse a null key and a value too long for its field, each with its
    // engine error number.
    EXPECT_EQ(rt::ErrorNumber([&] { db.Execute("INSERT INTO CLAVES VALUES (NULL, '0')"); }), db::jet::NullInKey);
    EXPECT_EQ(rt::ErrorNumber([&] { db.Execute("INSERT INTO CLAVES VALUES ('OTRO', '00')"); }), db::jet::FieldTooSmall);
    // integrity_check gives one line per failed check; sorting makes the comparison independent of
    // their order.
    const auto integrity = [&] {
      std::vector<std::string> lines;
      for (const auto& row : db.Query("PRAGMA integrity_check")) lines.push_back(row[0].Text());
      std::ranges::sort(lines);
      return lines;
    };
    // SQLite's own check names the tables that hold them, until they are mended.
    EXPECT_EQ(integrity(), (std::vector<std::string>{"CHECK constraint failed in CONT", "CHECK constraint failed in SPOOL"}));
    // Deleting the two rows clears the report.
    db.Execute("DELETE FROM SPOOL WHERE Secuencia='000009'");
    db.Execute("DELETE FROM CONT WHERE Doc_id_d GLOB 'A*'");
    EXPECT_EQ(integrity(), std::vector<std::string>{"ok"});
    // The same inserts that went in under the earlier rules are refused now.
    EXPECT_EQ(rt::ErrorNumber([&] { db.Execute(badDay); }), db::jet::TypeMismatch);
    EXPECT_EQ(rt::ErrorNumber([&] { db.Execute(nulInKey); }), db::jet::TypeMismatch);
    // Removes the last arranged row, so the next pass inserts the same rows again into a table as
    // this pass found it.
    db.Execute("DELETE FROM CONT WHERE Doc_id_d='20100000009'");
  }
}

// A family whose earlier rules let in what the present ones refuse: the run that rewrites the rules
// names every such value, writes a date of one reading as the rules want it, and keeps the rest.
TEST_F(InstallerRunTest, ARunNamesTheStoredValuesTheRulesRefuse) {
  InstallQuietly();
  {
    // A new family's tables got their rules before any row: nothing to look at.
    auto db = Fam().Open();
    // TablesToReview lists the tables still to be looked at, and is empty after a first run.
    EXPECT_TRUE(db::TablesToReview(db).empty());
  }
  struct Caso {
    const char* tabla;
    std::string fila;     // the row's values after the declaration key
    std::string linea;    // what the message says of it, after the table and the declaration
    std::pair<std::string, std::string> escrita = {};  // a value the run writes instead, quoted
  };
  // The arguments fill nro_doc, des_apellido_p, fec_dist_div and fec_pago, as the expected lines
  // name them.
  const auto reduit = [](const char* doc, const char* apellido, const char* acuerdo, const char* pago) {
    return std::string("0,1,'") + doc + "','1'," + apellido + ",'GOMEZ','JUAN',''," + acuerdo + ",'1000','41'," + pago +
           ",'000000'";
  };
  // A text up to its NUL reads as the row showed before (quote() stops there too).
  const Caso casos[] = {
      {"F917REDUIT", reduit("1001", "'PEREZ'", "'2005-03-15'", "'2005-02-31'"),
       "nro_doc 1001, fec_pago: \"2005-02-31\""},
      {"F917REDUIT", reduit("1002", "'PEREZ'", "'2005-03-01 10:00'", "'2005-04-01'"),
       "nro_doc 1002, fec_dist_div: \"2005-03-01 10:00\" se escribió \"2005-03-01 10:00:00\"",
       {"'2005-03-01 10:00'", "'2005-03-01 10:00:00'"}},
      {"F917REDUIT", reduit("1003", "'PEREZ'", "'2005-03-01T10:00:00'", "'2005-04-01'"),
       "nro_doc 1003, fec_dist_div: \"2005-03-01T10:00:00\" se escribió \"2005-03-01 10:00:00\"",
       {"'2005-03-01T10:00:00'", "'2005-03-01 10:00:00'"}},
      {"F917REDUIT", reduit("1004", "'PEREZ'", "'2005-02-31T10:00'", "'2005-04-01'"),
       "nro_doc 1004, fec_dist_div: \"2005-02-31T10:00\""},
      {"F917REDUIT", reduit("1005", "'PE'||char(0)||'REZ'", "'2005-03-15'", "'2005-04-01'"),
       "nro_doc 1005, des_apellido_p: \"PE<NUL>REZ\" se escribió \"PE\""},
      {"F917DESMEDROS", "1,1,1,'1006','ANA'||char(0)||'X','1','2005-03-01','2005-03-02','500','000000'",
       "num_documento 1006, des_ape_nom: \"ANA<NUL>X\" se escribió \"ANA\""},
  };
  // Each row is inserted with this RUC, period and form, and the message names them between the
  // table and the column.
  constexpr const char* kDeclaracion = ", RUC 20100066603, periodo 2005, formulario 0917, ";
  std::string antes;
  {
    auto db = Fam().Open();
    // Loose checks let each case's value in, so the run finds it stored.
    db::testing::RemakeAll(db, db::testing::WriteLooseChecks);
    for (const auto& c : casos)
      db.Execute(std::string("INSERT INTO ") + c.tabla + " VALUES (6,'20100066603','2005','0917'," + c.fila + ")");
    // Every row as stored, before the run rewrites any value.
    antes = db::testing::AllRows(db);
  }
  desktop_.Answer(MsgResult::OK);
  ASSERT_EQ(Install(), 1);
  // All six values are named in a single message.
  ASSERT_EQ(desktop_.Messages().size(), 1U);
  const auto& aviso = desktop_.Messages().back();
  EXPECT_EQ(aviso.Icon(), forms::mb::Exclamation);
  std::string esperadas = antes;
  for (const auto& c : casos) {
    EXPECT_THAT(aviso.prompt, ::testing::HasSubstr(c.tabla + std::string(kDeclaracion) + c.linea));
    // Only cases with a written value change the expected dump, by replacing the quoted stored
    // text: '2005-03-01 10:00' becomes '2005-03-01 10:00:00'. The NUL cases need no pair, as the
    // dump already shows the text up to its NUL.
    if (!c.escrita.first.empty()) esperadas = rt::Replace(esperadas, c.escrita.first, c.escrita.second);
  }
  {
    // Every other value stays as it was stored.
    auto db = Fam().Open();
    EXPECT_EQ(db::testing::AllRows(db), esperadas);
  }
  // The next run names what is left, and writes nothing.
  desktop_.Answer(MsgResult::OK);
  // The second run still finds the refused values, but the rewritten ones now pass, so nothing is
  // written and no "se escribió" part appears.
  ASSERT_EQ(Install(), 1);
  EXPECT_THAT(desktop_.Messages().back().prompt, ::testing::Not(::testing::HasSubstr("se escribió")));
  EXPECT_THAT(desktop_.Messages().back().prompt, ::testing::HasSubstr("fec_pago: \"2005-02-31\""));
  // Once mended, the runs are quiet again.
  {
    auto db = Fam().Open();
    // Deletes every row the message named except 1002 and 1003, whose dates the run wrote in the
    // form the rules want.
    db.Execute("DELETE FROM F917REDUIT WHERE nro_doc IN ('1001', '1004', '1005')");
    db.Execute("DELETE FROM F917DESMEDROS");
  }
  const auto dichos = desktop_.Messages().size();
  // Nothing is left to name: status 0, and no new message.
  ASSERT_EQ(Install(), 0);
  EXPECT_EQ(desktop_.Messages().size(), dichos);
  auto db = Fam().Open();
  EXPECT_TRUE(db::TablesToReview(db).empty()) << "a table found clean is not looked at again";
}

// A family whose rules were made strict by a version that kept no list of tables to look at.
TEST_F(InstallerRunTest, AFamilyNeverLookedAtIsLookedAtWholeOnce) {
  InstallQuietly();
  {
    auto db = Fam().Open();
    // ignore_check_constraints lets the bad row past the strict checks, and dropping zev_revisar
    // leaves the family without its list of tables to look at.
    ASSERT_EQ(sqlite3_exec(db.Handle(),
                           "PRAGMA ignore_check_constraints=ON; DROP TABLE zev_revisar; INSERT INTO F917REDUIT VALUES "
                           "(6,'20100066603','2005','0917',0,1,'1001','1','PEREZ','GOMEZ','JUAN','','2005-03-15',"
                           "'1000','41','2005-02-31','000000')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  // Both runs name the row: the first looks at every table, and the table found with a refused
  // value is looked at again by the second.
  for (int run = 0; run < 2; ++run) {
    desktop_.Answer(MsgResult::OK);
    ASSERT_EQ(Install(), 1);
    EXPECT_THAT(desktop_.Messages().back().prompt,
                ::testing::HasSubstr("F917REDUIT, RUC 20100066603, periodo 2005, formulario 0917, nro_doc 1001, "
                                     "fec_pago: \"2005-02-31\""));
  }
  auto db = Fam().Open();
  // Only the table holding the refused value stays listed.
  EXPECT_EQ(db::TablesToReview(db), std::vector<std::string>{"F917REDUIT"});
}

TEST(FechaEstrictaRule, OnlyADateAndTimeOfOneReadingIsWrittenAgain) {
  // Only a date with hours and minutes, joined by a blank or a T and with optional whole seconds,
  // gets a written form. A value already in that form, an impossible day or hour, a date alone,
  // another separator, fractional seconds or another layout all give nullopt.
  const std::pair<const char*, std::optional<std::string>> casos[] = {
      {"2005-03-01 10:00", "2005-03-01 10:00:00"},  {"2005-03-01T10:00", "2005-03-01 10:00:00"},
      {"2005-03-01T10:00:59", "2005-03-01 10:00:59"}, {"2005-03-01 10:00:00", std::nullopt},
      {"2005-02-31 10:00", std::nullopt},           {"2005-03-01 24:00", std::nullopt},
      {"2005-03-01", std::nullopt},                 {"2005-03-01x10:00", std::nullopt},
      {"2005-03-01 10:00:00.5", std::nullopt},      {"01/03/2005 10:00", std::nullopt},
  };
  // The stored value is streamed on failure, to name the case.
  for (const auto& [guardada, escrita] : casos) EXPECT_EQ(FechaEstricta(guardada), escrita) << guardada;
}

TEST_F(InstallerRunTest, ASecondRunRefreshesTheInstallersRowsAndCompletesTheSchema) {
  InstallQuietly();
  // The declaration of the topic's first table; renamed below, it makes a table with its columns
  // under a lowercase name.
  const auto alquiler = TablesOf(*std::ranges::find(FormTopics(), "ALQUILER", &Topic::name)).front();
  {
    auto db = Fam().Open();
    // Each change below is one the second run must either undo or keep, as the checks after it
    // show.
    db.Execute("INSERT INTO TMPACTA VALUES ('200501', '1', '2', '3', '4', '4', 1)");
    db.Execute("UPDATE F917BALCUEN SET descrip='Cuenta cambiada' WHERE codigo='101'");
    db.Execute("INSERT INTO F917BALCUEN VALUES ('999', 'Cuenta ajena', '2')");
    db.Execute("UPDATE PARAM SET Funcion='cambiado', Correl_param='999' WHERE Numero='044' AND Argumento='6'");
    db.Execute("INSERT INTO PARAM VALUES ('044', '9', 'AJENO', '')");
    db.Execute("UPDATE Reportes SET DescRep='Otro', Activo=0 WHERE CodRep='RPJ019'");
    db.Execute("INSERT INTO TMPF917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, "
               "nro_doc) VALUES (6, '20100070970', '2005', '0917', 1, '101', 6, '1')");
    // F917CASEF is dropped after TMPF917CASEF got a row, to show the working table's row survives
    // the remaking.
    db.Execute("DROP TABLE F917CASEF");     // the stored table of a topic whose working table has rows
    db.Execute("DROP TABLE TMPF917VEHIC");  // a working table whose stored table is there
    db.Execute("ALTER TABLE HF917SOCIOS DROP CONSTRAINT PK_HF917SOCIOS");  // a key alone
    for (const char* table : {"F917ALQUILER", "TMPF917ALQUILER", "HF917ALQUILER"}) db.Execute("DROP TABLE " + std::string(table));
    // Present in other letter case, without its key, with a row.
    db::DeclaredTable lower = alquiler;
    lower.table = "f917alquiler";
    db.Execute(CreateStatement(lower));
    // A row in the lowercase table, which must survive the run.
    db.Execute("INSERT INTO f917alquiler VALUES (6, '20100070970', '2005', '0917', 6, '10', 'ARRENDADOR', '100', '000000')");
  }
  InstallQuietly();
  auto db = Fam().Open();
  // The working table is emptied.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM TMPACTA"), 0);
  // Still 296 after a foreign row was added and a description changed: the chart is written back,
  // and account 101 reads Caja again.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM F917BALCUEN"), 296);
  EXPECT_EQ(db.Query("SELECT descrip FROM F917BALCUEN WHERE codigo='101'").First()[0].Text(), "Caja");
  // The installer's own code row is written back, while row 9, which the installer does not write,
  // is kept.
  EXPECT_EQ(db.Query("SELECT Correl_param FROM PARAM WHERE Numero='044' AND Argumento='6'").First()[0].Text(), "010");
  EXPECT_EQ(db.Query("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento='9'").First()[0].Text(), "AJENO");
  const auto report = db.Query("SELECT DescRep, Activo FROM Reportes WHERE CodRep='RPJ019'").First();
  EXPECT_EQ(report[0].Text(), "Reporte de Envío 2005 -  0917");
  EXPECT_EQ(report[1].Integer(), 0);  // the update leaves the third column alone
  // Every table dropped above is made again.
  for (const char* table : {"F917CASEF", "TMPF917VEHIC", "TMPF917ALQUILER", "HF917ALQUILER"})
    EXPECT_TRUE(db.TableExists(table)) << table;
  EXPECT_EQ(Count(db, "SELECT count(*) FROM TMPF917CASEF"), 1);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM F917ALQUILER"), 1);
  // The table is reached under F917ALQUILER, and the run gave it its key.
  EXPECT_EQ(db.Key("F917ALQUILER")->name, "PK_F917ALQUILER");
  EXPECT_EQ(db.Key("HF917SOCIOS")->name, "PK_HF917SOCIOS");
  // The name still appears once, in lower case: the run added the key to the existing table
  // instead of making a second one.
  EXPECT_EQ(std::ranges::count(db.Tables(), std::string("f917alquiler")), 1);
}

// A run that cannot do one of its steps says which, with the engine's error, ends with
// status 1, and leaves what that step found as it was.
TEST_F(InstallerRunTest, AStepThatFailsEndsTheRunAndKeepsWhatItFound) {
  struct Case {
    const char* what;
    std::function<void(db::Database&)> arrange;
    std::string message;  // how the message begins
    std::function<void(db::Database&)> check;
  };
  // The file's name as the installer builds it.
  const std::string env917 = Fam().Folder().string() + "/tmp\\env917.txt";
  const Case cases[] = {
      {"a row of the chart that cannot be written",
       [](db::Database& db) {
         // The changed description shows that the chart step, when it fails, leaves the rows it
         // found untouched.
         db.Execute("UPDATE F917BALCUEN SET descrip='Título anterior' WHERE codigo='101'");
         // The trigger aborts only the insert of account 601, partway through the chart.
         db.Execute("CREATE TRIGGER rechaza BEFORE INSERT ON F917BALCUEN WHEN NEW.codigo='601' "
                    "BEGIN SELECT RAISE(ABORT, 'rechazada'); END");
       },
       "No se pudo grabar el plan de cuentas (tabla F917BALCUEN).\nError 3000: ",
       [](db::Database& db) {
         EXPECT_EQ(Count(db, "SELECT count(*) FROM F917BALCUEN"), 296);
         EXPECT_EQ(db.Query("SELECT descrip FROM F917BALCUEN WHERE codigo='101'").First()[0].Text(), "Título anterior");
         EXPECT_EQ(Count(db, "SELECT count(*) FROM Reportes"), 5);  // steps before it stay
       }},
      {"rows of ACTA that the new key refuses, under a key of another name",
       [](db::Database& db) {
         // The two rows differ only in saluti, so the key named in the message refuses them.
         db.Execute("ALTER TABLE ACTA DROP CONSTRAINT PK_ACTA");
         for (const char* saluti : {"1", "2"})
           db.Execute("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti) "
                      "VALUES (6, '20100070970', '2005', '0917', '200501', '4', ?)",
                      {saluti});
         // The key is named PrimaryKey, which the check finds still in place after the failed
         // change.
         db.Execute("ALTER TABLE ACTA ADD CONSTRAINT PrimaryKey PRIMARY KEY ([tip_doc_d],[doc_id_d],[periodo],"
                    "[formulario],[per_pag],[tipo_asist],[saluti])");
       },
       "No se pudo cambiar la clave principal de la tabla ACTA.\nError 3022: ",
       [](db::Database& db) {
         ASSERT_TRUE(db.Key("ACTA"));
         EXPECT_EQ(db.Key("ACTA")->name, "PrimaryKey");
         EXPECT_EQ(Count(db, "SELECT count(*) FROM ACTA"), 2);
       }},
      {"a stored table of other columns",
       [](db::Database& db) {
         db.Execute("DROP TABLE F917ALQUILER");
         // A one-column table in place of the stored one; the run neither adds its key nor changes
         // its columns.
         db.Execute("CREATE TABLE F917ALQUILER (tipo_doc Byte)");
       },
       "No se pudo crear la tabla F917ALQUILER con su clave principal.\nError 3265: ",
       [](db::Database& db) {
         EXPECT_EQ(db.Columns("F917ALQUILER").size(), 1u);
         EXPECT_FALSE(db.Key("F917ALQUILER"));
       }},
      {"a table name of the sending file longer than its column",
       [&](db::Database&) {
         // The second line's table name has 31 characters, more than tabla_o holds; envio_t keeps
         // the 23 rows the earlier run left.
         Fam().WriteEnv917({"0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5|",
                            "0917|" + std::string(31, 'T') + "|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5|"});
       },
       "No se pudo grabar en la tabla envio_t la línea 2 de " + env917 + ".\nError 3163: El campo 'envio_t.tabla_o'",
       [](db::Database& db) { EXPECT_EQ(Count(db, "SELECT count(*) FROM envio_t"), 23); }},
      {"an empty table name in the sending file",
       [&](db::Database&) { Fam().WriteEnv917({"0917| |HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5|"}); },
       "No se pudo grabar en la tabla envio_t la línea 1 de " + env917 + ".\nError 3315: ",
       [](db::Database& db) { EXPECT_EQ(Count(db, "SELECT count(*) FROM envio_t"), 23); }},
  };
  // Each case starts over: the Family is destroyed, its folder removed and a new one installed, so
  // one case's breakage cannot reach the next.
  for (const auto& c : cases) {
    family_.reset();
    std::filesystem::remove_all(root_);
    family_.emplace(root_);
    InstallQuietly();
    {
      auto db = Fam().Open();
      c.arrange(db);
    }
    // A fresh desktop for each case, so Messages()[0] is this case's message.
    forms::ScriptedDesktop desktop;
    desktop.Answer(MsgResult::OK);
    EXPECT_EQ(Fam().Install(desktop), 1) << c.what;
    ASSERT_EQ(desktop.Messages().size(), 1u) << c.what;
    EXPECT_TRUE(desktop.Messages()[0].prompt.starts_with(c.message)) << c.what << ": " << desktop.Messages()[0].prompt;
    EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical) << c.what;
    auto db = Fam().Open();
    c.check(db);
  }
}

TEST_F(InstallerRunTest, SendingTableRowsFromTheFile) {
  {
    auto db = Fam().Open();
    // A row of another form with a table name the file also uses; the file's lines must not touch
    // it.
    db.Execute("INSERT INTO envio_t VALUES ('0601', 'F917CASEF', 'OTRA', 'OTRA', 1, 1, 1, 1, 1, 1, 1, 1, 1)");
    // A 0917 row the file does not name, which stays.
    db.Execute("INSERT INTO envio_t VALUES ('0917', 'VIEJA', 'HVIEJA', 'V', 9, 9, 9, 9, 9, 9, 9, 9, 9)");
  }
  // Fields are trimmed except the third, and text past the thirteenth field is ignored. The second
  // line's row is read back under form 0917 whatever its first field says. The CASEF key appears
  // twice and the later line wins, and reading stops at the blank line.
  Fam().WriteEnv917({
      "0917|F917VEHIC |  |0917_VEHIC |1|0|1|2|4|3|0|0|5|lo que sigue se ignora|",
      "cualquier cosa|O'HARA||ext|2|1|1| 2 |4|3|0|0|0|",
      "0917|F917CASEF|HF917CASEF|0917_CASEF|3|0|1|2|4|3|0|0|5|",
      "0917|F917CASEF|HF917CASEF|0917_CASEF_2|4| 1 |1|2|4|3|0|0|5.5|",
      "   ",
      "0917|F917DETVAR|HF917DETVAR|0917_DETVAR|5|0|1|2|4|3|0|0|0|",
  });
  InstallQuietly();
  auto db = Fam().Open();
  // Rows of envio_t for one form and one tabla_o.
  const auto row = [&](std::string_view form, std::string_view table) {
    return db.Query("SELECT * FROM envio_t WHERE formulario=? AND tabla_o=?", {form, table});
  };
  struct Case {
    const char* tablaO;
    const char* tablaD;  // field 3 is not trimmed; empty, it is one blank
    const char* tablaExt;
    long indice, obliga;
    double cDocIdD, cSemana;
  };
  const Case cases[] = {
      {"F917VEHIC", "  ", "0917_VEHIC", 1, 0, 2, 5},
      {"O'HARA", " ", "ext", 2, 1, 2, 0},
      {"F917CASEF", "HF917CASEF", "0917_CASEF_2", 4, 1, 2, 5.5},  // written, then updated
  };
  for (const auto& c : cases) {
    const auto rows = row("0917", c.tablaO);
    ASSERT_EQ(rows.size(), 1u) << c.tablaO;
    const auto& r = rows.First();
    EXPECT_EQ(r["tabla_d"].Text(), c.tablaD) << c.tablaO;
    EXPECT_EQ(r["tabla_ext"].Text(), c.tablaExt) << c.tablaO;
    EXPECT_EQ(r["indice"].Integer(), c.indice) << c.tablaO;
    EXPECT_EQ(r["obliga"].Integer(), c.obliga) << c.tablaO;
    EXPECT_EQ(r["c_doc_id_d"].Number(), c.cDocIdD) << c.tablaO;
    EXPECT_EQ(r["c_semana"].Number(), c.cSemana) << c.tablaO;
  }
  // Nothing after the blank line is written.
  EXPECT_TRUE(row("0917", "F917DETVAR").Empty());  // after the blank line
  EXPECT_EQ(row("0601", "F917CASEF").First()["tabla_d"].Text(), "OTRA");
  EXPECT_EQ(row("0917", "VIEJA").size(), 1u);
  // The two rows inserted here, plus three from the file, with the CASEF line counted once.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM envio_t"), 5);
}

// A bad line, or a file without a sending line, ends the run on a new family with no row of
// the file written.
TEST_F(InstallerRunTest, ABadLineOfTheFileEndsTheRunWithoutWritingItsRows) {
  const std::string good = "0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5|";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int line;
  };
  const Case cases[] = {
      {"a short second line", {good, "0917|F917VEHIC|HF917VEHIC|"}, 2},
      {"an empty file", {}, 1},
      {"an empty first line", {"", good}, 1},
      {"a blank first line", {"   ", good}, 1},
  };
  // The file that the message names, under the family's TMP folder.
  const std::string file = (Fam().Folder() / "TMP" / "env917.txt").string();
  for (const auto& c : cases) {
    Fam().WriteEnv917(c.lines);
    // The line is 1 for an empty file and for an empty or blank first line, and 2 when only the
    // second line is short.
    desktop_.Answer(MsgResult::OK, "Error 5: La línea " + std::to_string(c.line) + " de " + file +
                                       " no tiene los 13 campos terminados en \"|\".");
    EXPECT_EQ(Install(), 1) << c.what;
    auto db = Fam().Open();
    // The family had no run before this, so envio_t holds no row at all.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM envio_t"), 0) << c.what;
    EXPECT_EQ(Count(db, "SELECT count(*) FROM F917BALCUEN"), 296) << c.what;  // written before the file is read
  }
}

TEST_F(InstallerRunTest, WithoutSysPathOnlyTheMessage) {
  struct Case {
    const char* what;
    std::optional<std::string> sysPath;  // nullopt: no configuration file at all
  };
  const Case cases[] = {{"no file", std::nullopt}, {"blanks", "   "}, {"empty", ""}};
  // Snapshot before the runs, so the end can show that none of them changed the tables or the
  // codes.
  auto db = Fam().Open();
  const auto tables = db.Tables();
  const long params = Count(db, "SELECT count(*) FROM PARAM");
  for (const auto& c : cases) {
    // Each case starts with no configuration file, then writes a blank or empty SysPath when the
    // case has one.
    std::filesystem::remove(Fam().Ini().Path());
    if (c.sysPath) {
      ASSERT_TRUE(Fam().Ini().Write("Options", "SysPath", *c.sysPath));
    }
    forms::ScriptedDesktop desktop;
    desktop.Answer(MsgResult::OK, "Debe instalar primero el ZEV ");
    EXPECT_EQ(Fam().Install(desktop), 1) << c.what;
    ASSERT_EQ(desktop.Messages().size(), 1u) << c.what;
    EXPECT_EQ(desktop.Messages()[0].title, "Mensaje");
    // A plain OK box with the information icon.
    EXPECT_EQ(desktop.Messages()[0].style, forms::mb::OKOnly | forms::mb::Information);
  }
  EXPECT_EQ(db.Tables(), tables);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM PARAM"), params);
}

TEST_F(InstallerRunTest, WithoutADisplayTheMessageGoesToStandardError) {
  // Without the configuration file, the run gives the same message as above.
  std::filesystem::remove(Fam().Ini().Path());
  std::ostringstream err;
  forms::ConsoleDesktop console(err);
  EXPECT_EQ(Fam().Install(console), 1);
  // The console desktop writes the title, a colon, a blank and the prompt as one line to the
  // stream it is given.
  EXPECT_EQ(err.str(), "Mensaje: Debe instalar primero el ZEV \n");
}

TEST_F(InstallerRunTest, ADatabaseHeldByAnotherProgramGivesTheLockedMessage) {
  // Another connection holds the file open exclusively for the whole test.
  auto holder = db::Database::Open((Fam().Folder() / "ZEVBASE.MDB").string(), db::OpenOptions{.exclusive = true});
  desktop_.Answer(MsgResult::OK, "3051- Base de datos esta bloqueda");
  EXPECT_EQ(Fam().Install(desktop_, 50ms), 1);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].title, "Error de Conección");
  EXPECT_EQ(desktop_.Messages()[0].style, forms::mb::OKOnly);
  // Read through the holding connection: the run made no table.
  EXPECT_FALSE(holder.TableExists("F917CASEF"));
}

TEST_F(InstallerRunTest, AProgramWritingTheDatabaseEndsTheRunBeforeAnyChange) {
  auto writer = Fam().Open();
  // An immediate transaction takes the write lock without writing anything, so the run cannot
  // begin its changes.
  db::Transaction holding(writer, db::Transaction::Kind::Immediate);
  desktop_.Answer(MsgResult::OK, "Error 3218: No se pudo actualizar; los datos están bloqueados por otro usuario.");
  EXPECT_EQ(Fam().Install(desktop_, 50ms), 1);
  EXPECT_EQ(desktop_.Messages()[0].title, "zevinst");
  // Still no table, so the run stopped before its first change.
  EXPECT_FALSE(writer.TableExists("F917CASEF"));
}

TEST_F(InstallerRunTest, OtherConnectionErrorsGiveTheDescriptionAndNumber) {
  struct Case {
    const char* what;
    const char* key;
    std::string value;
    int number;
  };
  // The configured folder, written back before each case so that only the case's key differs.
  const std::string folder = Fam().Ini().Read("Options", "SysPath");
  const Case cases[] = {
      {"no database name", "DBName", "", db::jet::InvalidPath},
      {"a database that is not there", "DBName", "OTRA.MDB", db::jet::FileNotFound},
      {"a folder without the workgroup file", "SysPath", (root_ / "otra").string() + "/", db::jet::WorkgroupMissing},
  };
  // The folder exists, so the third case fails only for the missing workgroup file.
  std::filesystem::create_directories(root_ / "otra");
  for (const auto& c : cases) {
    ASSERT_TRUE(Fam().Ini().Write("Options", "SysPath", folder));
    ASSERT_TRUE(Fam().Ini().Write("Options", "DBName", "ZEVBASE.MDB"));
    ASSERT_TRUE(Fam().Ini().Write("Options", c.key, c.value));
    forms::ScriptedDesktop desktop;
    desktop.Answer(MsgResult::OK);
    EXPECT_EQ(Fam().Install(desktop), 1) << c.what;
    ASSERT_EQ(desktop.Messages().size(), 1u) << c.what;
    const auto& message = desktop.Messages()[0];
    // The prompt ends with a newline and the error number; more than six characters means some
    // text comes before them.
    EXPECT_TRUE(message.prompt.ends_with("\n" + std::to_string(c.number))) << c.what << ": " << message.prompt;
    EXPECT_GT(message.prompt.size(), 6u) << c.what;
    EXPECT_EQ(message.title, "Error de Conección");
  }
}

TEST_F(InstallerRunTest, WithoutTheCodeTableTheFormTablesStayAndTheRunStopsWithTheError) {
  // The temporary connection is closed once this statement ends, before the run.
  Fam().Open().Execute("DROP TABLE PARAM");
  desktop_.Answer(MsgResult::OK);
  EXPECT_EQ(Install(), 1);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_TRUE(desktop_.Messages()[0].prompt.starts_with("No se pudieron grabar las filas de la tabla PARAM.\nError 3078: "))
      << desktop_.Messages()[0].prompt;
  EXPECT_EQ(desktop_.Messages()[0].Icon(), forms::mb::Critical);
  auto db = Fam().Open();
  EXPECT_TRUE(db.TableExists("F917CASEF"));
  EXPECT_TRUE(db.Columns("F917CASEF")[12].allowZeroLength);  // des_razon: relaxed before the rows
  // No report row: the step that writes them never ran.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM Reportes"), 0);
}

TEST_F(InstallerRunTest, TheFamilyProvidesTheSendingFileAlsoToAFolderPreparedWithoutIt) {
  const auto file = Fam().Folder() / "TMP" / "env917.txt";
  const auto lines = rt::ReadLines(file.string());
  EXPECT_EQ(lines.size(), 23u);
  // Each of the 23 lines carries 13 separators, one after each field.
  for (const auto& line : lines) EXPECT_EQ(std::ranges::count(line, '|'), 13) << line;
  std::filesystem::remove(file);
  // Preparing the same folder again restores the missing file and says so.
  const host::Outcome again = host::InitFamily(Fam().Folder().string());
  EXPECT_TRUE(again.ok);
  EXPECT_NE(again.message.find("se agregó TMP/env917.txt"), std::string::npos) << again.message;
  EXPECT_EQ(rt::ReadLines(file.string()), lines);
}

TEST_F(InstallerRunTest, BlanksAroundTheConfiguredValuesDoNotMatter) {
  const auto ini = Fam().Ini();
  // Blanks and a tab on both sides of the folder.
  ASSERT_TRUE(ini.Write("Options", "SysPath", "  " + ini.Read("Options", "SysPath") + " \t "));
  ASSERT_TRUE(ini.Write("Options", "DBName", " ZEVBASE.MDB  "));
  InstallQuietly();
  EXPECT_TRUE(Fam().Open().TableExists("F917CASEF"));
}

// Leading blanks go and trailing blanks stay; of two final backslashes one is dropped, while a
// single one stays; blanks alone give an empty folder.
TEST(FamilyFolderRule, LeadingBlanksAndOneOfTwoFinalBackslashesDropped) {
  struct Case {
    const char* stored;
    const char* folder;
  };
  const Case cases[] = {
      {"  /zev/familia/", "/zev/familia/"},
      {"C:\\ZEV\\\\", "C:\\ZEV\\"},
      {"C:\\ZEV\\", "C:\\ZEV\\"},
      {"C:\\ZEV", "C:\\ZEV"},
      {"/zev/familia  ", "/zev/familia  "},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FamilyFolder(c.stored), c.folder) << c.stored;
}

}  // namespace
}  // namespace zev::installer
