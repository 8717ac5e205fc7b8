// The expense entry of a non-domiciled beneficiary, opened through the router: what each kind
// of service works out or asks for, the row it stores, the checks in their order, the
// repeated service refused by both save paths, the special countries and the modify mode.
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
// The title of the dialog's messages.
constexpr const char* kCaptionGastosNoDom =
    "Gastos y/o costos incurridos con No domiciliados deducibles de 3ra. Categoría";
// The trailing space is part of the text the queued answer must match.
constexpr const char* kDuplicadoGastosNoDom = "El servicio ya se encuentra registrado ";
constexpr const char* kPreguntaGastosNoDom = "¿El formulario ha sido modificado, desea guardar los cambios?";

class GastosNoDomTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  // The fourth value of the row, pais, decides which boxes the dialog opens. numero is stored as
  // nro_doc, and servicio names the row to load when accion is 1.
  void Abre(const std::string& pais, const Usuario& usuario, int accion = 0, const std::string& servicio = "",
            const std::string& numero = "X123") {
    desktop.OnModal("frmGastosNoDomDet", usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, static_cast<std::int16_t>(accion), "frmGastosNoDomDet", "", "",
                                      false, "", {"PAS", numero, servicio, pais});
  }

  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  // Compares the trimmed first two characters of each entry with the code, and fails the test if
  // none matches.
  static void Servicio(forms::Form& f, const std::string& codigo) {
    auto& lista = f.Get<forms::ComboBox>("cboGastos");
    for (int i = 0; i < lista.ListCount(); ++i)
      if (rt::Trim(rt::Left(lista.List(i), 2)) == codigo) return forms::user::Choose(lista, i);
    FAIL() << "sin servicio " << codigo;
  }
  static void Escribe(forms::Form& f, const char* nombre, const std::string& texto) {
    auto& caja = Caja(f, nombre);
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  static void Aceptar(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 0)); }
  static void Salir(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 1)); }

  // The rows as "service|percentage|expense|base|tax|check", Null as <null>.
  std::vector<std::string> Filas() {
    std::vector<std::string> filas;
    // Ordered by document and then service, so the rows of one document compare in service order,
    // 01 before 34.
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM TMPF917GNDOMRRTA ORDER BY nro_doc, cod_denom")) {
      std::string fila = r["nro_doc"].Text();
      for (const char* c : {"semana", "cod_denom", "mto_tasa", "mto_gasto_costo", "mto_base", "mto_retenc", "cnumero"})
        fila += "|" + (r[c].IsNull() ? std::string("<null>") : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }
};

// What the boxes show once the service is chosen and its amounts typed.
struct CasoDeCalculo {
  const char* servicio;
  const char* gasto;
  const char* base;  // typed, where the service asks for it
  const char* tasa;  // typed, where the service asks for it
  // The texts the percentage, base and tax boxes show after typing.
  const char* porcentajeVisto;
  const char* baseVista;
  const char* tributoVisto;
};

