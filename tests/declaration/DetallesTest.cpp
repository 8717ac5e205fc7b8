// The working copies the declaration form makes as it opens: every detail topic's rows of the
// open declaration (or of the sent copy of its correlative), their derived columns and check
// codes, the lists that show them with names in place of codes, the annexes' totals, and the
// working trial balance with its footers and the result of the year in boxes 240 to 243.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "declaration/Frm917.h"
#include "platform/forms/Grid.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucBeta;

using testing::Campos;

// The topics whose working rows carry no check code yet; the others keep the stored one.
const std::set<std::string> kSinCodigo = {"CASEF", "ALQUILER", "REDUIT", "GNDOMRRTA", "VEHIC"};

const std::vector<std::string> kMontos = {
    "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d", "suma_mayor_h", "saldo_deudor",
    "saldo_acreed", "tran_cance_d", "tran_cance_h", "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g"};

// Compares two names case-insensitively by upper-casing both, so the lower-case names these tests
// use still match grid data fields and table names stored in another case.
bool Es(std::string_view a, std::string_view b) { return rt::UCase(a) == rt::UCase(b); }

// Looks up a grid column by its data field, case-insensitively. If no column matches, it throws
// `invalid_argument` naming the grid and the field, so a test that asks for a column the grid
// lacks fails loudly instead of reading a wrong column.
int Columna(const forms::Grid& g, std::string_view campo) {
  for (int col = 0; col < g.ColumnCount(); ++col)
    if (Es(g.Column(col).dataField, campo)) return col;
  throw std::invalid_argument(g.Name() + " has no column " + std::string(campo));
}
// Returns the column object itself rather than its index, for tests that read its footer text or
// its list of values.
const forms::GridColumn& ColumnaDe(const forms::Grid& g, std::string_view campo) {
  return g.Column(Columna(g, campo));
}

