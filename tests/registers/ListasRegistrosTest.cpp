// The declaration form's lists open the real registers: Modificar of a royalty opens the
// dialog on that row, and Nuevo of the operations the company administered adds a row that
// only that list shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/family/DataControl.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using ::zev::testing::kRucAlfa;

// The fixture runs the real declaration form with one taxpayer, ALFA S.A., and the registers'
// windows registered before any list button is pressed.
class ListasRegistrosTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
  // The user presses button `index` of a list; the buttons are enabled by their answer.
  static void Pulsa(declaration::Frm917& f, const char* botones, int index) {
    // The button is enabled by hand before the click. The existing comment notes that the form
    // enables these buttons according to a reply, which is not given here.
    auto& boton = f.Get<forms::CommandButton>(botones, index);
    boton.SetEnabled(true);
    forms::user::Click(Muestra(boton));
  }
  // Reads one field from every record of the named data control, in the control's record order.
  static std::vector<std::string> Columna(const declaration::Frm917& f, const char* datos, const char* campo) {
    const auto& d = f.Get<family::DataControl>(datos);
    std::vector<std::string> valores;
    for (int i = 0; i < d.RecordCount(); ++i) valores.push_back(d.Field(i, campo).text);
    return valores;
  }
};

TEST_F(ListasRegistrosTest, ModificarOfARoyaltyOpensTheDialogOnThatRow) {
  std::string mostrado;
  std::vector<std::string> montos;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    // The royalty is written straight to the working table. Its contract date is a serial for 4
    // March 2005, which the dialog shows as "04/03/2005".
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917REGALIAS (tip_doc_d, doc_id_d, periodo, formulario, tip_documento, num_documento,"
        " fec_contrato, des_ape_nom, mto_regalia, cnumero) VALUES (6, ?, '2005', '0917', 1, '12345678', ?, 'ANA',"
        " '70', '000000')",
        {kRucAlfa, db::Value(rt::DateTime::Serial(2005, 3, 4))});
    // The Refresh makes the data control read the inserted row. SetRow(0) makes it the grid's
    // current row for Modificar.
    f.Get<family::DataControl>("dtaRegalias").Refresh();
    f.Get<forms::Grid>("grdRegalias").SetRow(0);
    desktop.OnModal("frmDetalleRegalias", [&](forms::Form& d) {
      mostrado = d.Get<forms::MaskedEdit>("mkeFecContrato").Text() + "|" + d.Get<forms::TextBox>("txtNumDoc").Text() +
                 "|" + d.Get<forms::TextBox>("txtNomBeneficiario").Text();
      auto& monto = d.Get<forms::TextBox>("txtMontoDevengado");
      forms::user::Focus(monto);
      // Typing appends to the loaded amount "70", so the saved value is "705". This shows that the
      // dialog opens on that row's data.
      forms::user::Type(monto, "5");
      forms::user::Click(d.Get<forms::CommandButton>("CmdGrabar"));
    });
    // Button 1 of cmdRegalias is Modificar.
    Pulsa(f, "cmdRegalias", 1);
    montos = Columna(f, "dtaRegalias", "mto_regalia");
  });
  EXPECT_EQ(mostrado, "04/03/2005|12345678|ANA");
  EXPECT_EQ(montos, std::vector<std::string>{"705"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListasRegistrosTest, NuevoOfTheAdministeredOperationsAddsARowOnlyThatListShows) {
  std::vector<std::string> suyas, ajenas;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    // Document type is chosen by the item whose first two characters are "01". CmdGrabar saves and
    // CmdCancelar then closes the dialog.
    desktop.OnModal("frmOperacFinancieras", [](forms::Form& d) {
      auto& tipo = d.Get<forms::ComboBox>("cboTipoDoc");
      for (int i = 0; i < tipo.ListCount(); ++i)
        if (rt::Left(tipo.List(i), 2) == "01") forms::user::Choose(tipo, i);
      for (const auto& [caja, texto] : std::vector<std::pair<const char*, const char*>>{
               {"txtNumDoc", "12345678"}, {"txtDesNomRazon", "BANCO"}, {"mkeFecContrato", "15032005"},
               {"txtDuracion", "2"}}) {
        auto& c = d.Get<forms::TextBox>(caja);
        forms::user::Focus(c);
        forms::user::Type(c, texto);
      }
      forms::user::Click(d.Get<forms::CommandButton>("CmdGrabar"));
      forms::user::Click(d.Get<forms::CommandButton>("CmdCancelar"));
    });
    // Button 0 of cmdAdministradorOper is Nuevo.
    Pulsa(f, "cmdAdministradorOper", 0);
    suyas = Columna(f, "dtaAdministradorOper", "num_documento");
    // The other list, read from dtaOperAdministradas, must stay empty; the new row belongs only to
    // the list it was added from.
    ajenas = Columna(f, "dtaOperAdministradas", "num_documento");
  });
  EXPECT_EQ(suyas, std::vector<std::string>{"12345678"});
  EXPECT_TRUE(ajenas.empty());
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
