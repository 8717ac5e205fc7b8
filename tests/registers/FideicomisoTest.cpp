// The trust investments, opened through the router's key: the row of two parties written with
// a quote in a bound key, the duplicate key, the locked key of the modify mode, the checks
// and the name fields that mark no change.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Text.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using ::zev::testing::kRucAlfa;
// The leaving question, matched by queued answers.
constexpr const char* kPreguntaFideicomiso = "¿El formulario ha sido modificado, desea guardar los cambios?";

class FideicomisoTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    // The declaration's period and form are set on ctx before the dialogs are registered and
    // opened.
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  // accion 0 opens an empty form for adding. accion 1 opens the stored investment whose seven key
  // fields are passed in fila. In either mode the dialog hands back no box text.
  void Abre(int accion, const Usuario& usuario, const std::vector<std::string>& fila = {"", "", "", "", "", "", ""}) {
    desktop.OnModal("frmFideicomiso", usuario);
    const auto r = shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, static_cast<std::int16_t>(accion), "frmFideicomiso",
                                                     "", "", false, "", fila);
    EXPECT_EQ(r.BoxText(), "");
  }

  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  // Picks the entry whose first two characters are the code, and fails the test if the list has
  // none.
  static void Elige(forms::Form& f, const char* lista, const std::string& codigo) {
    auto& combo = f.Get<forms::ComboBox>(lista);
    for (int i = 0; i < combo.ListCount(); ++i)
      if (rt::Left(combo.List(i), 2) == codigo) return forms::user::Choose(combo, i);
    FAIL() << lista << " sin " << codigo;
  }
  static void Escribe(forms::Control& caja, const std::string& texto) {
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // cmdAccion is a control array: index 0 saves and index 1 leaves.
  static void Grabar(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 0)); }
  static void Salir(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 1)); }

  // The investment of the examples; `saldo` as typed, the settlor's given names optional.
  static void Inversion(forms::Form& f, const std::string& saldo = "5000") {
    Elige(f, "cboDocumentoFide", "06");
    Escribe(Caja(f, "txtNumDocFide"), "20100000009");
    Escribe(Caja(f, "TxtRazonFide"), "FIDEICOMITENTE SA");
    Elige(f, "cboTipoFid", "01");
    // The apostrophe becomes part of the stored key, and kLlave has to carry it for the row to be
    // found again.
    Escribe(Caja(f, "txtRazonFidu"), "O'HARA FIDUCIARIA");
    Elige(f, "cboDocumentoBen", "01");
    Escribe(Caja(f, "txtNumDocBen"), "12345678");
    Escribe(Caja(f, "TxtApePatBen"), "PEREZ");
    Escribe(Caja(f, "txtNombresBen"), "JUAN");
    Elige(f, "cboPatrimonio", "02");
    Escribe(Caja(f, "txtSaldo"), saldo);
  }

  // Joins each row with "|" in a fixed column order, showing Null as <null>, so that a whole row
  // compares as one string.
  std::vector<std::string> Filas() {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM TMPF917FIDEICO")) {
      std::string fila;
      for (const char* c : {"Semana", "tipo_doc_fide", "nro_doc_fide", "tip_emp_fidu", "des_razon_fidu", "tipo_doc_ben",
                            "nro_doc_ben", "cod_pat_fide", "tipo_des_fide", "des_nom_razon_fide", "tipo_des_ben",
                            "des_nom_razon_ben", "des_apellido_p_ben", "des_razon_ben", "mto_saldo", "cNumero"})
        fila += (fila.empty() ? "" : "|") + (r[c].IsNull() ? std::string("<null>") : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }
};

// The key as the modify mode takes it. The document types are stored as 6 and 1, without the
// list's leading zero.
const std::vector<std::string> kLlave{"6", "20100000009", "01", "O'HARA FIDUCIARIA", "1", "12345678", "02"};
// The stored row of Inversion: Semana is 0, and the beneficiary's name is joined as surname, " , "
// and given names. des_razon_ben is Null and cNumero is 000000.
const std::string kFila =
    "0|6|20100000009|01|O'HARA FIDUCIARIA|1|12345678|02|0|FIDEICOMITENTE SA|1|PEREZ , JUAN|PEREZ|<null>|5000|000000";