// Each test opens the form through the shared desktop handlers, then inspects the TMPF917 working
// tables and the controls while the form is still shown. `Abre` unloads the form once the callback
// returns.
class DetallesTest : public testing::DeclarationTest {
 protected:
  // Registers the two taxpayers ALFA and BETA for CONTADOR. The taxpayer list therefore has two
  // entries, and the test that picks indexes 0 and 1 relies on that.
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}, {kRucBeta, "BETA S.A.C."}});
  }

  // Hides the base fixture's `Abre`. An empty `datos` opens a new declaration in mode 0; anything
  // else opens a listed one in mode 1. It then checks that every modal handler was used and that
  // no message was shown. The streamed prompt is only evaluated when the message list is not
  // empty, which is exactly when that expectation fails.
  void Abre(const std::vector<std::string>& datos, const std::function<void(Frm917&)>& mientras) {
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      mientras(dynamic_cast<Frm917&>(f));
      f.Unload();
    });
    shell::ModObjetos::AbreDeclaracion(ctx, datos.empty() ? 0 : 1, datos);
    EXPECT_TRUE(desktop.AllUsed());
    EXPECT_TRUE(desktop.Messages().empty()) << desktop.Messages().front().prompt;
  }
  // Opens ALFA's registered declaration; "False" marks it as not sent.
  void AbreRegistrada(const std::function<void(Frm917&)>& mientras) {
    Abre({kRucAlfa, "ALFA S.A.", "False"}, mientras);
  }
  // Opens ALFA's sent copy `correl`, with "True" and the control code "CTRL01".
  void AbreEnviada(const std::string& correl, const std::function<void(Frm917&)>& mientras) {
    Abre({kRucAlfa, "ALFA S.A.", "True", correl, "CTRL01"}, mientras);
  }

  // The detail topics, by the names of their working tables less "TMPF917".
  // The investments abroad: a working table of no topic, which the declaration neither fills nor
  // copies.
  static constexpr const char* kSinTema = "TMPF917INVEXT";
  static constexpr const char* kFideicomisos = "TMPF917FIDEICO";  // no topic either
  // Lists the working tables by their upper-cased suffix after the 7 letters of "TMPF917". For
  // example, "tmpf917Casef" gives "CASEF". The trial balance and the two tables with no topic are
  // left out. The tests build the stored table name as "F917" plus the suffix and the sent table
  // name as "HF917" plus the suffix.
  std::vector<std::string> Temas() {
    std::vector<std::string> temas;
    for (const auto& t : ctx.dbDatos.Tables())
      if (rt::UCase(t).starts_with("TMPF917") && !Es(t, "TMPF917BALANCE") && !Es(t, kSinTema) &&
          !Es(t, kFideicomisos))
        temas.push_back(rt::UCase(t).substr(7));
    return temas;
  }

  // A row of every column of `tabla` but the declaration key and the correlative, each
  // holding the digit `marca` in its column's type.
  Campos Generica(const std::string& tabla, int marca) { return testing::Generica(ctx.dbDatos, tabla, marca, EsClave); }
  // Overlays `cambios` onto a copy of `campos`. A name that matches an existing column,
  // case-insensitively, replaces that column's value; any other name is appended. For example,
  // `Con({{"codigo","101"}}, {{"cuenta_bal_a","600"}})` yields two fields, codigo then
  // cuenta_bal_a.
  static Campos Con(Campos campos, const Campos& cambios) {
    for (const auto& [nombre, valor] : cambios) {
      auto en = std::ranges::find_if(campos, [&nombre = nombre](const auto& c) { return Es(c.first, nombre); });
      if (en == campos.end()) campos.emplace_back(nombre, valor);
      else en->second = valor;
    }
    return campos;
  }
  // Names the key columns that `Guarda` fills itself, so rows built by `Generica` leave them out
  // and do not hold them twice.
  static bool EsClave(std::string_view columna) {
    for (const char* c : {"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl"})
      if (Es(columna, c)) return true;
    return false;
  }

  // Stores a row of `tabla` for the declaration of `ruc` (of the sent copy `correl` when given).
  void Guarda(const std::string& tabla, const std::string& ruc, Campos campos, const std::string& correl = "",
              const std::string& periodo = "2005") {
    // The key always comes first: document type 6, the RUC, the period and form "0917". The
    // correlative is added only for rows of sent tables.
    campos.insert(campos.begin(), {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", periodo}, {"formulario", "0917"}});
    if (!correl.empty()) campos.emplace_back("correl", correl);
    // Builds the column list and the placeholder list in the same order as the bound values. Three
    // fields give "a, b, c" and "?, ?, ?".
    std::string nombres, marcas;
    db::Params valores;
    for (const auto& [nombre, valor] : campos) {
      nombres += (nombres.empty() ? "" : ", ") + nombre;
      marcas += marcas.empty() ? "?" : ", ?";
      valores.push_back(valor);
    }
    ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
  }

  // `condicion` is appended to the query as-is, so it must start with a space, as in " WHERE
  // codigo='101'". Any values it uses are passed as parameters in `p`.
  db::Snapshot Trabajo(const std::string& tema, const std::string& condicion = "", const db::Params& p = {}) {
    return ctx.dbDatos.Query("SELECT * FROM TMPF917" + tema + condicion, p);
  }
  // Every working table's rows as text, to compare one load with another.
  std::map<std::string, std::vector<std::string>> Volcado() {
    // Each row becomes its values' text with a "|" after each value, grouped by topic in the order
    // the query returns them. Comparing two dumps therefore also catches duplicated rows.
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& tema : Temas())
      for (const auto& fila : Trabajo(tema)) {
        std::string texto;
        for (std::size_t i = 0; i < fila.size(); ++i) texto += fila[i].Text() + "|";
        out[tema].push_back(texto);
      }
    return out;
  }

  // Each working row holds the source row's values, its key included.
  void EsperaCopia(const std::string& tema, const Campos& fuente, const std::string& ruc) {
    // The traced topic name tells which of the 16 topics a failed expectation belongs to.
    SCOPED_TRACE(tema);
    const auto filas = Trabajo(tema);
    ASSERT_EQ(filas.size(), 1u);
    const auto& fila = filas[0];
    EXPECT_EQ(fila["doc_id_d"].Text(), ruc);
    EXPECT_EQ(fila["periodo"].Text(), "2005");
    EXPECT_EQ(fila["formulario"].Text(), "0917");
    for (const auto& [nombre, valor] : fuente) {
      // The justice of the peace depends on the witness; its rule has a test of its own.
      if (Es(nombre, "id_juzg_paz")) continue;
      // Topics listed in `kSinCodigo` get "000000" as their check code instead of the stored
      // value.
      if (Es(nombre, "cnumero"))
        EXPECT_EQ(fila[nombre].Text(), kSinCodigo.count(tema) ? "000000" : valor.Text());
      else
        EXPECT_EQ(fila[nombre].Text(), valor.Text()) << nombre;
    }
  }

  // Unlike the base fixture's `Caja`, this one returns the box's text rather than the control
  // itself.
  static std::string Caja(const Frm917& f, int n) { return f.Get<forms::TextBox>("TxtValor", n).Text(); }
  // Cell text is trimmed, so padding in a list cell does not affect the comparison.
  static std::string Celda(const Frm917& f, const char* grilla, int fila, std::string_view campo) {
    const auto& g = f.Get<forms::Grid>(grilla);
    return rt::Trim(g.CellText(fila, Columna(g, campo)));
  }
  // Reads the footer under a trial-balance column; the tests expect "0" when the column sums
  // nothing.
  static std::string Pie(const Frm917& f, std::string_view campo) {
    return ColumnaDe(f.Get<forms::Grid>("grdBalanceAPP"), campo).footerText;
  }

};

