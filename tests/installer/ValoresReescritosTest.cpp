// A family whose earlier rules let in a text holding a NUL: the run that makes its rules strict
// writes such a text as SQLite reads it, up to the NUL, keeps what was stored beside it, and says
// so once; a row the cut would break stays as stored and is named with what mends it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/database/Refused.h"
#include "platform/forms/Screenful.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/InstalledFamily.h"
#include "support/StoredRules.h"

namespace zev::installer {
namespace {

namespace fs = std::filesystem;
using forms::MsgResult;
using ::testing::HasSubstr;
using testing::GrupoDe;
using namespace std::chrono_literals;

constexpr const char* kClave = "6,'20100066603','2005','0917',";
constexpr const char* kDeclaracion = ", RUC 20100066603, periodo 2005, formulario 0917";

// What mends a value left as stored, as the message's group of it begins.
constexpr const char* kEnLaDeclaracion =
    "Corríjalos en el programa de la declaración (\"Modificar\", luego \"Grabar\"):";
constexpr const char* kConSqlite =
    "Ningún programa modifica sus tablas: corríjalos con las herramientas de SQLite, como dice doc/database.md:";
constexpr const char* kEscritos = "lo guardado se conserva en la tabla zev_reescritos:";

// The lines a box's text takes, each wrapped as the box wraps it; no word may run past its edge.
std::size_t LineasEnPantalla(const std::string& caja) {
  std::size_t lineas = 0;
  for (const auto linea : rt::Split(caja, '\n')) {
    lineas += 1 + rt::Len(linea) / forms::kBoxLineChars;
    for (const auto palabra : rt::Split(linea, ' ')) EXPECT_LE(rt::Len(palabra), forms::kBoxLineChars) << palabra;
  }
  return lineas;
}

class ValoresReescritosTest : public testing::InstalledFamilyTest {
 protected:
  void SetUp() override {
    InstalledFamilyTest::SetUp();
    // The rules as the earlier version wrote them: a text may hold a NUL.
    auto db = family_->Open();
    db::testing::RemakeAll(db, db::testing::WriteLooseChecks);
  }
  // Written under the earlier rules; past every rule with `past`, as a bare client may.
  void Antigua(const std::string& sql, bool past = false) {
    auto db = family_->Open();
    if (past) {
      ASSERT_EQ(sqlite3_exec(db.Handle(), "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    db.Execute(sql);
  }
  std::string Uno(const std::string& sql) {
    auto db = family_->Open();
    const auto rows = db.Query(sql);
    return rows.Empty() ? "(ninguna)" : rows.First()[0].Text();
  }
  int Instala() { return family_->Install(desktop_); }

  forms::ScriptedDesktop desktop_;
};

// Each value: how it was written under the earlier rules, the message's line of it, where its value
// is read after the run (hex of every byte) and what it holds then, and the words of the message's
// group that holds its line.
struct Caso {
  const char* que;
  std::string escribe;
  std::string linea;
  std::string lee;
  std::string despues;
  const char* grupo;
  bool pasado = false;  // written past every rule
};

TEST_F(ValoresReescritosTest, AnUpgradeWritesATextHoldingANulAsSQLiteReadsIt) {
  Antigua("INSERT INTO F917REDUIT VALUES (" + std::string(kClave) +
          "0,1,'12345678','1','PEREZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','000000')");
  const auto reduit = [](const std::string& doc) {
    return "INSERT INTO F917REDUIT VALUES (" + std::string(kClave) + "0,1," + doc +
           ",'1','PEREZ','GOMEZ','JUAN','','2005-03-15','2000','82','2005-04-01','000000')";
  };
  const std::string det = "DET" + std::string(kDeclaracion);
  const std::string reduitFila = "F917REDUIT" + std::string(kDeclaracion);
  const Caso casos[] = {
      {"a box value", "INSERT INTO DET VALUES (" + std::string(kClave) + "'100','12'||char(0)||'34','1','000000')",
       det + ", casilla 100, i_valor: \"12<NUL>34\" se escribió \"12\"",
       "SELECT hex(i_valor) FROM DET WHERE casilla='100'", "3132", kEscritos},
      {"a header text",
       "INSERT INTO CAB VALUES (" + std::string(kClave) + "'01/03/2006',' ',' ','','AB'||char(0)||'C',0,'0','000000')",
       "CAB" + std::string(kDeclaracion) + ", nrocheque: \"AB<NUL>C\" se escribió \"AB\"",
       "SELECT hex(nrocheque) FROM CAB", "4142", kEscritos},
      {"the taxpayer's name", "INSERT INTO CONT VALUES (6,'20100066603',1,'EMPRESA'||char(0)||'D','ADMIN')",
       "CONT, RUC 20100066603, fila 2, Nombre: \"EMPRESA<NUL>D\" se escribió \"EMPRESA\"",
       "SELECT hex(Nombre) FROM CONT WHERE Doc_id_d='20100066603'", "454D5052455341", kEscritos},
      {"a non-domiciled beneficiary's name",
       "INSERT INTO F917NODOMIC VALUES (" + std::string(kClave) +
           "1,'6','X1','JOHN'||char(0)||'SMITH','US','CALLE 1','0','0','100','000000')",
       "F917NODOMIC" + std::string(kDeclaracion) +
           ", nro_doc X1, Beneficiario: \"JOHN<NUL>SMITH\" se escribió \"JOHN\"",
       "SELECT hex(Beneficiario) FROM F917NODOMIC", "4A4F484E", kEscritos},
      {"a register's key", reduit("'87654321'||char(0)"),
       reduitFila + ", nro_doc 87654321<NUL>, nro_doc: \"87654321<NUL>\" se escribió \"87654321\"",
       "SELECT hex(nro_doc) FROM F917REDUIT WHERE nro_doc GLOB '8*'", "3837363534333231", kEscritos},
      {"a register's key that would become another row's", reduit("'12345678'||char(0)||'9'"),
       reduitFila + ", nro_doc 12345678<NUL>9, nro_doc: \"12345678<NUL>9\" (sin ese dato su clave es la de otra fila)",
       "SELECT hex(nro_doc) FROM F917REDUIT WHERE mto_imp_base='2000' AND nro_doc GLOB '1*'", "313233343536373800" "39",
       kEnLaDeclaracion},
      {"a required text that would become empty",
       "INSERT INTO DET VALUES (" + std::string(kClave) + "char(0)||'99','5','1','000000')",
       det + ", casilla <NUL>99, casilla: \"<NUL>99\"", "SELECT hex(casilla) FROM DET WHERE i_valor='5'", "003939",
       kEnLaDeclaracion, true},
      {"a spool row's day no calendar has",
       "INSERT INTO SPOOL VALUES ('RPJ019', '000009', 'A.PRN', '2005-02-31', 'ADMIN', 6, '1')",
       "SPOOL, RUC 1, fila 1, Fecha: \"2005-02-31\"", "SELECT Fecha FROM SPOOL", "2005-02-31", kConSqlite},
      {"a sent copy's day no calendar has",
       "INSERT INTO HCAB VALUES (" + std::string(kClave) +
           "'001','01/03/2006',' ',' ','','',1,'0',1,'2006-02-30','X','000000')",
       "HCAB" + std::string(kDeclaracion) + ", fec_env: \"2006-02-30\"", "SELECT fec_env FROM HCAB", "2006-02-30",
       kConSqlite},
  };
  for (const auto& c : casos) Antigua(c.escribe, c.pasado);

  desktop_.Answer(MsgResult::OK);
  ASSERT_EQ(Instala(), 1);
  ASSERT_EQ(desktop_.Messages().size(), 1U);
  const auto aviso = desktop_.Messages().back();
  EXPECT_EQ(aviso.Icon(), forms::mb::Exclamation);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_THAT(GrupoDe(aviso.prompt, c.linea), HasSubstr(c.grupo)) << aviso.prompt;
    EXPECT_EQ(Uno(c.lee), c.despues);
  }
  // What was stored is kept beside what was written, every byte, each said once.
  auto db = family_->Open();
  std::vector<std::string> guardados;
  for (const auto& row : db.Query("SELECT tabla || '|' || descripcion || '|' || columna || '|' || hex(guardado) || "
                                  "'|' || escrito || '|' || typeof(guardado) || '|' || dicho FROM zev_reescritos "
                                  "ORDER BY rowid"))
    guardados.push_back(row[0].Text());
  EXPECT_EQ(guardados, (std::vector<std::string>{
                           "CAB|CAB" + std::string(kDeclaracion) + "|nrocheque|41420043|AB|blob|1",
                           "CONT|CONT, RUC 20100066603, fila 2|Nombre|454D50524553410044|EMPRESA|blob|1",
                           "DET|" + det + ", casilla 100|i_valor|3132003334|12|blob|1",
                           "F917NODOMIC|F917NODOMIC" + std::string(kDeclaracion) +
                               ", nro_doc X1|Beneficiario|4A4F484E00534D495448|JOHN|blob|1",
                           "F917REDUIT|" + reduitFila +
                               ", nro_doc 87654321<NUL>|nro_doc|383736353433323100|87654321|blob|1",
                       }));
  EXPECT_EQ(Uno("SELECT count(*) FROM zev_reescritos"), "5");

  // The next run says only what is left as stored.
  desktop_.Answer(MsgResult::OK);
  ASSERT_EQ(Instala(), 1);
  EXPECT_THAT(desktop_.Messages().back().prompt, ::testing::Not(HasSubstr("se escribió")));
  EXPECT_THAT(desktop_.Messages().back().prompt, HasSubstr("SPOOL, RUC 1, fila 1, Fecha: \"2005-02-31\""));
}

// A register's rows of one document (a thousand items of one destruction, say) are named each by its
// item, the key column that tells them apart.
TEST_F(ValoresReescritosTest, RowsSharingADocumentAreToldApartByTheKeyColumnThatDiffers) {
  Antigua("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<40) INSERT INTO F917DESMEDROS SELECT " +
          std::string(kClave) + "i,1,6,'D1','JUEZ','J1','2005-03-01','2005-02-31','100','000000' FROM n");
  desktop_.Answer(MsgResult::OK);
  ASSERT_EQ(Instala(), 1);
  std::set<std::string> lineas;
  for (const auto linea : rt::Split(desktop_.Messages().back().prompt, '\n'))
    if (linea.starts_with("F917DESMEDROS")) lineas.emplace(linea);
  EXPECT_EQ(lineas.size(), 40U);
  EXPECT_TRUE(lineas.contains("F917DESMEDROS" + std::string(kDeclaracion) +
                              ", num_documento D1, num_corr_desm 7, fec_destruccion: \"2005-02-31\""));
}

// A dump and its restore bring back every byte of what the run kept, which the shell's dump would
// cut at the NUL in a text.
TEST_F(ValoresReescritosTest, TheKeptValuesComeBackWholeFromADump) {
  if (std::system("command -v sqlite3 >/dev/null") != 0) GTEST_SKIP() << "SQLite's shell is not installed";
  Antigua("UPDATE CONT SET Nombre='EMPRESA'||char(0)||'D'");
  desktop_.Answer(MsgResult::OK);
  ASSERT_EQ(Instala(), 0);
  EXPECT_EQ(Uno("PRAGMA integrity_check"), "ok");
  const fs::path base = family_->Folder() / "ZEVBASE.MDB", copia = root_ / "copia.sql", nueva = root_ / "nueva.mdb";
  ASSERT_EQ(std::system(("sqlite3 -bail " + base.string() + " .dump > " + copia.string()).c_str()), 0);
  ASSERT_EQ(std::system(("sqlite3 -bail " + nueva.string() + " < " + copia.string()).c_str()), 0);
  auto restored = db::Database::Open(nueva.string());
  EXPECT_EQ(restored.Query("SELECT hex(guardado) FROM zev_reescritos").First()[0].Text(), "454D50524553410044");
  EXPECT_EQ(restored.Query("PRAGMA integrity_check").First()[0].Text(), "ok");
}

// A run ended after its commit and before its message (here the message box fails, as a kill would
// end it) leaves its rewrites untold: the next run tells them, and the one after is quiet.
TEST_F(ValoresReescritosTest, ARewriteNotToldByTheRunIsToldByTheNext) {
  Antigua("UPDATE CONT SET Nombre='EMPRESA'||char(0)||'D'");
  Antigua("INSERT INTO SPOOL VALUES ('RPJ019', '000009', 'A.PRN', '2005-03-01 10:00', 'ADMIN', 6, '1')");
  EXPECT_THROW(Instala(), forms::ScriptError);
  EXPECT_EQ(Uno("SELECT Nombre FROM CONT"), "EMPRESA");
  EXPECT_EQ(Uno("SELECT count(*) FROM zev_reescritos WHERE dicho=0"), "2");
  desktop_.Answer(MsgResult::OK);
  ASSERT_EQ(Instala(), 0);
  ASSERT_EQ(desktop_.Messages().size(), 1U);
  EXPECT_EQ(desktop_.Messages().back().Icon(), forms::mb::Information);
  for (const char* line : {"CONT, RUC 20100070970, fila 1, Nombre: \"EMPRESA<NUL>D\" se escribió \"EMPRESA\"",
                           "SPOOL, RUC 1, fila 1, Fecha: \"2005-03-01 10:00\" se escribió \"2005-03-01 10:00:00\""})
    EXPECT_THAT(desktop_.Messages().back().prompt, HasSubstr(line));
  ASSERT_EQ(Instala(), 0);
  EXPECT_EQ(desktop_.Messages().size(), 1U);
}

// On a screen, a few thousand values: the box lists a screenful, says how many more each group has
// and where the whole list is; standard error and that file hold every line, each naming its row.
TEST_F(ValoresReescritosTest, OnAScreenTheBoxListsAScreenfulAndTheWholeListGoesElsewhere) {
  const auto muchas = [&](int n, const std::string& fila) {
    Antigua("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" + std::to_string(n) + ") " + fila);
  };
  muchas(1500, "INSERT INTO F917REDUIT SELECT " + std::string(kClave) + "0,1,printf('%08d',i),'1','PEREZ','GOMEZ',"
               "'JUAN','','2005-03-15','1000','41','2005-02-31','000000' FROM n");
  muchas(1500, "INSERT INTO F917REDUIT SELECT " + std::string(kClave) + "0,1,printf('9%07d',i),'1','PE'||char(0)||"
               "'REZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','000000' FROM n");
  muchas(5, "INSERT INTO SPOOL SELECT 'RPJ019',printf('%06d',i),'A.PRN','2005-02-31','ADMIN',6,'1' FROM n");
  std::ostringstream err;
  desktop_.Answer(MsgResult::OK);
  Module1 installer(desktop_, 5000ms);
  installer.EnPantalla(err);
  ASSERT_EQ(installer.Main(), 1);
  ASSERT_EQ(desktop_.Messages().size(), 1U);
  const std::string& caja = desktop_.Messages().back().prompt;

  const std::string lista = (family_->Folder() / "TMP" / "zevinst.txt").string();
  const auto lineas = rt::ReadLines(lista, rt::Encoding::Utf8);
  ASSERT_EQ(lineas.size(), 3005U + 3 + 2);  // every value, three groups' words and the lines between them
  std::string todas;
  for (const auto& l : lineas) todas += (todas.empty() ? "" : "\n") + l;
  EXPECT_EQ(err.str(), "zevinst: " + todas + "\n");
  // For a person to read on this system: its bytes are standard error's, UTF-8 with its line ends.
  std::ifstream archivo(lista, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes, todas + "\n");
  EXPECT_THAT(bytes, HasSubstr("se dejaron como est\xc3\xa1n."));
  std::set<std::string> distintas(lineas.begin(), lineas.end());
  distintas.erase("");
  EXPECT_EQ(distintas.size(), lineas.size() - 2) << "each line names its row";

  // Twenty values: three of each group, the rest to the first; each group's words from the list.
  const auto grupo = [&](std::size_t palabras, std::size_t vistas, std::size_t mas) {
    std::string texto = lineas[palabras];
    for (std::size_t i = 1; i <= vistas; ++i) texto += "\n" + lineas[palabras + i];
    return texto + "\n... y " + std::to_string(mas) + " más.\n\n";
  };
  EXPECT_EQ(caja, grupo(0, 14, 1486) + grupo(1502, 3, 2) + grupo(1509, 3, 1497) + "La lista completa está en " +
                      lista + ".");
}

// On a screen, one value of 20,000 characters or a word of 3,000 digits: the box shows it cut to a
// line with its length and says where the whole list is; standard error and that file hold it whole.
TEST_F(ValoresReescritosTest, OnAScreenALongValueIsCutInTheBoxAndKeptWholeElsewhere) {
  std::string apellido;
  for (int i = 0; i < 4000; ++i) apellido += "SOTO ";
  apellido.back() = 'S';
  std::string cifras;
  for (int i = 0; i < 300; ++i) cifras += "1234567890";
  struct Largo {
    const char* que;
    std::string fila;   // after the declaration key
    std::string valor;  // the long value
    std::string visto;  // its line in the box
  };
  const Largo casos[] = {
      {"a surname", "0,1,'1001','1','" + apellido + "','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','0')",
       apellido,
       "F917REDUIT" + std::string(kDeclaracion) + ", nro_doc 1001, des_apellido_p: \"SOTO SOTO SOTO SOTO SOTO SOTO "
       "SOTO SOTO SOTO … (20.000 caracteres)\""},
      {"a document, also in the row's name",
       "0,1,'" + cifras + "','1','PEREZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','0')", cifras,
       "F917REDUIT" + std::string(kDeclaracion) + ", nro_doc " + cifras.substr(0, 49) +
           " … (3.000 caracteres), nro_doc: \"" + cifras.substr(0, 47) + " … (3.000 caracteres)\""},
  };
  const std::string lista = (family_->Folder() / "TMP" / "zevinst.txt").string();
  for (const auto& c : casos) {
    Antigua("DELETE FROM F917REDUIT");
    Antigua("INSERT INTO F917REDUIT VALUES (" + std::string(kClave) + c.fila, true);
    std::ostringstream err;
    desktop_.Answer(MsgResult::OK);
    Module1 installer(desktop_, 5000ms);
    installer.EnPantalla(err);
    ASSERT_EQ(installer.Main(), 1) << c.que;
    const std::string caja = desktop_.Messages().back().prompt;

    EXPECT_THAT(caja, HasSubstr("\n" + c.visto + "\n")) << c.que;
    EXPECT_THAT(caja, ::testing::EndsWith("\n\nLa lista completa está en " + lista + ".")) << c.que;
    EXPECT_LE(LineasEnPantalla(caja), forms::kScreenLines) << caja;

    std::string todas;
    for (const auto& l : rt::ReadLines(lista, rt::Encoding::Utf8)) todas += (todas.empty() ? "" : "\n") + l;
    EXPECT_THAT(todas, HasSubstr(": \"" + c.valor + "\"")) << c.que;
    EXPECT_EQ(err.str(), "zevinst: " + todas + "\n") << c.que;
  }
}

// Many values in rows whose names hold a long text: the box takes no more lines than twenty values of
// a line or two would, with its groups' words.
TEST_F(ValoresReescritosTest, OnAScreenManyLongNamesKeepTheBoxOnTheScreen) {
  Antigua("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<30) INSERT INTO SPOOL SELECT "
          "'RPJ019',printf('%06d',i),'A.PRN','2005-02-31','ADMIN',6,trim(replace(printf('%4000s',''),' ','SOTO ')) "
          "FROM n", true);
  std::ostringstream err;
  desktop_.Answer(MsgResult::OK);
  Module1 installer(desktop_, 5000ms);
  installer.EnPantalla(err);
  ASSERT_EQ(installer.Main(), 1);
  const std::string& caja = desktop_.Messages().back().prompt;
  EXPECT_THAT(caja, HasSubstr("SPOOL, RUC SOTO SOTO SOTO"));
  EXPECT_THAT(caja, HasSubstr(" … (20.0"));
  EXPECT_LE(LineasEnPantalla(caja), 2 * forms::kScreenLines + 10) << caja;
  EXPECT_THAT(err.str(), HasSubstr("SPOOL, RUC " + Uno("SELECT doc_id_d FROM SPOOL LIMIT 1") + ", fila 1"));
}

}  // namespace
}  // namespace zev::installer
