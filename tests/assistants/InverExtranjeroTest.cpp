// The two dialogs that only the router opens: the investments abroad, added, refused as
// duplicates, checked and modified; and the box-332 layout, which keeps nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assistants/Ventanas.h"
#include "platform/forms/User.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::assistants {
namespace {

using forms::MsgResult;
using ::zev::testing::kRucDemostracion;
// Answer scripts the reply to a message by its text. This is the question asked on leaving once
// the share or balance was typed into.
constexpr const char* kPregunta = "¿El formulario ha sido modificado, desea guardar los cambios?";

class InverExtranjeroTest : public shell::testing::InstalledContextTest {
 protected:
  // Period 2005 and form 0917 fixed here match what the inserted rows of the modify and duplicate
  // tests carry.
  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  // accion goes to the router as an int16: 0 adds a new investment, 1 opens the row named in fila,
  // given as company, country, link and operation.
  shell::RouterResult Abre(int accion, const std::function<void(forms::Form&)>& mientras,
                           const std::vector<std::string>& fila = {"", "", "", ""}) {
    desktop.OnModal("frmInverExtranjero", mientras);
    return shell::ModObjetos::AbreFormulario(ctx, kRucDemostracion, static_cast<std::int16_t>(accion),
                                             "frmInverExtranjero", "", "", false, "", fila);
  }
  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  static forms::CommandButton& Boton(forms::Form& f, int index) {
    return f.Get<forms::CommandButton>("cmdAccion", index);
  }
  static void Elige(forms::Form& f, const char* lista, const std::string& codigo) {
    auto& combo = f.Get<forms::ComboBox>(lista);
    for (int i = 0; i < combo.ListCount(); ++i)
      if (combo.List(i).starts_with(codigo + " ")) return forms::user::Choose(combo, i);
    FAIL() << lista << " sin " << codigo;
  }
  // A whole investment typed as the user types it; an empty percentage or balance is not typed.
  static void Inversion(forms::Form& f, const std::string& empresa, const std::string& vinculo,
                        const std::string& porcentaje, const std::string& saldo) {
    forms::user::Type(Caja(f, "TxtBeneficiario"), empresa);
    // Country 9249 and operation 05 are the same for every investment. The link is chosen before
    // the share is typed.
    Elige(f, "cboPais", "9249");
    Elige(f, "cboVinculacion", vinculo);
    if (!porcentaje.empty()) forms::user::Type(Caja(f, "txtPorcentaje"), porcentaje);
    Elige(f, "cboTipoOper", "05");
    if (!saldo.empty()) forms::user::Type(Caja(f, "txtSaldo"), saldo);
  }
  // The rows as "company|country|link|operation|share|balance", Null as <null>.
  std::vector<std::string> Filas() {
    std::vector<std::string> filas;
    // Rows are ordered by company and then link, and each column is read by name.
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM TMPF917INVEXT ORDER BY des_emp_ext, cod_vinc")) {
      std::string fila;
      for (const char* c : {"des_emp_ext", "cod_pais", "cod_vinc", "tipo_oper", "mto_porc", "mto_saldo"})
        fila += (fila.empty() ? "" : "|") + (r[c].IsNull() ? std::string("<null>") : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }
};

// A share of 150 shows as 100.00, and the balance is grouped on losing focus. After the add the
// fields are cleared. The same company and link are refused a second time, and the refused values
// stay typed.
TEST_F(InverExtranjeroTest, AnInvestmentIsAddedAndTheSameOneRefused) {
  desktop.Answer(MsgResult::OK, "Ya se registró esta información");
  desktop.Answer(MsgResult::No, kPregunta);
  std::string porcentaje, saldo, vacio, tras;
  int ayuda = 0;
  Abre(0, [&](forms::Form& f) {
    ayuda = f.HelpContextID;
    Inversion(f, "ACME CORP", "02", "150", "1234");
    porcentaje = Caja(f, "txtPorcentaje").Text();
    forms::user::Focus(Caja(f, "TxtBeneficiario"));
    saldo = Caja(f, "txtSaldo").Text();
    forms::user::Click(Boton(f, 0));
    vacio = Caja(f, "TxtBeneficiario").Text() + Caja(f, "txtSaldo").Text() + f.Get<forms::ComboBox>("cboPais").Text();
    Inversion(f, "ACME CORP", "02", "40", "99");
    forms::user::Click(Boton(f, 0));
    tras = Caja(f, "TxtBeneficiario").Text() + "|" + Caja(f, "txtSaldo").Text();
    forms::user::Click(Boton(f, 1));
  });
  EXPECT_EQ(ayuda, 1055);
  EXPECT_EQ(porcentaje, "100.00");
  EXPECT_EQ(saldo, "1,234");
  EXPECT_EQ(vacio, "");
  EXPECT_EQ(tras, "ACME CORP|99");
  EXPECT_EQ(Filas(), std::vector<std::string>{"ACME CORP|9249|02|05|100.00|1,234"});
  // Doc_id_d, Semana and cNumero of the stored row are joined into one string and compared as a
  // whole.
  const auto fila = ctx.dbDatos.Query("SELECT TIP_DOC_D, Doc_id_d, periodo, Formulario, Semana, cNumero FROM TMPF917INVEXT");
  EXPECT_EQ(fila.First()[1].Text() + fila.First()[4].Text() + fila.First()[5].Text(), "201000709700000000");
  // Every scripted answer was used, so both the refusal and the question on leaving appeared.
  EXPECT_TRUE(desktop.AllUsed());
}

// Link 02 enables the share, and 25 is typed. Choosing link 01 afterwards disables the share box,
// and the row stores a NULL share even though 25 was typed.
TEST_F(InverExtranjeroTest, ALinkWithoutAShareSavesNone) {
  bool habilitado = true;
  Abre(0, [&](forms::Form& f) {
    Elige(f, "cboVinculacion", "02");
    forms::user::Type(Caja(f, "txtPorcentaje"), "25");
    Inversion(f, "BETA LTD", "01", "", "500");
    habilitado = Caja(f, "txtPorcentaje").Enabled();
    forms::user::Click(Boton(f, 0));
    forms::user::Click(Boton(f, 1));
  });
  EXPECT_FALSE(habilitado);
  EXPECT_EQ(Filas(), std::vector<std::string>{"BETA LTD|9249|01|05|<null>|500"});
}

// Each check shows its message under the dialog's title and puts focus on the offending box. No
// case saves a row.
TEST_F(InverExtranjeroTest, TheChecksOfAnInvestment) {
  struct Caso {
    const char* vinculo;
    const char* porcentaje;
    const char* saldo;
    const char* mensaje;
    const char* foco;
  };
  const Caso casos[] = {
      {"01", "", "", "Debe registrar el Saldo .", "txtSaldo"},
      {"01", "", "0", "El Saldo debe ser mayor a 0.", "txtSaldo"},
      {"02", "", "10", "Ingrese el porcentaje.", "txtPorcentaje"},
      {"02", "0", "10", "El porcentaje debe ser mayor que 0 y menor o igual a 100%.", "txtPorcentaje"},
  };
  for (const auto& c : casos) {
    desktop.Answer(MsgResult::OK, c.mensaje);
    // Leaving asks only once a key went into the share or the balance.
    const bool tecleado = *c.saldo || *c.porcentaje;
    if (tecleado) desktop.Answer(MsgResult::No, kPregunta);
    std::string foco;
    Abre(0, [&](forms::Form& f) {
      Inversion(f, "GAMMA SA", c.vinculo, c.porcentaje, c.saldo);
      forms::user::Click(Boton(f, 0));
      foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
      forms::user::Click(Boton(f, 1));
    });
    EXPECT_EQ(foco, c.foco) << c.mensaje;
    EXPECT_EQ(desktop.Messages().back().title, "Inversiones en el Extranjero");
  }
  EXPECT_TRUE(Filas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

// Yes on leaving tries to save, but the same company and link 07 are refused and the dialog stays
// open. Leaving again with No closes it, and the stored balance remains 800.
TEST_F(InverExtranjeroTest, SalirWithYesRefusesADuplicateAndKeepsTheDialogOpen) {
  ctx.dbDatos.Execute(
      "INSERT INTO TMPF917INVEXT VALUES (6, ?, '2005', '0917', 0, 'ACME CORP', '9249', '07', '05', NULL, '800',"
      " '000000')",
      {kRucDemostracion});
  desktop.Answer(MsgResult::Yes, kPregunta);
  desktop.Answer(MsgResult::OK, "Ya se registró esta información");
  desktop.Answer(MsgResult::No, kPregunta);
  Abre(0, [&](forms::Form& f) {
    Inversion(f, "ACME CORP", "07", "", "900");
    forms::user::Click(Boton(f, 1));
    EXPECT_TRUE(f.IsLoaded());
    forms::user::Click(Boton(f, 1));
  });
  EXPECT_EQ(Filas(), std::vector<std::string>{"ACME CORP|9249|07|05|<null>|800"});
  EXPECT_TRUE(desktop.AllUsed());
}

// Action 1 finds the row by a name with an apostrophe. The four key fields are disabled, and a
// share of 12.5 is saved as 12.50 and a balance of 2500 as 2,500.
TEST_F(InverExtranjeroTest, ARowWhoseNameHoldsAnApostropheIsFoundAndModified) {
  ctx.dbDatos.Execute(
      "INSERT INTO TMPF917INVEXT VALUES (6, ?, '2005', '0917', 0, 'O''HIGGINS SA', '9211', '02', '03', '10.00',"
      " '1,000', '000000')",
      {kRucDemostracion});
  std::vector<bool> libres;
  std::string empresa, pais, porcentaje;
  Abre(
      1,
      [&](forms::Form& f) {
        for (const char* c : {"TxtBeneficiario", "cboPais", "cboVinculacion", "cboTipoOper"})
          libres.push_back(f.Find(c)->Enabled());
        empresa = Caja(f, "TxtBeneficiario").Text();
        pais = f.Get<forms::Label>("lblPais").Caption();
        porcentaje = Caja(f, "txtPorcentaje").Text();
        // The box is cleared first so that only the typed digits are in it.
        Caja(f, "txtPorcentaje").SetText("");
        forms::user::Type(Caja(f, "txtPorcentaje"), "12.5");
        forms::user::Focus(Caja(f, "txtSaldo"));
        Caja(f, "txtSaldo").SetText("");
        forms::user::Type(Caja(f, "txtSaldo"), "2500");
        forms::user::Click(Boton(f, 0));
      },
      {"O'HIGGINS SA", "9211", "02", "03"});
  EXPECT_EQ(libres, (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(empresa, "O'HIGGINS SA");
  EXPECT_EQ(pais, "CHILE");
  EXPECT_EQ(porcentaje, "10.00");
  EXPECT_EQ(Filas(), std::vector<std::string>{"O'HIGGINS SA|9211|02|03|12.50|2,500"});
}

// For each button, 1500 typed into TxtValor(286) leaves TxtValor(0) empty. The router returns an
// empty string, and the DET row count is unchanged afterwards.
TEST_F(InverExtranjeroTest, TheBox332BreakdownClosesWithEitherButtonAndKeepsNothing) {
  const auto antes = ctx.dbDatos.Query("SELECT count(*) FROM DET").First()[0].Integer();
  for (const char* boton : {"CmdGrabar", "CmdCancelar"}) {
    std::string total = "?";
    desktop.OnModal("frmDetalleCasilla332", [&](forms::Form& f) {
      forms::user::Type(f.Get<forms::TextBox>("TxtValor", 286), "1500");
      total = f.Get<forms::TextBox>("TxtValor", 0).Text();
      forms::user::Click(f.Get<forms::CommandButton>(boton));
    });
    const auto resultado =
        shell::ModObjetos::AbreFormulario(ctx, kRucDemostracion, 0, "frmAnexo332", "", "", false, "", {});
    EXPECT_EQ(resultado, shell::RouterResult(std::string())) << boton;
    EXPECT_EQ(total, "") << boton;
  }
  EXPECT_EQ(ctx.dbDatos.Query("SELECT count(*) FROM DET").First()[0].Integer(), antes);
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::assistants