// Every topic stores four kinds of rows: ALFA's own for 2005 (mark 1), BETA's (mark 3), ALFA's for
// 2004 (mark 4), and a leftover working row of BETA (mark 5). Only the mark-1 row may be in the
// working table. Opening the declaration a second time must give the same dump, so a reload clears
// the first load's rows and does not add them again.
TEST_F(DetallesTest, EveryTopicCopiesTheRowsOfTheOpenDeclarationOnlyAndAReloadCopiesThemAgain) {
  const auto temas = Temas();
  // Adding or removing a TMPF917 table changes this count and fails the test.
  ASSERT_EQ(temas.size(), 16u);
  std::map<std::string, Campos> propias;
  for (const auto& tema : temas) {
    const std::string guardada = "F917" + tema;
    propias[tema] = Generica(guardada, 1);
    Guarda(guardada, kRucAlfa, propias[tema]);
    Guarda(guardada, kRucBeta, Generica(guardada, 3));
    Guarda(guardada, kRucAlfa, Generica(guardada, 4), "", "2004");
    // What an earlier declaration left in the working table.
    Guarda("TMPF917" + tema, kRucBeta, Generica("TMPF917" + tema, 5));
  }
  std::map<std::string, std::vector<std::string>> primera;
  AbreRegistrada([&](Frm917&) {
    for (const auto& tema : temas) EsperaCopia(tema, propias[tema], kRucAlfa);
    primera = Volcado();
  });
  AbreRegistrada([&](Frm917&) { EXPECT_EQ(Volcado(), primera); });
}

