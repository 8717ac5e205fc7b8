// The declaration form's non-domiciled list opens the real beneficiary dialog: "&Nuevo" adds a
// beneficiary, and once the dialog closes the list shows it and the form sums its amounts.
#include <gtest/gtest.h>

#include <functional>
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
  // The list as the user sees it on turning to its page.
  static std::vector<std::string> ListaEnSuPagina(declaration::Frm917& f) {
    auto& sub = f.Get<forms::TabControl>("SSTab4");
    Entra(f, sub.ContainerTab());
    Sub(f, "SSTab4", 3);
    return Lista(f);
  }
  // The stored beneficiaries whose subject or retained amount is not what their stored expense
  // rows add up to.
  std::vector<std::string> SinSusGastos() {
    std::vector<std::string> out;
    for (const auto& fila : ctx.dbDatos.Query(
             "SELECT B.nro_doc, val(B.retencion), val(B.mto_retenido), coalesce(sum(val(G.mto_gasto_costo)), 0),"
             " coalesce(round(sum(val(G.mto_retenc))), 0) FROM F917NODOMIC AS B LEFT JOIN F917GNDOMRRTA AS G"
             " ON G.doc_id_d = B.doc_id_d AND G.periodo = B.periodo AND G.tipo_doc = B.tipo_doc AND G.nro_doc = B.nro_doc"
             " GROUP BY B.doc_id_d, B.periodo, B.tipo_doc, B.nro_doc"))
      if (fila[1].Number() != fila[3].Number() || fila[2].Number() != fila[4].Number())
        out.push_back(fila[0].Text() + " " + fila[1].Text() + "/" + fila[2].Text() + " against " + fila[3].Text() + "/" +
                      fila[4].Text());
    return out;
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

// A beneficiary added and the form left with "&Salir", "No": a registered declaration keeps it
// with its expenses and lists it again with the same totals; a new one never saved takes both
// away, and "Nueva" again lists nothing.
TEST_F(ListaNoDomicTest, SalirNoKeepsARegisteredDeclarationsBeneficiaryAndTakesANewOnes) {
  const std::string pregunta = "¿La declaración ha sido modificada, desea guardar los cambios?";
  revisaIdentificacion_ = false;  // the list's page is reached without the answers of the first
  struct Caso {
    const char* nombre;
    bool registrada;
    const char* guardado;
  };
  for (const Caso c : {Caso{"registrada", true, "1 beneficiario, gastos 200000"},
                       Caso{"nueva", false, "0 beneficiario, gastos 0"}}) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM CAB");
    if (c.registrada) Registrada(kRucAlfa, {{"100", "0"}});
    std::vector<std::string> antes, reabierta;
    const auto agrega = [&](declaration::Frm917& f) {
      AgregaBeneficiario(f);
      antes = Lista(f);
      desktop.Answer(forms::MsgResult::No, pregunta);
      forms::user::Click(f.Get<forms::CommandButton>("CmdCancelar"));
      EXPECT_FALSE(f.IsLoaded());
    };
    const auto abre = [&](const std::function<void(declaration::Frm917&)>& mientras) {
      if (c.registrada) AbreRegistrada(kRucAlfa, "ALFA S.A.", mientras);
      else ConContribuyente(kRucAlfa, mientras);
    };
    abre(agrega);
    EXPECT_EQ(Guardado("X123"), c.guardado);
    abre([&](declaration::Frm917& f) { reabierta = ListaEnSuPagina(f); });
    EXPECT_EQ(reabierta, c.registrada ? antes : std::vector<std::string>{"|"});
    EXPECT_TRUE(desktop.AllUsed());
  }
}

// Rows a program left under a key with no header (killed before its discard, or an earlier
// version's discard) are no declaration: "Nueva" starts without them, the same beneficiary may
// be added again, and "Grabar" stores each beneficiary with the expenses its amounts come from.
TEST_F(ListaNoDomicTest, RowsLeftWithoutAHeaderNeverComeBackHalf) {
  revisaIdentificacion_ = false;
  consistente_ = true;
  for (const bool agrega : {false, true}) {
    SCOPED_TRACE(agrega ? "added again" : "nothing added");
    ctx.dbDatos.Execute("DELETE FROM CAB");
    NoDomiciliado(kRucAlfa, "X123", "9023", "", "12345", "200000");
    ctx.dbDatos.Execute("UPDATE F917NODOMIC SET tipo_doc = 'PAS'");
    ctx.dbDatos.Execute("INSERT INTO F917GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc,"
                        " cod_denom, mto_gasto_costo, mto_tasa, mto_base, mto_retenc, cnumero)"
                        " VALUES (6, ?, '2005', '0917', 0, 'PAS', 'X123', '01', '200000', '2.1', '200000', '4200', '0')",
                        {kRucAlfa});
    std::vector<std::string> alEmpezar;
    ConContribuyente(kRucAlfa, [&](declaration::Frm917& f) {
      alEmpezar = ListaEnSuPagina(f);
      if (agrega) AgregaBeneficiario(f);
      f.Get<forms::OptionButton>("OptITF", 0).SetValue(true);
      desktop.Answer(forms::MsgResult::OK, "La información de la declaración fue grabada satisfactoriamente.");
      ASSERT_TRUE(f.Graba());
    });
    EXPECT_EQ(alEmpezar, std::vector<std::string>{"|"});
    EXPECT_EQ(Guardado("X123"), agrega ? "1 beneficiario, gastos 200000" : "0 beneficiario, gastos 0");
    EXPECT_EQ(SinSusGastos(), std::vector<std::string>{});
    EXPECT_TRUE(desktop.AllUsed());
  }
}

}  // namespace
}  // namespace zev::registers
