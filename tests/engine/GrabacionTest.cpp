// The save without a window, on an installed database: each box's row as stored, the header
// and its state, the rows the save keeps and empties, and a sent copy's order number.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DeclaracionFalsa.h"
#include "engine/Grabacion.h"
#include "platform/database/SqlList.h"
#include "platform/family/FamilyTables.h"
#include "runtime/Text.h"
#include "shell/EntornoMotor.h"
#include "shell/InstalledContext.h"
#include "support/Contribuyente.h"
#include "support/RehechaPorElShell.h"

namespace zev::declaration {
namespace {

using testing::DeclaracionFalsa;

using ::zev::testing::kRucAlfa;
using ::zev::testing::ConColumnaDelCliente;
using ::zev::testing::Rehecha;
using ::zev::testing::RehazPorElShell;

class GrabacionTest : public shell::testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    d.propaga = false;  // the save's own writes, not the computations they would run
    d.Elige("OptRectifica", 0);
  }
  Grabacion Grabador() { return {shell::EntornoMotor(ctx), d, d.Clave(), [this] { return consistente; }}; }
  void Det(const std::string& casilla, const std::string& valor) {
    ctx.dbDatos.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla,"
                        " cnumero) VALUES (6, ?, '2005', '0917', ?, ?, '01', '0')",
                        {kRucAlfa, casilla, valor});
  }
  // The declaration's box rows: box -> value and kind.
  std::map<std::string, std::pair<std::string, std::string>> Filas(const char* tabla = "DET") {
    std::map<std::string, std::pair<std::string, std::string>> filas;
    for (const auto& f : ctx.dbDatos.Query(std::string("SELECT casilla, i_valor, idcasilla FROM ") + tabla +
                                           " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = '2005'"
                                           " AND formulario = '0917'",
                                           {kRucAlfa}))
      filas[f[0].Text()] = {f[1].Text(), f[2].Text()};
    return filas;
  }

  // A working register row of the declaration, for document `documento`.
  void Registro(const char* documento) {
    ctx.dbDatos.Execute("INSERT INTO TMPF917REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, "
                        "nro_doc, tipo_des, des_apellido_p, des_apellido_m, des_nombres, fec_dist_div, mto_imp_base, "
                        "mto_retenc, fec_pago, cnumero) VALUES (6, ?, '2005', '0917', 0, 1, ?, '1', 'PEREZ', "
                        "'GOMEZ', 'JUAN', '2005-03-15', '1000', '41', '2005-02-28', '000000')",
                        {kRucAlfa, documento});
  }

  DeclaracionFalsa d;
  bool consistente = true;
};

TEST_F(GrabacionTest, EachBoxIsStoredAsTheCatalogueSays) {
  struct Caso {
    const char* casilla;
    const char* valor;
    const char* guardado;  // null: no row
    const char* idcasilla = "01";
  };
  const Caso casos[] = {
      {"100", "1,234", "1234"},
      {"101", "(1,500)", "-1500"},
      {"180", "75", "75", "05"},
      {"181", "75", "75", "05"},
      {"212", "00123", "00123"},
      {"200", "20050315", "20050315"},
      {"291", "12.5", "12.50"},
      {"790", "22/09/2009", "22/09/2009"},
      {"113", " ", nullptr},
      {"114", "________", nullptr},
      {"115", "\t", nullptr},
  };
  auto g = Grabador();
  for (const auto& c : casos) g.GrabaCasilla(c.casilla, c.valor);
  const auto filas = Filas();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.casilla);
    const auto it = filas.find(c.casilla);
    if (!c.guardado) {
      EXPECT_EQ(it, filas.end());
      continue;
    }
    ASSERT_NE(it, filas.end());
    EXPECT_EQ(it->second, (std::pair<std::string, std::string>{c.guardado, c.idcasilla}));
  }
  // A percentage shows as it was stored.
  EXPECT_EQ(d.Lee(291), "12.50");
}