// ALFA's sent copy "002" holds mark 2. Copy "001" (mark 3) and the stored declaration (mark 1)
// must not leak in. The same holds for the trial balance: 700 comes from "002", not 900 or 800.
// With 700 in assets and no liabilities, box 241 shows 700 and box 240 shows 0.
TEST_F(DetallesTest, ASentCopyIsReadFromTheSentTablesOfItsCorrelative) {
  std::map<std::string, Campos> enviadas;
  for (const auto& tema : Temas()) {
    enviadas[tema] = Generica("HF917" + tema, 2);
    Guarda("HF917" + tema, kRucAlfa, enviadas[tema], "002");
    Guarda("HF917" + tema, kRucAlfa, Generica("HF917" + tema, 3), "001");
    Guarda("F917" + tema, kRucAlfa, Generica("F917" + tema, 1));
  }
  Guarda("HF917BALANCE", kRucAlfa, {{"codigo", "101"}, {"cuenta_bal_a", "700"}}, "002");
  Guarda("HF917BALANCE", kRucAlfa, {{"codigo", "101"}, {"cuenta_bal_a", "900"}}, "001");
  Guarda("F917BALANCE", kRucAlfa, {{"codigo", "101"}, {"cuenta_bal_a", "800"}});
  AbreEnviada("002", [&](Frm917& f) {
    for (const auto& [tema, campos] : enviadas) EsperaCopia(tema, campos, kRucAlfa);
    EXPECT_EQ(Trabajo("BALANCE", " WHERE codigo='101'").First()["cuenta_bal_a"].Text(), "700");
    EXPECT_EQ(Caja(f, 240), "0");
    EXPECT_EQ(Caja(f, 241), "700");
  });
}

// Dropping the last topic's working table makes the copy fail after CASEF was already copied. The
// OK answer closes the single warning. No form is shown, and neither CASEF nor the balance keeps
// working rows, so the earlier copies are undone.
TEST_F(DetallesTest, ACopyThatFailsLeavesNoWorkingRowsAndTheFormCloses) {
  Guarda("F917CASEF", kRucAlfa, Generica("F917CASEF", 1));
  ctx.dbDatos.DropTable("TMPF917VEHIC");  // the last topic copied
  desktop.Answer(forms::MsgResult::OK);
  shell::ModObjetos::AbreDeclaracion(ctx, 1, {kRucAlfa, "ALFA S.A.", "False"});
  ASSERT_EQ(desktop.Messages().size(), 1u);
  const std::string& aviso = desktop.Messages()[0].prompt;
  EXPECT_TRUE(aviso.starts_with("No se pudo cargar la declaración.")) << aviso;
  EXPECT_TRUE(desktop.ShownForms().empty());
  EXPECT_TRUE(Trabajo("CASEF").Empty());
  EXPECT_TRUE(Trabajo("BALANCE").Empty());
}

