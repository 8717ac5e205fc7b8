// A family whose file has lost what SQLite's own tools may lose: a key's unique index (a restore that
// could not make it, a client that dropped it) or a table's rule checks (a table made again without
// them). Each run makes them again; rows that repeat a key are named and kept as stored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "installer/FormSchema.h"
#include "platform/database/SqlList.h"
#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Text.h"
#include "support/InstalledFamily.h"
#include "support/RehechaPorElShell.h"
#include "support/StoredRules.h"

namespace zev::installer {
namespace {

namespace fs = std::filesystem;
using forms::MsgResult;
using ::testing::HasSubstr;
using testing::GrupoDe;
using ::zev::testing::ConColumnaDelCliente;
using ::zev::testing::Rehecha;
using ::zev::testing::RehechaPorElShell;

constexpr const char* kReduit = "F917REDUIT, RUC 20100066603, periodo 2005, formulario 0917";
constexpr const char* kRepetida = ": su clave es la de otra fila";
constexpr const char* kEnLaDeclaracion = "Corríjalos en el programa de la declaración";
constexpr const char* kConSqlite = "corríjalos con las herramientas de SQLite, como dice doc/database.md:";

// A register row of the stored declaration: its document and its amount.
std::string Reduit(const std::string& documento, const std::string& monto = "1000") {
  return "INSERT INTO F917REDUIT VALUES (6,'20100066603','2005','0917',0,1," + documento +
         ",'1','PEREZ','GOMEZ','JUAN','','2005-03-15','" + monto + "','41','2005-04-01','000000')";
}

class IndicesDeClavesTest : public testing::InstalledFamilyTest {
 protected:
  void SetUp() override {
    InstalledFamilyTest::SetUp();
    Ejecuta("INSERT INTO CAB VALUES (6,'20100066603','2005','0917','01/03/2006',' ',' ','','',0,'0','000000')");
  }
  // Run as a bare client may: without the family's rules where `past`.
  void Ejecuta(const std::string& sql, bool past = false) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(Base().c_str(), &h), SQLITE_OK);
    const std::string script = (past ? "PRAGMA ignore_check_constraints=ON;" : "") + sql;
    char* error = nullptr;
    const int rc = sqlite3_exec(h, script.c_str(), nullptr, nullptr, &error);
    const std::string what = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(h);
    ASSERT_EQ(rc, SQLITE_OK) << what << "\n" << sql;
  }
  std::string Uno(const std::string& sql) {
    auto db = family_->Open();
    return db.Query(sql).First()[0].Text();
  }
  static std::string Uno(db::Database& db, const std::string& sql) { return db.Query(sql).First()[0].Text(); }
  // The key's index is in the file, unique and over its columns.
  bool TieneIndice(const std::string& tabla) {
    return Uno("SELECT count(*) FROM pragma_index_list('" + tabla + "') WHERE name='zev_pk_" + tabla +
               "' AND \"unique\"") == "1";
  }
  std::string Filas() {
    auto db = family_->Open();
    return db::testing::AllRows(db);
  }
  // The run's status; its message, "" when it says nothing.
  std::pair<int, std::string> Instala() {
    forms::ScriptedDesktop desktop;
    desktop.Answer(MsgResult::OK);
    const int status = family_->Install(desktop);
    return {status, desktop.Messages().empty() ? "" : desktop.Messages().back().prompt};
  }
};

// Indexes dropped, and one made over other columns; two tables then hold rows that repeat a key. The
// run makes every index it can, names each repeating row with what mends it, keeps every row as
// stored and ends with status 1; once a row of each pair is gone the next run makes the rest, and
// the one after changes nothing.
TEST_F(IndicesDeClavesTest, AMissingKeyIndexIsMadeAgainUnlessStoredRowsRepeatTheKey) {
  Ejecuta("DROP INDEX zev_pk_F917REDUIT; DROP INDEX zev_pk_CONT; DROP INDEX zev_pk_PARAM; DROP INDEX zev_pk_F917CASEF;"
          "CREATE INDEX zev_pk_F917CASEF ON F917CASEF (nro_doc)");
  Ejecuta(Reduit("'12345678'") + ";" + Reduit("'12345678'", "2000") + ";" + Reduit("'87654321'"));
  Ejecuta("INSERT INTO CONT SELECT * FROM CONT");
  const std::string antes = Filas();

  const auto [status, aviso] = Instala();
  EXPECT_EQ(status, 1);
  const struct {
    std::string linea;
    const char* grupo;
  } nombradas[] = {
      {std::string(kReduit) + ", nro_doc 12345678, fila 1" + kRepetida, kEnLaDeclaracion},
      {std::string(kReduit) + ", nro_doc 12345678, fila 2" + kRepetida, kEnLaDeclaracion},
      {"CONT, RUC 20100070970, fila 1" + std::string(kRepetida), kConSqlite},
      {"CONT, RUC 20100070970, fila 2" + std::string(kRepetida), kConSqlite},
  };
  for (const auto& n : nombradas) EXPECT_THAT(GrupoDe(aviso, n.linea), HasSubstr(n.grupo)) << aviso;
  EXPECT_THAT(aviso, ::testing::Not(HasSubstr("87654321")));
  EXPECT_EQ(Filas(), antes);
  EXPECT_FALSE(TieneIndice("F917REDUIT"));
  EXPECT_FALSE(TieneIndice("CONT"));
  EXPECT_TRUE(TieneIndice("PARAM"));
  EXPECT_TRUE(TieneIndice("F917CASEF"));
  EXPECT_EQ(Uno("SELECT group_concat(name) FROM pragma_index_info('zev_pk_F917CASEF')"),
            "tip_doc_d,doc_id_d,periodo,formulario,semana,Casilla,tipo_doc,nro_doc");

  Ejecuta("DELETE FROM F917REDUIT WHERE rowid=2; DELETE FROM CONT WHERE rowid=2");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_TRUE(TieneIndice("F917REDUIT"));
  EXPECT_TRUE(TieneIndice("CONT"));
  EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");

  const std::string version = Uno("PRAGMA schema_version"), filas = Filas();
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_EQ(Uno("PRAGMA schema_version"), version);
  EXPECT_EQ(Filas(), filas);
}

