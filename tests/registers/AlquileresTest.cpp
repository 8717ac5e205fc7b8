// The rents register through the router: its checks in order, the number that needs a type,
// the stored forms, the duplicate key by both ways of saving and the modify mode.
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
constexpr const char* kClaveAlquileres = "frmDetalleAlquileres";
constexpr const char* kTipoInvalido = "Tipo de Documento Inválido";
constexpr const char* kNumeroInvalido = "Número de Documento Inválido";
// Columns are listed in the order of the expected "|"-joined strings. Rows are ordered by document
// number so comparisons are stable.
constexpr const char* kFilasAlquileres =
    "SELECT tipo_doc, nro_doc, des_nom_razon, mto_alquiler, cnumero FROM TMPF917ALQUILER ORDER BY nro_doc";

// What the user types; an empty text is not typed, an empty type not chosen.
struct Alquiler {
  const char* nombre;
  const char* tipo;
  const char* numero;
  const char* monto;
};

class AlquileresTest : public testing::RegistroTest {
 protected:
  // Fields are typed in the order name, type, number, amount, and empty fields are skipped. The
  // type must come before the number, because a key typed into the number before any type is
  // dropped.
  static void Teclea(forms::Form& f, const Alquiler& a) {
    if (*a.nombre) Escribe(Caja(f, "txtNombresAlquiler"), a.nombre);
    if (*a.tipo) Elige(f, "CmbTipDoc245", a.tipo);
    if (*a.numero) Escribe(Caja(f, "txtNumDoc"), a.numero);
    if (*a.monto) Escribe(Caja(f, "txtMontoAnual"), a.monto);
  }
  // Action 1 with an empty key row opens the dialog for a new entry.
  void Nuevo(const Usuario& usuario) { Abre(kClaveAlquileres, 1, usuario, {"", ""}); }
  void Inserta(int tipo, const std::string& numero) {
    // Stores a rent for the demonstration taxpayer under the given type and number, with name LUIS
    // and amount 300. The modify test reopens it by that key.
    ctx.dbDatos.Execute("INSERT INTO TMPF917ALQUILER (tip_doc_d, doc_id_d, periodo, formulario, tipo_doc, nro_doc,"
                        " des_nom_razon, mto_alquiler, cnumero) VALUES (6, ?, '2005', '0917', ?, ?, 'LUIS', '300',"
                        " '000000')",
                        {kRucDemostracion, tipo, numero});
  }
};