// Worked name cases. Type 1 or 2 gives "PATERNO MATERNO, NOMBRES". Type 0 takes the company name
// and ignores the surnames, and the apostrophe must survive the copy. Three 20-letter parts make
// 20+1+20+2+20 = 63 characters, cut to the first 60. Empty parts leave " , ". CASEF and REDUIT get
// "000000" as their check code.
TEST_F(DetallesTest, DerivedColumnsOfTheWorkingRows) {
  struct Caso {
    const char* nombre;
    const char* tema;
    Campos guardado;  // over a row of marks
    const char* documento;  // the row's nro_doc, to find it
    std::map<std::string, std::string> esperado;
  };
  const std::string veinte = "ABCDEFGHIJKLMNOPQRST";
  const Caso casos[] = {
      {"person", "CASEF",
       {{"nro_doc", "10"}, {"tipo_des", "1"}, {"des_apellido_p", "PEREZ"}, {"des_apellido_m", "GOMEZ"},
        {"des_nombres", "JUAN"}, {"cnumero", "123456"}},
       "10", {{"des_nom_razon", "PEREZ GOMEZ, JUAN"}, {"cnumero", "000000"}}},
      {"company", "CASEF",
       {{"nro_doc", "11"}, {"tipo_des", "0"}, {"des_razon", "O'HARA S.A."}, {"des_apellido_p", "X"}},
       "11", {{"des_nom_razon", "O'HARA S.A."}}},
      {"long names cut to 60", "REDUIT",
       {{"nro_doc", "12"}, {"tipo_des", "2"}, {"des_apellido_p", veinte}, {"des_apellido_m", veinte},
        {"des_nombres", veinte}},
       "12", {{"des_nom_razon", rt::Left(veinte + " " + veinte + ", " + veinte, 60)}, {"cnumero", "000000"}}},
      {"a person without names", "REDUIT",
       {{"nro_doc", "13"}, {"tipo_des", "1"}, {"des_apellido_p", ""}, {"des_apellido_m", ""}, {"des_nombres", ""}},
       "13", {{"des_nom_razon", " , "}}},
  };
  for (const auto& c : casos) {
    const std::string tabla = "F917" + std::string(c.tema);
    Guarda(tabla, kRucAlfa, Con(Generica(tabla, 1), c.guardado));
  }
  // A destruction before a notary names no justice of the peace, whatever is stored.
  for (const auto& [testigo, documento] : {std::pair{1, "20"}, {2, "21"}})
    Guarda("F917DESMEDROS", kRucAlfa,
           Con(Generica("F917DESMEDROS", 1), {{"ind_destruccion", testigo}, {"num_documento", documento},
                                              {"id_juzg_paz", "JUZGADO 7"}, {"cnumero", "777777"}}));
  // Box 123 is stored as a number; the working row holds it as the text "123" and keeps the stored
  // check code.
  Guarda("F917RTAFTEEXT", kRucAlfa, Con(Generica("F917RTAFTEEXT", 1), {{"casilla", 123}, {"cnumero", "654321"}}));

  AbreRegistrada([&](Frm917&) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nombre);
      // Each case's row is found by the document number it was stored with.
      const auto filas = Trabajo(c.tema, " WHERE nro_doc=?", {c.documento});
      ASSERT_EQ(filas.size(), 1u);
      for (const auto& [columna, valor] : c.esperado) EXPECT_EQ(filas[0][columna].Text(), valor) << columna;
    }
    const auto juez = [&](const char* documento) {
      return Trabajo("DESMEDROS", " WHERE num_documento=?", {documento}).First();
    };
    // With witness 1, the stored justice of the peace is blanked; with witness 2, it is kept.
    // DESMEDROS keeps its stored check code because it is not in `kSinCodigo`.
    EXPECT_EQ(juez("20")["id_juzg_paz"].Text(), "");
    EXPECT_EQ(juez("21")["id_juzg_paz"].Text(), "JUZGADO 7");
    EXPECT_EQ(juez("21")["cnumero"].Text(), "777777");
    const auto credito = Trabajo("RTAFTEEXT").First();
    EXPECT_EQ(credito["casilla"], db::Value("123"));
    EXPECT_EQ(credito["cnumero"].Text(), "654321");
  });
}