// The user's case: a family holding two rows whose keys differ only after a NUL, copied by SQLite's
// shell. The restore cuts both texts at the NUL and cannot make the key's index; the run says so.
TEST_F(IndicesDeClavesTest, ARestoreThatCouldNotMakeAKeysIndexIsToldAndCompletedOnceMended) {
  if (std::system("command -v sqlite3 >/dev/null") != 0) GTEST_SKIP() << "SQLite's shell is not installed";
  Ejecuta(Reduit("'12345678'") + ";" + Reduit("'12345678'||char(0)||'9'", "2000"), true);
  const fs::path copia = root_ / "copia.sql", nueva = root_ / "nueva.mdb";
  ASSERT_EQ(std::system(("sqlite3 " + Base().string() + " .dump > " + copia.string()).c_str()), 0);
  // Without -bail, as a restore goes on past the index it cannot make.
  std::system(("sqlite3 " + nueva.string() + " < " + copia.string() + " 2>/dev/null").c_str());
  fs::rename(nueva, Base());
  ASSERT_FALSE(TieneIndice("F917REDUIT"));
  ASSERT_EQ(Uno("PRAGMA integrity_check"), "ok");

  const auto [status, aviso] = Instala();
  EXPECT_EQ(status, 1);
  for (const char* fila : {", fila 1", ", fila 2"})
    EXPECT_THAT(GrupoDe(aviso, kReduit + std::string(", nro_doc 12345678") + fila + kRepetida),
                HasSubstr(kEnLaDeclaracion));
  EXPECT_EQ(Uno("SELECT group_concat(mto_imp_base) FROM F917REDUIT"), "1000,2000");
  EXPECT_FALSE(TieneIndice("F917REDUIT"));

  Ejecuta("DELETE FROM F917REDUIT WHERE mto_imp_base='2000'");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_TRUE(TieneIndice("F917REDUIT"));
}

// A table dropped and made again by a bare client with the same columns and no checks: the run
// writes its rules as the layer does and looks at the rows written meanwhile, and makes its key's
// index again.
TEST_F(IndicesDeClavesTest, ATableMadeAgainWithoutItsChecksGetsThemBackAndItsRowsLookedAt) {
  std::string reglas, definicion;
  {
    auto db = family_->Open();
    reglas = db::testing::StoredRules(db, "F917REDUIT");
    definicion = db.Query("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'").First()[0].Text();
  }
  ASSERT_NE(reglas, "");
  const std::string sinReglas = definicion.substr(0, definicion.find(db::testing::kFirstRule)) + ")";
  Ejecuta("DROP TABLE F917REDUIT; " + sinReglas);
  Ejecuta(Reduit("'11111111'") + ";" + Reduit("'22222222'") + ";" + Reduit("'PE'||char(0)||'X'") +
          "; UPDATE F917REDUIT SET fec_pago='2005-02-31' WHERE nro_doc='11111111'");

  const auto [status, aviso] = Instala();
  EXPECT_EQ(status, 1);
  EXPECT_THAT(GrupoDe(aviso, std::string(kReduit) + ", nro_doc 11111111, fec_pago: \"2005-02-31\""),
              HasSubstr(kEnLaDeclaracion));
  EXPECT_THAT(aviso, HasSubstr(std::string(kReduit) + ", nro_doc PE<NUL>X, nro_doc: \"PE<NUL>X\" se escribió \"PE\""));
  auto db = family_->Open();
  EXPECT_EQ(db::testing::StoredRules(db, "F917REDUIT"), reglas);
  EXPECT_TRUE(TieneIndice("F917REDUIT"));
  EXPECT_EQ(Uno("SELECT count(*) FROM zev_revisar WHERE tabla='F917REDUIT'"), "1");
}

