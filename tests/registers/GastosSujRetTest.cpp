// The expenses list of one non-domiciled beneficiary, opened through the router: its rows and
// no other beneficiary's, the service shown by its text, the three totals in whole units, the
// two handed back, and the entry opened for a new row and for the current one.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using ::zev::testing::kRucAlfa;
// Exact wording of the delete confirmation, passed to desktop.Answer with each scripted reply; its
// spacing and opening mark must stay as they are.
constexpr const char* kPreguntaEliminar = "¿ Esta seguro de eliminar el registro ? ";

// Each test opens the expenses list of one non-domiciled beneficiary through the router and drives
// it only through clicks and queued answers on the test desktop.
class GastosSujRetTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    // Period and form are set before the windows are registered and match the '2005' and '0917'
    // that Inserta writes, so the list finds the inserted rows.
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  // The list of the beneficiary PAS X123, and the text the router hands back.
  std::string Abre(const Usuario& usuario, const std::string& numero = "X123") {
    // The handler is registered before the router runs, because the router opens the list modally;
    // the handler acts as the user and must end by closing the list.
    desktop.OnModal("frmAsistGastosSujRet", usuario);
    // The three strings are the beneficiary's document type, its number and the country; the entry
    // test shows the country reaching the entry as sCodPais "9023".
    const auto r = shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, 1, "frmAsistGastosSujRet", "", "", false, "",
                                                     {"PAS", numero, "9023"});
    // A missing text result becomes "<nada>", so a comparison with the expected padded string
    // fails visibly instead of reading an empty optional.
    return r.AsText() ? *r.AsText() : "<nada>";
  }
  // The parameters come in the order service, percentage, expense, base, tax, but the bound list
  // follows the column order, so base is bound before the expense; a null percentage or base is
  // stored as SQL NULL.
  void Inserta(const std::string& numero, const char* servicio, const char* tasa, const char* gasto, const char* base,
               const char* retenc) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, cod_denom,"
        " mto_tasa, mto_base, mto_gasto_costo, mto_retenc, cnumero) VALUES (6, ?, '2005', '0917', 0, 'PAS', ?, ?, ?,"
        " ?, ?, ?, '000000')",
        {kRucAlfa, numero, servicio, tasa ? db::Value(tasa) : db::Value(), base ? db::Value(base) : db::Value(), gasto,
         retenc});
  }
  // Expense, base and tax totals joined by "|", for example "1,250|413|186".
  static std::string Totales(forms::Form& f) {
    return f.Get<forms::Label>("lblTotalGastoCosto").Caption() + "|" + f.Get<forms::Label>("lblTotBase").Caption() +
           "|" + f.Get<forms::Label>("lblTotMtoRet").Caption();
  }
  // In these tests index 0 opens a new entry, 1 opens the current row, 2 deletes, and 3 is pressed
  // last to close the list.
  static void Boton(forms::Form& f, int i) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", i)); }
  // Service codes stored under one document number, sorted, so a delete can be checked row by row.
  std::vector<std::string> Servicios(const std::string& numero) {
    std::vector<std::string> s;
    for (const auto& r : ctx.dbDatos.Query("SELECT cod_denom FROM TMPF917GNDOMRRTA WHERE nro_doc=? ORDER BY 1", {numero}))
      s.push_back(r[0].Text());
    return s;
  }
};

TEST_F(GastosSujRetTest, TheTotalsAreWholeUnitsAndTwoOfThemGoBack) {
  struct Caso {
    std::vector<std::vector<const char*>> filas;  // service, percentage, expense, base, tax
    const char* totales;
    std::string devuelto;
  };
  // Case one sums 900+350 into 1,250, 63+350 into 413 and 81+105 into 186; case two rounds 234.50
  // to 235 and 70.35 to 70; the handed-back text is the expense total, then the tax total, each
  // left-aligned in 30 characters, so an empty list returns 60 spaces.
  const Caso casos[] = {
      {{{"01", "7", "900", "63.00", "81.00"}, {"34", nullptr, "350", "350.00", "105.00"}},
       "1,250|413|186",
       "1,250" + std::string(25, ' ') + "186" + std::string(27, ' ')},
      {{{"34", nullptr, "1000", "234.50", "70.35"}}, "1,000|235|70", "1,000" + std::string(25, ' ') + "70" +
                                                                         std::string(28, ' ')},
      {{}, "||", std::string(60, ' ')},
  };
  for (const auto& c : casos) {
    // Cleared for each case, so no case sees the rows of the one before.
    ctx.dbDatos.Execute("DELETE FROM TMPF917GNDOMRRTA");
    for (const auto& f : c.filas) Inserta("X123", f[0], f[1], f[2], f[3], f[4]);
    // With its expense of 5000 in every case, any leak of this row into the totals would show at
    // once.
    Inserta("OTRO", "16", "100", "5000", "5000.00", "249.50");  // another beneficiary's
    std::string totales;
    const std::string devuelto = Abre([&](forms::Form& f) {
      totales = Totales(f);
      Boton(f, 3);
    });
    EXPECT_EQ(totales, c.totales);
    EXPECT_EQ(devuelto, c.devuelto);
  }
  EXPECT_TRUE(desktop.AllUsed());
}