TEST_F(GrabacionTest, TheHeaderTakesTheCheckAndTheRowsTheirKey) {
  for (const bool c : {true, false}) {
    SCOPED_TRACE(c);
    consistente = c;
    d.Escribe(300, "1,000");
    Grabador().Graba();
    const auto cab = ctx.dbDatos.Query("SELECT estado, fec_pro, cNumero FROM CAB WHERE tip_doc_d = 6 AND doc_id_d = ?"
                                       " AND periodo = '2005' AND formulario = '0917'",
                                       {kRucAlfa});
    ASSERT_EQ(cab.size(), 1U);
    EXPECT_EQ(cab.First()[0].Integer(), c ? 0 : 9);
    EXPECT_EQ(cab.First()[1].Text(), "15/03/2006");
    EXPECT_EQ(cab.First()[2].Text().size(), 6U);
    EXPECT_EQ(ctx.iEstadoGrabacion, c ? 1 : 3);
    EXPECT_EQ(Filas().at("300").first, "1000");
    EXPECT_EQ(Filas().at("002").first, kRucAlfa);
  }
}

// The assistants' rows stay, every other row goes before the boxes are written again.
TEST_F(GrabacionTest, TheAssistantsRowsOutliveTheSave) {
  for (const char* casilla : {"203", "328", "520", "881", "300", "301", "887"}) Det(casilla, "5");
  Grabador().GrabaCasillas();
  std::vector<std::string> quedan;
  for (const auto& [casilla, fila] : Filas()) quedan.push_back(casilla);
  EXPECT_EQ(quedan, (std::vector<std::string>{"203", "328", "520", "881", "887"}));
}

// Without income tax the boxes are emptied in their order, each after the rows it sums.
TEST_F(GrabacionTest, ADeclarationWithoutIncomeTaxEmptiesItsBoxes) {
  for (const char* casilla : {"203", "520", "554", "555", "881"}) Det(casilla, "5");
  d.pestanasCerradas = {{"SSTab1", 2}, {"SSTab1", 3}};
  d.Escribe(278, "7");
  Grabador().Limpia();
  std::vector<int> vaciadas;
  for (const auto& [casilla, texto] : d.escrituras)
    if (texto.empty()) vaciadas.push_back(casilla);
  EXPECT_EQ(vaciadas, (std::vector<int>{100, 101, 106, 107, 103, 105, 108, 150, 110, 113, 111, 123, 136, 125, 134, 504,
                                        127, 128, 130, 129, 506, 131}));
  std::vector<std::string> quedan;
  for (const auto& [casilla, fila] : Filas()) quedan.push_back(casilla);
  EXPECT_EQ(quedan, (std::vector<std::string>{"555"}));
}

// A client's own column, after the code, in the tables a save writes again: the save writes the
// family's columns with the codes of their own values, and the client's values stay on the rows
// that keep their key; a row the save no longer writes goes with its value.
TEST_F(GrabacionTest, AClientsOwnColumnKeepsItsValuesThroughASave) {
  const auto registro = [&](const char* documento) { Registro(documento); };
  // Each stored row of the declaration: its code and the client's value, by table and what tells it.
  const auto guardadas = [&](bool conNota) {
    std::map<std::string, std::string> filas;
    for (const auto& [tabla, quien] : {std::pair{"CAB", "'cabecera'"}, {"DET", "casilla"}, {"F917REDUIT", "nro_doc"}})
      for (const auto& f : ctx.dbDatos.Query(std::string("SELECT ") + quien + ", cnumero" + (conNota ? ", nota" : "") +
                                             " FROM " + tabla + " WHERE doc_id_d = ?",
                                             {kRucAlfa}))
        filas[std::string(tabla) + " " + f[0].Text()] = f[1].Text() + (conNota ? " " + f[2].Text() : "");
    return filas;
  };
  d.Escribe(300, "1,000");
  registro("1001");
  registro("1002");
  Grabador().Graba();
  const auto antes = guardadas(false);
  for (const char* fila : {"CAB cabecera", "DET 300", "F917REDUIT 1001", "F917REDUIT 1002"})
    ASSERT_TRUE(antes.contains(fila)) << fila;

  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(),
                         "ALTER TABLE CAB ADD COLUMN nota TEXT; ALTER TABLE DET ADD COLUMN nota TEXT; ALTER TABLE "
                         "F917REDUIT ADD COLUMN nota TEXT; UPDATE CAB SET nota='c'; UPDATE DET SET nota='d' || "
                         "casilla; UPDATE F917REDUIT SET nota='r' || nro_doc; ALTER TABLE DET ADD COLUMN marca; "
                         "UPDATE DET SET marca=x'0030'; ALTER TABLE DET ADD COLUMN largo AS (length(nota))",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  ctx.dbDatos.Execute("DELETE FROM TMPF917REDUIT WHERE nro_doc = '1002'");
  Grabador().Graba();
  auto esperadas = antes;
  esperadas.erase("F917REDUIT 1002");
  for (auto& [fila, valor] : esperadas)
    valor += fila == "CAB cabecera"
                 ? " c"
                 : " " + std::string(1, fila[0] == 'D' ? 'd' : 'r') + fila.substr(fila.find(' ') + 1);
  EXPECT_EQ(guardadas(true), esperadas);
  // Each value as it was stored, kind and all.
  EXPECT_EQ(ctx.dbDatos.Query("SELECT group_concat(DISTINCT typeof(marca) || hex(marca)) FROM DET WHERE doc_id_d = ?",
                              {kRucAlfa})
                .First()[0]
                .Text(),
            "blob0030");
}