// F917REDUIT's columns in the family's order.
std::vector<std::string> ColumnasReduit() {
  return {"tip_doc_d", "doc_id_d", "periodo", "formulario", "semana", "tipo_doc", "nro_doc", "tipo_des",
          "des_apellido_p", "des_apellido_m", "des_nombres", "des_razon", "fec_dist_div", "mto_imp_base",
          "mto_retenc", "fec_pago", "cnumero"};
}

// How a client may make F917REDUIT again with its rows: SQLite's own CREATE TABLE ... AS SELECT (its columns
// then NUM, TEXT or REAL), or by hand with every column text, as an earlier run left such a table.
const std::string kComoSelect = RehechaPorElShell("F917REDUIT", ColumnasReduit(), Rehecha::EnSuOrden);
std::string TodoTexto() {
  std::string columnas;
  for (const auto& c : ColumnasReduit())
    columnas += std::string(columnas.empty() ? "" : ", ") + c + " TEXT(255) COLLATE NOCASE";
  return "CREATE TABLE copia (" + columnas + "); INSERT INTO copia SELECT * FROM F917REDUIT; DROP TABLE F917REDUIT;"
         " ALTER TABLE copia RENAME TO F917REDUIT";
}

struct TablaRehecha {
  std::string nombre;
  std::string rehecha;
  std::string filas;                // written into the table made again, with SQLite alone
  long total;                       // the table's rows after them
  int estado;                       // the first run's status
  std::vector<std::string> lineas;  // what it names, each among the declaration's values to mend
  std::string arreglo;              // what mends them
};

void PrintTo(const TablaRehecha& caso, std::ostream* os) { *os << caso.nombre; }

class TablaRehechaTest : public IndicesDeClavesTest, public ::testing::WithParamInterface<TablaRehecha> {};

