// The declaration form as it opens: new, registered and sent declarations on an installed
// family database, the taxpayer choice, the income tax and the monthly sums it computes, the
// Amazon answers and the identification fields, and a load that fails part-way.
#include "declaration/Frm917.h"

#include <gtest/gtest.h>

#include "engine/Casillas.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/database/SqlList.h"
#include "platform/family/FamilyTables.h"
#include "platform/family/ZEVStatBar.h"
#include "platform/forms/User.h"
#include "runtime/Text.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;

using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucBeta;
using ::zev::testing::kRucGamma;
// The refusal a new declaration shows when the chosen taxpayer already has a registered header;
// the taxpayer-choice test scripts its answer against this exact text and then checks it was the
// only prompt shown.
constexpr const char* kYaExiste =
    "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.";


// Tests open the form through the same entry the menu and lists use, and seed the family tables
// directly through ctx.dbDatos: stored tables (CAB, DET, ACTA) hold rows per taxpayer, while
// working tables (TMPACTA, TMPF917…) have no taxpayer columns and hold only the declaration being
// edited.
class Frm917Test : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    // The three taxpayers the new-declaration list must show; that test expects exactly three
    // entries, listed in an order other than the one given here.
    Contribuyentes({{kRucAlfa, "ALFA S.A."}, {kRucBeta, "BETA S.A.C."}, {kRucGamma, "GAMMA E.I.R.L."}});
    // Registered under another user, so it must stay out of the current user's list; the list
    // test's count of three fails if it leaks in.
    Contribuyentes({{"20499999993", "DE OTRO USUARIO S.A."}}, "OTRO");
  }

  // Opens a declaration as the menu and the lists do and acts inside it as the user.
  void Abre(int accion, const std::vector<std::string>& datos, const std::function<void(Frm917&)>& mientras) {
    // The handler has to be in place before AbreDeclaracion, because the form shows modally inside
    // that call; unloading it at the end is what lets the call return.
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      mientras(dynamic_cast<Frm917&>(f));
      f.Unload();
    });
    // Action 0 with no data starts a new declaration; action 1 with {ruc, name, "False"} opens a
    // registered one, and with "True", a correl and a control it opens that sent copy.
    shell::ModObjetos::AbreDeclaracion(ctx, accion, datos);
    // Fails when the form never showed, as when a load error closes it first, or when a scripted
    // answer went unused.
    EXPECT_TRUE(desktop.AllUsed());
  }
  void AbreNueva(const std::function<void(Frm917&)>& mientras) { Abre(0, {}, mientras); }

  // The form writes the chosen taxpayer's document and name here, so tests read the status bar to
  // see which taxpayer the form took.
  const family::ZEVStatBar& Barra() const { return mdi_->StatusBar(); }

  // ---- rows ----
  void Cabecera(const std::string& ruc) {
    // A header with estado 1 marks the taxpayer's 2005 declaration as registered: a new
    // declaration refuses that taxpayer and action 1 can open it.
    ctx.dbDatos.Execute(
        "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2005', '0917', 1, '0')",
        {ruc});
  }
  void Casilla(const std::string& ruc, const std::string& casilla, const std::string& valor) {
    // One stored box value; several tests call this after picking the taxpayer, standing for what
    // an assistant saved while the form was open.
    ctx.dbDatos.Execute(
        "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
        " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
        {ruc, casilla, valor});
  }
  void Mensual(const std::string& ruc, const std::string& mes, const std::string& tipo, const std::string& saluti) {
    // A stored monthly row, keyed by taxpayer; opening a registered declaration copies only that
    // taxpayer's rows into TMPACTA.
    ctx.dbDatos.Execute(
        "INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti, compen, otrcre,"
        " pago_r, factor, cNumero) VALUES (6, ?, '2005', '0917', ?, ?, ?, ' ', ' ', ' ', 0, '000000')",
        {ruc, mes, tipo, saluti});
  }
  void Trabajo(const std::string& mes, const std::string& tipo, const std::string& saluti,
               const std::string& compen = " ", const std::string& otrcre = " ", const std::string& pago = " ") {
    // A working monthly row with no taxpayer: the sum boxes read these, so inserting one and then
    // writing any text into a sum box makes it recompute. A single space stands for a blank
    // amount, as in the stored rows.
    ctx.dbDatos.Execute(
        "INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, compen, otrcre, pago_r, factor) VALUES (?, ?, ?, ?, ?, ?, 0)",
        {mes, tipo, saluti, compen, otrcre, pago});
  }
  // A row of every working table, as an earlier declaration would have left it.
  void FilasDeOtraDeclaracion() {
    // Fills every working table so a test that expects empty tables proves the form emptied them,
    // not that they were never filled.
    Trabajo("200503", "4", "500");
    for (const auto& tabla : TablasDetalle()) {
      std::string nombres, marcas;
      db::Params valores;
      // Each column gets a value of its own type (text "1", a date, else 1), so the insert needs
      // no knowledge of each table's layout.
      for (const auto& c : ctx.dbDatos.Columns(tabla)) {
        nombres += (nombres.empty() ? "" : ", ") + c.name;
        marcas += marcas.empty() ? "?" : ", ?";
        if (c.type == db::ColumnType::Text || c.type == db::ColumnType::Memo) valores.emplace_back("1");
        else if (c.type == db::ColumnType::Date) valores.emplace_back(rt::DateTime::Serial(2005, 6, 1));
        else valores.emplace_back(1);
      }
      ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
    }
  }
  // Names are compared in upper case, so a working table counts whatever case its name is stored
  // in.
  std::vector<std::string> TablasDetalle() {
    std::vector<std::string> out;
    // The investments abroad and the trusts belong to no topic: the declaration neither fills
    // nor empties them.
    for (const auto& t : ctx.dbDatos.Tables())
      if (rt::UCase(t).starts_with("TMPF917") && rt::UCase(t) != "TMPF917INVEXT" && rt::UCase(t) != "TMPF917FIDEICO")
        out.push_back(t);
    return out;
  }
  long Filas(const std::string& tabla) {
    // The table name goes into the SQL unquoted; it only ever comes from TablasDetalle or is
    // TMPACTA.
    return static_cast<long>(ctx.dbDatos.Query("SELECT COUNT(*) FROM " + tabla).First()[0].Integer());
  }
  // Defined after the tests as a member, so it can use the row helpers and desktop.
  void CargaFallidaJuntoATablasAjenas(const std::string& causa, bool registrada);
  // The working tables that hold rows. The trial balance, which always lays out the chart's
  // accounts, is left to DetallesTest.
  std::map<std::string, long> ConFilas() {
    // Only tables with rows are kept, so an empty map means every listed working table is empty.
    // After opening a registered ALFA with two monthly rows the map is {TMPACTA: 2}.
    std::map<std::string, long> out;
    auto tablas = TablasDetalle();
    tablas.push_back("TMPACTA");
    for (const auto& t : tablas)
      if (const long n = Filas(t); n && rt::UCase(t) != "TMPF917BALANCE") out[t] = n;
    return out;
  }

};