// A register table made again by SQLite's shell with a client's column has no key index, so two
// stored rows may share a key: a row the save writes gets its client's value back where its key was
// stored once, and none where it was stored twice or not at all; a stored row the save does not
// write again goes with its value.
TEST_F(GrabacionTest, AClientsValueComesBackToARowWhoseKeyWasStoredOnce) {
  struct Caso {
    const char* documento;
    int guardadas;      // stored rows of its key before the save
    bool escrita;       // a working row the save writes
    const char* queda;  // the client's value after the save, quoted; null: no row
  };
  const Caso casos[] = {
      {"1001", 1, true, "'n1001'"},
      {"1002", 2, true, "NULL"},
      {"1003", 1, false, nullptr},
      {"1004", 0, true, "NULL"},
  };
  for (const auto& c : casos)
    if (c.guardadas > 0) Registro(c.documento);
  Grabador().Graba();
  std::vector<std::string> columnas;
  for (const auto& col : ctx.dbDatos.Declared().Get("F917REDUIT").columns) columnas.push_back(col.name);
  ASSERT_TRUE(RehazPorElShell(ctx.dbDatos.Handle(), "F917REDUIT", columnas, Rehecha::ConUnaColumnaAlFinal,
                              "'n' || nro_doc AS nota"));
  for (const auto& c : casos) {
    for (int i = 1; i < c.guardadas; ++i)
      ctx.dbDatos.Execute("INSERT INTO F917REDUIT SELECT " + db::List(columnas, db::Quote) +
                              ", 'otra' FROM F917REDUIT WHERE nro_doc = ?",
                          {c.documento});
    if (!c.escrita) ctx.dbDatos.Execute("DELETE FROM TMPF917REDUIT WHERE nro_doc = ?", {c.documento});
    if (c.escrita && c.guardadas == 0) Registro(c.documento);
  }
  Grabador().Graba();
  std::map<std::string, std::string> esperadas, quedan;
  for (const auto& c : casos)
    if (c.queda) esperadas[c.documento] = c.queda;
  for (const auto& f : ctx.dbDatos.Query("SELECT nro_doc, quote(nota) FROM F917REDUIT WHERE doc_id_d = ?", {kRucAlfa}))
    EXPECT_TRUE(quedan.emplace(f[0].Text(), f[1].Text()).second) << "a second row of " << f[0].Text();
  EXPECT_EQ(quedan, esperadas);
}

