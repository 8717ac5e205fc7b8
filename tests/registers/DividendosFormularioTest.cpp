// The form's dividends list opens the retention entry itself: Modificar on the third row shows
// that row's key, name, dates and base, with the retention at today's rate.
#include <gtest/gtest.h>

#include <string>

#include "declaration/DeclarationTesting.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "registers/Ventanas.h"
#include "runtime/Dates.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using ::zev::testing::kRucAlfa;

class DividendosFormularioTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
  void Dividendo(const char* numero, const char* paterno, int mesPago) {
    // A dividend row for the taxpayer with base 1000, distributed on 01/03/2005 and paid on the
    // 15th of mesPago.
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, tipo_des,"
        " des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, fec_dist_div, mto_imp_base, mto_retenc, fec_pago,"
        " cnumero) VALUES (6, ?, '2005', '0917', 0, 1, ?, '1', 'X', ?, '', 'ANA', ?, '1000', '1', ?, '000000')",
        {kRucAlfa, numero, paterno, rt::DateTime::Serial(2005, 3, 1), rt::DateTime::Serial(2005, mesPago, 15)});
  }
};

TEST_F(DividendosFormularioTest, ModificarOfTheThirdRowOpensTheEntryOnThatRow) {
  std::string visto;
  int fila = -1;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    auto& datos = f.Get<family::DataControl>("dtaDistribucionUtilidades");
    // The data control is bound to the taxpayer's rows, so the grid lists the rows inserted below.
    datos.SetRecordSource("SELECT * FROM TMPF917REDUIT WHERE DOC_ID_D = ?", {kRucAlfa});
    datos.SetDatabase(&ctx.dbDatos);
    Dividendo("11111111", "UNO", 4);
    Dividendo("11111112", "DOS", 5);
    Dividendo("22222222", "TRES", 6);
    // Refreshed after the inserts, so the grid holds all three rows.
    datos.Refresh();
    // Zero-based: row 2 is the third row, the one with number 22222222.
    f.Get<forms::Grid>("grdDistribucion").SetRow(2);
    desktop.OnModal("frmRetDistribucionUtil", [&](forms::Form& d) {
      for (const char* c : {"TxtNumDoc", "TxtApePat", "txtNombre1", "txtBaseImponible", "mkeRetencion"})
        visto += d.Get<forms::TextBox>(c).Text() + "|";
      visto += d.Get<forms::MaskedEdit>("mkeFecDistrib").Text() + "|" + d.Get<forms::MaskedEdit>("mkeFecPago").Text();
      d.Unload();
    });
    auto& modificar = f.Get<forms::CommandButton>("cmdDistribucion", 1);
    // Makes every tab that holds the button visible, from the button up to the form, so the click
    // reaches it.
    for (forms::Control* at = &modificar; at->Container(); at = at->Container())
      if (auto* pestanas = dynamic_cast<forms::TabControl*>(at->Container()))
        pestanas->SetTabVisible(at->ContainerTab(), true);
    modificar.SetEnabled(true);
    forms::user::Click(Muestra(modificar));
    fila = f.Get<forms::Grid>("grdDistribucion").Row();
  });
  // The retention shows 41.00 for the base of 1000, not the stored 1. Both dates appear in
  // dd/mm/yyyy form.
  EXPECT_EQ(visto, "22222222|TRES|ANA|1000|41.00|01/03/2005|15/06/2005");
  // Opening and closing the entry leaves the grid on the row that was chosen.
  EXPECT_EQ(fila, 2);
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
