#pragma once
// The consistency validation's rules as data: each rule a list of conditions on the declaration
// in a small vocabulary, and the message written when all of them hold. The full and the silent
// run walk one table; the identification tab has its own table of checks, and the full run ends
// with the modal checks of the documents and the benefit date.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Chequeos.h"
#include "engine/Declaracion.h"
#include "engine/NombresControles.h"
#include "engine/Preguntas.h"

namespace zev::declaration::validacion {

// The validation's own tests, beside the common conditions on the fields: the texts' shapes,
// the boxes' counts and amounts, the rows listed and what the database holds.
enum class Prueba : std::uint8_t {
  Comun,         // the common condition `comun`
  Largo,         // the untrimmed text has `a` to `b` characters
  LargoMal,      // the text is blank, or shorter than `a` or longer than `b`
  Empieza,       // the text's first character is `texto`
  FechaFuera,    // the benefit date is no calendar date from `texto` to `hasta`
  FechaDelAnno,  // the date box reads a calendar date of the declaration's year
  Nueva,         // a new declaration
  SinContribuyente,  // no taxpayer chosen
  YaExiste,      // the taxpayer chosen has a stored declaration
  AlgunaVacia,   // one of boxes `a` to `b` is empty
  CuentaCero,    // the counts of boxes `a` to `b` add up to 0
  CuentaDistinta,  // the counts of boxes `a` to `b` differ from the rows of data control `texto`
  VaciaOCero,    // the text is empty or exactly "0"
  Existe553,     // the deductions' detail has a row of box 553
  Valor553,      // and its value is not "0"
  ContrapartidaMenor,  // a counterpart detail of the statements' boxes stays below three UIT
  Aritmetica,    // an arithmetic test on the boxes' amounts, `funcion`
  SaldoItan,     // box 279 disagrees with boxes 506 and 131, as rule `a` (15, 16 or 17) reads them
  SinBalance,    // the trial balance holds no amount
  Totales,       // trial-balance totals `a` and `b` differ, each plus a result box from `indice` on
  BlancoEnVoz,   // the text is blank; for the silent run, empty
  SinFormaDePago,  // the payment form is neither cash nor cheque
  ChequeIncompleto,  // a cheque without its bank or its number
  SinFilas,      // data control `texto` gives no row now
  MasFilas,      // data control `texto` gives more than `a` rows now
  VehiculosDeMas,  // more vehicles than the prior year's income allows
  RucEmpieza,    // the run's RUC begins with `texto`
  SociosSinCien,  // the partners' percentages do not add up to 100
};

// A term of a rule: a common condition, or one of the validation's own tests; forms::Not
// negates either.
struct Termino {
  Prueba prueba = Prueba::Comun;
  const char* control = "";
  int indice = -1;
  const char* texto = nullptr;
  int a = 0, b = 0;
  bool negated = false;
  const char* hasta = nullptr;
  bool (*funcion)(const Declaracion&) = nullptr;
  Condicion comun = {};

  constexpr Termino(Prueba p, const char* c = "", int i = -1, const char* t = nullptr, int desde = 0, int hasta_ = 0)
      : prueba(p), control(c), indice(i), texto(t), a(desde), b(hasta_) {}
  constexpr Termino(Condicion c) : comun(c) {}  // NOLINT: a common condition is a term as it is
  constexpr Termino(const Termino&) = default;
  constexpr Termino& operator=(const Termino&) = default;
};

constexpr Termino Box(Prueba p, int casilla, int a = 0, int b = 0) { return {p, ctl::TxtValor, casilla, nullptr, a, b}; }
inline constexpr const char* kBeneficio = ctl::cboBeneficiosTrib;
constexpr Condicion CodigoBeneficio(const char* codigo) { return CodigoEs(kBeneficio, codigo); }
// The benefits that start within the year declared.
inline constexpr Condicion kBeneficiosDelAnno[] = {CodigoBeneficio("1"), CodigoBeneficio("2")};
inline constexpr Condicion kBeneficioDelAnno = forms::Any<Declaracion>(kBeneficiosDelAnno);
constexpr Termino FechaFuera(const char* desde) {
  Termino t{Prueba::FechaFuera, ctl::MkePeriodo, -1, desde};
  t.hasta = "31/12/2005";
  return t;
}

inline constexpr const char* kTelefono = ctl::TxtTelefono;
// The complementary information's page of the main tabs.
inline constexpr int kPaginaComplementaria = 5;

// ---- the full and the silent run ----

// When a rule applies, and how the silent run treats it.
enum class Alcance : std::uint8_t { Siempre, Renta, AlFinal };
enum class Silencio : std::uint8_t { Igual, NoAplica, SoloCallada };

// What a message ends with: nothing, box 228's text, or a number after a blank.
// Totales writes the two sides with `entre` between them; Vehiculos the allowance, then `entre`.
enum class Anexa : std::uint8_t { Nada, Texto228, SumaContratos, DiferenciaItan, Tope150, Totales, Socios, Vehiculos };

struct Regla {
  Alcance alcance;
  std::vector<Termino> falla;  // every condition holds
  const char* mensaje;
  Silencio silencio = Silencio::Igual;
  Anexa anexa = Anexa::Nada;
  const char* entre = nullptr;
};

// In the full run's order; the benefit date again closes it.
const std::vector<Regla>& Reglas();

// The counts typed in boxes `desde` to `hasta`, added up.
double Cuenta(const Declaracion& d, int desde, int hasta);
// The ITAN balance not taken as credit: what is left of the ITAN payments over box 506.
rt::Currency DiferenciaItan(const Declaracion& d);
// A fifth of the net income left after the losses compensated, in whole soles, never below 0.
rt::Currency Tope150(const Declaracion& d);

// ---- the modal checks that close the full run ----

struct Modal {
  ChequeoModal chequeo;
  const char* mensaje;
  int casilla;  // the box the focus goes to; 0: the benefit date
};
std::span<const Modal> Modales();

// ---- the identification tab's check ----

// A check stops the user with its message, or ends the check passed, or jumps to the Amazon
// block; where the focus goes after the message.
enum class Accion : std::uint8_t { Avisa, Aprueba, AlaAmazonia };
enum class Foco : std::uint8_t { Campo, CampoSiHabilitado, Salir, Ninguno };
struct ChequeoIdentificacion {
  Accion accion;
  std::vector<Termino> cuando;
  const char* mensaje = nullptr;
  int subtab = -1;  // of SSTab2; -1 leaves it
  Foco foco = Foco::Salir;
  const char* campo = nullptr;
  int indice = -1;
};
const std::vector<ChequeoIdentificacion>& ChequeosDeIdentificacion();

// ---- what the tables name ----

// The controls a term names: its control, the boxes it counts, the data control it reads.
void NombresDe(const Termino& t, std::vector<forms::ControlName>& out);
// The controls the rules name, each with the rule's message.
std::vector<forms::NamedControl> NombresDe(std::span<const Regla> reglas);
// The controls the checks name, the focus's included, each with the check's message.
std::vector<forms::NamedControl> NombresDe(std::span<const ChequeoIdentificacion> chequeos);

}  // namespace zev::declaration::validacion