TEST_F(AlquileresTest, EachCheckGivesItsMessageAndFocusInOrder) {
  struct Caso {
    Alquiler tecleado;
    const char* mensaje;
    const char* foco;
  };
  // With nothing typed, the number check comes first. After it come the RUC's validity, the
  // declarant's own RUC, the name, an empty amount, and a zero amount, each with its focus.
  const Caso casos[] = {
      {{"", "", "", ""}, kNumeroInvalido, "txtNumDoc"},
      {{"ANA", "01", "1234567", "100"}, kNumeroInvalido, "txtNumDoc"},
      {{"ANA", "06", "20100070971", "100"}, "Número de RUC es Invalido", "txtNumDoc"},
      {{"ANA", "06", kRucDemostracion, "100"},
       "No puede registrar alquiler con el número de RUC del declarante", "txtNumDoc"},
      {{"", "01", "87654321", "100"}, "Ingrese Nombres o Razón Social", "txtNombresAlquiler"},
      {{"ANA", "01", "87654321", ""}, "Debe ingresar el monto anual del alquiler", "txtMontoAnual"},
      {{"ANA", "01", "87654321", "000"}, "El monto anual del alquiler debe ser mayor a 0.", "txtMontoAnual"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    // Index of this case's first message, so PrimerMensaje skips those of earlier cases.
    const std::size_t desde = desktop.Messages().size();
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
    // Every check's message carries the dialog's caption as its title.
    EXPECT_EQ(desktop.Messages().back().title, "Registro de Detalle de Alquileres");
    // No failing check leaves a row behind.
    EXPECT_TRUE(Filas(kFilasAlquileres).empty());
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(AlquileresTest, AKeyInTheNumberBeforeAnyTypeIsDroppedAndTheFocusGoesToTheList) {
  // A digit, a letter and Enter are all dropped when no type is chosen.
  for (const char* tecla : {"1", "a", "\r"}) {
    SCOPED_TRACE(tecla);
    desktop.Answer(MsgResult::OK, kTipoInvalido);
    std::string numero, foco;
    Nuevo([&](forms::Form& f) {
      Escribe(Caja(f, "txtNumDoc"), tecla);
      numero = Caja(f, "txtNumDoc").Text();
      foco = Foco(f);
      f.Unload();
    });
    EXPECT_EQ(numero, "");
    EXPECT_EQ(foco, "CmbTipDoc245");
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(AlquileresTest, ARentIsStoredAndTheSameDocumentIsRefusedByBothWaysOfSaving) {
  // The order of the queued answers matters. The first answers the duplicate refused by Aceptar.
  // The next two answer Salir's question with Yes, which saves again and meets the duplicate
  // again.
  desktop.Answer(MsgResult::OK, kDuplicado);  // Aceptar
  desktop.Answer(MsgResult::Yes, kPregunta);  // Salir
  desktop.Answer(MsgResult::OK, kDuplicado);
  std::string focoTrasGrabar, vacio, descripcion, focoAlElegir, leyendas;
  bool abiertoTrasSalir = false;
  int ayuda = 0;
  Nuevo([&](forms::Form& f) {
    ayuda = f.HelpContextID;
    leyendas = Boton(f, false).Caption() + "|" + Boton(f, true).Caption();
    // Choosing type 01 fills the description and moves the focus to the number.
    Teclea(f, {" ANA  MARIA ", "01", "", ""});
    descripcion = Caja(f, "txtDescDoc").Text();
    focoAlElegir = Foco(f);
    // The amount "001200" is stored as 1200.
    Teclea(f, {"", "", "87654321", "001200"});
    Grabar(f);
    focoTrasGrabar = Foco(f);
    // After a save every field is emptied and the type list has no choice (-1).
    vacio = std::to_string(f.Get<forms::ComboBox>("CmbTipDoc245").ListIndex()) + "|" + Caja(f, "txtDescDoc").Text() +
            "|" + Caja(f, "txtNumDoc").Text() + "|" + Caja(f, "txtNombresAlquiler").Text() + "|" +
            Caja(f, "txtMontoAnual").Text();
    Teclea(f, {"OTRA", "01", "87654321", "5"});
    Grabar(f);
    Salir(f);
    // A save refused from Salir keeps the dialog open.
    abiertoTrasSalir = f.IsLoaded();
    f.Unload();
  });
  EXPECT_EQ(ayuda, 1031);
  EXPECT_EQ(leyendas, "Aceptar|Salir");
  // The description has 65 characters; its first 60 hold the type's name padded with spaces.
  EXPECT_EQ(descripcion.size(), 65u);
  EXPECT_EQ(rt::Trim(rt::Left(descripcion, 60)), "DOC. NACIONAL DE IDENTIDAD");
  EXPECT_EQ(focoAlElegir, "txtNumDoc");
  EXPECT_EQ(focoTrasGrabar, "CmbTipDoc245");
  EXPECT_EQ(vacio, "-1||||");
  EXPECT_TRUE(abiertoTrasSalir);
  // Leading and trailing spaces of the name are trimmed; the inner double space is kept.
  EXPECT_EQ(Filas(kFilasAlquileres), std::vector<std::string>{"1|87654321|ANA  MARIA|1200|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(AlquileresTest, AnUnchangedModifyClosesWithoutTheQuestionAndANumberWithAnApostropheSavesAgain) {
  // Type 0 and a number with an apostrophe, to be reopened and saved by that key.
  Inserta(0, "O'1");
  std::string mostrado;
  std::vector<bool> habilitados;
  bool cerrado = false;
  Abre(kClaveAlquileres, 2, [&](forms::Form& f) {
    mostrado = rt::Left(f.Get<forms::ComboBox>("CmbTipDoc245").Text(), 2) + "|" + Caja(f, "txtNumDoc").Text() + "|" +
               Caja(f, "txtNombresAlquiler").Text() + "|" + Caja(f, "txtMontoAnual").Text();
    // The key fields, type and number, are disabled in modify mode.
    habilitados = {f.Get<forms::ComboBox>("CmbTipDoc245").Enabled(), Caja(f, "txtNumDoc").Enabled()};
    Salir(f);
    // No answer is queued, so leaving an unchanged entry closes without the question.
    cerrado = !f.IsLoaded();
  }, {"0", "O'1"});
  Abre(kClaveAlquileres, 2, [&](forms::Form& f) {
    Escribe(Caja(f, "txtMontoAnual"), "9");
    Grabar(f);
  }, {"0", "O'1"});
  EXPECT_EQ(mostrado, "00|O'1|LUIS|300");
  EXPECT_EQ(habilitados, std::vector<bool>(2, false));
  EXPECT_TRUE(cerrado);
  // Typing "9" into the amount gives 3009, and the row saves again under its apostrophe key.
  EXPECT_EQ(Filas(kFilasAlquileres), std::vector<std::string>{"0|O'1|LUIS|3009|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(AlquileresTest, ChoosingATypeMarksTheDialogChanged) {
  // Choosing a type alone makes Salir ask. AllUsed proves the question came, and it is answered
  // No.
  desktop.Answer(MsgResult::No, kPregunta);
  Nuevo([&](forms::Form& f) {
    Elige(f, "CmbTipDoc245", "06");
    Salir(f);
  });
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
