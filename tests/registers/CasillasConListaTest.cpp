// The declaration form opens the lists from their boxes: a key in box 150 opens its list and
// the box takes the total handed back; box 125 opens the credits list for its own box.
#include <gtest/gtest.h>

#include <string>

#include "declaration/DeclarationTesting.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using ::zev::testing::kRucAlfa;

class CasillasConListaTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    // Registers a taxpayer for ConContribuyente, and the windows that the declaration form opens
    // from its boxes.
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
  void Inversion(const std::string& ruc, const std::string& monto) {
    // A box 150 row for the taxpayer with the given company RUC and amount. Each of these rows
    // adds to the list's total.
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917DETVAR (tip_doc_d, doc_id_d, periodo, formulario, casilla, nro_ruc, des_razon, monto,"
        " cnumero) VALUES (6, ?, '2005', '0917', '150', ?, 'INVERSORA', ?, '000000')",
        {kRucAlfa, ruc, monto});
  }
};

TEST_F(CasillasConListaTest, ADigitInBox150OpensItsListAndTheBoxTakesItsTotal) {
  std::string mostrado, caja;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    // 10000 + 2500 gives the 12,500 that the list shows as its total.
    Inversion("20111111112", "10000");
    Inversion("20600000013", "2500");
    desktop.OnModal("frmListDetInverAmazonia", [&](forms::Form& l) {
      mostrado = l.Get<forms::TextBox>("TxtTotalEmpresas").Text();
      // Button 3 of the list's action array closes it, handing the total back to the box.
      forms::user::Click(l.Get<forms::CommandButton>("cmdAccion", 3));
    });
    auto& casilla = Caja(f, 150);
    // The box is made visible before it gets the focus and the key.
    Muestra(casilla);
    forms::user::Focus(casilla);
    // The typed digit is not kept. The box shows the list's total, written in parentheses.
    forms::user::Type(casilla, "7");
    caja = casilla.Text();
  });
  EXPECT_EQ(mostrado, "12,500");
  EXPECT_EQ(caja, "(12,500)");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(CasillasConListaTest, Box125OpensTheCreditsListOfBox125) {
  std::string titulo;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    desktop.OnModal("frmLstDetalleCredReinvers", [&](forms::Form& l) {
      titulo = l.Caption();
      // Closes the credits list after its caption is read.
      forms::user::Click(l.Get<forms::CommandButton>("cmdAccion", 3));
    });
    auto& casilla = Caja(f, 125);
    Muestra(casilla);
    forms::user::Focus(casilla);
    forms::user::Type(casilla, "1");
  });
  // The caption names box 125, so the list was opened for the box that took the key.
  EXPECT_EQ(titulo, "Detalle de la casilla 125 - Otros créditos sin derecho a devolución");
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