// A beneficiary's save in its dialog writes his expense rows again: a client's own column keeps its
// values on the rows that keep their key, and another beneficiary's rows stay as they were.
TEST_F(GrabacionTest, ABeneficiarysSaveKeepsAClientsValuesOnHisExpenses) {
  const auto gasto = [&](const std::string& tabla, const char* documento, const char* servicio) {
    ctx.dbDatos.Execute("INSERT INTO " + tabla +
                            " (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, cod_denom, "
                            "mto_tasa, mto_base, mto_gasto_costo, mto_retenc, cnumero) VALUES (6, ?, '2005', '0917', "
                            "0, 'PAS', ?, ?, '100', '200.00', '200', '9.98', '000000')",
                        {kRucAlfa, documento, servicio});
  };
  for (const auto& [documento, servicio] : {std::pair{"X9", "01"}, {"X9", "16"}, {"Y1", "01"}})
    gasto("F917GNDOMRRTA", documento, servicio);
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(),
                         "ALTER TABLE F917GNDOMRRTA ADD COLUMN nota TEXT; UPDATE F917GNDOMRRTA SET nota = 'n' || "
                         "nro_doc || cod_denom",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  for (const char* servicio : {"01", "20"}) gasto("TMPF917GNDOMRRTA", "X9", servicio);
  GuardaGastosNoDomiciliado(ctx.dbDatos, d.Clave(), "PAS", "X9");
  std::map<std::string, std::string> quedan;
  for (const auto& f : ctx.dbDatos.Query("SELECT nro_doc || cod_denom, quote(nota) FROM F917GNDOMRRTA"))
    quedan[f[0].Text()] = f[1].Text();
  EXPECT_EQ(quedan, (std::map<std::string, std::string>{{"X901", "'nX901'"}, {"X920", "NULL"}, {"Y101", "'nY101'"}}));
}

