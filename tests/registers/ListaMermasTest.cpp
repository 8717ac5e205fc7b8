// The declaration form's shrinkage list opens the real register once shrinkage is answered
// Si: "&Nuevo" adds a report and the list shows it once the dialog closes.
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
class ListaMermasTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
  static void Escribe(forms::Control& caja, const std::string& texto) {
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // Compares the code with the trimmed last ten characters of each entry when alFinal is set, and
  // otherwise with the trimmed first two characters. It chooses the first entry that matches; if
  // none matches, the combo is left as it was.
  static void Elige(forms::Form& d, const char* lista, const std::string& codigo, bool alFinal) {
    auto& combo = d.Get<forms::ComboBox>(lista);
    for (int i = 0; i < combo.ListCount(); ++i)
      if (rt::Trim(alFinal ? rt::Right(combo.List(i), 10) : rt::Left(combo.List(i), 2)) == codigo)
        return forms::user::Choose(combo, i);
  }
};

TEST_F(ListaMermasTest, NuevoOpensTheRegisterAndTheListShowsTheNewReport) {
  std::string leyenda;
  std::vector<std::string> antes, despues;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    desktop.OnModal("frmDetalleMermas", [](forms::Form& d) {
      Elige(d, "cboInformeElabPor", "2", true);
      // Typed in lower case here; the list shows it upper-cased as IT-7.
      Escribe(d.Get<forms::TextBox>("txtNumInforme"), "it-7");
      auto& fecha = d.Get<forms::MaskedEdit>("mkeFecInfTecnico");
      forms::user::Focus(fecha);
      // Puts the caret at the start of the mask, so the eight digits fill the date from its first
      // position.
      fecha.SetSelStart(0);
      forms::user::Type(fecha, "10102005");
      Elige(d, "cboTipoDoc", "01", false);
      Escribe(d.Get<forms::TextBox>("txtNumDoc"), "12345678");
      Escribe(d.Get<forms::TextBox>("txtDesNomRazon"), "LABORATORIO");
      Escribe(d.Get<forms::TextBox>("txtMontoMerma"), "900");
      forms::user::Click(d.Get<forms::CommandButton>("CmdGrabar"));
      forms::user::Click(d.Get<forms::CommandButton>("CmdCancelar"));
    });
    // Answering Si to shrinkage, option 1, is what opens the register to the list.
    forms::user::Click(Muestra(Opcion(f, "OptMermas", 1)));
    auto& nuevo = f.Get<forms::CommandButton>("cmdMermas", 0);
    leyenda = nuevo.Caption();
    const auto& datos = f.Get<family::DataControl>("dtaMermas");
    // Reads num_inf_tecnico from every record the list's data control holds.
    const auto lee = [&datos] {
      std::vector<std::string> numeros;
      for (int i = 0; i < datos.RecordCount(); ++i) numeros.push_back(datos.Field(i, "num_inf_tecnico").text);
      return numeros;
    };
    // Read before the click and again after the dialog closes: empty first, then the new report.
    antes = lee();
    forms::user::Click(Muestra(nuevo));
    despues = lee();
  });
  EXPECT_EQ(leyenda, "&Nuevo");
  EXPECT_TRUE(antes.empty());
  EXPECT_EQ(despues, std::vector<std::string>{"IT-7"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
