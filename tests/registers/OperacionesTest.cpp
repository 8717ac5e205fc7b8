// The financial operations register through the router: its checks in order, the contract
// numbers of each kind, a term of 0, and a modified row that always asks on Salir.
#include <string>
#include <vector>

#include "Registros.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using testing::kPregunta;
using ::zev::testing::kRucDemostracion;
// The router key for the dialog; Abre passes it with action 1 to enter new operations and action 2
// to modify the row named by the last argument.
constexpr const char* kClaveOperaciones = "frmOperacFinancieras";
constexpr const char* kFechaNoValida = "La Fecha no es Válida.";
// Rows are sorted by kind, then correlative, so each expected list has a fixed order whatever
// order the saves happened in.
constexpr const char* kFilasOperaciones =
    "SELECT ind_tipo_oper, correl_cont, tip_documento, num_documento, des_nom_razon, fec_contrato, plazo_durac,"
    " cnumero FROM TMPF917OPERFIN ORDER BY ind_tipo_oper, correl_cont";

// What the user types; an empty text is not typed, an empty type not chosen.
struct OperacionTecleada {
  // Each field is typed only when its first character is non-zero, so "" leaves that control as
  // the dialog opened it.
  const char* tipo;
  const char* numero;
  const char* nombre;
  const char* fecha;
  const char* plazo;
};
// A complete, valid operation; saved first as kind 1 it is stored as
// "1|1|1|12345678|BANCO|2005-03-15|3|000000", with the "01" type kept as 1 and the date turned
// into ISO form.
constexpr OperacionTecleada kBanco{"01", "12345678", "BANCO", "15032005", "3"};

class OperacionesTest : public testing::RegistroTest {
 protected:
  // The type is chosen in the combo, while the other fields go through the box and mask helpers.
  static void Teclea(forms::Form& f, const OperacionTecleada& o) {
    if (*o.tipo) Elige(f, "cboTipoDoc", o.tipo);
    if (*o.numero) Escribe(Caja(f, "txtNumDoc"), o.numero);
    if (*o.nombre) Escribe(Caja(f, "txtDesNomRazon"), o.nombre);
    if (*o.fecha) Escribe(Mascara(f, "mkeFecContrato"), o.fecha);
    if (*o.plazo) Escribe(Caja(f, "txtDuracion"), o.plazo);
  }
  // A new dialog of `clase` that saves each operation in turn.
  void Graba(const char* clase, const std::vector<OperacionTecleada>& operaciones) {
    // The first element of the row argument picks the kind: Graba("2", ...) stores rows whose
    // ind_tipo_oper is 2.
    Abre(kClaveOperaciones, 1, [&](forms::Form& f) {
      for (const auto& o : operaciones) {
        Teclea(f, o);
        // The dialog stays open after each save, which lets one opening store several operations,
        // each with the next correlative.
        Grabar(f);
      }
      Salir(f);
    }, {clase, "", "", ""});
  }
};

