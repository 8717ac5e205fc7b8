// The declaration form's hydrocarbon list opens the real annex sheet: "&Nuevo" adds a sheet
// and the form sums its tax once the sheet closes.
#include <gtest/gtest.h>

#include <string>

#include "declaration/DeclarationTesting.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using ::zev::testing::kRucAlfa;

// Fixture: a declaration test with the ALFA taxpayer registered and the register windows
// registered on the context.
class ListaHojasTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
};

// Types into element i of the TxtValor control array, focusing it first the way a user would.
void EscribeEnLaFila(forms::Form& d, int i, const std::string& texto) {
  auto& caja = d.Get<forms::TextBox>("TxtValor", i);
  forms::user::Focus(caja);
  forms::user::Type(caja, texto);
}

TEST_F(ListaHojasTest, NuevoOpensTheSheetAndTheFormSumsItsTax) {
  std::string leyenda, pestana, anexo, antes, total;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    // Handles the sheet when it opens: it fills the code, the name and some value rows, saves with
    // CmdGrabar and closes with CmdCancelar.
    desktop.OnModal("frmDetalleHidrocarburos", [&](forms::Form& d) {
      anexo = d.Get<forms::Label>("lblTab2", 0).Caption();
      EscribeEnLaFila(d, 0, "Z1");
      EscribeEnLaFila(d, 1, "LOTE NORTE");
      for (const auto& [i, texto] : {std::pair{5, "1000"}, {6, "600"}, {7, "400"}, {8, "10000"}, {9, "4000"},
                                    {10, "500"}, {18, "1000"}, {19, "500"}, {22, "1000"}, {23, "1400"}, {25, "30"}})
        EscribeEnLaFila(d, i, texto);
      forms::user::Click(d.Get<forms::CommandButton>("CmdGrabar"));
      forms::user::Click(d.Get<forms::CommandButton>("CmdCancelar"));
    });
    auto& nuevo = f.Get<forms::CommandButton>("cmdHidrocarburos", 0);
    leyenda = nuevo.Caption();
    // The total is read before the sheet is used, so the test can show that only the new sheet
    // produces 1,380.
    antes = f.Get<forms::TextBox>("txtTotalHidrocar").Text();
    // Option 1 is selected and the button enabled, so the click below reaches the list.
    f.Get<forms::OptionButton>("OptHidrocarburos", 1).SetValue(true);
    nuevo.SetEnabled(true);
    forms::user::Click(Muestra(nuevo));
    // Walks up the containers from the button until one is a tab control, and takes the caption of
    // the tab that holds it.
    for (forms::Control* at = &nuevo; at->Container() && pestana.empty(); at = at->Container())
      if (auto* pestanas = dynamic_cast<forms::TabControl*>(at->Container()))
        pestana = pestanas->TabCaption(at->ContainerTab());
    total = f.Get<forms::TextBox>("txtTotalHidrocar").Text();
  });
  EXPECT_EQ(leyenda, "&Nuevo");
  EXPECT_EQ(pestana, "Hidrocarburos");
  EXPECT_EQ(anexo, "Anexo 1");
  // The total differs from 1,380 before the sheet and equals it after, so the sum must come from
  // the sheet that was added.
  EXPECT_NE(antes, "1,380");
  EXPECT_EQ(total, "1,380");
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