// A table made again with other declared types is made again as a new family has it (its columns' types, its
// checks, its key's index), its rows kept and found by the declaration's key; rows that repeat a key or hold a
// value its rules refuse are named, with status 1 and never "Error 3022", and once mended the runs are silent
// and change nothing.
TEST_P(TablaRehechaTest, IsMadeAgainAsANewFamilyHasItAndItsRowsLookedAt) {
  const TablaRehecha& caso = GetParam();
  Ejecuta(Reduit("'11111111'") + ";" + Reduit("'22222222'"));
  const std::string definicion = Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'");
  Ejecuta(caso.rehecha);
  ASSERT_NE(Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'"), definicion);
  if (!caso.filas.empty()) Ejecuta(caso.filas);
  const std::string deLaDeclaracion = "SELECT count(*) FROM F917REDUIT WHERE tip_doc_d=6 AND doc_id_d='20100066603'";

  const auto [estado, aviso] = Instala();
  EXPECT_EQ(estado, caso.estado) << aviso;
  for (const auto& linea : caso.lineas) EXPECT_THAT(GrupoDe(aviso, linea), HasSubstr(kEnLaDeclaracion)) << aviso;
  EXPECT_THAT(aviso, ::testing::Not(HasSubstr("3022")));
  EXPECT_EQ(Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'"), definicion);
  EXPECT_EQ(Uno(deLaDeclaracion), std::to_string(caso.total));

  if (!caso.arreglo.empty()) Ejecuta(caso.arreglo);
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_TRUE(TieneIndice("F917REDUIT"));
  EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
  const std::string version = Uno("PRAGMA schema_version");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_EQ(Uno("PRAGMA schema_version"), version);
}

const std::string kDoce = std::string(kReduit) + ", nro_doc 12345678";
INSTANTIATE_TEST_SUITE_P(
    , TablaRehechaTest,
    ::testing::Values(
        TablaRehecha{"ComoSelect", kComoSelect, "", 2, 0, {}, ""},
        TablaRehecha{"TodoTexto", TodoTexto(), "", 2, 0, {}, ""},
        TablaRehecha{"ClaveRepetida", kComoSelect, Reduit("'12345678'") + ";" + Reduit("'12345678'", "2000"), 4, 1,
                     {kDoce + ", fila 3" + kRepetida, kDoce + ", fila 4" + kRepetida},
                     "DELETE FROM F917REDUIT WHERE mto_imp_base='2000'"},
        // A Null is told from an empty text, and the dates of a line are written in one form.
        TablaRehecha{"ValoresRehusados", kComoSelect,
                     Reduit("'33333333'", "") + "; UPDATE F917REDUIT SET tipo_doc=NULL WHERE nro_doc='33333333';" +
                         Reduit("'12345678'") + ";" + Reduit("'12345678'", "2000") +
                         "; UPDATE F917REDUIT SET fec_dist_div='2005-02-30', fec_pago='2005-06-10' WHERE "
                         "mto_imp_base='2000'",
                     5, 1,
                     {std::string(kReduit) + ", nro_doc 33333333, tipo_doc: (nulo)",
                      std::string(kReduit) + ", nro_doc 33333333, mto_imp_base: \"\"",
                      kDoce + ", fec_dist_div 2005-02-30, fec_pago 2005-06-10, fec_dist_div: \"2005-02-30\""},
                     "UPDATE F917REDUIT SET tipo_doc=1, mto_imp_base='5' WHERE nro_doc='33333333';"
                     "UPDATE F917REDUIT SET fec_dist_div='2005-02-28' WHERE fec_dist_div='2005-02-30'"}),
    [](const ::testing::TestParamInfo<TablaRehecha>& info) { return info.param.nombre; });

// A table made again without columns of the family's, of its key or not: no definition of the
// family's fits it, so the run names it with what to do and leaves it as it is, each time, no key's
// index made on it nor its rules written, and the rest of the run is done. Once the columns are
// added, the next run makes it again as a new family has it, its rows found by their key.
TEST_F(IndicesDeClavesTest, ATableMadeAgainWithoutColumnsOfTheFamilysIsNamedAndLeftAsItIs) {
  struct Caso {
    std::vector<std::string> faltan;
    const char* linea;   // the run's line that names the table
    const char* agrega;  // the columns added again, with the rows' values
  };
  const Caso casos[] = {
      {{"semana", "cnumero"},
       "F917REDUIT: le faltan las columnas semana, cnumero",
       "ALTER TABLE F917REDUIT ADD COLUMN semana INT; ALTER TABLE F917REDUIT ADD COLUMN cnumero TEXT; "
       "UPDATE F917REDUIT SET semana=0, cnumero='000000'"},
      {{"des_razon"},
       "F917REDUIT: le falta la columna des_razon",
       "ALTER TABLE F917REDUIT ADD COLUMN des_razon TEXT; UPDATE F917REDUIT SET des_razon=''"},
  };
  Ejecuta(Reduit("'11111111'") + ";" + Reduit("'22222222'"));
  const std::string definicion = Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'");
  const std::string esquema = "SELECT group_concat(type || ' ' || name || ' ' || ifnull(sql, ''), '; ') FROM "
                              "sqlite_master WHERE tbl_name='F917REDUIT' COLLATE NOCASE";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    auto quedan = ColumnasReduit();
    std::erase_if(quedan, [&](const std::string& columna) { return std::ranges::count(c.faltan, columna) > 0; });
    Ejecuta(RehechaPorElShell("F917REDUIT", quedan, Rehecha::EnSuOrden));
    const std::string hecha = Uno(esquema), filas = Filas();

    for (int vez = 0; vez < 2; ++vez) {
      const auto [estado, aviso] = Instala();
      EXPECT_EQ(estado, 1);
      EXPECT_THAT(GrupoDe(aviso, c.linea),
                  HasSubstr("A estas tablas de la familia les faltan columnas que la familia define y se dejaron "
                            "como están"))
          << aviso;
      EXPECT_EQ(Uno(esquema), hecha);
      EXPECT_EQ(Filas(), filas);
    }
    EXPECT_TRUE(TieneIndice("PARAM"));

    Ejecuta(c.agrega);
    EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
    EXPECT_EQ(Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'"), definicion);
    EXPECT_EQ(Uno("SELECT count(*) FROM F917REDUIT WHERE tip_doc_d=6 AND semana=0 AND nro_doc IN ('11111111', "
                  "'22222222')"),
              "2");
    EXPECT_TRUE(TieneIndice("F917REDUIT"));
  }
}

// A table whose columns the layer did not write so, by hand in the family's own type words but
// lacking columns, or a family table with a client's column of a default and rules of an earlier
// form, is never rewritten in place under its rows: the first keeps its definition, the second is
// made again with the rules of the present form and the client's column whole; every value reads
// as before and SQLite's own check finds nothing wrong.
struct HechaAMano {
  std::string nombre;
  std::string hechura;
  std::string valores;  // what its rows read, before and after the run
  bool rehecha = false;
};

void PrintTo(const HechaAMano& caso, std::ostream* os) { *os << caso.nombre; }

class HechasAManoTest : public IndicesDeClavesTest, public ::testing::WithParamInterface<HechaAMano> {};

TEST_P(HechasAManoTest, KeepsItsDefinitionAndValues) {
  Ejecuta(GetParam().hechura);
  const std::string definicion = Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'");
  const std::string valores = Uno(GetParam().valores);
  Instala();
  const std::string hecha = Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'");
  if (GetParam().rehecha) {
    EXPECT_THAT(hecha, HasSubstr("\"nota\" INTEGER DEFAULT 5, CONSTRAINT \"zev:"));
    EXPECT_EQ(Uno("SELECT count(*) FROM sqlite_master WHERE type='trigger' AND tbl_name='F917REDUIT'"), "0");
  } else {
    EXPECT_EQ(hecha, definicion);
  }
  EXPECT_EQ(Uno(GetParam().valores), valores);
  EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    , HechasAManoTest,
    ::testing::Values(
        HechaAMano{"SinColumnasConElIndiceDeOtroPrograma",
                   "DROP TABLE F917REDUIT; CREATE TABLE F917REDUIT (tip_doc_d BYTE, doc_id_d TEXT(15) NOT NULL DEFAULT "
                   "'x', periodo TEXT(6)); INSERT INTO F917REDUIT VALUES (6,'a','2005'),(6,'B','2005'); CREATE INDEX "
                   "otro ON F917REDUIT (doc_id_d)",
                   "SELECT group_concat(doc_id_d, ',') FROM (SELECT doc_id_d FROM F917REDUIT INDEXED BY otro ORDER BY "
                   "doc_id_d)"},
        HechaAMano{"ConUnaColumnaPropiaDeValorPorOmisionYReglasDeOtraForma",
                   Reduit("'11111111'") + "; ALTER TABLE F917REDUIT ADD COLUMN nota INTEGER DEFAULT 5; CREATE TRIGGER "
                                          "zev_ins_F917REDUIT BEFORE INSERT ON F917REDUIT BEGIN SELECT 1; END",
                   "SELECT group_concat(quote(nota), ',') FROM F917REDUIT", true}),
    [](const ::testing::TestParamInfo<HechaAMano>& info) { return info.param.nombre; });

// A table made by hand in another order, with a column of the client's own that has a default, NOT NULL and
// UNIQUE: it is made again as a new family has it, the client's column after the family's with its whole
// definition, so that its default fills a new row and its unique index stands; the next run is silent.
TEST_F(IndicesDeClavesTest, AClientsColumnInATableMadeAgainKeepsItsWholeDefinition) {
  Ejecuta(Reduit("'11111111'") + ";" + Reduit("'22222222'"));
  const std::string familia = db::List(ColumnasReduit());
  Ejecuta("CREATE TABLE copia (nota INTEGER NOT NULL DEFAULT 5 UNIQUE, doble AS (nota * 2), " + familia +
          "); INSERT INTO copia (nota, " + familia + ") SELECT rowid, * FROM F917REDUIT; DROP TABLE F917REDUIT; "
          "ALTER TABLE copia RENAME TO F917REDUIT; CREATE INDEX otro_doble ON F917REDUIT (doble)");

  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_EQ(Uno("SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || ifnull(dflt_value, '-') || "
                "' ' || hidden, ', ') FROM (SELECT * FROM pragma_table_xinfo('F917REDUIT') WHERE cid>=16)"),
            "cnumero TEXT(6) 0 - 0, nota INTEGER 1 5 0, doble  0 - 2");
  EXPECT_EQ(Uno("SELECT group_concat(doble) FROM F917REDUIT INDEXED BY otro_doble"), "2,4");
  EXPECT_EQ(Uno("SELECT count(*) FROM pragma_index_list('F917REDUIT') WHERE origin='u' AND \"unique\""), "1");
  EXPECT_EQ(Uno("SELECT group_concat(nro_doc || ':' || nota) FROM F917REDUIT WHERE tip_doc_d=6"),
            "11111111:1,22222222:2");
  EXPECT_TRUE(TieneIndice("F917REDUIT"));
  const std::string version = Uno("PRAGMA schema_version");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_EQ(Uno("PRAGMA schema_version"), version);
  Ejecuta("INSERT INTO F917REDUIT (" + familia + ") VALUES (6,'20100066603','2005','0917',0,1,'33333333','1',"
          "'PEREZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','000000')");
  EXPECT_EQ(Uno("SELECT nota FROM F917REDUIT WHERE nro_doc='33333333'"), "5");
  EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
}

// A table made again WITHOUT ROWID, whose rows have no row numbers, is made again all the same.
TEST_F(IndicesDeClavesTest, ATableMadeAgainWithoutRowNumbersIsMadeAgain) {
  Ejecuta(Reduit("'11111111'") + ";" + Reduit("'22222222'"));
  const std::string definicion = Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'");
  Ejecuta("CREATE TABLE copia (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc PRIMARY KEY, "
          "tipo_des, des_apellido_p, des_apellido_m, des_nombres, des_razon, fec_dist_div, mto_imp_base, mto_retenc, "
          "fec_pago, cnumero) WITHOUT ROWID; INSERT INTO copia SELECT * FROM F917REDUIT; DROP TABLE F917REDUIT; "
          "ALTER TABLE copia RENAME TO F917REDUIT");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_EQ(Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'"), definicion);
  EXPECT_EQ(Uno("SELECT group_concat(nro_doc) FROM F917REDUIT WHERE tip_doc_d=6"), "11111111,22222222");
}

// Each table made again by a client in the case's shape; the client's own column, where it has one, is
// "nota", holding a text of each row.
class TodasRehechasTest : public IndicesDeClavesTest, public ::testing::WithParamInterface<Rehecha> {
 protected:
  // Two rows of values its rules take, for a table the family keeps empty.
  static std::vector<std::string> DosFilas(const db::DeclaredTable& t) {
    std::vector<std::string> filas;
    for (int i = 0; i < 2; ++i) {
      const auto valor = [i](const db::ColumnDef& c) -> std::string {
        switch (c.type) {
          case db::ColumnType::Boolean: return std::to_string(i);
          case db::ColumnType::Byte:
          case db::ColumnType::Integer:
          case db::ColumnType::Long: return std::to_string(i + 1);
          case db::ColumnType::Currency:
          case db::ColumnType::Single:
          case db::ColumnType::Double: return i == 0 ? "1.0" : "2.5";
          case db::ColumnType::Date: return i == 0 ? "'2005-03-15'" : "'2005-12-31'";
          case db::ColumnType::Text:
          case db::ColumnType::Memo: return std::string("'") + static_cast<char>('A' + i) + "'";
        }
        return "NULL";
      };
      filas.push_back("INSERT INTO \"" + t.table + "\" (" +
               db::List(t.columns, [](const db::ColumnDef& c) { return "\"" + c.name + "\""; }) + ") VALUES (" +
               db::List(t.columns, valor) + ")");
    }
    return filas;
  }
  std::string Rehace(const db::DeclaredTable& t) const {
    std::vector<std::string> columnas;
    for (const auto& c : t.columns) columnas.push_back(c.name);
    return RehechaPorElShell(t.table, columnas, GetParam(), "'nota ' || rowid AS nota") + ";";
  }
  // Its columns as SQLite reports them, names and declared types in order.
  static std::string Columnas(db::Database& db, const std::string& tabla) {
    return Uno(db, "SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('" + tabla + "')");
  }
  // Each row's values of the family's columns as stored, kind and all, by rowid.
  static std::vector<std::string> Valores(db::Database& db, const db::DeclaredTable& t) {
    std::vector<std::string> filas;
    const std::string lista = db::List(t.columns, [](const db::ColumnDef& c) { return "quote(\"" + c.name + "\")"; },
                                       " || '|' || ");
    for (const auto& f : db.Query("SELECT " + lista + " FROM \"" + t.table + "\" ORDER BY rowid"))
      filas.push_back(f[0].Text());
    return filas;
  }
};

// Every table the family defines, made again by a client with its rows in its own column order, in
// reversed order, or with a column of its own: the run makes each again as a new family has it, the
// client's column after the family's with its values, every row found by its key with its values as
// the declared column reads them, and the next run is silent and changes nothing.
TEST_P(TodasRehechasTest, EveryFamilyTableComesBackWithItsTypesRowsAndTheClientsColumn) {
  const auto& tablas = FamilyTables();
  std::map<std::string, std::string> columnas;
  std::map<std::string, std::vector<std::string>> valores;
  std::string script;
  {
    auto db = family_->Open();
    for (const auto& t : tablas) {
      if (!db.TableExists(t.table)) continue;
      if (Uno(db, "SELECT count(*) FROM \"" + t.table + "\"") == "0")
        for (const auto& fila : DosFilas(t)) db.Execute(fila);
      columnas[t.table] = Columnas(db, t.table);
      valores[t.table] = Valores(db, t);
      script += Rehace(t);
    }
  }
  Ejecuta(script);

  const auto [estado, aviso] = Instala();
  EXPECT_EQ(estado, 0) << aviso;
  EXPECT_EQ(aviso, "");
  auto db = family_->Open();
  for (const auto& t : tablas) {
    if (!columnas.contains(t.table)) continue;
    SCOPED_TRACE(t.table);
    const bool vaciada = rt::SameText(t.table, WorkingScheduleTable().table);
    EXPECT_EQ(Columnas(db, t.table), columnas[t.table] + (ConColumnaDelCliente(GetParam()) ? ", nota " : ""));
    // The working schedule, which each run empties, keeps its columns.
    EXPECT_EQ(Valores(db, t), vaciada ? std::vector<std::string>() : valores[t.table]);
    if (ConColumnaDelCliente(GetParam()) && !vaciada) {
      EXPECT_EQ(Uno(db, "SELECT group_concat(nota, ',') FROM (SELECT nota FROM \"" + t.table + "\" ORDER BY rowid)"),
                Uno(db, "SELECT group_concat('nota ' || rowid, ',') FROM (SELECT rowid FROM \"" + t.table +
                            "\" ORDER BY rowid)"));
    }
    const auto clave = db.Key(t.table);
    if (!clave || vaciada) continue;
    // Found by its key's values as stored before: the declared columns compare them so again.
    const auto citadas = db::List(clave->columns, [](const std::string& c) { return "quote(\"" + c + "\")"; });
    for (const auto& fila : db.Query("SELECT rowid, " + citadas + " FROM \"" + t.table + "\"")) {
      std::string donde;
      for (std::size_t i = 0; i < clave->columns.size(); ++i)
        donde += std::string(i == 0 ? "" : " AND ") + "\"" + clave->columns[i] + "\"=" + fila[i + 1].Text();
      EXPECT_EQ(Uno(db, "SELECT count(*) FROM \"" + t.table + "\" WHERE " + donde), "1") << donde;
    }
  }
  db.Close();
  EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
  const std::string version = Uno("PRAGMA schema_version");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_EQ(Uno("PRAGMA schema_version"), version);
}

INSTANTIATE_TEST_SUITE_P(, TodasRehechasTest,
                         ::testing::Values(Rehecha::EnSuOrden, Rehecha::AlReves, Rehecha::ConUnaColumnaPrimero,
                                           Rehecha::ConUnaColumnaEnMedio, Rehecha::ConUnaColumnaAlFinal,
                                           Rehecha::AlRevesConUnaColumnaAlFinal),
                         [](const ::testing::TestParamInfo<Rehecha>& info) {
                           return std::string(::zev::testing::Nombre(info.param));
                         });

// A client's columns spelt as the family spells each of its declared types, holding values those
// types' rules would refuse, on a table made again by SQLite's shell: they are the client's, by their
// names, so the run gives them no rule, keeps their values and is silent, SQLite's check finds nothing
// wrong, and a row of the table is written again as a save writes it.
TEST_F(IndicesDeClavesTest, AClientsColumnSpeltAsTheFamilysTypesGetsNoRuleOfTheFamilys) {
  struct Columna {
    const char* nombre;
    const char* tipo;
    std::string valor;
  };
  const Columna columnas[] = {
      {"nota", "TEXT(50) COLLATE NOCASE", "'" + std::string(60, 'x') + "'"},
      {"n_byte", "BYTE", "300"},
      {"n_short", "SHORT", "70000"},
      {"n_long", "LONG", "'uno'"},
      {"n_double", "DOUBLE", "'dos'"},
      {"n_fecha", "DATETIME", "'2005-02-30'"},
      {"n_memo", "LONGTEXT COLLATE NOCASE", "''"},
      {"n_bit", "BIT", "'si'"},
  };
  std::string script = Reduit("'11111111'") + "; " + kComoSelect;
  for (const auto& c : columnas)
    script += std::string("; ALTER TABLE F917REDUIT ADD COLUMN ") + c.nombre + " " + c.tipo +
              "; UPDATE F917REDUIT SET " + c.nombre + "=" + c.valor;
  Ejecuta(script);
  const std::string guardados = "SELECT " + db::List(columnas, [](const Columna& c) {
    return "quote(" + std::string(c.nombre) + ")";
  }, " || '|' || ") + " FROM F917REDUIT";
  const std::string antes = Uno(guardados);

  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
    EXPECT_EQ(Uno(guardados), antes);
    EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
  }
  for (const auto& c : columnas)
    EXPECT_EQ(Uno(std::string("SELECT instr(sql, '.") + c.nombre + "\"') FROM sqlite_master WHERE name='F917REDUIT'"),
              "0")
        << c.nombre;
  Ejecuta("UPDATE F917REDUIT SET mto_imp_base='2000', cnumero='123456' WHERE nro_doc='11111111'");
}

// Two client's columns on F917REDUIT whose names differ only in the case of a letter outside ASCII, which
// SQLite keeps apart, as the client added them and after a remake by the shell that puts them first: two
// runs keep each one's own definition and values, and say nothing.
TEST_F(IndicesDeClavesTest, ClientsColumnsThatDifferInTheCaseOfALetterOutsideAsciiKeepTheirOwn) {
  const std::string columnas = "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                               "ifnull(dflt_value, '-'), ', ') FROM pragma_table_info('F917REDUIT') WHERE name IN "
                               "('año', 'AÑO')";
  const std::string valores = "SELECT quote(\"año\") || '|' || quote(\"AÑO\") FROM F917REDUIT";
  const std::string rehecha = RehechaPorElShell("F917REDUIT", ColumnasReduit(), Rehecha::ConUnaColumnaPrimero,
                                                "\"AÑO\", \"año\"");
  Ejecuta(Reduit("'11111111'"));
  for (const std::string& hechura : {std::string(), rehecha}) {
    SCOPED_TRACE(hechura.empty() ? "added" : "made again by the shell");
    if (hechura.empty())
      Ejecuta("ALTER TABLE F917REDUIT ADD COLUMN \"año\" TEXT DEFAULT 'x'; ALTER TABLE F917REDUIT ADD COLUMN "
              "\"AÑO\" INTEGER NOT NULL DEFAULT 0");
    Ejecuta("UPDATE F917REDUIT SET \"AÑO\" = 7; " + hechura);
    const std::string definiciones = Uno(columnas);
    ASSERT_EQ(Uno(valores), "'x'|7");
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez);
      // The second run finds the family as the first left it, and writes nothing.
      auto db = family_->Open();
      const auto version = Uno(db, "PRAGMA data_version");
      EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
      if (vez == 1) {
        EXPECT_EQ(Uno(db, "PRAGMA data_version"), version);
      }
      EXPECT_EQ(Uno(columnas), definiciones);
      EXPECT_EQ(Uno(valores), "'x'|7");
      EXPECT_EQ(Uno("SELECT typeof(\"AÑO\") FROM F917REDUIT"), "integer");
    }
  }
  EXPECT_EQ(Uno("SELECT group_concat(name, ',') FROM pragma_table_info('F917REDUIT') WHERE name IN ('año', 'AÑO')"),
            "AÑO,año");
}

