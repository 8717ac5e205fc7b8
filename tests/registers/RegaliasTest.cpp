// The royalties register through the router: its checks in order, the stored forms, the
// contract date as part of the key, and a modified row that always asks on Salir.
#include <string>
#include <vector>

#include "Registros.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using testing::kDuplicado;
using testing::kPregunta;
using ::zev::testing::kRucDemostracion;
// The same text names the modal the desktop hands to the test's callback and the dialog the router
// opens, so the two have to agree.
constexpr const char* kClaveRegalias = "frmDetalleRegalias";
constexpr const char* kFechaInvalida = "La fecha registrada no es Válida.";
// Six columns in a fixed order, which Filas joins by "|" with dates as yyyy-mm-dd; ordering by the
// contract date puts the 15/03 row before the 16/03 one in the duplicate test.
constexpr const char* kFilasRegalias =
    "SELECT tip_documento, num_documento, fec_contrato, des_ape_nom, mto_regalia, cnumero FROM TMPF917REGALIAS"
    " ORDER BY fec_contrato";

// What the user types; an empty text is not typed, an empty type not chosen.
struct Regalia {
  // Digits ddmmyyyy typed from the mask's first place, so "15032005" reads 15/03/2005, while six
  // digits leave the mask incomplete.
  const char* fecha;
  const char* tipo;
  const char* numero;
  const char* nombre;
  const char* monto;
};

class RegaliasTest : public testing::RegistroTest {
 protected:
  // Fills the boxes in the dialog's order, so the type is chosen before the number is typed; a
  // field left empty is not touched, and the checks see that box as it opened.
  static void Teclea(forms::Form& f, const Regalia& r) {
    if (*r.fecha) Escribe(Mascara(f, "mkeFecContrato"), r.fecha);
    if (*r.tipo) Elige(f, "cboTipoDoc", r.tipo);
    if (*r.numero) Escribe(Caja(f, "txtNumDoc"), r.numero);
    if (*r.nombre) Escribe(Caja(f, "txtNomBeneficiario"), r.nombre);
    if (*r.monto) Escribe(Caja(f, "txtMontoDevengado"), r.monto);
  }
  // Action 1 is a new row, so the three key members (type, number and contract date, as in the
  // modify test) are left empty.
  void Nuevo(const Usuario& usuario) { Abre(kClaveRegalias, 1, usuario, {"", "", ""}); }
};