// Coded columns are shown through the code tables, so a grid cell holds the name rather than the
// stored code. OPERFIN rows are split between two grids by `ind_tipo_oper`: type 1 goes to
// grdOperAdministradas and type 2 to grdAdmistOperaciones. grdMineria stays empty because no
// mining sheet is stored.
TEST_F(DetallesTest, ListsShowTheWorkingRowsWithNamesInPlaceOfCodes) {
  struct Caso {
    const char* grilla;
    int filas;
    const char* campo;  // of the first row
    const char* visto;
  };
  const auto guarda = [&](const char* tema, const Campos& cambios) {
    Guarda("F917" + std::string(tema), kRucAlfa, Con(Generica("F917" + std::string(tema), 1), cambios));
  };
  guarda("SOCIOS", {{"tipo_socio", "01"}, {"tipo_doc_socio", 1}, {"cod_pais", "9063"}});
  guarda("MERMAS", {{"ind_inf_tecnico", 2}, {"tip_documento", 6}});
  guarda("DESMEDROS", {{"ind_destruccion", 2}, {"tip_documento", 1}});
  guarda("PEREXTRA", {{"ind_ident_juz", "3"}});
  guarda("ALQUILER", {{"tipo_doc", 6}});
  guarda("REGALIAS", {{"tip_documento", 1}});
  guarda("OPERFIN", {{"ind_tipo_oper", 1}, {"tip_documento", 6}});
  // A different `correl_cont` keeps this second OPERFIN row distinct from the first.
  guarda("OPERFIN", {{"ind_tipo_oper", 2}, {"correl_cont", 2}, {"tip_documento", 1}});
  guarda("VEHIC", {{"cod_categ", "A3"}});
  const Caso casos[] = {
      {"grdPricipalesSocios", 1, "tipo_socio", "Persona Natural Domiciliado"},
      {"grdPricipalesSocios", 1, "tipo_doc_socio", "DNI"},
      {"grdPricipalesSocios", 1, "cod_pais", "ARGENTINA"},
      {"grdMermas", 1, "ind_inf_tecnico", "Organismo Técnico Competente"},
      {"grdMermas", 1, "tip_documento", "RUC"},
      {"grdDesmedros", 1, "ind_destruccion", "Juez de Paz"},
      {"grdDesmedros", 1, "tip_documento", "DNI"},
      {"grdPerdidasExtraord", 1, "ind_ident_juz", "Corte superior"},
      {"grdAlquileres", 1, "tipo_doc", "RUC"},
      {"grdRegalias", 1, "tip_documento", "DNI"},
      {"grdOperAdministradas", 1, "tip_documento", "RUC"},
      {"grdAdmistOperaciones", 1, "tip_documento", "DNI"},
      {"grdVehiculos", 1, "des_placa", "1"},
      {"grdMineria", 0, nullptr, nullptr},
  };
  AbreRegistrada([&](Frm917& f) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.grilla) + " " + (c.campo ? c.campo : ""));
      ASSERT_EQ(f.Get<forms::Grid>(c.grilla).RowCount(), c.filas);
      if (c.campo) {
        EXPECT_EQ(Celda(f, c.grilla, 0, c.campo), c.visto);
      }
    }
    EXPECT_EQ(Celda(f, "grdOperAdministradas", 0, "ind_tipo_oper"), "1");
    EXPECT_EQ(Celda(f, "grdAdmistOperaciones", 0, "ind_tipo_oper"), "2");
  });
}

// Picking the first taxpayer and then the second reloads the form twice. The document-type column
// must still hold exactly one set of values, the same count `CargaValoresTipoDoc` returns. The
// chart must still have 295 rows, not a doubled set.
TEST_F(DetallesTest, ChoosingTaxpayersOneAfterAnotherKeepsOneValueListPerColumn) {
  const auto tipos = shell::ModFuncionesGenerales::CargaValoresTipoDoc(ctx).size();
  Abre({}, [&](Frm917& f) {
    auto& ruc = f.Get<forms::ComboBox>("CmbRuc");
    ruc.SetListIndex(0);
    ruc.SetListIndex(1);
    const auto& socios = f.Get<forms::Grid>("grdPricipalesSocios");
    EXPECT_EQ(ColumnaDe(socios, "tipo_doc_socio").valueItems.size(), tipos);
    EXPECT_EQ(Trabajo("BALANCE").size(), 295u);
  });
}