TEST_F(Frm917Test, ANewDeclarationOpensOnTheTaxpayerListWithEmptyWorkingTables) {
  // Leftover rows first, so the empty map below shows that a new declaration clears them.
  FilasDeOtraDeclaracion();
  AbreNueva([&](Frm917& f) {
    const auto& ruc = f.Get<forms::ComboBox>("CmbRuc");
    EXPECT_TRUE(ruc.Visible() && ruc.Enabled());
    ASSERT_EQ(ruc.ListCount(), 3);
    // Each entry is the document number, seven spaces, then the name.
    EXPECT_EQ(ruc.List(0), std::string(kRucGamma) + "       GAMMA E.I.R.L.");
    EXPECT_EQ(ruc.List(1), std::string(kRucAlfa) + "       ALFA S.A.");
    EXPECT_EQ(ruc.List(2), std::string(kRucBeta) + "       BETA S.A.C.");
    EXPECT_EQ(ruc.DropDownWidth(), 63 * desktop.AverageCharWidth());
    EXPECT_EQ(f.ActiveControl(), &ruc);
    EXPECT_FALSE(f.Get<forms::TextBox>("TxtNumRuc").Visible());
    EXPECT_FALSE(f.Get<forms::TextBox>("TxtRazon").Enabled());
    EXPECT_FALSE(f.Get<forms::Frame>("fraNOrden").Visible());
    EXPECT_EQ(Barra().numdoc(), "");
    EXPECT_EQ(Barra().razonsocial(), "");

    EXPECT_EQ(ConFilas(), (std::map<std::string, long>{}));
    // An empty schedule shows "(0)" in box 128 but leaves 131 blank; the schedule test expects the
    // same on no rows.
    EXPECT_EQ(Caja(f, 128).Text(), "(0)");
    EXPECT_EQ(Caja(f, 131).Text(), "");
    EXPECT_EQ(Caja(f, 113).Text(), "0");
    // The rate a new declaration starts with, before any regime option changes it.
    EXPECT_EQ(ctx.sTasaRenta, "30");

    // Both Amazon questions answered No: the regime part is closed.
    EXPECT_TRUE(Opcion(f, "OptLeyAmazonia", 0).Value() && Opcion(f, "OptUbicAmazonia", 0).Value());
    EXPECT_FALSE(f.Get<forms::Frame>("Frame20").Enabled());
    EXPECT_FALSE(f.Get<forms::TextBox>("TxtOfReg").Enabled());
    EXPECT_FALSE(f.Get<forms::MaskedEdit>("MkePeriodo").Enabled());
    EXPECT_FALSE(f.Get<forms::TabControl>("SSTab2").TabVisible(2));
    for (int tab : {3, 4, 5}) EXPECT_FALSE(f.Get<forms::TabControl>("SSTab3").TabVisible(tab));

    const auto& zona = f.Get<forms::ComboBox>("CmbZona");
    EXPECT_EQ(zona.List(0), rt::Space(115));
    // Each zone entry is the department padded to 25 characters, 100 blanks, then its
    // two-character code; entry 0 is all blanks, for no zone.
    EXPECT_EQ(zona.List(15), rt::Left("LIMA" + rt::Space(25), 25) + rt::Space(100) + "15");
    // The code after the blanks stays out of sight: the open list shows the departments alone.
    EXPECT_EQ(zona.ShownLength(), 25);
    const auto& tipoDoc = f.Get<forms::ComboBox>("cboTipDocRepLegal");
    // The blank first entry is "no document type"; choosing it writes two spaces to box 225.
    EXPECT_EQ(tipoDoc.List(0), rt::Space(75));
    EXPECT_EQ(tipoDoc.DropDownWidth(), 13 * desktop.AverageCharWidth());
    // The pointer is checked after loading, so a load that sets a wait pointer has to restore it.
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  });
}