// A client's column that an earlier run gave the family's rules, as a connection that does not
// know the family's tables gives them: the run takes them off, keeps its values and is silent.
TEST_F(IndicesDeClavesTest, AFamilysRuleAnEarlierRunGaveAClientsColumnIsTakenOff) {
  Ejecuta(Reduit("'11111111'") + "; ALTER TABLE F917REDUIT ADD COLUMN nota TEXT(50) COLLATE NOCASE");
  {
    auto db = db::Database::Open((family_->Folder() / "ZEVBASE.MDB").string());
    db.Retype("F917REDUIT", db.Columns("F917REDUIT"));
  }
  const std::string regla = "SELECT instr(sql, 'F917REDUIT.nota\"') > 0 FROM sqlite_master WHERE name='F917REDUIT'";
  ASSERT_EQ(Uno(regla), "1");
  Ejecuta("UPDATE F917REDUIT SET nota='" + std::string(60, 'x') + "'", true);

  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_EQ(Uno(regla), "0");
  EXPECT_EQ(Uno("SELECT length(nota) FROM F917REDUIT"), "60");
  EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
}

// Another program's index and trigger on a table made again come back on the new one, whatever
// case they spell its name in, and its virtual table, whose module only it has, is not looked into.
// A unique index of its that the rows, read under the declared types, would repeat stops the run,
// naming them, and nothing of the run is kept until they are mended.
TEST_F(IndicesDeClavesTest, AnotherProgramsIndexesTriggersAndVirtualTablesOnATableMadeAgain) {
  Ejecuta(Reduit("'11111111'") + ";" + Reduit("'22222222'") + "; UPDATE F917REDUIT SET des_nombres='juan' WHERE "
          "nro_doc='22222222'");
  Ejecuta(kComoSelect + "; CREATE INDEX otro_i ON F917REDUIT (nro_doc); CREATE TRIGGER otro_t AFTER INSERT ON "
          "f917reduit BEGIN SELECT 1; END; CREATE UNIQUE INDEX otro_u ON F917REDUIT (des_nombres)");
  Ejecuta("PRAGMA writable_schema=ON; INSERT INTO sqlite_master VALUES ('table', 'otro_v', 'otro_v', 0, "
          "'CREATE VIRTUAL TABLE otro_v USING otro_modulo(x)'); PRAGMA writable_schema=OFF");
  const std::string hecha = Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'");

  const auto [estado, aviso] = Instala();
  EXPECT_EQ(estado, 1);
  EXPECT_THAT(aviso, HasSubstr("El índice otro_u de otro programa no se puede crear de nuevo en F917REDUIT: sus "
                               "filas 1, 2 repiten su clave."));
  EXPECT_EQ(Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'"), hecha);

  Ejecuta("UPDATE F917REDUIT SET des_nombres='JUANA' WHERE nro_doc='22222222'");
  EXPECT_EQ(Instala(), std::make_pair(0, std::string()));
  EXPECT_NE(Uno("SELECT sql FROM sqlite_master WHERE name='F917REDUIT'"), hecha);
  EXPECT_EQ(Uno("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE name LIKE 'otro%' ORDER BY "
                "name)"),
            "otro_i,otro_t,otro_u,otro_v");
  EXPECT_EQ(Uno("SELECT count(*) FROM F917REDUIT WHERE tip_doc_d=6"), "2");
}

}  // namespace
}  // namespace zev::installer
