// The consistency validation on a declaration without a window: the full run's lines and modal
// check, the silent run, the identification check and the look-ups, on an installed database.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ConsultasValidacion.h"
#include "engine/DeclaracionFalsa.h"
#include "engine/Validacion.h"
#include "shell/EntornoMotor.h"
#include "shell/InstalledContext.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using testing::DeclaracionFalsa;
using Lineas = std::vector<std::string>;

using ::zev::testing::kRucAlfa;

// Fixture on an installed context: each test starts from a declaration that passes every rule, and
// each case changes only what it checks.
class ValidacionTest : public shell::testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    // The period and form must match the '2005' and '0917' of the rows Casilla stores, or
    // validation would not find them.
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    Completa();
  }

  // What a plain domiciled company answers and fills, so that no rule fails: an asset, a
  // liability, equity of nothing and a sale (the computations fill the rest), nothing to pay
  // and cash, the representative, no vehicle, one partner.
  void Completa() {
    // The pair erased from elegidas by a case (as {"OptDomiciliado", 1} or {"OptITF", 0}) is what
    // leaves a question unanswered for the identification check.
    d.Elige("OptRectifica", 0);
    d.Elige("OptDomiciliado", 1);
    for (const char* par : {"OptActEco", "OptTipoCont", "OptInafectacion", "OptDonaciones", "OptConvEstab",
                            "OptBeneficiosTrib", "OptReorganizacion", "OptItan", "OptMermas", "OptDesmedros",
                            "OptRegalias", "OptPerdidaExtraord", "OptAlquileres", "OptOperAdminFin",
                            "OptOperFinAdmin", "OptITF"})
      d.Elige(par, 0);
    // These option pairs go into deshabilitados instead of being answered.
    for (const char* par : {"OptContMonExt", "OptDecPagMonExt", "OptItanAnexo"}) d.deshabilitados.insert({par, 0});
    // An all-blank date mask passes, while the half-typed "1_/06/2005" raises the modal "La fecha
    // no es Válida.".
    d.textos[{"MkePeriodo", -1}] = "__/__/____";
    // Amounts are typed as text with a thousands comma; 226 holds the representative's document,
    // eight digits here, since seven raise the short-DNI modal.
    for (const auto& [n, t] : {std::pair{300, "1,000"}, {331, "1,000"}, {344, "0"}, {461, "1,000"}, {180, "0"},
                               {181, "0"}, {225, "1"}, {226, "12345678"}, {876, "1"}, {877, "0"}})
      d.Escribe(n, t);
    d.tipoPago = "E";
    d.filas["dtaSocios"] = 1;
  }
  // The complete declaration afresh, then `cambia`.
  void Prepara(const std::function<void(DeclaracionFalsa&)>& cambia) {
    // Resetting to a default DeclaracionFalsa clears every field a case set, such as propaga,
    // yaRegistrada or marcadas, so no case leaks into the next.
    d = {};
    Completa();
    // The change runs after Completa, so it overrides the complete answers.
    cambia(d);
  }
  // Each call builds a fresh Validacion over d and an engine environment on ctx; Completo returns
  // lines and modal, Consistente only the silent run's verdict.
  Inconsistencias Completo() { return Validacion(d, shell::EntornoMotor(ctx)).Completa(); }
  bool Consistente() { return Validacion(d, shell::EntornoMotor(ctx)).Consistente(); }
  // A stored box row of the declaration.
  void Casilla(const char* casilla, const char* valor) {
    // The row is keyed by document type 6 and kRucAlfa with '2005' and '0917', so this
    // declaration's validation sees it; it stays until DET is emptied, because Prepara resets only
    // d.
    ctx.dbDatos.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla,"
                        " cnumero) VALUES (6, ?, '2005', '0917', ?, ?, '01', '0')",
                        {kRucAlfa, casilla, valor});
  }

  // Shared by every case of a test and rebuilt by Prepara before each one.
  DeclaracionFalsa d;
};

// A case changes the complete declaration and names every line the full run then writes.
struct Caso {
  const char* nombre;
  std::function<void(DeclaracionFalsa&)> cambia;
  // Compared as a whole vector, so the count, order and exact text of the lines all matter.
  Lineas lineas;
};