TEST_F(Frm917Test, ADeclaredTaxpayerIsRefusedAndNothingOfItOrOfThePreviousTaxpayerStays) {
  // BETA is registered and has stored rows; refusing it must not copy any of them into the working
  // tables.
  Cabecera(kRucBeta);
  Casilla(kRucBeta, "100", "5000");
  Mensual(kRucBeta, "200503", "4", "900");
  AbreNueva([&](Frm917& f) {
    auto& ruc = f.Get<forms::ComboBox>("CmbRuc");
    // A free taxpayer: sRuc, the name (shown with three leading spaces), the status bar and focus
    // all follow, and AlgunCambio is set.
    forms::user::Choose(ruc, 1);  // ALFA, free
    EXPECT_EQ(f.sRuc, kRucAlfa);
    EXPECT_EQ(f.Get<forms::TextBox>("TxtRazon").Text(), "   ALFA S.A.");
    EXPECT_EQ(Barra().numdoc(), kRucAlfa);
    EXPECT_EQ(Barra().razonsocial(), "ALFA S.A.");
    EXPECT_EQ(f.ActiveControl(), &f.Get<forms::TextBox>("TxtTelefono"));
    EXPECT_TRUE(f.AlgunCambio);

    // What the user enters for ALFA: a box and a monthly row.
    Trabajo("200503", "4", "500");
    Caja(f, 128).SetText("");
    // Writing to 128 recomputes it from the row just inserted: 500 with blank compensation and
    // payment gives "(500)".
    EXPECT_EQ(Caja(f, 128).Text(), "(500)");
    Caja(f, 100).SetText("1,234");

    // The answer is scripted before the choice, since the refusal shows during it.
    desktop.Answer(MsgResult::OK, kYaExiste);
    forms::user::Choose(ruc, 2);  // BETA, declared
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
    EXPECT_EQ(desktop.Messages().back().title, Frm917::kCaption);
    // The refused pick clears sRuc and returns focus to the list, though the name box still shows
    // BETA; box 100, box 128 and every working table are reset, so nothing typed for ALFA
    // survives.
    EXPECT_EQ(f.sRuc, "");
    EXPECT_EQ(f.ActiveControl(), &ruc);
    EXPECT_EQ(f.Get<forms::TextBox>("TxtRazon").Text(), "   BETA S.A.C.");
    EXPECT_EQ(Caja(f, 100).Text(), "");
    EXPECT_EQ(Caja(f, 128).Text(), "(0)");
    EXPECT_EQ(ConFilas(), (std::map<std::string, long>{}));

    forms::user::Choose(ruc, 0);  // GAMMA, free
    EXPECT_EQ(f.sRuc, kRucGamma);
    EXPECT_EQ(Barra().numdoc(), kRucGamma);
  });
  // The only prompt overall, so picking GAMMA afterwards raised no message.
  EXPECT_EQ(desktop.Prompts(), std::vector<std::string>{kYaExiste});
}