// Each case empties both annex tables before storing its sheets, because every open reads them
// again. Missing amounts count as 0: 200 + 0 + 300 = 500, and 1000 + 500 + 0 = 1500, shown as
// "1,500". The hydrocarbon tax gives 1234567 + 33 = 1,234,600.
TEST_F(DetallesTest, AnnexTotalsShowTheSumsOfTheirSheets) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<db::Value, db::Value>> mineria;  // mto_sld_fa_fis, mto_sld_fa_con
    std::vector<db::Value> hidrocarburos;                    // mto_imp_renta
    const char* fisco;
    const char* contribuyente;
    const char* impuesto;
  };
  const Caso casos[] = {
      {"no sheets", {}, {}, "0", "0", "0"},
      {"a missing amount counts 0", {{"200", "1000"}, {db::Value(), "500"}, {"300", db::Value()}}, {}, "500", "1,500",
       "0"},
      {"hydrocarbons", {}, {"1234567", "33"}, "0", "0", "1,234,600"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM F917MINERIA");
    ctx.dbDatos.Execute("DELETE FROM F917HIDROCAR");
    // Numbering continues from mining into hydrocarbons, so within a case no two sheets share an
    // annex number.
    int anexo = 0;
    for (const auto& [fisco, contribuyente] : c.mineria) {
      ++anexo;
      Guarda("F917MINERIA", kRucAlfa,
             Con(Generica("F917MINERIA", 1), {{"nro_anexo", anexo}, {"nro_concesion", std::to_string(anexo)},
                                              {"mto_sld_fa_fis", fisco}, {"mto_sld_fa_con", contribuyente}}));
    }
    for (const auto& impuesto : c.hidrocarburos) {
      ++anexo;
      Guarda("F917HIDROCAR", kRucAlfa,
             Con(Generica("F917HIDROCAR", 1), {{"nro_anexo", anexo}, {"nro_lote", std::to_string(anexo)},
                                               {"mto_imp_renta", impuesto}}));
    }
    AbreRegistrada([&](Frm917& f) {
      EXPECT_EQ(f.Get<forms::TextBox>("txtSaldoFavorFisco").Text(), c.fisco);
      EXPECT_EQ(f.Get<forms::TextBox>("txtSaldoFavorContrib").Text(), c.contribuyente);
      EXPECT_EQ(f.Get<forms::TextBox>("txtTotalHidrocar").Text(), c.impuesto);
      EXPECT_EQ(f.Get<forms::Grid>("grdMineria").RowCount(), static_cast<int>(c.mineria.size()));
    });
  }
}

// Account 101's chart description is padded with spaces around 90 letters. The working row must
// show it trimmed and cut to 80. Account 891 is left out of the chart, every amount, mark and
// check code is null, and every footer and result box is 0.
TEST_F(DetallesTest, ANewDeclarationLaysOutTheChartWithoutAmounts) {
  const std::string larga(90, 'D');
  ctx.dbDatos.Execute("UPDATE F917BALCUEN SET descrip=? WHERE codigo='101'", {"  " + larga + "  "});
  Abre({}, [&](Frm917& f) {
    const auto filas = Trabajo("BALANCE");
    ASSERT_EQ(filas.size(), 295u);
    EXPECT_EQ(f.Get<forms::Grid>("grdBalanceAPP").RowCount(), 295);
    EXPECT_EQ(filas[0]["codigo"].Text(), "101");
    EXPECT_EQ(filas[0]["descrip"].Text(), larga.substr(0, 80));
    EXPECT_EQ(filas[1]["descrip"].Text(), "Fondos fijos");
    EXPECT_TRUE(Trabajo("BALANCE", " WHERE codigo='891'").Empty());
    for (const auto& fila : filas) {
      for (const auto& m : kMontos) EXPECT_TRUE(fila[m].IsNull()) << fila["codigo"].Text() << " " << m;
      EXPECT_TRUE(fila["indica"].IsNull() && fila["cnumero"].IsNull());
    }
    for (const auto& m : kMontos) EXPECT_EQ(Pie(f, m), "0") << m;
    for (int n = 240; n <= 243; ++n) EXPECT_EQ(Caja(f, n), "0") << n;
  });
}