TEST_F(OperacionesTest, EachCheckGivesItsMessageAndFocusInOrder) {
  struct Caso {
    OperacionTecleada tecleado;
    const char* mensaje;
    const char* foco;
  };
  // Each case is kBanco with one field broken, listed in the order the dialog checks them, so
  // every earlier check passes.
  const Caso casos[] = {
      {{"", "", "BANCO", "15032005", "3"}, "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
      {{"01", "", "BANCO", "15032005", "3"}, "Registre el número de documento.", "txtNumDoc"},
      {{"01", "123", "BANCO", "15032005", "3"}, "El número de documento es incorrecto.", "txtNumDoc"},
      {{"06", "20100070971", "BANCO", "15032005", "3"}, "El número de RUC es incorrecto.", "txtNumDoc"},
      {{"06", kRucDemostracion, "BANCO", "15032005", "3"}, "El número de RUC no debe ser igual al RUC del declarante.",
       "txtNumDoc"},
      {{"01", "12345678", "", "15032005", "3"}, "Registre los nombres o razón social .", "txtDesNomRazon"},
      {{"01", "12345678", "BANCO", "", "3"}, "Registre correctamente la fecha .", "mkeFecContrato"},
      {{"01", "12345678", "BANCO", "31121949", "3"}, kFechaNoValida, "mkeFecContrato"},
      {{"01", "12345678", "BANCO", "15032005", ""}, "Registre los años de duración del contrato.", "txtDuracion"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    // Counting the messages first lets PrimerMensaje read only what this case raised.
    const std::size_t desde = desktop.Messages().size();
    // One OK is queued per case; AllUsed then shows that exactly that one message box appeared.
    desktop.Answer(MsgResult::OK);
    std::string foco, mensaje;
    Abre(kClaveOperaciones, 1, [&](forms::Form& f) {
      Teclea(f, caso.tecleado);
      Grabar(f);
      mensaje = PrimerMensaje(desde);
      foco = Foco(f);
      // Unloading directly skips Salir, so no question about leaving needs an answer.
      f.Unload();
    }, {"1", "", "", ""});
    EXPECT_EQ(mensaje, caso.mensaje);
    EXPECT_EQ(foco, caso.foco);
    EXPECT_EQ(desktop.Messages().back().title, "Operacion financiera");
    // A refused save writes nothing.
    EXPECT_TRUE(Filas(kFilasOperaciones).empty());
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(OperacionesTest, EachKindNumbersItsContractsAndTheHighestNumberIsUsedAgainOnceDeleted) {
  Graba("1", {kBanco, {"01", "12345678", "BANCO", "16032005", "0"}});
  Graba("2", {{"06", "20100000009", "FONDO", "01012005", "10"}});
  // Deleting in the database leaves kind 1 with only correlative 1, so the next kind 1 save takes
  // 2 again (highest plus one), while kind 2 keeps its own count from 1.
  ctx.dbDatos.Execute("DELETE FROM TMPF917OPERFIN WHERE ind_tipo_oper = 1 AND correl_cont = 2");
  Graba("1", {{"07", "P1", "OTRO", "31122005", "1"}});
  EXPECT_EQ(Filas(kFilasOperaciones), (std::vector<std::string>{
                               "1|1|1|12345678|BANCO|2005-03-15|3|000000",
                               "1|2|7|P1|OTRO|2005-12-31|1|000000",
                               "2|1|6|20100000009|FONDO|2005-01-01|10|000000",
                           }));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(OperacionesTest, ATermOfZeroIsStoredAndAnImpossibleDateIsRefusedAtItsLastDigit) {
  desktop.Answer(MsgResult::OK, kFechaNoValida);
  // Starting at 9 makes the check fail if the body never runs.
  std::size_t antes = 9;
  std::string foco;
  Abre(kClaveOperaciones, 1, [&](forms::Form& f) {
    // Only seven of the eight date digits are typed, so the date is still incomplete and no
    // message has appeared yet.
    Teclea(f, {"01", "12345678", "BANCO", "3102200", "0"});
    antes = desktop.Messages().size();
    // The last digit completes 31/02/2005, which is refused on that keystroke while focus stays on
    // the date.
    forms::user::Type(Mascara(f, "mkeFecContrato"), "5");
    foco = Foco(f);
    Escribe(Mascara(f, "mkeFecContrato"), "28022005");
    Grabar(f);
    Salir(f);
  }, {"1", "", "", ""});
  EXPECT_EQ(antes, 0u);
  EXPECT_EQ(foco, "mkeFecContrato");
  EXPECT_EQ(Filas(kFilasOperaciones), std::vector<std::string>{"1|1|1|12345678|BANCO|2005-02-28|0|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(OperacionesTest, ATypeAndANumberAloneLeaveWithoutTheQuestion) {
  bool cerrado = false;
  Abre(kClaveOperaciones, 1, [&](forms::Form& f) {
    Teclea(f, {"01", "12345678", "", "", ""});
    Salir(f);
    cerrado = !f.IsLoaded();
  }, {"2", "", "", ""});
  EXPECT_TRUE(cerrado);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(OperacionesTest, AModifiedRowShowsItselfAlwaysAsksOnSalirAndKeepsItsNumber) {
  Graba("2", {kBanco, {"06", "20100000009", "FONDO", "01012005", "10"}});
  // The question is asked on Salir even though the first opening changes nothing; answering No
  // closes the dialog.
  desktop.Answer(MsgResult::No, kPregunta);
  std::string mostrado;
  // Kind, correlative, document type and number, matching the first four columns of the stored
  // row.
  const std::vector<std::string> fila{"2", "2", "6", "20100000009"};
  Abre(kClaveOperaciones, 2, [&](forms::Form& f) {
    // The type is read from the first two characters of the combo text; the number box is disabled
    // in modify mode.
    mostrado = rt::Left(f.Get<forms::ComboBox>("cboTipoDoc").Text(), 2) + "|" + Caja(f, "txtNumDoc").Text() + "|" +
               Caja(f, "txtDesNomRazon").Text() + "|" + Mascara(f, "mkeFecContrato").Text() + "|" +
               Caja(f, "txtDuracion").Text() + "|" + (Caja(f, "txtNumDoc").Enabled() ? "abierto" : "cerrado");
    Salir(f);
  }, fila);
  Abre(kClaveOperaciones, 2, [&](forms::Form& f) {
    // Typing "1" adds to the loaded "10", which is why the stored term becomes 101.
    Escribe(Caja(f, "txtDuracion"), "1");
    Grabar(f);
  }, fila);
  EXPECT_EQ(mostrado, "06|20100000009|FONDO|01/01/2005|10|cerrado");
  EXPECT_EQ(Filas(kFilasOperaciones), (std::vector<std::string>{"2|1|1|12345678|BANCO|2005-03-15|3|000000",
                                                     "2|2|6|20100000009|FONDO|2005-01-01|101|000000"}));
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