class CasosTest : public ValidacionTest {
 protected:
  // The silent run must agree with the full one: consistent exactly when the full run writes no
  // line, and no case may raise a modal.
  void Recorre(const std::vector<Caso>& casos) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nombre);
      Prepara(c.cambia);
      const auto hallado = Completo();
      EXPECT_EQ(hallado.lineas, c.lineas);
      EXPECT_FALSE(hallado.modal);
      EXPECT_EQ(Consistente(), c.lineas.empty());
    }
  }
};

TEST_F(ValidacionTest, ACompleteDeclarationHasNoInconsistency) {
  const auto hallado = Completo();
  EXPECT_EQ(hallado.lineas, Lineas{});
  EXPECT_FALSE(hallado.modal);
  EXPECT_TRUE(Consistente());
  // An empty optional from Identificacion means the identification passed.
  EXPECT_FALSE(Validacion(d, shell::EntornoMotor(ctx)).Identificacion());
}

// The cases show two rules: five digits ask for a reference, and a number starting with 9 of the
// wrong length gets the mobile line, so "91234" gets both; eight digits not starting with 9 get
// the seven-digit line.
TEST_F(CasosTest, TheTelephone) {
  constexpr const char* kReferencia =
      "Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia";
  constexpr const char* kSieteDigitos =
      "Identificación-Datos Generales : El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos";
  constexpr const char* kCelular = "Identificación-Datos Generales : El celular debe ser de 8 ó 7 dígitos";
  // Index -1 addresses a control that is not part of an array.
  const auto telefono = [](const char* t) {
    return [t](DeclaracionFalsa& f) { f.textos[{"TxtTelefono", -1}] = t; };
  };
  Recorre({
      {"five digits from a 9", telefono("91234"), {kReferencia, kCelular}},
      {"five digits", telefono("12345"), {kReferencia}},
      {"six digits from a 9", telefono("912345"), {kCelular}},
      {"eight digits", telefono("12345678"), {kSieteDigitos}},
      {"a mobile of eight", telefono("91234567"), {}},
      {"seven digits", telefono("1234567"), {}},
  });
}

TEST_F(CasosTest, TheDisabledStaff) {
  constexpr const char* kTema = "Información Complementaria - Información de personal discapacitado empleado";
  const auto cajas = [](std::vector<std::pair<int, const char*>> valores) {
    return [valores](DeclaracionFalsa& f) {
      for (const auto& [n, t] : valores) f.Escribe(n, t);
    };
  };
  // Box 553 in the stored detail stays for every case of the first run below.
  Casilla("553", "5");  // the deductions' detail names the staff
  // Messages are compared character for character, spacing before the colon included.
  Recorre({
      {"in the deductions only", cajas({}),
       {std::string(kTema) +
        ": Si registró información sobre personal discapacitado en el detalle de la casilla 105 (Impuesto a la "
        "Renta - Deducciones para determinar la Renta Imponible), debe registrar información en las casillas 289, "
        "290 y 291."}},
      {"under mining the detail asks nothing",
       [](DeclaracionFalsa& f) { f.Elige("OptMineria", 1); }, {}},
      {"all three", cajas({{289, "1"}, {290, "2"}, {291, "10"}}), {}},
      {"a share of 0", cajas({{289, "1"}, {290, "2"}, {291, "0"}}),
       {std::string(kTema) + " : Los valores de las casillas 289, 290 y 291 debe ser mayores a 0."}},
      {"one of three", cajas({{290, "2"}}),
       {std::string(kTema) + ": Debe registrar todos los datos sobre personal empleado discapacitado (casillas "
                             "289, 290 y 291)."}},
  });
  // Without the detail row, filled boxes ask for the detail; a share of 0 then yields only that
  // line, not also the greater-than-0 line.
  ctx.dbDatos.Execute("DELETE FROM DET");
  Recorre({
      {"all three without the detail", cajas({{289, "1"}, {290, "2"}, {291, "10"}}),
       {std::string(kTema) +
        " : Si registró información sobre personal discapacitado debe registrarla también en el detalle de la "
        "casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible)."}},
      {"a share of 0 without the detail", cajas({{289, "1"}, {290, "2"}, {291, "0"}}),
       {std::string(kTema) +
        " : Si registró información sobre personal discapacitado debe registrarla también en el detalle de la "
        "casilla 105 (Impuesto a la Renta - Deducciones para determinar la Renta Imponible)."}},
  });
}