TEST_F(FideicomisoTest, AnInvestmentIsSavedTheFormClearsAndTheSameKeyIsRefused) {
  // Queued in the order asked. The duplicate refusal comes on Grabar, then Yes on the first Salir,
  // which runs the save and is refused again, then No on the second Salir.
  desktop.Answer(MsgResult::OK, "Ya se registró el dato.");
  desktop.Answer(MsgResult::Yes, kPreguntaFideicomiso);
  desktop.Answer(MsgResult::OK, "Ya se registró el dato.");
  desktop.Answer(MsgResult::No, kPreguntaFideicomiso);
  std::string tras;
  std::vector<bool> abierto;
  int ayuda = 0;
  Abre(0, [&](forms::Form& f) {
    ayuda = f.HelpContextID;
    Inversion(f);
    Grabar(f);
    // After a successful save, every box is empty again while the dialog stays open.
    for (const char* c : {"txtNumDocFide", "TxtRazonFide", "txtRazonFidu", "txtNumDocBen", "TxtApePatBen",
                          "txtDescTipoPat", "txtSaldo"})
      tras += Caja(f, c).Text() + "|";
    Inversion(f);
    Grabar(f);
    abierto.push_back(f.IsLoaded());
    Salir(f);  // Yes: the same refusal
    abierto.push_back(f.IsLoaded());
    Salir(f);  // No
  });
  EXPECT_EQ(ayuda, 1056);
  EXPECT_EQ(tras, "|||||||");
  EXPECT_EQ(abierto, (std::vector<bool>{true, true}));
  // Only the first save wrote a row.
  EXPECT_EQ(Filas(), std::vector<std::string>{kFila});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(FideicomisoTest, TheChecksInTheirOrder) {
  struct Caso {
    const char* saldo;
    std::function<void(forms::Form&)> cambia;
    std::string mensaje;
    const char* foco;
  };
  const auto nada = [](forms::Form&) {};
  const Caso casos[] = {
      {"5000",
       [](forms::Form& f) {
         Elige(f, "cboDocumentoFide", "01");
         Escribe(Caja(f, "txtNumDocFide"), "87654321");
         // A personal document needs both surname and given names, and only the surname is given.
         Escribe(Caja(f, "txtApePatFide"), "LOPEZ");
       },
       "Debe ingresar Apellido Paterno y Nombres del Fideicomitente", "txtApePatFide"},
      {"000", nada, "El Saldo debe ser mayor a 0.", "txtSaldo"},
      {"", nada, "Debe registrar el Saldo .", "txtSaldo"},
      {"5000",
       [](forms::Form& f) {
         auto& numero = Caja(f, "txtNumDocFide");
         forms::user::Focus(numero);
         while (!numero.Text().empty()) forms::user::PressKey(numero, forms::keys::Back);
         Escribe(numero, "20100000001");
       },
       "Número de RUC es Invalido", "txtNumDocFide"},
      {"5000", [](forms::Form& f) { f.Get<forms::ComboBox>("cboPatrimonio").SetListIndex(-1); },
       "Seleccione el Tipo de Patrimonio Fideicometido.", "cboPatrimonio"},
  };
  for (const auto& caso : casos) {
    desktop.Answer(MsgResult::OK, caso.mensaje);
    std::string foco;
    Abre(0, [&](forms::Form& f) {
      Inversion(f, caso.saldo);
      caso.cambia(f);
      Grabar(f);
      // The focus must end on the control of the check that failed.
      foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
      f.Unload();
    });
    EXPECT_EQ(foco, caso.foco) << caso.mensaje;
    EXPECT_TRUE(Filas().empty()) << caso.mensaje;
    EXPECT_TRUE(desktop.AllUsed()) << caso.mensaje;
  }
}

TEST_F(FideicomisoTest, TheBeneficiaryOfOtherDocumentsIsAPersonOnly) {
  std::vector<bool> estado;
  Abre(0, [&](forms::Form& f) {
    Elige(f, "cboDocumentoBen", "00");
    // With document "00", option 0 is disabled, option 1 is chosen and frame 1 is shown. Changing
    // to "06" chooses option 0.
    estado = {f.Get<forms::OptionButton>("optDescBen", 0).Enabled(), f.Get<forms::OptionButton>("optDescBen", 1).Value(),
              f.Get<forms::Frame>("fraDescripcionBen", 1).Visible()};
    Elige(f, "cboDocumentoBen", "06");
    estado.push_back(f.Get<forms::OptionButton>("optDescBen", 0).Value());
    f.Unload();
  });
  EXPECT_EQ(estado, (std::vector<bool>{false, true, true, true}));
}

TEST_F(FideicomisoTest, AModifiedInvestmentKeepsItsSevenKeyFields) {
  Abre(0, [&](forms::Form& f) {
    Inversion(f);
    Grabar(f);
    f.Unload();
  });
  std::vector<bool> habilitados;
  std::string saldo;
  bool cerrado = false;
  Abre(1, [&](forms::Form& f) {
    for (const char* c : {"cboDocumentoFide", "txtNumDocFide", "cboTipoFid", "txtRazonFidu", "cboDocumentoBen",
                          "txtNumDocBen", "cboPatrimonio", "txtSaldo"})
      habilitados.push_back(f.Find(c)->Enabled());
    // The stored amount and the beneficiary's surname load into their boxes.
    saldo = Caja(f, "txtSaldo").Text() + "|" + Caja(f, "TxtApePatBen").Text();
    auto& caja = Caja(f, "txtSaldo");
    forms::user::Focus(caja);
    while (!caja.Text().empty()) forms::user::PressKey(caja, forms::keys::Back);
    Escribe(caja, "7000");
    Grabar(f);
    // In modify mode a successful save closes the dialog, unlike adding.
    cerrado = !f.IsLoaded();
  }, kLlave);
  // Typing only in the person's boxes leaves nothing to ask on leaving.
  Abre(1, [&](forms::Form& f) {
    Escribe(Caja(f, "TxtApePatBen"), "Z");
    Escribe(Caja(f, "txtApeMatFide"), "Z");
    Salir(f);
  }, kLlave);
  EXPECT_EQ(habilitados, (std::vector<bool>{false, false, false, false, false, false, false, true}));
  EXPECT_EQ(saldo, "5000|PEREZ");
  EXPECT_TRUE(cerrado);
  ASSERT_EQ(Filas().size(), 1u);
  // The row is updated in place. There is still one row, and its last eleven characters are the
  // new amount and cNumero.
  EXPECT_EQ(rt::Right(Filas()[0], 11), "7000|000000");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(FideicomisoTest, TheListsHoldTheirCodesAndAModifyKeyWithoutARowKeepsTheFocus) {
  const auto codigos = [](forms::Form& f, const char* lista) {
    std::string out;
    const auto& combo = f.Get<forms::ComboBox>(lista);
    for (int i = 0; i < combo.ListCount(); ++i) out += rt::Left(combo.List(i), 2) + " ";
    return out;
  };
  std::vector<std::string> listas;
  Abre(0, [&](forms::Form& f) {
    for (const char* l : {"cboDocumentoFide", "cboTipoFid", "cboDocumentoBen", "cboPatrimonio"})
      listas.push_back(codigos(f, l));
    f.Unload();
  });
  EXPECT_EQ(listas, (std::vector<std::string>{"06 01 02 03 04 07 ", "01 02 ", "06 01 02 03 04 07 00 ",
                                              "01 02 03 04 05 06 99 "}));
  desktop.Answer(MsgResult::OK, "Seleccione el Tipo de Documento del Fideicomitente.");
  bool abierto = false;
  // The key matches no row, so nothing loads. The first check, the settlor's document type,
  // refuses the save and keeps the dialog open.
  Abre(1, [&](forms::Form& f) {
    Grabar(f);
    abierto = f.IsLoaded();
    f.Unload();
  }, kLlave);
  EXPECT_TRUE(abierto);
  EXPECT_TRUE(Filas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
