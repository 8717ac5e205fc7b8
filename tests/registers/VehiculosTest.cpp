// The vehicles register through the router: its checks in order, the stored forms, the
// duplicate key by both ways of saving, the year refused as typed, the modify mode and which
// keys mark the dialog changed.
#include <string>
#include <vector>

#include "Registros.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using testing::kDuplicado;
using testing::kPregunta;
using ::zev::testing::kRucDemostracion;
// Name under which the router opens the vehicles dialog; Abre gets it in both modes.
constexpr const char* kClaveVehiculos = "frmDetVehiculos";
constexpr const char* kAnhoInvalido = "El año de Adquisición no es válido.";
// Ordered by category code and then plate, so the expected rows keep a fixed order.
constexpr const char* kFilasVehiculos =
    "SELECT semana, cod_categ, des_placa, des_marca, anho_adquisic, por_deprec, cnumero FROM TMPF917VEHIC"
    " ORDER BY cod_categ, des_placa";

// What the user types; a category of -1 is none chosen, an empty text is not typed.
struct Vehiculo {
  // Index of the optCategVeh option to click. Going by the stored rows, 0 is saved as A2, 1 as A3
  // and 2 as A4.
  int categoria;
  const char* placa;
  const char* marca;
  const char* anho;
  // Typed into txtSaldo, the depreciation percentage.
  const char* saldo;
};

class VehiculosTest : public testing::RegistroTest {
 protected:
  static void Teclea(forms::Form& f, const Vehiculo& v) {
    if (v.categoria >= 0) forms::user::Click(f.Get<forms::OptionButton>("optCategVeh", v.categoria));
    // Only the first character is tested, so an empty string skips the control entirely.
    if (*v.placa) Escribe(Caja(f, "txtPlaca"), v.placa);
    if (*v.marca) Escribe(Caja(f, "txtMarca"), v.marca);
    if (*v.anho) Escribe(Mascara(f, "MkeAnho"), v.anho);
    if (*v.saldo) Escribe(Caja(f, "txtSaldo"), v.saldo);
  }
  // Mode 1 with both key parts empty; the modify mode passes the category code and the plate
  // instead.
  void Nuevo(const Usuario& usuario) { Abre(kClaveVehiculos, 1, usuario, {"", ""}); }
};

