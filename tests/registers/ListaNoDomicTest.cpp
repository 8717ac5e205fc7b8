// The declaration form's non-domiciled list opens the real beneficiary dialog: "&Nuevo" adds a
// beneficiary, and once the dialog closes the list shows it and the form sums its amounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/family/DataControl.h"
#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"

namespace zev::registers {
namespace {

constexpr const char* kRuc = "20500000008";

class ListaNoDomicTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRuc, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
  static void Escribe(forms::Form& d, const char* nombre, const std::string& texto) {
    auto& caja = d.Get<forms::TextBox>(nombre);
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
};

TEST_F(ListaNoDomicTest, NuevoOpensTheDialogAndTheListShowsTheBeneficiaryWithTheTotals) {
  std::vector<std::string> despues;
  std::string totales;
  ConContribuyente(kRuc, [&](declaration::Frm917& f) {
    desktop.OnModal("frmNoDomic", [this](forms::Form& d) {
      Escribe(d, "txtTipoDoc", "PAS");
      Escribe(d, "txtNumDoc", "X123");
      Escribe(d, "TxtBeneficiario", "JOHN SMITH");
      auto& paises = d.Get<forms::ComboBox>("cboPais");
      for (int i = 0; i < paises.ListCount(); ++i)
        if (rt::Left(paises.List(i), 4) == "9023") forms::user::Choose(paises, i);
      Escribe(d, "txtDireccion", "BERLIN 10");
      Escribe(d, "txtSinRetencion", "12345");
      desktop.OnModal("frmAsistGastosSujRet", [this](forms::Form& lista) {
        desktop.OnModal("frmGastosNoDomDet", [](forms::Form& e) {
          auto& servicios = e.Get<forms::ComboBox>("cboGastos");
          for (int i = 0; i < servicios.ListCount(); ++i)
            if (rt::Left(servicios.List(i), 2) == "01") forms::user::Choose(servicios, i);
          Escribe(e, "txtGastoCosto", "200000");
          forms::user::Click(e.Get<forms::CommandButton>("cmdAccion", 0));
          forms::user::Click(e.Get<forms::CommandButton>("cmdAccion", 1));
        });
        forms::user::Click(lista.Get<forms::CommandButton>("cmdAccion", 0));
        forms::user::Click(lista.Get<forms::CommandButton>("cmdAccion", 3));
      });
      auto& sujeto = d.Get<forms::TextBox>("txtConRetencion");
      forms::user::Focus(sujeto);
      forms::user::Type(sujeto, "1");
      forms::user::Click(d.Get<forms::CommandButton>("cmdAccion", 0));
    });
    auto& nuevo = f.Get<forms::CommandButton>("cmdNoDomic", 0);
    nuevo.SetEnabled(true);
    forms::user::Click(Muestra(nuevo));
    const auto& datos = f.Get<family::DataControl>("dtaNoDomiciliados");
    for (int i = 0; i < datos.RecordCount(); ++i)
      despues.push_back(datos.Field(i, "nro_doc").text + "|" + rt::Trim(datos.Field(i, "PAIS").text));
    totales = f.Get<forms::TextBox>("txtTotalNoSujeto").Text() + "|" + f.Get<forms::TextBox>("txtTotalSujeto").Text();
  });
  EXPECT_EQ(despues, std::vector<std::string>{"X123|ALEMANIA"});
  EXPECT_EQ(totales, "12,345|200,000");
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