// Every table a save writes, made again by a client with SQLite's shell before the installer runs
// (its columns reversed, or a column of its own first, in the middle or last): the save stores
// what was typed, with the codes an untouched family stores, and the client's values stay.
TEST_F(GrabacionTest, ATableMadeAgainInAnyOrderOrWithAClientsColumnStoresWhatWasTyped) {
  for (const char* par : {"OptActEco", "OptMineria", "OptHidrocarburos"}) d.Elige(par, 1);
  // The working rows, every column holding `marca` in its type but those of the stored table's
  // key, so that each stored row keeps its key from one save to the next.
  const auto llena = [&](int marca) {
    consistente = marca % 2 == 0;
    d.Escribe(300, std::to_string(marca) + ",000");
    ctx.dbDatos.Execute("DELETE FROM TMPACTA");
    ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, factor) VALUES ('200502', '4', ?, 1)",
                        {std::to_string(marca)});
    for (const auto& tabla : ctx.dbDatos.Tables()) {
      if (!rt::UCase(tabla).starts_with("TMPF917") || !ctx.dbDatos.TableExists(tabla.substr(3))) continue;
      ctx.dbDatos.Execute("DELETE FROM " + tabla);
      const auto clave = ctx.dbDatos.Key(tabla.substr(3)).value_or(db::PrimaryKey{});
      std::vector<std::string> nombres;
      db::Params valores;
      for (const auto& c : ctx.dbDatos.Columns(tabla)) {
        const auto esta = [&](const std::string& k) { return rt::SameText(k, c.name); };
        const int m = std::ranges::any_of(clave.columns, esta) ? 1 : marca;
        nombres.push_back(c.name);
        if (rt::SameText(c.name, "doc_id_d")) valores.emplace_back(kRucAlfa);
        else if (rt::SameText(c.name, "periodo")) valores.emplace_back("2005");
        else if (rt::SameText(c.name, "formulario")) valores.emplace_back("0917");
        else if (rt::SameText(c.name, "tip_doc_d")) valores.emplace_back(6);
        else if (c.type == db::ColumnType::Text) valores.emplace_back(std::to_string(m));
        else if (c.type == db::ColumnType::Date) valores.emplace_back(rt::DateTime::Serial(2005, 6, m));
        else valores.emplace_back(m);
      }
      ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + db::List(nombres) + ") VALUES (" +
                              db::Marks(nombres.size()) + ")",
                          valores);
    }
  };
  // The declaration's stored rows of each family table, the family's columns by name, as stored.
  const auto guardado = [&] {
    std::map<std::string, std::vector<std::string>> filas;
    for (const auto& t : family::FamilyTables()) {
      const auto declaracion = [](const db::ColumnDef& c) { return rt::SameText(c.name, "doc_id_d"); };
      const bool guardada = !rt::UCase(t.table).starts_with("TMP") && ctx.dbDatos.TableExists(t.table) &&
                            std::ranges::any_of(t.columns, declaracion);
      if (!guardada) continue;
      const std::string columnas =
          db::List(t.columns, [](const db::ColumnDef& c) { return "quote(" + db::Quote(c.name) + ")"; }, " || '|' || ");
      for (const auto& f :
           ctx.dbDatos.Query("SELECT " + columnas + " FROM " + t.table + " WHERE doc_id_d = ? ORDER BY 1", {kRucAlfa}))
        filas[t.table].push_back(f[0].Text());
    }
    return filas;
  };
  const auto rehace = [&](const std::string& tabla, Rehecha forma) {
    std::vector<std::string> columnas;
    for (const auto& c : ctx.dbDatos.Declared().Get(tabla).columns) columnas.push_back(c.name);
    ASSERT_TRUE(RehazPorElShell(ctx.dbDatos.Handle(), tabla, columnas, forma, "'n' || rowid AS nota"));
  };

  llena(2);
  Grabador().Graba();
  const auto intacta = guardado();
  for (const char* tabla : {"CAB", "DET", "ACTA", "F917REDUIT", "F917BALANCE", "F917MINERIA"})
    ASSERT_TRUE(intacta.contains(tabla)) << tabla;
  // Every table at once, for each way of making it again.
  for (const Rehecha forma : {Rehecha::AlReves, Rehecha::ConUnaColumnaPrimero, Rehecha::ConUnaColumnaEnMedio,
                              Rehecha::ConUnaColumnaAlFinal}) {
    SCOPED_TRACE(::zev::testing::Nombre(forma));
    db::Transaction caso(ctx.dbDatos);
    llena(1);
    Grabador().Graba();
    for (const auto& [tabla, filas] : intacta) rehace(tabla, forma);
    llena(2);
    Grabador().Graba();
    const auto ahora = guardado();
    for (const auto& [tabla, filas] : intacta) {
      EXPECT_EQ(ahora.at(tabla), filas) << tabla;
      if (!ConColumnaDelCliente(forma)) continue;
      EXPECT_EQ(ctx.dbDatos.Query("SELECT count(*) FROM " + tabla + " WHERE doc_id_d = ? AND nota IS NULL", {kRucAlfa})
                    .First()[0]
                    .Integer(),
                0)
          << tabla;
    }
  }
}

TEST_F(GrabacionTest, ASentCopyTakesItsOrderNumber) {
  const auto clave = family::ClaveDeclaracion::Enviada(kRucAlfa, "2005", "0917", "3");
  ctx.dbDatos.Execute("INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl) VALUES (6, ?, '2005',"
                      " '0917', '3')",
                      {kRucAlfa});
  const auto orden = [&] {
    return ctx.dbDatos.Query("SELECT norden FROM HCAB WHERE doc_id_d = ?", {kRucAlfa}).First()[0];
  };
  const auto fila806 = [&] {
    return ctx.dbDatos.Query("SELECT i_valor, idcasilla, estado, correl FROM HDET WHERE doc_id_d = ? AND casilla = '806'",
                             {kRucAlfa});
  };
  RegistraNumeroOrden(ctx.dbDatos, clave, "123456", "78");
  EXPECT_EQ(orden().Number(), 123456);
  ASSERT_EQ(fila806().size(), 1U);
  EXPECT_EQ(fila806().First()[0].Text(), "78");
  EXPECT_EQ(fila806().First()[1].Text(), "01");
  EXPECT_EQ(fila806().First()[2].Integer(), 0);
  EXPECT_EQ(fila806().First()[3].Text(), "3");
  RegistraNumeroOrden(ctx.dbDatos, clave, "0", "");
  EXPECT_TRUE(orden().IsNull());
  EXPECT_TRUE(fila806().Empty());
}

}  // namespace
}  // namespace zev::declaration