// Each case yields a single line: an empty 155 reports only itself, though 156 holds 5, and a
// blank 156 counts as missing.
TEST_F(CasosTest, TheItfOneRuleAtATime) {
  constexpr const char* k155 = "ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).";
  constexpr const char* k156 =
      "ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o Medios de "
      "Pago (Cas 156).";
  constexpr const char* kMayor = "ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.";
  const auto itf = [](const char* c155, const char* c156) {
    return [c155, c156](DeclaracionFalsa& f) {
      f.Elige("OptITF", 1);
      f.propaga = false;  // the amounts as typed, before the ITF's own computations
      f.Escribe(155, c155);
      f.Escribe(156, c156);
    };
  };
  Recorre({
      {"nothing", itf("", "5"), {k155}},
      {"no cash payments", itf("100", " "), {k156}},
      {"more in cash than in all", itf("100", "(200)"), {kMayor}},
      {"within", itf("100", "100"), {}},
  });
}

// Only the typed lines of the income statement count as one; its results do not.
TEST_F(CasosTest, TheIncomeStatementsTypedLines) {
  constexpr const char* kSinEstado = "Debe ingresar algun valor en Estado de Ganancias y Pérdidas";
  const auto solo = [](int casilla) {
    return [casilla](DeclaracionFalsa& f) {
      f.propaga = false;
      // The range includes 461, the sale Completa typed, so only the box the case types remains.
      for (int n = 461; n <= 493; ++n) f.cajas.erase(n);
      f.cajas[casilla] = "5";
    };
  };
  // Boxes 486, 490 and 462 count as typed lines; 492 and 466 do not, so they leave the statement
  // empty.
  Recorre({
      {"other expenses alone", solo(486), {}},
      {"the tax alone", solo(490), {}},
      {"returns alone", solo(462), {}},
      {"a result alone", solo(492), {kSinEstado}},
      {"gross profit alone", solo(466), {kSinEstado}},
  });
}