// Columns 6 to 10 hold the service text, expense, percentage, base and tax; the percentage 7 shows
// as "7.00", and a null percentage shows as an empty cell.
TEST_F(GastosSujRetTest, TheGridShowsTheServiceTextAndThePercentageWithDecimals) {
  Inserta("X123", "01", "7", "900", "63.00", "81.00");
  Inserta("X123", "34", nullptr, "350", "350.00", "105.00");
  Inserta("OTRO", "16", "100", "5000", "5000.00", "249.50");
  std::vector<std::string> celdas;
  Abre([&](forms::Form& f) {
    const auto& g = f.Get<forms::Grid>("grdDetalleCasilla");
    for (int fila = 0; fila < 2; ++fila)
      for (int col : {6, 7, 8, 9, 10}) celdas.push_back(rt::Trim(g.CellText(fila, col)));
    Boton(f, 3);
  });
  EXPECT_EQ(celdas, (std::vector<std::string>{"ACTIVIDADES DE SEGUROS", "900", "7.00", "63.00", "81.00",
                                              "RECUPER.CAPITAL INV. LIT. G) ART.76 TUO DE LA LEY DEL IMP.A LA RENTA",
                                              "350", "", "350.00", "105.00"}));
}

// The first delete is answered No and leaves both rows; the second, answered Yes, removes only the
// current first row (service 01), while OTRO's row with the same service survives.
TEST_F(GastosSujRetTest, DeleteAsksWithoutIconAndTouchesOnlyTheCurrentRowOfTheBeneficiary) {
  Inserta("X123", "01", "7", "900", "63.00", "81.00");
  Inserta("X123", "34", nullptr, "350", "350.00", "105.00");
  Inserta("OTRO", "01", "7", "5000", "350.00", "105.00");
  std::vector<std::string> totales;
  Abre([&](forms::Form& f) {
    desktop.Answer(MsgResult::No, kPreguntaEliminar);
    Boton(f, 2);
    totales.push_back(Totales(f));
    desktop.Answer(MsgResult::Yes, kPreguntaEliminar);
    Boton(f, 2);
    totales.push_back(Totales(f));
    Boton(f, 3);
  });
  EXPECT_EQ(totales, (std::vector<std::string>{"1,250|413|186", "350|350|105"}));
  EXPECT_EQ(Servicios("X123"), std::vector<std::string>{"34"});
  EXPECT_EQ(Servicios("OTRO"), std::vector<std::string>{"01"});
  ASSERT_EQ(desktop.Messages().size(), 2U);
  EXPECT_EQ(desktop.Messages()[0].Icon(), 0);
  EXPECT_EQ(desktop.Messages()[0].Buttons(), forms::mb::YesNo);
  EXPECT_EQ(desktop.Messages()[0].title, "Asistente de Gastos Sujetos a Retención");
}

// With no rows, modify and delete each show an OK message titled "Error", and no entry window is
// opened.
TEST_F(GastosSujRetTest, AnEmptyListRefusesModifyAndDelete) {
  Abre([&](forms::Form& f) {
    desktop.Answer(MsgResult::OK, "No existen datos para modificar.");
    Boton(f, 1);
    desktop.Answer(MsgResult::OK, "No existen datos para eliminar.");
    Boton(f, 2);
    Boton(f, 3);
  });
  ASSERT_EQ(desktop.Messages().size(), 2U);
  EXPECT_EQ(desktop.Messages()[0].title, "Error");
  EXPECT_TRUE(desktop.AllUsed());
}

// The entry receives the beneficiary, the service (none for a new row) and the country.
TEST_F(GastosSujRetTest, TheEntryOpensForANewRowAndForTheCurrentOne) {
  std::vector<std::string> recibido;
  std::string totales;
  // Records the action number, then the document type, number, service and country members that
  // the entry received.
  const auto anota = [&recibido](forms::Form& e) {
    auto& d = dynamic_cast<shell::DetailDialog&>(e);
    recibido.push_back(std::to_string(d.iAccion));
    for (const char* m : {"sTipoDoc", "sNumeroDoc", "sCodServ", "sCodPais"})
      recibido.push_back(std::get<std::string>(d.GetMember(m)));
  };
  Abre([&](forms::Form& f) {
    // The first entry picks the service whose code starts with "16", types an expense of 200,
    // presses button 0 and then button 1; the saved row gives the totals 200|200|10.
    desktop.OnModal("frmGastosNoDomDet", [&](forms::Form& e) {
      anota(e);
      auto& lista = e.Get<forms::ComboBox>("cboGastos");
      for (int i = 0; i < lista.ListCount(); ++i)
        if (rt::Left(lista.List(i), 2) == "16") forms::user::Choose(lista, i);
      auto& gasto = e.Get<forms::TextBox>("txtGastoCosto");
      forms::user::Focus(gasto);
      forms::user::Type(gasto, "200");
      forms::user::Click(e.Get<forms::CommandButton>("cmdAccion", 0));
      forms::user::Click(e.Get<forms::CommandButton>("cmdAccion", 1));
    });
    // A new row reaches the entry as action 0 with no service; the modify that follows gets action
    // 1 and the service 16 of the row just saved, which is current.
    Boton(f, 0);
    desktop.OnModal("frmGastosNoDomDet", [&](forms::Form& e) {
      anota(e);
      forms::user::Click(e.Get<forms::CommandButton>("cmdAccion", 1));
    });
    Boton(f, 1);
    totales = Totales(f);
    Boton(f, 3);
  });
  EXPECT_EQ(recibido, (std::vector<std::string>{"0", "PAS", "X123", "", "9023", "1", "PAS", "X123", "16", "9023"}));
  EXPECT_EQ(totales, "200|200|10");
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
