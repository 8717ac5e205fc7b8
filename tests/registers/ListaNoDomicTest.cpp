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
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using ::zev::testing::kRucAlfa;

class ListaNoDomicTest : public declaration::testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    RegistraVentanas(ctx);
  }
  static void Escribe(forms::Form& d, const char* nombre, const std::string& texto) {
    auto& caja = d.Get<forms::TextBox>(nombre);
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // "&Nuevo" on the form's list: the beneficiary X123 with 12,345 not subject and one expense of
  // 200,000 subject to withholding, stored by its dialog's "&Aceptar".
  void AgregaBeneficiario(declaration::Frm917& f) {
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
  }
  // The list's beneficiaries as "number|country" and the form's two totals.
  static std::vector<std::string> Lista(const declaration::Frm917& f) {
    std::vector<std::string> filas;
    const auto& datos = f.Get<family::DataControl>("dtaNoDomiciliados");
    for (int i = 0; i < datos.RecordCount(); ++i)
      filas.push_back(datos.Field(i, "nro_doc").text + "|" + rt::Trim(datos.Field(i, "PAIS").text));
    filas.push_back(f.Get<forms::TextBox>("txtTotalNoSujeto").Text() + "|" + f.Get<forms::TextBox>("txtTotalSujeto").Text());
    return filas;
  }
  // The stored beneficiary rows and the sum of its stored expenses.
  std::string Guardado(const char* numero) {
    const auto cuenta = [&](const char* sql) { return ctx.dbDatos.Query(sql, {numero}).First()[0].Text(); };
    return cuenta("SELECT count(*) FROM F917NODOMIC WHERE nro_doc=?") + " beneficiario, gastos " +
           cuenta("SELECT coalesce(sum(mto_gasto_costo), 0) FROM F917GNDOMRRTA WHERE nro_doc=?");
  }
};

TEST_F(ListaNoDomicTest, NuevoOpensTheDialogAndTheListShowsTheBeneficiaryWithTheTotals) {
  std::vector<std::string> despues;
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
    AgregaBeneficiario(f);
    despues = Lista(f);
  });
  EXPECT_EQ(despues, (std::vector<std::string>{"X123|ALEMANIA", "12,345|200,000"}));
  EXPECT_TRUE(desktop.AllUsed());
}

// A beneficiary added and the form left with "&Salir", "No": the beneficiary stays stored with
// its expenses, and the declaration opened again lists it with the same totals.
TEST_F(ListaNoDomicTest, ABeneficiaryLeftUnsavedStaysWithItsExpenses) {
  const std::string pregunta = "¿La declaración ha sido modificada, desea guardar los cambios?";
  revisaIdentificacion_ = false;  // the list's page is reached without the answers of the first
  for (const bool registrada : {false, true}) {
    SCOPED_TRACE(registrada ? "registrada" : "nueva");
    ctx.dbDatos.Execute("DELETE FROM F917NODOMIC");
    ctx.dbDatos.Execute("DELETE FROM F917GNDOMRRTA");
    ctx.dbDatos.Execute("DELETE FROM CAB");
    if (registrada) Registrada(kRucAlfa, {{"100", "0"}});
    std::vector<std::string> antes, reabierta;
    const auto agrega = [&](declaration::Frm917& f) {
      AgregaBeneficiario(f);
      antes = Lista(f);
      desktop.Answer(forms::MsgResult::No, pregunta);
      forms::user::Click(f.Get<forms::CommandButton>("CmdCancelar"));
      EXPECT_FALSE(f.IsLoaded());
    };
    if (registrada) AbreRegistrada(kRucAlfa, "ALFA S.A.", agrega);
    else ConContribuyente(kRucAlfa, agrega);
    EXPECT_EQ(Guardado("X123"), "1 beneficiario, gastos 200000");
    const auto lee = [&](declaration::Frm917& f) {
      // The list fills as the user turns to its page.
      auto& sub = f.Get<forms::TabControl>("SSTab4");
      Entra(f, sub.ContainerTab());
      Sub(f, "SSTab4", 3);
      reabierta = Lista(f);
    };
    if (registrada) AbreRegistrada(kRucAlfa, "ALFA S.A.", lee);
    else ConContribuyente(kRucAlfa, lee);
    EXPECT_EQ(reabierta, antes);
    EXPECT_TRUE(desktop.AllUsed());
  }
}


}  // namespace
}  // namespace zev::registers