TEST_F(RegaliasTest, EachCheckGivesItsMessageAndFocusInOrder) {
  struct Caso {
    Regalia tecleado;
    const char* mensaje;
    const char* foco;
  };
  // Each case breaks one field and leaves the rest valid, so the message and focus show which
  // check comes first; 31/12/1949 and 01/01/2006 share kFechaInvalida, and the two RUC cases
  // differ only in the number.
  const Caso casos[] = {
      {{"31121949", "01", "12345678", "JUAN PEREZ", "150"}, kFechaInvalida, "mkeFecContrato"},
      {{"01012006", "01", "12345678", "JUAN PEREZ", "150"}, kFechaInvalida, "mkeFecContrato"},
      {{"150320", "01", "12345678", "JUAN PEREZ", "150"}, "Registre correctamente la fecha .", "mkeFecContrato"},
      {{"15032005", "", "", "JUAN PEREZ", "150"}, "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
      {{"15032005", "01", "", "JUAN PEREZ", "150"}, "Registre el número de documento.", "txtNumDoc"},
      {{"15032005", "01", "1234567", "JUAN PEREZ", "150"}, "El número de documento es incorrecto.", "txtNumDoc"},
      {{"15032005", "06", "20100070971", "JUAN PEREZ", "150"}, "El número de RUC es incorrecto.", "txtNumDoc"},
      {{"15032005", "06", kRucDemostracion, "JUAN PEREZ", "150"},
       "El número de RUC no puede ser igual al del declarante.", "txtNumDoc"},
      {{"15032005", "01", "12345678", "", "150"}, "Registre el nombre del beneficiario.", "txtNomBeneficiario"},
      {{"15032005", "01", "12345678", "JUAN PEREZ", ""}, "Registre el monto devengado.", "txtMontoDevengado"},
      {{"15032005", "01", "12345678", "JUAN PEREZ", "000"}, "El monto devengado debe ser mayor a 0.",
       "txtMontoDevengado"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    // Messages from earlier cases stay on the desktop, so only those from this index on belong to
    // this case.
    const std::size_t desde = desktop.Messages().size();
    // One OK answer for the single message the failing check shows; AllUsed later confirms it was
    // taken.
    desktop.Answer(MsgResult::OK);
    std::string foco, mensaje;
    Nuevo([&](forms::Form& f) {
      Teclea(f, caso.tecleado);
      Grabar(f);
      mensaje = PrimerMensaje(desde);
      foco = Foco(f);
      f.Unload();
    });
    EXPECT_EQ(mensaje, caso.mensaje);
    EXPECT_EQ(foco, caso.foco);
    EXPECT_EQ(desktop.Messages().back().title, "Registro de Detalle de Regalías a Beneficiarios Domiciliados");
    EXPECT_TRUE(Filas(kFilasRegalias).empty());
    EXPECT_TRUE(desktop.AllUsed());
  }
}

// 31/02/2005 is refused twice: once as soon as the mask is complete, with a message of its own,
// and again by Grabar, so the two answers are queued in that order.
TEST_F(RegaliasTest, AnImpossibleDateIsRefusedOnceCompleteAndAgainOnSaving) {
  desktop.Answer(MsgResult::OK, "La Fecha no es Válida.");
  desktop.Answer(MsgResult::OK, kFechaInvalida);
  Nuevo([&](forms::Form& f) {
    Teclea(f, {"31022005", "01", "12345678", "JUAN PEREZ", "150"});
    Grabar(f);
    f.Unload();
  });
  EXPECT_TRUE(Filas(kFilasRegalias).empty());
  EXPECT_TRUE(desktop.AllUsed());
}

// The first save stores 15/03 and empties the dialog; the same document on 16/03 is a new key; the
// same document on 15/03 again is refused by Grabar and, after Yes to Salir's question, refused
// once more with the dialog left open.
TEST_F(RegaliasTest, TheContractDateIsPartOfTheKeyAndADuplicateIsRefusedByBothWaysOfSaving) {
  desktop.Answer(MsgResult::OK, kDuplicado);  // Grabar
  desktop.Answer(MsgResult::Yes, kPregunta);  // Salir
  desktop.Answer(MsgResult::OK, kDuplicado);
  std::string focoTrasGrabar, vacio;
  bool abiertoTrasSalir = false;
  int ayuda = 0;
  Nuevo([&](forms::Form& f) {
    ayuda = f.HelpContextID;
    Teclea(f, {"15032005", "01", "12345678", "JUAN PEREZ", "00150"});
    Grabar(f);
    focoTrasGrabar = Foco(f);
    // After a save, the mask shows only its placeholders and the other four boxes are blank.
    vacio = Mascara(f, "mkeFecContrato").Text() + "|" + f.Get<forms::ComboBox>("cboTipoDoc").Text() + "|" +
            Caja(f, "txtNumDoc").Text() + "|" + Caja(f, "txtNomBeneficiario").Text() + "|" +
            Caja(f, "txtMontoDevengado").Text();
    // The apostrophe and trailing space are stored exactly as typed, while the leading zeros of
    // "00150" are dropped, so the first row reads 150.
    Teclea(f, {"16032005", "01", "12345678", "O'HARA ", "20"});
    Grabar(f);
    Teclea(f, {"15032005", "01", "12345678", "OTRO", "99"});
    Grabar(f);
    Salir(f);
    abiertoTrasSalir = f.IsLoaded();
    f.Unload();
  });
  EXPECT_EQ(ayuda, 1053);
  EXPECT_EQ(focoTrasGrabar, "mkeFecContrato");
  EXPECT_EQ(vacio, "__/__/____||||");
  EXPECT_TRUE(abiertoTrasSalir);
  EXPECT_EQ(Filas(kFilasRegalias), (std::vector<std::string>{"1|12345678|2005-03-15|JUAN PEREZ|150|000000",
                                                     "1|12345678|2005-03-16|O'HARA |20|000000"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(RegaliasTest, ATypeAndANumberMarkNothingButTheDateTheNameAndTheAmountDo) {
  struct Caso {
    Regalia tecleado;
    bool pregunta;
  };
  // Salir on a new row asks only when the date, the name or the amount was typed; a type and
  // number alone close it without a question.
  const Caso casos[] = {
      {{"", "06", "20500000008", "", ""}, false},
      {{"1", "", "", "", ""}, true},
      {{"", "", "", "A", ""}, true},
      {{"", "", "", "", "x"}, true},
  };
  for (const auto& caso : casos) {
    const std::size_t desde = desktop.Messages().size();
    if (caso.pregunta) desktop.Answer(MsgResult::No, kPregunta);
    bool cerrado = false;
    Nuevo([&](forms::Form& f) {
      Teclea(f, caso.tecleado);
      Salir(f);
      cerrado = !f.IsLoaded();
    });
    EXPECT_TRUE(cerrado);
    EXPECT_EQ(desktop.Messages().size() - desde, caso.pregunta ? 1u : 0u);
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(RegaliasTest, AModifiedRowShowsItselfLocksItsKeyAndAlwaysAsksOnSalir) {
  // The row belongs to the declarant (document type 6, kRucDemostracion), period 2005 and form
  // 0917, so the router finds it for the open declaration; its contract date is 03/04/2005.
  ctx.dbDatos.Execute(
      "INSERT INTO TMPF917REGALIAS (tip_doc_d, doc_id_d, periodo, formulario, tip_documento, num_documento,"
      " fec_contrato, des_ape_nom, mto_regalia, cnumero) VALUES (6, ?, '2005', '0917', 1, '12345678', ?, 'ANA',"
      " '70', '000000')",
      {kRucDemostracion, db::Value(rt::DateTime::Serial(2005, 4, 3))});
  // Only the first opening asks: Salir on a modified row asks even with nothing changed, and No
  // closes it unsaved.
  desktop.Answer(MsgResult::No, kPregunta);
  std::string mostrado;
  std::vector<bool> habilitados;
  bool cerrado = false;
  // The key the router passes in modify mode: type, number and the contract date as dd/mm/yyyy,
  // matching the stored 2005-04-03.
  const std::vector<std::string> fila{"1", "12345678", "03/04/2005"};
  Abre(kClaveRegalias, 2, [&](forms::Form& f) {
    mostrado = Mascara(f, "mkeFecContrato").Text() + "|" + rt::Left(f.Get<forms::ComboBox>("cboTipoDoc").Text(), 2) +
               "|" + rt::Trim(Caja(f, "txtDescDoc").Text()) + "|" + Caja(f, "txtNumDoc").Text() + "|" +
               Caja(f, "txtNomBeneficiario").Text() + "|" + Caja(f, "txtMontoDevengado").Text();
    for (const char* c : {"mkeFecContrato", "cboTipoDoc", "txtNumDoc"}) habilitados.push_back(f.Get<forms::Control>(c).Enabled());
    Salir(f);
    cerrado = !f.IsLoaded();
  }, fila);
  Abre(kClaveRegalias, 2, [&](forms::Form& f) {
    // Typing "5" adds to the shown "70", so the saved amount is 705, and the row is rewritten in
    // place rather than added, as the single row read back shows.
    Escribe(Caja(f, "txtMontoDevengado"), "5");
    Grabar(f);
  }, fila);
  EXPECT_EQ(mostrado, "03/04/2005|01|DOC. NACIONAL DE IDENTIDAD|12345678|ANA|70");
  EXPECT_EQ(habilitados, std::vector<bool>(3, false));
  EXPECT_TRUE(cerrado);
  EXPECT_EQ(Filas(kFilasRegalias), std::vector<std::string>{"1|12345678|2005-04-03|ANA|705|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
