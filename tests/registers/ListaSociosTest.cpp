// The declaration form's partner list opens the real register: "&Nuevo" adds a partner and the
// list shows it once the dialog closes.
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

// Fixture: a declaration test with the ALFA taxpayer registered and the register windows
// registered on the context.
class ListaSociosTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
};

TEST_F(ListaSociosTest, NuevoOpensTheRegisterAndTheListShowsTheNewPartner) {
  std::string leyenda;
  std::vector<std::string> antes, despues;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    desktop.OnModal("frmDetalleSocios", [](forms::Form& d) {
      auto& tipo = d.Get<forms::ComboBox>("cboTipoSocio240");
      // Picks the type whose trimmed last ten characters are 05; the loop does not stop at a
      // match, so if several matched, the last one would end up selected.
      for (int i = 0; i < tipo.ListCount(); ++i)
        if (rt::Trim(rt::Right(tipo.List(i), 10)) == "05") forms::user::Choose(tipo, i);
      // Element 265 of the TxtValor array takes the percentage.
      auto& porcentaje = d.Get<forms::TextBox>("TxtValor", 265);
      forms::user::Focus(porcentaje);
      forms::user::Type(porcentaje, "10");
      // Action 0 saves the partner and action 1 closes the dialog.
      forms::user::Click(d.Get<forms::CommandButton>("cmdAccion", 0));
      forms::user::Click(d.Get<forms::CommandButton>("cmdAccion", 1));
    });
    auto& nuevo = f.Get<forms::CommandButton>("cmdSocios", 0);
    leyenda = nuevo.Caption();
    const auto& datos = f.Get<family::DataControl>("dtaSocios");
    // Reads nro_doc_socio from every record the list's data control holds.
    const auto lee = [&datos] {
      std::vector<std::string> numeros;
      for (int i = 0; i < datos.RecordCount(); ++i) numeros.push_back(datos.Field(i, "nro_doc_socio").text);
      return numeros;
    };
    antes = lee();
    // The button is enabled by the test itself before it is clicked.
    nuevo.SetEnabled(true);
    forms::user::Click(Muestra(nuevo));
    despues = lee();
  });
  EXPECT_EQ(leyenda, "&Nuevo");
  EXPECT_TRUE(antes.empty());
  // No document number was typed, so the new partner is listed under twelve zeros.
  EXPECT_EQ(despues, std::vector<std::string>{"000000000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