TEST_F(VehiculosTest, EachCheckGivesItsMessageAndFocusInOrder) {
  struct Caso {
    Vehiculo tecleado;
    const char* mensaje;
    const char* foco;  // "cmdAccion": the focus stays on the button
  };
  // Year 1799 is not refused while typing, since the first message is the one from saving. An
  // empty year passes, as the other cases show, and "19", an unfinished year, fails on saving.
  const Caso casos[] = {
      {{0, "ABC-123", "TOYOTA", "1799", ""}, kAnhoInvalido, "MkeAnho"},
      {{-1, "ABC-123", "TOYOTA", "", ""}, "Debe Seleccionar la Categoría del Vehículo.", "cmdAccion"},
      {{0, "", "TOYOTA", "", ""}, "Debe Ingresar la placa del Vehículo", "txtPlaca"},
      {{1, "ABC-123", "", "", "10"}, "Debe Ingresar la marca del Vehículo", "txtMarca"},
      {{2, "ABC-123", "TOYOTA", "19", ""}, kAnhoInvalido, "MkeAnho"},
      {{0, "ABC-123", "TOYOTA", "2004", "0"},
       "El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%.", "txtSaldo"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    const std::size_t desde = desktop.Messages().size();
    // One OK answers whichever message comes; PrimerMensaje reads the first one shown since desde.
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
    EXPECT_EQ(desktop.Messages().back().title, "Detalle de Vehículos");
    // No case saved a row.
    EXPECT_TRUE(Filas(kFilasVehiculos).empty());
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(VehiculosTest, AVehicleIsStoredAndTheSameKeyIsRefusedByBothWaysOfSaving) {
  // Answers are used in this order. The second save meets key A2|ABC-123, already stored. Salir
  // asks, and Yes tries to save, meets that key again and keeps the dialog open.
  desktop.Answer(MsgResult::OK, kDuplicado);   // Aceptar
  desktop.Answer(MsgResult::Yes, kPregunta);   // Salir
  desktop.Answer(MsgResult::OK, kDuplicado);
  std::vector<std::string> trasGrabar;
  std::string focoTrasGrabar;
  bool abiertoTrasSalir = false;
  int ayuda = 0;
  Nuevo([&](forms::Form& f) {
    ayuda = f.HelpContextID;
    const Vehiculo toyota{0, "ABC-123", "TOYOTA", "2004", "12.5"};
    Teclea(f, toyota);
    Grabar(f);
    focoTrasGrabar = Foco(f);
    trasGrabar = Filas(kFilasVehiculos);
    Teclea(f, {0, "ABC-123", "NISSAN", "2003", "5"});
    Grabar(f);
    Salir(f);
    abiertoTrasSalir = f.IsLoaded();
    // Moving to category 1 makes the key A3|ABC-123, which is free, so the refused NISSAN entry
    // still in the boxes is saved.
    forms::user::Click(f.Get<forms::OptionButton>("optCategVeh", 1));
    Grabar(f);
    Teclea(f, {2, "XYZ-9", "KIA", "", ""});
    Grabar(f);
    Salir(f);
  });
  EXPECT_EQ(ayuda, 1044);
  // The percentage is stored with two decimals, so 12.5 becomes 12.50 and 5 becomes 5.00. semana
  // is 0 in every row.
  EXPECT_EQ(trasGrabar, std::vector<std::string>{"0|A2|ABC-123|TOYOTA|2004|12.50|000000"});
  EXPECT_EQ(focoTrasGrabar, "cmdAccion");
  EXPECT_TRUE(abiertoTrasSalir);
  EXPECT_EQ(Filas(kFilasVehiculos), (std::vector<std::string>{"0|A2|ABC-123|TOYOTA|2004|12.50|000000",
                                                     "0|A3|ABC-123|NISSAN|2003|5.00|000000",
                                                     "0|A4|XYZ-9|KIA|||000000"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(VehiculosTest, AYearAfterTheDeclarationsIsRefusedAtItsFourthDigitAndAgainOnSaving) {
  desktop.Answer(MsgResult::OK, "El año no es válido.");
  desktop.Answer(MsgResult::OK, kAnhoInvalido);
  // Starts at 9 so the check fails if the handler never ran.
  std::size_t trasTresDigitos = 9;
  std::string foco;
  Nuevo([&](forms::Form& f) {
    Teclea(f, {0, "ABC-123", "TOYOTA", "200", ""});
    trasTresDigitos = desktop.Messages().size();
    // The fourth digit completes 2006, which is refused at once with its own message. The focus
    // stays on the year box, and saving then gives kAnhoInvalido.
    forms::user::Type(Mascara(f, "MkeAnho"), "6");
    foco = Foco(f);
    Grabar(f);
    f.Unload();
  });
  EXPECT_EQ(trasTresDigitos, 0u);
  EXPECT_EQ(foco, "MkeAnho");
  EXPECT_TRUE(Filas(kFilasVehiculos).empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(VehiculosTest, OnlyThePlateTheBrandAndAnyKeyInThePercentageMarkTheDialogChanged) {
  struct Caso {
    const char* nombre;
    std::function<void(forms::Form&)> accion;
    bool pregunta;
  };
  const Caso casos[] = {
      {"a category", [](forms::Form& f) { forms::user::Click(f.Get<forms::OptionButton>("optCategVeh", 2)); }, false},
      {"a year", [](forms::Form& f) { Escribe(Mascara(f, "MkeAnho"), "2001"); }, false},
      {"a plate", [](forms::Form& f) { Escribe(Caja(f, "txtPlaca"), "A1"); }, true},
      {"a brand", [](forms::Form& f) { Escribe(Caja(f, "txtMarca"), "KIA"); }, true},
      {"Enter in the percentage",
       [](forms::Form& f) {
         forms::user::Focus(Caja(f, "txtSaldo"));
         forms::user::PressKey(Caja(f, "txtSaldo"), forms::keys::Return);
       },
       true},
      {"a letter the percentage drops", [](forms::Form& f) { Escribe(Caja(f, "txtSaldo"), "x"); }, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const std::size_t desde = desktop.Messages().size();
    // No closes without saving. Cases with no question queue nothing, and AllUsed together with
    // the count below shows whether a question was asked.
    if (caso.pregunta) desktop.Answer(MsgResult::No, kPregunta);
    bool cerrado = false;
    Nuevo([&](forms::Form& f) {
      caso.accion(f);
      Salir(f);
      cerrado = !f.IsLoaded();
    });
    EXPECT_TRUE(cerrado);
    EXPECT_EQ(desktop.Messages().size() - desde, caso.pregunta ? 1u : 0u);
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(VehiculosTest, AModifiedVehicleShowsItsRowLocksItsKeyAndIsRewritten) {
  // The doubled quote in the SQL puts one apostrophe in the plate, and its trailing space is kept.
  // The year is stored empty.
  ctx.dbDatos.Execute(
      "INSERT INTO TMPF917VEHIC (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, des_marca,"
      " anho_adquisic, por_deprec, cnumero) VALUES (6, ?, '2005', '0917', 0, 'A3', 'O''B-1 ', 'FORD', '', '50.00',"
      " '000000')",
      {kRucDemostracion});
  std::string mostrado;
  std::vector<bool> habilitados;
  bool cerradoSinPregunta = false;
  Abre(kClaveVehiculos, 2, [&](forms::Form& f) {
    mostrado = std::string(f.Get<forms::OptionButton>("optCategVeh", 1).Value() ? "A3" : "?") + "|" +
               Caja(f, "txtPlaca").Text() + "|" + Caja(f, "txtMarca").Text() + "|" + Mascara(f, "MkeAnho").Text() +
               "|" + Caja(f, "txtSaldo").Text();
    for (int i = 0; i < 3; ++i) habilitados.push_back(f.Get<forms::OptionButton>("optCategVeh", i).Enabled());
    habilitados.push_back(Caja(f, "txtPlaca").Enabled());
    Salir(f);
    // In modify mode with nothing changed, Salir closes without asking.
    cerradoSinPregunta = !f.IsLoaded();
  }, {"A3", "O'B-1 "});
  Abre(kClaveVehiculos, 2, [&](forms::Form& f) {
    // The typed " X " lands after FORD. The stored brand loses its trailing space while the plate
    // keeps its own. 1800 is taken, though 1799 was refused in the checks test.
    Escribe(Caja(f, "txtMarca"), " X ");
    Escribe(Mascara(f, "MkeAnho"), "1800");
    // In modify mode saving closes the dialog and rewrites the one row, with no answer needed.
    Grabar(f);
  }, {"A3", "O'B-1 "});
  // The empty year shows as its blank mask "____", and category A3 selects option 1.
  EXPECT_EQ(mostrado, "A3|O'B-1 |FORD|____|50.00");
  EXPECT_EQ(habilitados, std::vector<bool>(4, false));
  EXPECT_TRUE(cerradoSinPregunta);
  EXPECT_EQ(Filas(kFilasVehiculos), std::vector<std::string>{"0|A3|O'B-1 |FORD X|1800|50.00|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