TEST_F(Frm917Test, PickingAnotherFreeTaxpayerStartsFromEmptyWorkingTables) {
  AbreNueva([&](Frm917& f) {
    auto& ruc = f.Get<forms::ComboBox>("CmbRuc");
    forms::user::Choose(ruc, 1);
    Trabajo("200601", "9", "700");
    // The type-9 row of 700 feeds box 131 as "(700)"; after the switch the row is gone and 131 is
    // blank again.
    Caja(f, 131).SetText("x");
    EXPECT_EQ(Caja(f, 131).Text(), "(700)");
    forms::user::Choose(ruc, 0);
    EXPECT_EQ(f.sRuc, kRucGamma);
    EXPECT_EQ(ConFilas(), (std::map<std::string, long>{}));
    EXPECT_EQ(Caja(f, 131).Text(), "");
  });
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(Frm917Test, ARegisteredDeclarationOpensWithItsTaxpayerZoneAndDocumentType) {
  Cabecera(kRucAlfa);
  // Box 209 holds the zone code, 225 the representative's document type and 226 its number.
  for (const auto& [casilla, valor] : {std::pair{"209", "15"}, {"225", "01"}, {"226", "12345678"}})
    Casilla(kRucAlfa, casilla, valor);
  Mensual(kRucAlfa, "200501", "4", "175");
  Mensual(kRucAlfa, "200603", "9", "1500");
  // Another taxpayer's row, which the load must skip; the map check below finds only ALFA's two.
  Mensual(kRucBeta, "200502", "4", "999");
  Abre(1, {kRucAlfa, "ALFA S.A.", "False"}, [&](Frm917& f) {
    const auto& numRuc = f.Get<forms::TextBox>("TxtNumRuc");
    EXPECT_EQ(numRuc.Text(), kRucAlfa);
    EXPECT_TRUE(numRuc.Visible());
    EXPECT_FALSE(numRuc.Enabled());
    EXPECT_FALSE(f.Get<forms::ComboBox>("CmbRuc").Visible());
    EXPECT_EQ(f.Get<forms::TextBox>("TxtRazon").Text(), "ALFA S.A.");
    EXPECT_EQ(Barra().numdoc(), kRucAlfa);
    EXPECT_EQ(Barra().razonsocial(), "ALFA S.A.");
    EXPECT_EQ(f.ActiveControl(), &f.Get<forms::TextBox>("TxtTelefono"));

    const auto& zona = f.Get<forms::ComboBox>("CmbZona");
    // The zone entry whose code matches box 209's "15" is selected.
    EXPECT_EQ(rt::Trim(rt::Left(zona.Text(), 25)), "LIMA");
    EXPECT_EQ(Caja(f, 209).Text(), "15");
    const auto& tipoDoc = f.Get<forms::ComboBox>("cboTipDocRepLegal");
    EXPECT_EQ(rt::Left(tipoDoc.Text(), 7), "01  -  ");
    EXPECT_EQ(f.Get<forms::Label>("lblocul").Caption(), "01");
    EXPECT_EQ(Caja(f, 226).Text(), "12345678");  // the loaded number stays
    // The number stays as loaded, and the length limit follows type 01, as when a user picks it.
    EXPECT_EQ(Caja(f, 226).MaxLength(), 8);

    EXPECT_EQ(ConFilas(), (std::map<std::string, long>{{"TMPACTA", 2}}));
    // Type-4 rows sum into 128 and type-9 rows into 131: 175 → "(175)", 1500 → "(1,500)".
    EXPECT_EQ(Caja(f, 128).Text(), "(175)");
    EXPECT_EQ(Caja(f, 131).Text(), "(1,500)");
    EXPECT_FALSE(f.Get<forms::Frame>("fraNOrden").Visible());
    EXPECT_TRUE(f.Get<forms::CommandButton>("CmdValidar").Enabled());
  });
}

TEST_F(Frm917Test, ASentCopyOpensLockedWithItsOrderNumber) {
  struct Caso {
    double norden;
    const char* visto;
  };
  // A zero order number is shown as an empty box, not "0".
  for (const auto& c : {Caso{123456, "123456"}, Caso{0, ""}}) {
    SCOPED_TRACE(c.visto);
    // Emptied each round, so the copy opened holds just this round's header and row.
    ctx.dbDatos.Execute("DELETE FROM HCAB");
    ctx.dbDatos.Execute("DELETE FROM HACTA");
    ctx.dbDatos.Execute(
        "INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, norden, fec_env, CONTROL, cNumero)"
        " VALUES (6, ?, '2005', '0917', '001', ?, ?, 'CTRL01', '0')",
        {kRucAlfa, c.norden, rt::DateTime::Serial(2006, 3, 1)});
    ctx.dbDatos.Execute(
        "INSERT INTO HACTA (tip_doc_d, doc_id_d, periodo, formulario, correl, per_pag, tipo_asist, saluti, compen,"
        " otrcre, pago_r, factor, cNumero) VALUES (6, ?, '2005', '0917', '001', '200502', '4', '300', ' ', ' ', ' ',"
        " 0, '000000')",
        {kRucAlfa});
    Abre(1, {kRucAlfa, "ALFA S.A.", "True", "001", "CTRL01"}, [&](Frm917& f) {
      // Assistant boxes are skipped in the lock check; every other flat box must be locked and
      // greyed.
      const std::vector<int> abiertas{103, 105, 108, 128, 301, 303, 304, 335, 337};
      for (int n : CasillasPlanas()) {
        if (std::find(abiertas.begin(), abiertas.end(), n) != abiertas.end()) continue;
        EXPECT_TRUE(Caja(f, n).Locked()) << n;
        EXPECT_EQ(Caja(f, n).BackColor(), forms::colors::ButtonFace) << n;
      }
      // The assistant boxes keep their own state: their dialogs show the sent rows.
      for (int n : abiertas) EXPECT_EQ(Caja(f, n).BackColor(), forms::colors::Cyan) << n;
      EXPECT_FALSE(Caja(f, 113).Enabled());
      EXPECT_FALSE(f.Get<forms::CommandButton>("CmdValidar").Enabled());
      EXPECT_FALSE(f.Get<forms::TextBox>("TxtTelefono").Enabled());
      EXPECT_FALSE(f.Get<forms::ComboBox>("CmbZona").Enabled());
      EXPECT_FALSE(Opcion(f, "OptMermas", 1).Enabled());
      EXPECT_FALSE(f.Get<forms::CommandButton>("cmdSocios", 3).Enabled());
      EXPECT_FALSE(f.Get<forms::CommandButton>("cmdDistribucion", 3).Enabled());
      EXPECT_TRUE(f.Get<forms::Frame>("fraNOrden").Visible());
      EXPECT_EQ(f.Get<forms::TextBox>("TxtNumOrdenE", 0).Text(), c.visto);
      // The sent copy's own monthly row, 300 from HACTA, feeds 128.
      EXPECT_EQ(Caja(f, 128).Text(), "(300)");
    });
  }
}

TEST_F(Frm917Test, AFailingLoadTellsTheUserEmptiesTheWorkingTablesAndCloses) {
  FilasDeOtraDeclaracion();
  // With one working table missing, the new declaration's load fails partway through.
  ctx.dbDatos.DropTable("TMPF917CASEF");
  // One OK for the error message; any further prompt would leave AllUsed-style checks failing and
  // the count below would be more than one.
  desktop.Answer(MsgResult::OK);
  shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
  ASSERT_EQ(desktop.Messages().size(), 1u);
  const auto& m = desktop.Messages()[0];
  EXPECT_TRUE(m.prompt.starts_with("No se pudo cargar la declaración.\nError Número : ")) << m.prompt;
  EXPECT_EQ(m.Icon(), forms::mb::Critical);
  EXPECT_EQ(m.title, Frm917::kCaption);
  // The dropped table no longer appears in TablasDetalle, so this checks that the remaining
  // leftovers were emptied.
  EXPECT_EQ(ConFilas(), (std::map<std::string, long>{}));
  // No form is shown: the load failed before the form opened.
  EXPECT_TRUE(desktop.ShownForms().empty());
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
}

// A load that fails empties the family's working tables by their names: another program's tables
// keep their rows, whatever their names (a copy named after a working table, another case, a quote).
void Frm917Test::CargaFallidaJuntoATablasAjenas(const std::string& causa, bool registrada) {
  FilasDeOtraDeclaracion();
  // Three foreign tables with distinct counts (3, 2, 1): a name that extends a working table's, a
  // lower-case TMPF917 prefix, and one with a double quote in it.
  const std::map<std::string, long> ajenas{{"TMPF917REDUIT_respaldo", 3}, {"tmpf917_notas", 2}, {"TMPF917\"citada", 1}};
  // Unlike Filas, this quotes the name, since one table's name contains a quote.
  const auto filas = [&](const std::string& tabla) {
    return static_cast<long>(ctx.dbDatos.Query("SELECT count(*) FROM " + db::Quote(tabla)).First()[0].Integer());
  };
  for (const auto& [tabla, n] : ajenas) {
    std::string sql = "CREATE TABLE " + db::Quote(tabla) + " (nota TEXT)";
    for (long i = 0; i < n; ++i) sql += "; INSERT INTO " + db::Quote(tabla) + " VALUES ('de otro programa')";
    // sqlite3_exec runs the whole semicolon-joined script in one call.
    ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  // The cause may be several statements, as in the renamed-column case, so it runs the same way.
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(), causa.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << causa;
  desktop.Answer(MsgResult::OK);
  if (registrada)
    shell::ModObjetos::AbreDeclaracion(ctx, 1, {kRucAlfa, "ALFA S.A.", "False"});
  else
    shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
  ASSERT_EQ(desktop.Messages().size(), 1u);
  const std::string& aviso = desktop.Messages()[0].prompt;
  EXPECT_TRUE(aviso.starts_with("No se pudo cargar la declaración.")) << aviso;
  for (const auto& [tabla, n] : ajenas) EXPECT_EQ(filas(tabla), n) << tabla;
  // The trial balance always lays out the chart's accounts.
  for (const auto& tabla : family::WorkingTables()) {
    if (!ctx.dbDatos.TableExists(tabla) || tabla == "TMPF917BALANCE") continue;
    EXPECT_EQ(filas(tabla), 0) << tabla;
  }
}

TEST_F(Frm917Test, AFailingLoadForAMissingWorkingTableEmptiesNoTableOfAnotherProgram) {
  CargaFallidaJuntoATablasAjenas("DROP TABLE TMPF917CASEF", false);
}

TEST_F(Frm917Test, AFailingLoadForARenamedStoredColumnEmptiesNoTableOfAnotherProgram) {
  const std::string ruc = kRucAlfa;
  // A header registers ALFA and a row is stored in F917REDUIT; renaming one of its columns then
  // makes loading that registered declaration fail.
  CargaFallidaJuntoATablasAjenas(
      "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, '" + ruc +
          "', '2005', '0917', 1, '0'); INSERT INTO F917REDUIT VALUES (6, '" + ruc + "', '2005', '0917', 0, 1, "
          "'66666666', '1', 'SOTO', 'LUNA', 'LUIS', '', '2005-06-01', '1000', '41', '2005-06-10', '0'); "
          "ALTER TABLE F917REDUIT RENAME COLUMN des_razon TO razon",
      true);
}

// The income tax and the boxes before it, from a new declaration whose Amazon questions are
// answered No.
// The computations' own cases run on boxes without a form; here the form's controls feed them
// and one typed amount ripples through the real boxes.
TEST_F(Frm917Test, IncomeTaxByRegime) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, int>> opciones;
    // Matched against the trimmed last ten characters of each entry; with no match nothing is
    // selected.
    const char* beneficio;  // code of the tax-benefit list, "" none
    // Order matters: each write ripples through the dependent boxes, so a later write can
    // overwrite an earlier one's effect.
    std::vector<std::pair<int, const char*>> casillas;  // written in this order
    std::map<int, std::string> esperado;
    const char* tasa;
    bool bloqueada;
  };
  // General: 1,234 at 30% is 370.2, shown as 370. Benefit 2 at 15%: 1,001 gives 150.15 → 150.
  // Amazon zone 2 at 5%: 30 gives 1.5 → 2, so halves round up. The loss case nets 5,000 + 1,000 −
  // 1,000 − 6,000 = −1,000, expected as (1,000) in 107 with the tax at 0. Under a stability
  // agreement the tax box is left unlocked and keeps the 12,345 typed before box 100.
  const Caso casos[] = {
      {"general", {}, "", {{100, "1234"}},
       {{106, "1,234"}, {107, "(0)"}, {110, "1,234"}, {111, "(0)"}, {113, "370"}}, "30", true},
      {"loss of the year", {}, "", {{100, "5,000"}, {103, "1,000"}, {105, "(1,000)"}, {101, "(6,000)"}},
       {{106, "0"}, {107, "(1,000)"}, {110, "0"}, {113, "0"}}, "30", true},
      {"benefit 2", {{"OptBeneficiosTrib", 1}}, "2", {{100, "1,001"}}, {{113, "150"}}, "15", true},
      {"Amazon zone 2", {{"OptUbicAmazonia", 1}, {"OptDomFiscal", 1}, {"OptZona", 1}}, "", {{100, "30"}},
       {{113, "2"}}, "5", true},
      {"stability agreement", {{"OptConvEstab", 1}}, "", {{113, "12,345"}, {100, "9,000"}}, {{113, "12,345"}}, "30",
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    AbreNueva([&](Frm917& f) {
      // Set directly rather than clicked, as the form's handlers react to the value.
      for (const auto& [par, i] : c.opciones) Opcion(f, par, i).SetValue(true);
      if (*c.beneficio) {
        auto& lista = f.Get<forms::ComboBox>("cboBeneficiosTrib");
        for (int i = 0; i < lista.ListCount(); ++i)
          if (rt::Trim(rt::Right(lista.List(i), 10)) == c.beneficio) lista.SetListIndex(i);
      }
      for (const auto& [n, texto] : c.casillas) Caja(f, n).SetText(texto);
      for (const auto& [n, texto] : c.esperado) EXPECT_EQ(Caja(f, n).Text(), texto) << n;
      EXPECT_EQ(ctx.sTasaRenta, c.tasa);
      EXPECT_EQ(Caja(f, 113).Locked(), c.bloqueada);
    });
  }
}

// The loss balances and their compensation come from the box rows the box-108 assistant stored.
TEST_F(Frm917Test, LossBalanceCarriedForward) {
  AbreNueva([&](Frm917& f) {
    forms::user::Choose(f.Get<forms::ComboBox>("CmbRuc"), 1);  // ALFA
    // Stored after ALFA is picked, as the box-108 assistant would leave them; writing box 100 then
    // reruns the chain.
    Casilla(kRucAlfa, "881", "3000");
    Casilla(kRucAlfa, "885", "1000");
    Caja(f, 100).SetText("1,000");
    EXPECT_EQ(Caja(f, 108).Text(), "(1,000)");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalSaldo").Text(), "3000");
    // With 1,000 of income, 108 compensates (1,000) against the 3,000 balance, and 111 shows the
    // remaining (2,000).
    EXPECT_EQ(Caja(f, 111).Text(), "(2,000)");
  });
}

TEST_F(Frm917Test, MonthlySchedulesSumIntoTheirBoxes) {
  struct Fila {
    const char* mes;
    const char* tipo;
    const char* saluti;
    const char* compen = " ";
    const char* pago = " ";
  };
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    std::map<int, std::string> esperado;
  };
  // Every month of 2005, and January 2006, which falls outside the window.
  std::vector<std::string> meses;
  for (int m = 1; m <= 12; ++m) meses.push_back("2005" + std::string(m < 10 ? "0" : "") + std::to_string(m));
  meses.push_back("200601");
  std::vector<Fila> retenciones;
  // c_str points into meses, which is complete before this loop; growing meses afterwards could
  // move its strings and leave these pointers dangling.
  for (const auto& mes : meses) retenciones.push_back({mes.c_str(), "8", "1000"});

  // April 2006 sums 100 + 50 + 25 = 175 into 128. Twelve 1,000 withholdings give (12,000) in 130;
  // January 2006's row falls outside the window.
  const Caso casos[] = {
      {"no rows", {}, {{128, "(0)"}, {130, "(0)"}, {126, ""}, {131, ""}}},
      {"payments on account of April 2006", {{"200604", "4", "100", "50", "25"}}, {{128, "(175)"}}},
      {"withholdings of 2005 only", retenciones, {{130, "(12,000)"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    AbreNueva([&](Frm917& f) {
      for (const auto& r : c.filas) Trabajo(r.mes, r.tipo, r.saluti, r.compen, " ", r.pago);
      for (const auto& [n, texto] : c.esperado) {
        // Any text triggers the recompute; the box's own calculation replaces the "x".
        Caja(f, n).SetText("x");
        EXPECT_EQ(Caja(f, n).Text(), texto) << n;
      }
    });
  }
}

TEST_F(Frm917Test, AmazonAnswersOpenAndCloseTheRegime) {
  AbreNueva([&](Frm917& f) {
    auto& registro = f.Get<forms::TextBox>("TxtOfReg");
    auto& ubigeo = f.Get<forms::TextBox>("TxtUbigeo");
    Muestra(registro);
    // Answering Yes to the location question unchecks and disables the law question's No, opens
    // the regime frame and the registry field; the zone button waits for the domicile and zone
    // answers.
    forms::user::Click(Opcion(f, "OptUbicAmazonia", 1));
    EXPECT_FALSE(Opcion(f, "OptLeyAmazonia", 0).Value() || Opcion(f, "OptLeyAmazonia", 0).Enabled());
    EXPECT_TRUE(f.Get<forms::Frame>("Frame20").Enabled());
    EXPECT_TRUE(registro.Enabled());
    EXPECT_EQ(registro.BackColor(), forms::colors::White);
    EXPECT_FALSE(f.Get<forms::CommandButton>("CmdZona1").Enabled());

    forms::user::Click(Opcion(f, "OptDomFiscal", 1));
    forms::user::Click(Opcion(f, "OptZona", 0));
    EXPECT_TRUE(f.Get<forms::CommandButton>("CmdZona1").Enabled());
    // Activate copies the context's location code into TxtUbigeo; picking the other zone then
    // clears both.
    ctx.sCodUbigeo = "150101";  // as the location dialog leaves it
    f.Activate();
    EXPECT_EQ(ubigeo.Text(), "150101");
    forms::user::Click(Opcion(f, "OptZona", 1));  // the other zone: the code goes
    EXPECT_EQ(ubigeo.Text(), "");
    EXPECT_EQ(ctx.sCodUbigeo, "");

    registro.SetText("LIMA-1");
    // Going back to No on the location alone keeps the regime open; only No on the law question
    // closes it and empties the registry.
    forms::user::Click(Opcion(f, "OptUbicAmazonia", 0));  // the regime stays open
    EXPECT_TRUE(registro.Enabled());
    forms::user::Click(Opcion(f, "OptLeyAmazonia", 0));
    EXPECT_FALSE(registro.Enabled());
    EXPECT_EQ(registro.Text(), "");
    EXPECT_TRUE(Opcion(f, "OptUbicAmazonia", 0).Enabled());
  });
}

TEST_F(Frm917Test, IdentificationFieldsFilterTheirKeys) {
  struct Caso {
    const char* campo;
    int index;
    const char* tecleado;
    const char* queda;
  };
  // The phone keeps digits only; the name drops the accented letter and the dot; the registry
  // drops the space; the fixed-asset field keeps digits only.
  const Caso casos[] = {
      {"TxtTelefono", -1, "12a-3.4", "1234"},
      {"TxtNombreA", -1, "José P.2", "Jos P2"},
      {"TxtOfReg", -1, "A-1 b", "A-1b"},
      {"TxtActFijAmazonia", -1, "12.5x", "125"},
  };
  AbreNueva([&](Frm917& f) {
    // Yes on the law question enables the registry fields that two of the cases type into.
    forms::user::Click(Muestra(Opcion(f, "OptLeyAmazonia", 1)));  // opens the registry fields
    for (const auto& c : casos) {
      auto& campo = f.Get<forms::TextBox>(c.campo, c.index);
      Muestra(campo);
      // Reset per field, so each one must set the flag itself.
      f.AlgunCambio = false;
      forms::user::Type(campo, c.tecleado);
      EXPECT_EQ(campo.Text(), c.queda) << c.campo;
      EXPECT_TRUE(f.AlgunCambio) << c.campo;
      // Enter has to move focus off each of these fields.
      forms::user::Type(campo, "\r");
      EXPECT_NE(f.ActiveControl(), &campo) << c.campo;
    }
    const int antes = desktop.ClipboardClears();
    // The right button on the document box clears the clipboard; the left button on the phone does
    // not, so the count rises by one only.
    forms::user::MouseDown(f.Get<forms::TextBox>("TxtNumRuc"), forms::mouse::Right);
    forms::user::MouseDown(f.Get<forms::TextBox>("TxtTelefono"), forms::mouse::Left);
    EXPECT_EQ(desktop.ClipboardClears(), antes + 1);
  });
}

TEST_F(Frm917Test, ZoneAndRepresentativeDocumentTypeSetTheirBoxes) {
  AbreNueva([&](Frm917& f) {
    auto& tipoDoc = f.Get<forms::ComboBox>("cboTipDocRepLegal");
    Muestra(tipoDoc);
    const auto item = [&](const char* codigo) {
      for (int i = 0; i < tipoDoc.ListCount(); ++i)
        if (rt::Left(tipoDoc.List(i), 2) == codigo) return i;
      return -1;
    };
    forms::user::Choose(tipoDoc, item("01"));
    EXPECT_EQ(Caja(f, 225).Text(), "01");
    EXPECT_EQ(Caja(f, 226).MaxLength(), 8);
    Caja(f, 226).SetText("12345678");
    // Changing the type clears a number that belonged to the previous one, and the limit follows
    // the new type: 8 for 01, 12 for 07.
    forms::user::Choose(tipoDoc, item("07"));
    EXPECT_EQ(Caja(f, 226).Text(), "");  // the number belonged to another type
    EXPECT_EQ(Caja(f, 226).MaxLength(), 12);
    forms::user::Choose(tipoDoc, 0);
    // The blank entry writes two spaces to 225 and sets no length limit; the blank zone likewise
    // writes two spaces to 209.
    EXPECT_EQ(Caja(f, 225).Text(), "  ");
    EXPECT_EQ(Caja(f, 226).MaxLength(), 0);

    auto& zona = f.Get<forms::ComboBox>("CmbZona");
    forms::user::Choose(zona, 15);
    EXPECT_EQ(Caja(f, 209).Text(), "15");
    forms::user::Choose(zona, 0);
    EXPECT_EQ(Caja(f, 209).Text(), "  ");
  });
}

// ---- the annexes' sums -------------------------------------------------------------------------

class AnexosTest : public Frm917Test {
 protected:
  // A fixed-asset class of a declaration (a sent copy's with `correl`).
  void Clase(const std::string& ruc, const char* tabla, const char* casilla, const char* clase, const char* saldo,
             const std::string& correl = "") {
    std::string columnas = "tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, SaldoFin, cnumero";
    db::Params valores{6, ruc, "2005", "0917", 0, casilla, clase, saldo, "0"};
    // A sent copy's class goes to the H-prefixed table with its correl, so its live table keeps
    // only the declaration being edited.
    if (!correl.empty()) {
      columnas += ", correl";
      valores.emplace_back(correl);
    }
    // One marker per value, including the optional correl.
    std::string marcas = "?";
    for (std::size_t i = 1; i < valores.size(); ++i) marcas += ", ?";
    ctx.dbDatos.Execute(std::string("INSERT INTO ") + (correl.empty() ? "" : "H") + tabla + " (" + columnas +
                            ") VALUES (" + marcas + ")",
                        valores);
  }
  void Enviada(const std::string& correl, const std::vector<std::pair<std::string, std::string>>& filas) {
    // A sent header for ALFA plus its box rows in HDET; the control matches what Abre passes to
    // open the copy.
    ctx.dbDatos.Execute(
        "INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, norden, fec_env, CONTROL, cNumero)"
        " VALUES (6, ?, '2005', '0917', ?, 1, ?, 'CTRL01', '0')",
        {kRucAlfa, correl, rt::DateTime::Serial(2006, 3, 1)});
    for (const auto& [casilla, valor] : filas)
      ctx.dbDatos.Execute(
          "INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor)"
          " VALUES (6, ?, '2005', '0917', ?, ?, ?)",
          {kRucAlfa, correl, casilla, valor});
  }
};

// Only the rows of the declaration shown count: not another taxpayer's, not another copy's.
TEST_F(AnexosTest, TheSumsReadTheRowsOfTheCopyShown) {
  // Decoys: BETA's box and class, and ALFA's two sent copies with values of their own, none of
  // which may reach the live sums.
  Casilla(kRucBeta, "520", "7777");
  Clase(kRucBeta, "F917MOV_IME", "317", "1", "900");
  Clase(kRucAlfa, "F917MOV_IME", "317", "2", "40", "001");
  Enviada("001", {{"100", "1000"}, {"300", "500"}, {"520", "300"}});
  Enviada("002", {{"520", "5555"}});
  Clase(kRucAlfa, "F917MOV_IME", "317", "2", "66", "002");
  AbreNueva([&](Frm917& f) {
    forms::user::Choose(f.Get<forms::ComboBox>("CmbRuc"), 1);  // ALFA
    // What the assistants stored for this declaration, once its taxpayer is picked.
    Casilla(kRucAlfa, "520", "1000");
    Clase(kRucAlfa, "F917MOV_IME", "317", "1", "100");
    Caja(f, 100).SetText("1");
    Caja(f, 300).SetText("1,000");
    // 103 reads ALFA's live box 520 (1,000), not BETA's 7,777 or a copy's; 317 reads ALFA's live
    // class (100), not 900, 40 or 66.
    EXPECT_EQ(Caja(f, 103).Text(), "1,000");
    EXPECT_EQ(Caja(f, 317).Text(), "100");
    EXPECT_EQ(Caja(f, 330).Text(), "1,100");
  });
  Abre(1, {kRucAlfa, "ALFA S.A.", "True", "001", "CTRL01"}, [&](Frm917& f) {
    // Opening copy 001 reads that copy's rows only: 300 from its HDET box 520 and 40 from its
    // class, not copy 002's.
    EXPECT_EQ(Caja(f, 103).Text(), "300");
    EXPECT_EQ(Caja(f, 317).Text(), "40");
  });
}

// The carry-forward question shows for a loss that no balance of 2003 carries.
TEST_F(AnexosTest, ALossOffersTheCarryForwardSystemUnlessA2003BalanceRemains) {
  for (const bool saldo2003 : {false, true}) {
    SCOPED_TRACE(saldo2003);
    // Emptied each round, so the 2003 balance stored in the second round is the only stored box
    // row present.
    ctx.dbDatos.Execute("DELETE FROM DET");
    AbreNueva([&](Frm917& f) {
      forms::user::Choose(f.Get<forms::ComboBox>("CmbRuc"), 1);  // ALFA
      if (saldo2003) Casilla(kRucAlfa, "883", "500");
      Caja(f, 464).SetText("800");
      // 800 in box 464 reaches 107 as a loss of (800), which offers the carry-forward frame unless
      // box 883 holds a 2003 balance.
      EXPECT_EQ(Caja(f, 107).Text(), "(800)");
      EXPECT_EQ(f.Get<forms::Frame>("FrameArrastre2005").Visible(), !saldo2003);
    });
  }
}

// A stored declaration comes back with its chain run but unchanged for the user.
TEST_F(AnexosTest, AStoredChainLeavesTheDeclarationUnchanged) {
  Cabecera(kRucAlfa);
  // A consistent chain: 113 holds 30% of 1,000, so rerunning the chain on load leaves every shown
  // value as stored.
  for (const auto& [casilla, valor] : std::vector<std::pair<const char*, const char*>>{
           {"461", "1000"}, {"463", "1000"}, {"466", "1000"}, {"467", "0"}, {"470", "1000"}, {"471", "0"},
           {"484", "1000"}, {"485", "0"}, {"487", "1000"}, {"489", "0"}, {"492", "1000"}, {"493", "0"},
           {"100", "1000"}, {"101", "0"}, {"106", "1000"}, {"107", "0"}, {"110", "1000"}, {"113", "300"}})
    Casilla(kRucAlfa, casilla, valor);
  Abre(1, {kRucAlfa, "ALFA S.A.", "False"}, [&](Frm917& f) {
    // Loading and recomputing the boxes does not count as a user change.
    EXPECT_FALSE(f.AlgunCambio);
    EXPECT_EQ(Caja(f, 100).Text(), "1,000");
    EXPECT_EQ(Caja(f, 113).Text(), "300");
  });
}

}  // namespace
}  // namespace zev::declaration