TEST_F(GastosNoDomTest, EachServiceWorksOutItsBaseAndTax) {
  // Service 01 fixes the percentage at 7, so 500 gives a base of 35.00 and a tax of 10.50, which
  // is 30% of the base. Service 34 takes the typed base of 1000 and gives 300.00. Service 99 takes
  // a typed percentage and leaves the tax empty.
  const CasoDeCalculo casos[] = {
      {"01", "500", nullptr, nullptr, "7", "35.00", "10.50"},
      {"01", "105", nullptr, nullptr, "7", "7.35", "2.10"},  // the tax on the base rounded to 7
      {"16", "200", nullptr, nullptr, "100", "200.00", "9.98"},
      {"34", "700", "1000", nullptr, "", "1000", "300.00"},
      {"99", "400", nullptr, "150", "100", "400.00", ""},  // a percentage above 100 becomes 100
      {"99", "400", nullptr, "25", "25", "100.00", ""},
  };
  for (const auto& c : casos) {
    std::string visto;
    bool tasaAbierta = true;
    Abre("9023", [&](forms::Form& f) {
      Servicio(f, c.servicio);
      Escribe(f, "txtGastoCosto", c.gasto);
      if (c.base) Escribe(f, "txtBaseImp", c.base);
      if (c.tasa) Escribe(f, "txtTasa", c.tasa);
      // The percentage box is open only for the service whose case types a percentage.
      tasaAbierta = Caja(f, "txtTasa").Enabled();
      visto = Caja(f, "txtTasa").Text() + "|" + Caja(f, "txtBaseImp").Text() + "|" + Caja(f, "txtTributo").Text();
      // Queued here because choosing a service and typing count as a change.
      desktop.Answer(MsgResult::No, kPreguntaGastosNoDom);
      Salir(f);
    });
    EXPECT_EQ(visto, std::string(c.porcentajeVisto) + "|" + c.baseVista + "|" + c.tributoVisto) << c.servicio;
    EXPECT_EQ(tasaAbierta, c.tasa != nullptr) << c.servicio;
  }
  EXPECT_TRUE(Filas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(GastosNoDomTest, ASavedRowHoldsItsAmountsAndTheDialogWaitsEmptyForTheNext) {
  bool vacia = false, abierta = false;
  Abre("9023", [&](forms::Form& f) {
    Servicio(f, "01");
    Escribe(f, "txtGastoCosto", "500");
    // Aceptar saves and clears the dialog for the next entry instead of closing it.
    Aceptar(f);
    abierta = f.IsLoaded();
    vacia = Caja(f, "txtGastoCosto").Text().empty() && Caja(f, "txtTributo").Text().empty() &&
            f.Get<forms::ComboBox>("cboGastos").ListIndex() < 0;
    Servicio(f, "34");
    Escribe(f, "txtGastoCosto", "700");
    Escribe(f, "txtBaseImp", "1000");
    Aceptar(f);
    Salir(f);  // nothing typed since: no question
  });
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(vacia);
  // Service 34 stores a Null percentage, and its typed base of 1000 is stored as 1000.00.
  EXPECT_EQ(Filas(), (std::vector<std::string>{"X123|0|01|7|500|35.00|10.50|000000",
                                               "X123|0|34|<null>|700|1000.00|300.00|000000"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(GastosNoDomTest, TheChecksStopAtTheFirstFailure) {
  struct Caso {
    const char* servicio;
    const char* gasto;
    const char* tasa;
    const char* mensaje;
  };
  // Each case stops at a different check. They are, in order: no service, no amount, a zero
  // amount, no percentage for 99, a percentage of 0, service 99 without a typed tax, and service
  // 34 with no base, which leaves the tax empty.
  const Caso casos[] = {
      {nullptr, "500", nullptr, "Debe seleccionar el servicio."},
      {"01", nullptr, nullptr, "Debe ingresar el Monto de Gasto-Costo."},
      {"01", "00", nullptr, "El Monto Gasto-Costo debe ser mayor a 0."},
      {"99", "400", nullptr, "Debe ingresar el Porcentaje."},
      {"99", "400", "0", "El porcentaje debe ser de 1 a 100."},
      {"99", "400", "20", "Debe ingresar el Tributo correctamente."},
      {"34", "400", nullptr, "Debe ingresar el Tributo correctamente."},  // no base typed: no tax
  };
  for (const auto& c : casos) {
    std::string tributo = "?";
    Abre("9023", [&](forms::Form& f) {
      if (c.servicio) Servicio(f, c.servicio);
      // A zero typed is shown empty once left: the zero is met only as the box holds it.
      if (c.gasto && std::string(c.gasto) == "00") Caja(f, "txtGastoCosto").SetText("0");
      else if (c.gasto) Escribe(f, "txtGastoCosto", c.gasto);
      if (c.tasa) Escribe(f, "txtTasa", c.tasa);
      tributo = Caja(f, "txtTributo").Text();
      desktop.Answer(MsgResult::OK, c.mensaje);
      Aceptar(f);
      // The refused save keeps the dialog open.
      EXPECT_TRUE(f.IsLoaded());
      desktop.Answer(MsgResult::No, kPreguntaGastosNoDom);
      Salir(f);
    });
    // Service 34 with no base must have left the tax box empty, which is why it is refused.
    if (c.servicio && std::string(c.servicio) == "34") {
      EXPECT_EQ(tributo, "");
    }
  }
  ASSERT_FALSE(desktop.Messages().empty());
  EXPECT_EQ(desktop.Messages()[0].title, kCaptionGastosNoDom);
  EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical);
  EXPECT_TRUE(Filas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(GastosNoDomTest, ARepeatedServiceIsRefusedByAceptarAndBySalirYes) {
  Abre("9023", [&](forms::Form& f) {
    Servicio(f, "01");
    Escribe(f, "txtGastoCosto", "500");
    Aceptar(f);
    Salir(f);
  });
  // The first round saves through Aceptar and the second through Salir, answering Yes. Both must
  // refuse service 01 again.
  for (const bool porSalir : {false, true}) {
    bool abierta = false;
    Abre("9023", [&](forms::Form& f) {
      Servicio(f, "01");
      Escribe(f, "txtGastoCosto", "900");
      // Yes is queued first because the question comes before the save it starts.
      if (porSalir) desktop.Answer(MsgResult::Yes, kPreguntaGastosNoDom);
      desktop.Answer(MsgResult::OK, kDuplicadoGastosNoDom);
      porSalir ? Salir(f) : Aceptar(f);
      abierta = f.IsLoaded();
      desktop.Answer(MsgResult::No, kPreguntaGastosNoDom);
      Salir(f);
    });
    EXPECT_TRUE(abierta) << porSalir;
  }
  // Only the first row, with 500, was stored.
  EXPECT_EQ(Filas(), std::vector<std::string>{"X123|0|01|7|500|35.00|10.50|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(GastosNoDomTest, TheSpecialCountriesHaveThePercentageAndTheTaxTyped) {
  struct Caso {
    const char* pais;
    const char* servicio;
    bool tasa, base, tributo;  // open
    bool cambio;                // a base worked out marks the dialog changed
  };
  // For 9764 and 9211, the percentage or the base is typed along with the tax. For 9023 the tax is
  // never open, and choosing 01 works out the base at once, which counts as a change and brings
  // the question.
  const Caso casos[] = {
      {"9764", "01", true, false, true, false}, {"9764", "34", false, true, true, false},
      {"9211", "16", true, false, true, false}, {"9023", "01", false, false, false, true},
      {"9023", "34", false, true, false, false},
  };
  for (const auto& c : casos) {
    std::vector<bool> abiertas;
    Abre(c.pais, [&](forms::Form& f) {
      Servicio(f, c.servicio);
      for (const char* caja : {"txtTasa", "txtBaseImp", "txtTributo"}) abiertas.push_back(Caja(f, caja).Enabled());
      if (c.cambio) desktop.Answer(MsgResult::No, kPreguntaGastosNoDom);
      Salir(f);
    });
    EXPECT_EQ(abiertas, (std::vector<bool>{c.tasa, c.base, c.tributo})) << c.pais << " " << c.servicio;
  }
  // The typed percentage gives the base; the tax is typed.
  Abre("9764", [&](forms::Form& f) {
    Servicio(f, "01");
    Escribe(f, "txtGastoCosto", "1000");
    Escribe(f, "txtTasa", "10");
    Escribe(f, "txtTributo", "15.5");
    Aceptar(f);
    Salir(f);
  });
  // 10% of 1000 gives a base of 100.00, and the typed tax of 15.5 is stored as 15.50.
  EXPECT_EQ(Filas(), std::vector<std::string>{"X123|0|01|10|1000|100.00|15.50|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(GastosNoDomTest, TheTaxTakesTenDigitsAndOnePoint) {
  std::string tributo;
  Abre("9764", [&](forms::Form& f) {
    Servicio(f, "99");
    // Ten integer digits are kept, so the digits 1 and 2 after 1234567890 are dropped. The second
    // point is ignored, so 5 and 6 become the decimals.
    Escribe(f, "txtTributo", "123456789012.5.6");
    tributo = Caja(f, "txtTributo").Text();
    desktop.Answer(MsgResult::No, kPreguntaGastosNoDom);
    Salir(f);
  });
  EXPECT_EQ(tributo, "1234567890.56");
}

TEST_F(GastosNoDomTest, ModifyLoadsTheRowLocksTheServiceAndClosesOnSave) {
  Abre("9023", [&](forms::Form& f) {
    Servicio(f, "01");
    Escribe(f, "txtGastoCosto", "500");
    Aceptar(f);
    Salir(f);
  });
  std::string visto;
  bool servicioAbierto = true, abierta = true;
  Abre(
      "9023",
      [&](forms::Form& f) {
        visto = Caja(f, "txtGastoCosto").Text() + "|" + Caja(f, "txtTasa").Text() + "|" +
                Caja(f, "txtBaseImp").Text() + "|" + Caja(f, "txtTributo").Text();
        // In modify mode the row loads into the boxes and the service list is locked.
        servicioAbierto = f.Get<forms::ComboBox>("cboGastos").Enabled();
        // SetText replaces the loaded 500 instead of adding to it.
        Caja(f, "txtGastoCosto").SetText("1000");
        Aceptar(f);
        abierta = f.IsLoaded();
      },
      1, "01");
  EXPECT_EQ(visto, "500|7|35.00|10.50");
  EXPECT_FALSE(servicioAbierto);
  EXPECT_FALSE(abierta);
  // The row is updated, not added: 1000 at 7% gives a base of 70.00 and a tax of 21.00.
  EXPECT_EQ(Filas(), std::vector<std::string>{"X123|0|01|7|1000|70.00|21.00|000000"});
}

// A document with an apostrophe is a value like any other.
TEST_F(GastosNoDomTest, TheBeneficiaryAndTheServiceAreBoundValues) {
  Abre(
      "9023",
      [&](forms::Form& f) {
        Servicio(f, "16");
        Escribe(f, "txtGastoCosto", "200");
        Aceptar(f);
        Salir(f);
      },
      0, "", "O'HARA");
  // The document with its apostrophe is stored just as given.
  EXPECT_EQ(Filas(), std::vector<std::string>{"O'HARA|0|16|100|200|200.00|9.98|000000"});
}

}  // namespace
}  // namespace zev::registers