// Boxes 240 and 241 hold whatever liabilities exceed assets, or assets exceed liabilities; boxes
// 242 and 243 do the same for gains over losses, or losses over gains. In the first case: 1000 −
// 600 = 400 in 241, 500 − 300 = 200 in 242, and opening debits 1000 + 500 = 1500. "12abc" counts
// as 12. Rows 891 and 999 get no working row and add nothing to the footers.
TEST_F(DetallesTest, AStoredTrialBalanceFillsItsAccountsFootersAndResultBoxes) {
  using Cuenta = std::pair<const char*, Campos>;  // code, amounts
  struct Caso {
    const char* nombre;
    std::vector<Cuenta> cuentas;
    std::vector<const char*> cajas;  // 240 to 243
    std::map<std::string, std::string> pies;
  };
  const Caso casos[] = {
      {"assets above liabilities, gains above losses",
       {{"101", {{"saldos_ini_d", "1000"}, {"cuenta_bal_a", "1000"}}},
        {"104", {{"saldos_ini_d", "500"}}},
        {"421", {{"cuenta_bal_p", "600"}}},
        {"601", {{"result_nat_p", "300"}}},
        {"701", {{"result_nat_g", "500"}}}},
       {"0", "400", "200", "0"},
       {{"saldos_ini_d", "1500"}, {"cuenta_bal_a", "1000"}, {"cuenta_bal_p", "600"}, {"saldos_ini_h", "0"}}},
      {"liabilities above assets, losses above gains",
       {{"101", {{"cuenta_bal_a", "600"}}},
        {"421", {{"cuenta_bal_p", "1000"}}},
        {"601", {{"result_nat_p", "500"}}},
        {"701", {{"result_nat_g", "300"}}}},
       {"400", "0", "0", "200"},
       {}},
      {"equal totals",
       {{"101", {{"cuenta_bal_a", "500"}}}, {"421", {{"cuenta_bal_p", "500"}}}},
       {"0", "0", "0", "0"},
       {}},
      {"leading number, result row and unknown account",
       {{"101", {{"cuenta_bal_a", "12abc"}}},
        {"891", {{"cuenta_bal_a", "99999"}, {"cuenta_bal_p", "5"}}},
        {"999", {{"cuenta_bal_p", "5000"}}}},
       {"0", "12", "0", "0"},
       {{"cuenta_bal_a", "12"}, {"cuenta_bal_p", "0"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from an empty stored balance, so earlier cases' accounts do not add up.
    ctx.dbDatos.Execute("DELETE FROM F917BALANCE");
    for (const auto& [codigo, montos] : c.cuentas) Guarda("F917BALANCE", kRucAlfa, Con({{"codigo", codigo}}, montos));
    AbreRegistrada([&](Frm917& f) {
      EXPECT_EQ(Trabajo("BALANCE").size(), 295u);
      for (int n = 240; n <= 243; ++n) EXPECT_EQ(Caja(f, n), c.cajas[static_cast<std::size_t>(n - 240)]) << n;
      for (const auto& [campo, pie] : c.pies) EXPECT_EQ(Pie(f, campo), pie) << campo;
      // The stored amounts land in their accounts; the description stays the chart's.
      for (const auto& [codigo, montos] : c.cuentas) {
        const auto filas = Trabajo("BALANCE", " WHERE codigo=?", {codigo});
        // 891 and 999 get no working row, even though they have stored amounts.
        if (std::string_view(codigo) == "891" || std::string_view(codigo) == "999") {
          EXPECT_TRUE(filas.Empty()) << codigo;
          continue;
        }
        ASSERT_EQ(filas.size(), 1u) << codigo;
        for (const auto& [campo, monto] : montos) EXPECT_EQ(filas[0][campo].Text(), monto.Text()) << codigo;
      }
      // The stored rows hold no description, so "Caja" comes from the chart.
      EXPECT_EQ(Trabajo("BALANCE", " WHERE codigo='101'").First()["descrip"].Text(), "Caja");
    });
  }
}

}  // namespace
}  // namespace zev::declaration