TEST_F(ValidacionTest, TheModalChecksCloseTheFullRun) {
  struct Modal {
    const char* nombre;
    std::function<void(DeclaracionFalsa&)> cambia;
    // The expected modal's message and box; box 0 for the date, which names no box; nullopt for no
    // modal.
    std::optional<std::pair<std::string, int>> falla;
  };
  const Modal casos[] = {
      {"the accountant is the taxpayer", [](DeclaracionFalsa& f) { f.Escribe(208, std::string(" ") + kRucAlfa); },
       std::pair{"El RUC del Contador no puede ser igual al RUC del Contribuyente.", 208}},
      {"an accountant's RUC that is no RUC", [](DeclaracionFalsa& f) { f.Escribe(208, "20500000009"); },
       std::pair{"El RUC del Contador no es Válido.", 208}},
      {"a short DNI",
       [](DeclaracionFalsa& f) {
         f.textos[{"cboTipDocRepLegal", -1}] = "01 - DNI";
         f.Escribe(226, "1234567");
       },
       std::pair{"El DNI o LE debe ser de 8 dígitos.", 226}},
      {"a benefit date half typed", [](DeclaracionFalsa& f) { f.textos[{"MkePeriodo", -1}] = "1_/06/2005"; },
       std::pair{"La fecha no es Válida.", 0}},
      {"rectifying the ITF alone skips them",
       [](DeclaracionFalsa& f) {
         // The same RUC that raises a modal in the first case passes here, because rectifying with
         // ChkITF marked skips the modal checks.
         f.Escribe(208, kRucAlfa);
         f.Elige("OptRectifica", 1);
         f.marcadas.insert("ChkITF");
       },
       std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prepara(c.cambia);
    const auto hallado = Completo();
    // Stops the case before dereferencing when a modal is missing or unexpected.
    ASSERT_EQ(hallado.modal.has_value(), c.falla.has_value());
    if (!c.falla) continue;
    EXPECT_EQ(hallado.modal->mensaje, c.falla->first);
    EXPECT_EQ(hallado.modal->casilla, c.falla->second);
  }
}

TEST_F(ValidacionTest, TheIdentificationCheckNamesItsFailure) {
  struct Identificacion {
    const char* nombre;
    std::function<void(DeclaracionFalsa&)> cambia;
    const char* mensaje;
    int subtab;
    const char* foco;
    // The defaults cover the first four cases; only the reorganisation case names an index or sets
    // siHabilitado.
    int indice = -1;
    bool siHabilitado = false;
  };
  const Identificacion casos[] = {
      {"the ITF unanswered", [](DeclaracionFalsa& f) { f.elegidas.erase({"OptITF", 0}); },
       "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
       "Medios de Pago.",
       -1, nullptr},
      {"a short telephone", [](DeclaracionFalsa& f) { f.textos[{"TxtTelefono", -1}] = "123"; },
       "Ingrese su número de teléfono o un número de referencia.", -1, "TxtTelefono"},
      {"a taxpayer already registered", [](DeclaracionFalsa& f) { f.yaRegistrada = true; },
       "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
       "contribuyente.",
       -1, "CmbRuc"},
      {"the domicile unanswered", [](DeclaracionFalsa& f) { f.elegidas.erase({"OptDomiciliado", 1}); },
       "Indique la condición de domicilio.", -1, "CmdCancelar"},
      {"a reorganisation of no kind", [](DeclaracionFalsa& f) { f.Elige("OptReorganizacion", 1); },
       "Debe seleccionar el tipo de Reorganización", 4, "cboTipoReorganizacion", -1, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prepara(c.cambia);
    const auto falla = Validacion(d, shell::EntornoMotor(ctx)).Identificacion();
    ASSERT_TRUE(falla);
    EXPECT_STREQ(falla->mensaje, c.mensaje);
    EXPECT_EQ(falla->subtab, c.subtab);
    // A null focus compares as an empty string, so a nullptr on both sides matches without
    // dereferencing.
    EXPECT_EQ(falla->foco ? std::string(falla->foco) : std::string(), c.foco ? std::string(c.foco) : std::string());
    EXPECT_EQ(falla->indice, c.indice);
    EXPECT_EQ(falla->siHabilitado, c.siHabilitado);
  }
}

// The counterpart details of the boxes with the statements' assistant reach three UIT each,
// the consolidated row aside.
TEST_F(ValidacionTest, TheCounterpartDetailsLookUp) {
  // Keyed like the inserted rows (kRucAlfa, '2005', '0917'), so the look-up sees them.
  const ConsultasValidacion consultas(ctx.dbDatos, family::ClaveDeclaracion::Registrada(kRucAlfa, "2005", "0917"));
  struct Fila {
    const char* casilla;
    int tipo;
    const char* saldo;
    bool menor;
  };
  // Against 3 × 3300 = 9900: a saldo of 9900 is not less but 9899 is; box 337 and box 335 with
  // document type 1 count, while box 302, or document type 99 with 10, never answer true.
  const Fila filas[] = {
      {"301", 6, "9900", false}, {"301", 6, "9899", true}, {"337", 6, "1", true},
      {"301", 99, "10", false},  {"302", 6, "1", false},   {"335", 1, "9899.99", true},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(std::string(f.casilla) + " " + f.saldo);
    // The table is emptied first, so each row alone decides the answer.
    ctx.dbDatos.Execute("DELETE FROM TMPF917CASEF");
    ctx.dbDatos.Execute("INSERT INTO TMPF917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla,"
                        " tipo_doc, nro_doc, saldo, cnumero) VALUES (6, ?, '2005', '0917', 0, ?, ?, '1', ?, '0')",
                        {kRucAlfa, f.casilla, f.tipo, f.saldo});
    EXPECT_EQ(consultas.ContrapartidaMenor(rt::Currency::FromUnits(3 * 3300)), f.menor);
  }
  // Another declaration's rows are not this one's.
  EXPECT_FALSE(ConsultasValidacion(ctx.dbDatos, family::ClaveDeclaracion::Registrada(kRucAlfa, "2004", "0917"))
                   .ContrapartidaMenor(rt::Currency::FromUnits(3 * 3300)));
}

}  // namespace
}  // namespace zev::declaration
