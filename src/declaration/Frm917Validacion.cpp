// The consistency validation: the full run behind Validar writes every failing rule as a line
// of "Mens.txt" and then makes its modal checks; the silent run behind Grabar answers whether
// the declaration is complete. Both walk one table of rules, each a test on the form's
// controls in a small vocabulary; the look-ups the rules use are here too.
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/Calculos.h"
#include "declaration/Chequeos.h"
#include "declaration/Controles.h"
#include "declaration/Frm917.h"
#include "engine/TablaBalance.h"
#include "platform/family/DataControl.h"
#include "platform/family/Montos.h"
#include "platform/family/ZEVFormaDePago.h"
#include "platform/family/ZEVUtil.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// ---- the rules' vocabulary -------------------------------------------------------------------

enum class Prueba : std::uint8_t {
  SinContestar,  // pair `control` with neither button chosen
  Elegido,       // button `indice` of pair `control` chosen
  Habilitado,    // the control's own Enabled
  Vacio,         // the text is exactly ""
  EnBlanco,      // the text is "" once trimmed
  Largo,         // the untrimmed text has `a` to `b` characters
  LargoMal,      // the text is blank, or shorter than `a` or longer than `b`
  Empieza,       // the text's first character is `texto`
  Marcada,       // check box ticked
  Codigo,        // the list's code is one of `texto` ("1|2")
  FechaFuera,    // the benefit date is no calendar date from `texto` to `hasta`
  FechaDelAnno,  // the date box reads a calendar date of the declaration's year
  Pagina,        // page `indice` of tab control `control` visible
  Nueva,         // a new declaration
  SinContribuyente,  // no taxpayer chosen
  YaExiste,      // the taxpayer chosen has a stored declaration
  NingunoDe,     // neither pair `control` nor pair `texto` has a button chosen
  AlgunaVacia,   // one of boxes `a` to `b` is empty
  CuentaCero,    // the counts of boxes `a` to `b` add up to 0
  CuentaDistinta,  // the counts of boxes `a` to `b` differ from the rows of data control `texto`
  VaciaOCero,    // the text is empty or exactly "0"
  RegimenAmazonia,  // "Si" to the Amazon law or to the location in the Amazon
  RegimenSinUtilidades,  // exempt, non-taxable or not domiciled
  Existe553,     // the deductions' detail has a row of box 553
  Valor553,      // and its value is not "0"
  ContrapartidaMenor,  // a counterpart detail of boxes 301 to 337 stays below three UIT
  Aritmetica,    // an arithmetic test on the boxes' amounts, `funcion`
  SaldoItan,     // box 279 disagrees with boxes 506 and 131, as rule `a` (15, 16 or 17) reads them
  SinBalance,    // the trial balance holds no amount
  Totales,       // trial-balance totals `a` and `b` differ, each plus a result box from `indice` on
  PaginaAbierta,  // page `indice` of tab control `control` enabled
  BlancoEnVoz,   // the text is blank; for the silent run, empty
  CondicionItf,  // the declaration is not a rectification, or it rectifies the ITF
  SinFormaDePago,  // the payment form is neither cash nor cheque
  ChequeIncompleto,  // a cheque without its bank or its number
  SinFilas,      // data control `texto` gives no row now
  MasFilas,      // data control `texto` gives more than `a` rows now
  VehiculosDeMas,  // more vehicles than the prior year's income allows
  RucEmpieza,    // the run's RUC begins with `texto`
  SociosSinCien,  // the partners' percentages do not add up to 100
};

struct Condicion {
  Prueba prueba;
  const char* control;
  int indice = -1;
  const char* texto = nullptr;
  int a = 0, b = 0;
  bool negada = false;
  const char* hasta = nullptr;
  bool (*funcion)(const forms::Form&) = nullptr;
};
constexpr Condicion Sin(const char* par) { return {Prueba::SinContestar, par}; }
constexpr Condicion Es(const char* par, int i) { return {Prueba::Elegido, par, i}; }
constexpr Condicion Abierta(const char* c, int i = -1) { return {Prueba::Habilitado, c, i}; }
constexpr Condicion Blanca(const char* c, int i = -1) { return {Prueba::EnBlanco, c, i}; }
constexpr Condicion No(Condicion c) {
  c.negada = true;
  return c;
}

// When a rule applies, and how the silent run treats it.
enum class Alcance : std::uint8_t { Siempre, Renta, AlFinal };
enum class Silencio : std::uint8_t { Igual, NoAplica, SoloCallada };

// What a message ends with: nothing, box 228's text, or a number after a blank.
// Totales writes the two sides with `entre` between them; Vehiculos the allowance, then `entre`.
enum class Anexa : std::uint8_t { Nada, Texto228, SumaContratos, DiferenciaItan, Tope150, Totales, Socios, Vehiculos };

struct Regla {
  Alcance alcance;
  std::vector<Condicion> falla;  // every condition holds
  const char* mensaje;
  Silencio silencio = Silencio::Igual;
  Anexa anexa = Anexa::Nada;
  const char* entre = nullptr;
};

constexpr const char* kTelefono = "TxtTelefono";
constexpr int kPaginaComplementaria = 5;
constexpr const char* kBeneficio = "cboBeneficiosTrib";
constexpr const char* kFechaBeneficio =
    "Identificación - Exoneraciones y convenios : Registre la fecha del beneficio correctamente.";

Condicion Box(Prueba p, int casilla, int a = 0, int b = 0) { return {p, "TxtValor", casilla, nullptr, a, b}; }
Condicion PaginaAmazonia() { return {Prueba::Pagina, "SSTab2", 3}; }
// Under the Amazon regime: by its law or by its location.
Condicion ReginenAmazonia() { return {Prueba::RegimenAmazonia, ""}; }
Condicion CodigoBeneficio(const char* codigos) { return {Prueba::Codigo, kBeneficio, -1, codigos}; }
Condicion FechaFuera(const char* desde) {
  return {.prueba = Prueba::FechaFuera, .control = "MkePeriodo", .texto = desde, .hasta = "31/12/2005"};
}

// In the full run's order; group 2 (the benefit date again) closes it.
double Cuenta(const forms::Form& f, int desde, int hasta) {
  double t = 0;
  for (int n = desde; n <= hasta; ++n) t += rt::Val(f.Get<forms::TextBox>("TxtValor", n).Text());
  return t;
}
double Monto(const forms::Form& f, int casilla) { return family::Monto(f.Get<forms::TextBox>("TxtValor", casilla).Text()); }
// The ITAN balance not taken as credit: what is left of the ITAN payments over box 506.
double DiferenciaItan(const forms::Form& f) { return std::abs(std::abs(Monto(f, 506)) - std::abs(Monto(f, 131))); }


// ---- the income tax and the financial statements ----

bool Vacias(const forms::Form& f, std::initializer_list<int> casillas) {
  for (int n : casillas)
    if (!f.Get<forms::TextBox>("TxtValor", n).Text().empty()) return false;
  return true;
}
bool Blancas(const forms::Form& f, std::initializer_list<int> casillas) {
  for (int n : casillas)
    if (!rt::Trim(f.Get<forms::TextBox>("TxtValor", n).Text()).empty()) return false;
  return true;
}
constexpr std::initializer_list<int> kPasivo = {331, 332, 333, 335, 336, 337, 338, 339, 340, 341};
constexpr std::initializer_list<int> kPatrimonio = {344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355};
constexpr std::initializer_list<int> kEstadoDeResultados = {461, 462, 464, 468, 469, 472, 473,
                                                            475, 476, 477, 478, 480, 486, 490};

// A fifth of the net income left after the losses compensated, in whole soles, never below 0.
double Tope150(const forms::Form& f) {
  const double base = std::abs(Monto(f, 106)) - std::abs(Monto(f, 108));
  return base <= 0 ? 0 : std::floor(base / 5);
}
bool Sobre150(const forms::Form& f) { return std::abs(Monto(f, 150)) > Tope150(f); }
bool CompensaDeMas(const forms::Form& f) {
  return Monto(f, 106) > 0 && Monto(f, 106) < std::abs(Monto(f, 108)) && Monto(f, 107) <= 0;
}
bool Saldo108Errado(const forms::Form& f) {
  const double a107 = std::abs(Monto(f, 107));
  return !f.Get<forms::TextBox>("TxtValor", 107).Text().empty() && a107 > 0 &&
         std::abs(Monto(f, 111)) - a107 != std::abs(Monto(f, 108));
}
bool SinActivo(const forms::Form& f) {
  return Vacias(f, {300, 301, 302, 303, 304, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 317, 325, 326, 327,
                    328, 329});
}
bool SinPasivoNiPatrimonio(const forms::Form& f) { return Blancas(f, kPasivo) || Blancas(f, kPatrimonio); }
bool ResultadoSinEstado(const forms::Form& f) { return !Blancas(f, {354, 355}) && Blancas(f, kEstadoDeResultados); }
bool ActivoDistinto(const forms::Form& f) { return Monto(f, 330) != Monto(f, 358); }
bool Con348(const forms::Form& f) {
  const std::string t = f.Get<forms::TextBox>("TxtValor", 348).Text();
  return !t.empty() && t != "0";
}
bool SinEstado(const forms::Form& f) { return Blancas(f, kEstadoDeResultados); }
bool Sin113(const forms::Form& f) {
  const auto& caja = f.Get<forms::TextBox>("TxtValor", 113);
  return rt::Trim(caja.Text()).empty() && !caja.Locked();
}

// The disabled staff's boxes 289 to 291: how many are filled.
int Discapacitados(const forms::Form& f) {
  int llenas = 0;
  for (int n : {289, 290, 291}) llenas += f.Get<forms::TextBox>("TxtValor", n).Text().empty() ? 0 : 1;
  return llenas;
}
bool SinDiscapacitados(const forms::Form& f) { return Discapacitados(f) == 0; }
bool ConDiscapacitados(const forms::Form& f) { return Discapacitados(f) == 3; }
bool DiscapacitadosIncompletos(const forms::Form& f) { return Discapacitados(f) == 1 || Discapacitados(f) == 2; }
bool DiscapacitadoEnCero(const forms::Form& f) { return Monto(f, 289) <= 0 || Monto(f, 290) <= 0 || Monto(f, 291) <= 0; }

// The trial balance's results of the year against the income statement's.
bool Pasivo241y242(const forms::Form& f) { return Monto(f, 241) != Monto(f, 242); }
bool Pasivo241y492(const forms::Form& f) { return Monto(f, 241) != Monto(f, 492); }
bool Activo240y243(const forms::Form& f) { return Monto(f, 240) != Monto(f, 243); }
bool Activo240y493(const forms::Form& f) { return std::abs(Monto(f, 240)) != std::abs(Monto(f, 493)); }

// ---- the debt and the complementary information ----

bool Blanco(const forms::Form& f, int casilla) {
  return rt::Trim(f.Get<forms::TextBox>("TxtValor", casilla).Text()).empty();
}
bool SinRepresentante(const forms::Form& f) { return Blanco(f, 225) || Blanco(f, 226); }
bool ConSaldo138(const forms::Form& f) { return std::abs(Monto(f, 138)) > 0; }
// A zone "26" alone is what an untouched accountant's frame holds.
bool ConContador(const forms::Form& f) {
  const std::string zona = rt::Trim(f.Get<forms::TextBox>("TxtValor", 209).Text());
  return (!zona.empty() && zona != "26") || !Blanco(f, 208) || (!Blanco(f, 211) && !Blanco(f, 212));
}
bool PorcentajeSobre100(const forms::Form& f) {
  return !Blanco(f, 291) && rt::Val(f.Get<forms::TextBox>("TxtValor", 291).Text()) > 100;
}
bool Con877(const forms::Form& f) { return rt::Val(rt::Trim(f.Get<forms::TextBox>("TxtValor", 877).Text())) > 0; }
bool Itf156Mayor(const forms::Form& f) { return std::abs(Monto(f, 156)) > std::abs(Monto(f, 155)); }

Condicion Resulta(bool (*funcion)(const forms::Form&)) {
  return {.prueba = Prueba::Aritmetica, .control = "", .funcion = funcion};
}
Condicion Filas(Prueba p, const char* datos, int tope = 0) { return {p, "", -1, datos, tope}; }
Condicion Llena(int casilla) { return No(Blanca("TxtValor", casilla)); }

// The trial balance's rules apply while its tab shows.
Condicion ConBalance() { return {Prueba::Pagina, "SSTab3", 3}; }
Regla Totales(int debe, int haber, const char* mensaje, const char* entre, int resultado = -1) {
  return {Alcance::Renta,
          {ConBalance(), {.prueba = Prueba::Totales, .control = "", .indice = resultado, .a = debe, .b = haber}},
          mensaje,
          Silencio::Igual,
          Anexa::Totales,
          entre};
}
// A register's rules apply while the complementary tab, and the register's own page, are enabled.
Regla Registro(int pagina, std::vector<Condicion> falla, const char* mensaje) {
  falla.insert(falla.begin(), {Prueba::PaginaAbierta, "SSTab1", kPaginaComplementaria});
  if (pagina >= 0) falla.insert(falla.begin() + 1, {Prueba::PaginaAbierta, "SSTab4", pagina});
  return {Alcance::Siempre, std::move(falla), mensaje};
}
Regla Vehiculos(std::vector<Condicion> falla, const char* mensaje, Anexa anexa = Anexa::Nada,
                const char* entre = nullptr) {
  falla.insert(falla.begin(), {Prueba::PaginaAbierta, "SSTab4", 4});
  return {Alcance::Renta, std::move(falla), mensaje, Silencio::Igual, anexa, entre};
}

const std::vector<Regla>& Reglas() {
  static const std::vector<Regla> reglas = {
      {Alcance::Siempre, {{Prueba::Largo, kTelefono, -1, nullptr, 1, 5}},
       "Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia"},
      {Alcance::Siempre, {{Prueba::Largo, kTelefono, -1, nullptr, 8, 8}, No({Prueba::Empieza, kTelefono, -1, "9"})},
       "Identificación-Datos Generales : El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos"},
      {Alcance::Siempre, {{Prueba::Empieza, kTelefono, -1, "9"}, {Prueba::Largo, kTelefono, -1, nullptr, 0, 6}},
       "Identificación-Datos Generales : El celular debe ser de 8 ó 7 dígitos"},
      {Alcance::Siempre, {Es("OptRectifica", 1), No({Prueba::Marcada, "ChkRenta"}), No({Prueba::Marcada, "ChkITF"})},
       "Identificación-Rectificatoria : Indique el concepto que está rectificando. "},
      {Alcance::Renta, {Sin("OptActEco")},
       "Indique si ha obtenido ingresos gravados al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 "
       "(500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de "
       "Superintendencia que aprueba el presente formulario."},
      // Rule 20 fails under the same condition: the silent run needs only one.
      {Alcance::Renta, {Sin("OptBeneficiosTrib"), Abierta("OptBeneficiosTrib", 0)},
       "Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios Tributarios ",
       Silencio::NoAplica},
      {Alcance::Renta, {Sin("OptTipoCont"), Abierta("OptTipoCont", 1)},
       "Identificación - Exoneraciones y convenios : Indique si está exonerado totalmente del Impuesto a la Renta "
       "por alguna norma legal."},
      {Alcance::Renta, {Es("OptTipoCont", 1), Blanca("cboBaseLegalExonera")},
       "Identificación - Exoneraciones y convenios : Seleccione la base legal de la Exoneración."},
      {Alcance::Renta, {Es("OptTipoCont", 1), Abierta("TxtValor", 220), Box(Prueba::LargoMal, 220, 8, 13)},
       "Identificación - Exoneraciones y convenios : Ingrese correctamente el número de orden del formulario con "
       "el que comunicó la exoneración."},
      {Alcance::Renta, {Es("OptTipoCont", 1), Abierta("TxtValor", 216), Blanca("TxtValor", 216)},
       "Identificación - Exoneraciones y convenios : Especifique Otros tipos de base legal."},
      {Alcance::Renta, {Sin("OptInafectacion"), Abierta("OptInafectacion", 1)},
       "Identificación - Exoneraciones y convenios : Indicar si está Inafecto al Impuesto a la Renta por alguna "
       "norma legal."},
      {Alcance::Renta, {Es("OptInafectacion", 1), Blanca("cboBaseLegalInafecta")},
       "Identificación - Exoneraciones y convenios : Seleccione la base legal de inafectación."},
      {Alcance::Renta, {Es("OptInafectacion", 1), Abierta("TxtValor", 222), Blanca("TxtValor", 222)},
       "Identificación - Exoneraciones y convenios : Especifique Otros tipos de base legal de inafectación."},
      {Alcance::Renta, {Sin("OptDonaciones"), Abierta("OptDonaciones", 0)},
       "Identificación - Exoneraciones y convenios : Indicar si está deduciendo gastos por concepto de donaciones "
       "según lo dispuesto en el literal x) del artículo 37° del TUO del Impuesto a la Renta."},
      {Alcance::Renta, {Es("OptDonaciones", 1), Abierta("TxtValor", 227), Blanca("TxtValor", 227)},
       "Identificación - Exoneraciones y convenios : Registre información de detalle de Donaciones."},
      {Alcance::Renta, {Sin("OptConvEstab"), Abierta("OptConvEstab", 0)},
       "Identificación - Exoneraciones y convenios : Indique si tiene o no convenio de estabilidad."},
      {Alcance::Renta, {Es("OptConvEstab", 1), Box(Prueba::LargoMal, 224, 8, 10)},
       "Identificación - Exoneraciones y convenios : Registre correctamente el número de orden del formulario con "
       "el que comunicó el Convenio de Estabilidad."},
      {Alcance::Renta, {Sin("OptContMonExt"), Abierta("OptContMonExt", 0)},
       "Identificación - Exoneraciones y convenios : Indique si está autorizado a llevar Contabilidad en Moneda "
       "Extranjera."},
      {Alcance::Renta, {Sin("OptDecPagMonExt"), Abierta("OptDecPagMonExt", 0)},
       "Identificación - Exoneraciones y convenios : Indique si está autorizado a presentar sus Declaraciones de "
       "Tributos en Moneda Extranjera."},
      {Alcance::Renta, {Sin("OptBeneficiosTrib"), Abierta("OptBeneficiosTrib", 0)},
       "Identificación - Exoneraciones y convenios : Indique si esta acogido o no a Beneficios Tributarios."},
      {Alcance::Renta, {CodigoBeneficio("1|2"), FechaFuera("01/01/2005")}, kFechaBeneficio},
      {Alcance::Renta, {CodigoBeneficio("3"), FechaFuera("01/01/1999")}, kFechaBeneficio},
      {Alcance::Renta, {Es("OptBeneficiosTrib", 1), {Prueba::Vacio, kBeneficio}},
       "Identificación - Exoneraciones y convenios : Selecciones el rubro del beneficio."},
      {Alcance::Renta,
       {Es("OptBeneficiosTrib", 1), No({Prueba::Vacio, kBeneficio}), CodigoBeneficio("9"), Abierta("TxtValor", 201),
        Blanca("TxtValor", 201)},
       "Identificación - Exoneraciones y convenios : Especifique Otros rubros del beneficio."},
      // ---- mining and hydrocarbons (under a stability agreement), reorganisation, ITAN, the Amazon ----
      {Alcance::Renta, {Es("OptConvEstab", 1), {Prueba::NingunoDe, "OptMineria", -1, "OptHidrocarburos"}},
       "Identificación - Minería e Hidrocarburos : Indique si tiene concesiones mineras o hidrocarburos."},
      {Alcance::Renta, {Es("OptConvEstab", 1), Es("OptMineria", 1), Box(Prueba::Vacio, 228)},
       "Identificación - Minería e Hidrocarburos : Registre información en la casilla 228 ."},
      {Alcance::Renta,
       {Es("OptConvEstab", 1), Es("OptMineria", 1), No(Box(Prueba::Vacio, 228)), Box(Prueba::CuentaCero, 0, 228, 228)},
       "Identificación - Minería e Hidrocarburos : El valor de la casilla 228 debe ser mayor a 0."},
      {Alcance::Renta,
       {Es("OptConvEstab", 1), Es("OptMineria", 1), No(Box(Prueba::Vacio, 228)),
        {Prueba::CuentaDistinta, "TxtValor", -1, "dtaMineria", 228, 228}},
       "Identificación - Minería e Hidrocarburos : Debe registrar el mismo número de concesiones señaladas en la "
       "casilla 228 : ",
       Silencio::Igual, Anexa::Texto228},
      {Alcance::Renta, {Es("OptConvEstab", 1), Es("OptHidrocarburos", 1), Box(Prueba::AlgunaVacia, 0, 275, 277)},
       "Identificación - Minería e Hidrocarburos : Registre información en las casillas 275, 276 y 277."},
      {Alcance::Renta,
       {Es("OptConvEstab", 1), Es("OptHidrocarburos", 1), No(Box(Prueba::AlgunaVacia, 0, 275, 277)),
        Box(Prueba::CuentaCero, 0, 275, 277)},
       "Identificación - Minería e Hidrocarburos : El valor de la suma de las casillas 275, 276 y 277  debe ser mayor "
       "a 0."},
      {Alcance::Renta,
       {Es("OptConvEstab", 1), Es("OptHidrocarburos", 1), No(Box(Prueba::AlgunaVacia, 0, 275, 277)),
        {Prueba::CuentaDistinta, "TxtValor", -1, "dtaHidrocarburos", 275, 277}},
       "Identificación - Minería e Hidrocarburos : Debe registrar el mismo número de contratos señalados en las "
       "casillas 275, 276 y 277 : ",
       Silencio::Igual, Anexa::SumaContratos},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), Sin("OptReorganizacion"), Abierta("OptReorganizacion", 0)},
       "Identificación - Reorganización de Sociedades / ITAN : Indicar si ha participado en un proceso de "
       "reorganización de sociedades durante el ejercicio 2005."},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), Es("OptReorganizacion", 1), {Prueba::Vacio, "cboTipoReorganizacion"}},
       "Identificación - Reorganización de Sociedades / ITAN : Debe seleccionar el tipo de Reorganización."},
      {Alcance::Renta,
       {No(Es("OptInafectacion", 1)), Es("OptReorganizacion", 1), No({Prueba::FechaDelAnno, "mkeFechaReorganiza"})},
       "Identificación - Reorganización de Sociedades / ITAN : Registre la fecha de reorganización correctamente."},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), Es("OptReorganizacion", 1), Box(Prueba::VaciaOCero, 278)},
       "Identificación - Reorganización de Sociedades / ITAN : Registre las empresas participantes en la "
       "reorganización."},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), Sin("OptItan"), Abierta("OptItan", 0)},
       "Identificación - Reorganización de Sociedades / ITAN : Indicar si presentado el Formulario Virtual - ZEV 931 "
       "del Impuesto Temporal a los Activos Netos - ITAN."},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), Sin("OptItanAnexo"), Abierta("OptItanAnexo", 0)},
       "Identificación - Reorganización de Sociedades / ITAN : Indicar si presentó Anexo aprobado por el Reg. del "
       "Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 EF)."},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), Es("OptItanAnexo", 0), Box(Prueba::Vacio, 279)},
       "Identificación - Reorganización de Sociedades / ITAN : Registre el Saldo de Itan NO aplicado como Crédito."},
      // Box 279 against the balance, outside mining: at most one of the three fails.
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), No(Es("OptMineria", 1)), Box(Prueba::SaldoItan, 0, 15)},
       "El valor de la casilla 279 debe ser igual a la casilla 131."},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), No(Es("OptMineria", 1)), Box(Prueba::SaldoItan, 0, 16)},
       "El valor de la casilla 279 debe ser igual a la casilla 506 - 131 : ", Silencio::Igual, Anexa::DiferenciaItan},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), No(Es("OptMineria", 1)), Box(Prueba::SaldoItan, 0, 17)},
       "El valor de la casilla 279 debe ser 0 ."},
      {Alcance::Renta,
       {No(Es("OptInafectacion", 1)), Es("OptItanAnexo", 1), No({Prueba::Marcada, "chkItanPagos", 0}),
        No({Prueba::Marcada, "chkItanPagos", 1})},
       "Identificación - Reorganización de Sociedades / ITAN : Registre como son utilizados los pagos por concepto "
       "de Impuesto Temporal a los Activos Netos - ITAN."},
      {Alcance::Renta, {Sin("OptDomiciliado")}, "Identificación- Datos generales : Indique la condición de domicilio."},
      {Alcance::Renta, {No({Prueba::NingunoDe, "OptZona", -1, "OptZona"}), Blanca("TxtUbigeo")},
       "Identificación-Régimen de la Amazonía y Frontera : Registre el Ubigeo"},
      {Alcance::Renta, {PaginaAmazonia(), Abierta("Frame21"), Sin("OptUbicAmazonia")},
       "Identificación-Régimen de la Amazonía y Frontera : Señale si esta ubicado en la amazonía"},
      {Alcance::Renta, {PaginaAmazonia(), Sin("OptLeyAmazonia"), Es("OptUbicAmazonia", 0)},
       "Identificación-Régimen de la Amazonía y Frontera : Señale si esta ubicado en la amazonia"},
      {Alcance::Renta, {PaginaAmazonia(), ReginenAmazonia(), Sin("OptDomFiscal")},
       "Identificación-Régimen de la Amazonía y Frontera : Indique si su domicilio fiscal se encuentra ubicado en "
       "la Amazonia y coincide con el lugar donde tiene su administración y contabilidad."},
      {Alcance::Renta, {PaginaAmazonia(), ReginenAmazonia(), No(Es("OptDomFiscal", 0)), Blanca("TxtOfReg")},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese la oficina registral de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), ReginenAmazonia(), No(Es("OptDomFiscal", 0)), Blanca("TxtFicha")},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese el tomo o ficha de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), ReginenAmazonia(), No(Es("OptDomFiscal", 0)), Blanca("TxtFolio")},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese el folio de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), ReginenAmazonia(), No(Es("OptDomFiscal", 0)), Blanca("TxtAsiento")},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese el asiento de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), ReginenAmazonia(), No(Es("OptDomFiscal", 0)), Blanca("TxtActFijAmazonia")},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese el monto de activos fijos ubicados en la amazonía"},
      // ---- the trial balance ----
      {Alcance::Renta, {ConBalance(), {Prueba::SinBalance, ""}},
       "Debe ingresar información en el balance de comprobación histórico"},
      Totales(0, 1, "El total saldos iniciales no son iguales. Debe = ", " y Haber = "),
      Totales(2, 3, "Los totales de movimientos del ejercicio . Debe = ", " y Haber = "),
      Totales(4, 5, "Los totales de sumas del mayor no son iguales. Debe = ", " y Haber = "),
      Totales(6, 7, "Los totales de Saldos al 31/12/2005 no son iguales. Deudor = ", " y Acreedor = "),
      Totales(8, 9, "El total transferencias y cancelaciones no son iguales. Debe = ", " Haber = "),
      Totales(10, 11, "El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = ",
              " Pasivo = ", 240),
      Totales(12, 13,
              "El sub-total Resultados por Naturaleza + Resultados del ejercicio no son iguales. Pérdidas = ",
              " Ganancias = ", 242),
      {Alcance::Renta, {ConBalance(), Resulta(Pasivo241y242)},
       "Balance de Comprobación - Resultados del ejercicio : Cuentas de Balance-Pasivo debe ser igual a  "
       "Resultados por Naturaleza-Pérdidas."},
      {Alcance::Renta, {ConBalance(), Resulta(Pasivo241y492)},
       "Balance de Comprobación - Resultados del ejercicio : Cuentas de Balance-Pasivo debe ser igual a la Casilla "
       "492 - Resultado del ejercicio -Utilidad del Estado de Ganancias y de Pérdidas."},
      {Alcance::Renta, {ConBalance(), Resulta(Activo240y243)},
       "Balance de Comprobación - Resultados del ejercicio : Cuentas de Balance-Activo debe ser igual a  "
       "Resultados por Naturaleza-Ganancias."},
      {Alcance::Renta, {ConBalance(), Resulta(Activo240y493)},
       "Balance de Comprobación - Resultados del ejercicio : Cuentas de Balance-Activo debe ser igual a la Casilla "
       "493 - Resultado del ejercicio -Pérdida del Estado de Ganancias y de Pérdidas."},
      // ---- the income tax and the financial statements ----
      {Alcance::Renta, {Resulta(Sobre150)},
       "Impuesto a la Renta : El valor de la casilla 150 no podrá ser mayor al 20% de la casilla 106 - casilla 108 : "
       "monto = ",
       Silencio::Igual, Anexa::Tope150},
      {Alcance::Renta, {Resulta(CompensaDeMas)},
       "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)"},
      {Alcance::Renta, {Resulta(Saldo108Errado)},
       "El total de la casilla 108 no es correcto , ingrese nuevamente y recalcule"},
      {Alcance::Renta, {Resulta(SinActivo)}, "Estados Financieros - Activo : Debe registrar valores en el Activo "},
      {Alcance::Renta, {Resulta(SinPasivoNiPatrimonio)},
       "Estados Financieros - Activo : Debe registrar valores en el Pasivo y Patrimonio "},
      {Alcance::Renta, {Resulta(ResultadoSinEstado)},
       "Estados Financieros-Pasivo y Patrimonio : Si existe la casilla 354 ó 355 debe existir información en el "
       "Estado de Ganancias y Perdidas"},
      {Alcance::Renta, {Resulta(ActivoDistinto)},
       "Estados Financieros-Pasivo y Patrimonio : El Total Activo debe ser igual a Total Pasivo + Patrimonio  "
       "(Histórico)"},
      {Alcance::Renta, {{Prueba::RegimenSinUtilidades, ""}, Resulta(Con348)},
       "Estados Financieros-Pasivo y Patrimonio : No debe existir información en la Casilla 348"},
      {Alcance::Renta, {{Prueba::ContrapartidaMenor, ""}},
       "Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe información ingresada que debe ser "
       "mayor a 3 UIT."},
      {Alcance::Renta, {Resulta(SinEstado)}, "Debe ingresar algun valor en Estado de Ganancias y Pérdidas"},
      {Alcance::Renta, {No(Es("OptMineria", 1)), No(Es("OptHidrocarburos", 1)), Resulta(Sin113)},
       "Impuesto a la Renta : Debe ingresar valor en la casilla 113"},
      // ---- the disabled staff, whatever the rectification ----
      {Alcance::Siempre,
       {Resulta(SinDiscapacitados), No(Es("OptMineria", 1)), No(Es("OptHidrocarburos", 1)), {Prueba::Existe553, ""}},
       "Información Complementaria - Información de personal discapacitado empleado: Si registró información sobre "
       "personal discapacitado en el detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la "
       "Renta Imponible), debe registrar información en las casillas 289, 290 y 291."},
      {Alcance::Siempre,
       {Resulta(ConDiscapacitados), No(Es("OptMineria", 1)), No(Es("OptHidrocarburos", 1)),
        No({Prueba::Existe553, ""})},
       "Información Complementaria - Información de personal discapacitado empleado : Si registró información sobre "
       "personal discapacitado debe registrarla también en el detalle de la casilla 105 (Impuesto a la Renta - "
       "Deducciones para determinar la Renta Imponible)."},
      {Alcance::Siempre, {Resulta(ConDiscapacitados), Resulta(DiscapacitadoEnCero), {Prueba::Valor553, ""}},
       "Información Complementaria - Información de personal discapacitado empleado : Los valores de las casillas "
       "289, 290 y 291 debe ser mayores a 0."},
      {Alcance::Siempre, {Resulta(DiscapacitadosIncompletos)},
       "Información Complementaria - Información de personal discapacitado empleado: Debe registrar todos los datos "
       "sobre personal empleado discapacitado (casillas 289, 290 y 291)."},
      // ---- the debt ----
      {Alcance::Siempre, {No(Es("OptInafectacion", 1)), {Prueba::SinFormaDePago, ""}},
       "Determinación de la Deuda : Indique la forma de pago."},
      {Alcance::Renta, {No(Es("OptInafectacion", 1)), Box(Prueba::BlancoEnVoz, 180)},
       "Determinación de la Deuda : Ingrese el importe a pagar (casilla 180)"},
      {Alcance::Siempre, {{Prueba::CondicionItf, ""}, Abierta("TxtValor", 181), Blanca("TxtValor", 181)},
       "Determinación de la Deuda : Ingrese el importe a pagar (casilla 181)"},
      // ---- the complementary information ----
      {Alcance::Renta, {Resulta(SinRepresentante)},
       "Información Complementaria : Ingrese los datos del Representante Legal"},
      {Alcance::Renta, {Es("OptIngAnual", 1), Blanca("TxtValor", 215)},
       "Información Complementaria : Ingrese total ingresos anuales (casilla 215)"},
      {Alcance::Renta, {Resulta(ConSaldo138), Blanca("TxtValor", 137)},
       "Determinación de la Deuda : Tiene saldo a favor, indique la opción en la casilla 137"},
      {Alcance::Renta, {Resulta(ConContador), Blanca("TxtValor", 209)},
       "Información Complementaria : Debe ingresar el código de la zona de colegiatura del contador",
       Silencio::NoAplica},
      {Alcance::Renta, {Resulta(ConContador), Blanca("TxtValor", 211), Blanca("TxtValor", 212)},
       "Información Complementaria : Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador", Silencio::NoAplica},
      {Alcance::Renta, {No(Box(Prueba::Vacio, 478)), Box(Prueba::Vacio, 477)},
       "Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 debe "
       "ingresar también la casilla 477."},
      // ---- the registers ----
      Registro(7, {Sin("OptMermas")},
               "Información complementaria - Mermas : Indicar si a deducido gastos por mermas en el ejercicio "
               "gravable 2005."),
      Registro(7, {Es("OptMermas", 1), Filas(Prueba::SinFilas, "dtaMermas")},
               "Información complementaria - Mermas : Si a deducido gastos por mermas en el ejercicio gravable 2005 "
               "debe registrarlos."),
      Registro(7, {Sin("OptDesmedros")},
               "Información complementaria - Desmedros : Indicar si deducido gastos por desmedros en el ejercicio "
               "gravable 2005."),
      Registro(7, {Es("OptDesmedros", 1), Filas(Prueba::SinFilas, "dtaDesmedros")},
               "Información complementaria - Desmedros : Si ha deducido gastos por desmedros en el ejercicio "
               "gravable 2005 debe registrarlos."),
      Registro(9, {Sin("OptRegalias")},
               "Información complementaria - Regalías : Indicar si ha devengado Regalías a Beneficiarios "
               "domiciliados durante el ejercicio 2005"),
      Registro(9, {Es("OptRegalias", 1), Filas(Prueba::SinFilas, "dtaRegalias")},
               "Información complementaria - Regalías : Si ha devengado Regalías a Beneficiarios domiciliados "
               "durante el ejercicio 2005 debe registrarlas."),
      Registro(2, {Sin("OptPerdidaExtraord")},
               "Información complementaria - Pérdidas Extraordinarias : Indique si ha sufrido pérdidas "
               "extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el "
               "ejercicio 2005 ."),
      Registro(2, {Es("OptPerdidaExtraord", 1), Filas(Prueba::SinFilas, "dtaPerdidasExtraord")},
               "Información complementaria - Pérdidas Extraordinarias : Si ha sufrido pérdidas extraordinarias por "
               "caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio 2005 debe "
               "registrarlas."),
      Registro(-1, {Sin("OptAlquileres")},
               "Identificación - Datos Generales : Indicar si ha pagado alquiler por algún bien mueble o inmueble "
               "durante el ejercicio 2005."),
      Registro(-1, {Es("OptAlquileres", 1), Filas(Prueba::SinFilas, "dtaAlquileres")},
               "Información complementaria - Alquileres : Si ha pagado alquiler por algún bien mueble o inmueble "
               "durante el ejercicio debe registrarlos."),
      Registro(8, {Sin("OptOperAdminFin")},
               "Información complementaria - Operaciones Financieras :  Indique si durante el 2005 ha administrado "
               "operaciones financieras que correspondan a terceros."),
      Registro(8, {Es("OptOperAdminFin", 1), Filas(Prueba::SinFilas, "dtaAdministradorOper")},
               "Información complementaria - Operaciones Financieras :  Si durante el 2005 ha administrado "
               "operaciones financieras que correspondan a terceros debe registrarlas."),
      Registro(8, {Sin("OptOperFinAdmin")},
               "Información complementaria - Operaciones Financieras :  Indique si durante el 2005 le han "
               "administrado sus operaciones financieras."),
      Registro(8, {Es("OptOperFinAdmin", 1), Filas(Prueba::SinFilas, "dtaOperAdministradas")},
               "Información complementaria - Operaciones Financieras :  Si durante el 2005 le han administrado sus "
               "operaciones financieras debe registrarlas."),
      {Alcance::Siempre, {Resulta(PorcentajeSobre100)},
       "Información complementaria - Información General : El porcentaje del personal con discapacidad no debe ser "
       "mayor a 100%. "},
      {Alcance::Siempre, {Filas(Prueba::MasFilas, "dtaSocios", 50)},
       "Información complementaria - Socios :  Solo deben registrarse los 50 principales socios. Estan registrados ",
       Silencio::Igual, Anexa::Socios},
      // ---- the vehicles and the partners ----
      Vehiculos({Blanca("TxtValor", 876)},
                "Información Complementaria : Debe ingresar los Ingresos Netos Anuales del ejercicio anterior "
                "(Identificación de Vehículos)."),
      Vehiculos({Llena(876), {Prueba::VehiculosDeMas, ""}},
                "Información Complementaria : Debe ingresar como máximo el detalle de ", Anexa::Vehiculos,
                " vehículos A2,A3 y A4 asignados a actividades de dirección, representación y administración "),
      Vehiculos({Blanca("TxtValor", 877)},
                "Información Complementaria : Debe ingresar el total de vehículos asignados a actividades de "
                "dirección, representación y administración."),
      Vehiculos({Llena(877), {Prueba::CuentaDistinta, "TxtValor", -1, "dtaVehiculos", 877, 877}},
                "Información Complementaria : El total de vehículos asignados a actividades de dirección, "
                "representación y administración debe ser igual al total de registros ingresados."),
      Vehiculos({Resulta(Con877), Filas(Prueba::SinFilas, "dtaVehiculos")},
                "Información Complementaria : Debe ingresar detalle de vehículos."),
      {Alcance::Renta, {{Prueba::RucEmpieza, "", -1, "20"}, Filas(Prueba::SinFilas, "dtaSocios")},
       "Información Complementaria : Debe consignar información de los principales socios, asociados, "
       "participacionistas y otros."},
      {Alcance::Renta, {{Prueba::SociosSinCien, ""}},
       "Información Complementaria : El Porcentaje de participación sobre el capital debe ser 100% en información de "
       "los principales socios, asociados, participacionistas y otros."},
      // ---- the ITF: each rule only once the one before passes ----
      {Alcance::Siempre, {Es("OptITF", 1), Blanca("TxtValor", 155)},
       "ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155)."},
      {Alcance::Siempre, {Es("OptITF", 1), Llena(155), Blanca("TxtValor", 156)},
       "ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o Medios "
       "de Pago (Cas 156)."},
      {Alcance::Siempre, {Es("OptITF", 1), Llena(155), Llena(156), Resulta(Itf156Mayor)},
       "ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155."},
      {Alcance::Siempre, {{Prueba::ChequeIncompleto, ""}}, "", Silencio::SoloCallada},
      {Alcance::AlFinal, {Es("OptBeneficiosTrib", 1), CodigoBeneficio("1|2"), FechaFuera("01/01/2005")},
       kFechaBeneficio, Silencio::NoAplica},
      {Alcance::AlFinal, {Es("OptBeneficiosTrib", 1), CodigoBeneficio("3"), FechaFuera("01/01/1999")},
       kFechaBeneficio, Silencio::NoAplica},
  };
  return reglas;
}

// ---- the modal checks of the full run ------------------------------------------------------

struct Modal {
  Chequeo chequeo;
  const char* mensaje;
  int casilla;  // the box the focus goes to; 0: the benefit date
};
constexpr Modal kModales[] = {
    {Chequeo::RucContador, "El RUC del Contador no es Válido.", 208},
    {Chequeo::ContadorIgual, "El RUC del Contador no puede ser igual al RUC del Contribuyente.", 208},
    {Chequeo::RucRepresentante, "El RUC no es Válido.", 226},
    {Chequeo::RepresentanteIgual, "El RUC no puede ser igual al RUC del Contribuyente.", 226},
    {Chequeo::Dni, "El DNI o LE debe ser de 8 dígitos.", 226},
    {Chequeo::Fecha, "La fecha no es Válida.", 0},
};

bool Elegido(const forms::Form& f, const char* par, int i) { return f.Get<forms::OptionButton>(par, i).Value(); }

// A number appended to a message: a blank, then its plain digits.
std::string Numero(double n) { return " " + rt::CStr(n); }

template <class T, class Lee>
const T& UnaVez(std::optional<T>& leido, Lee lee) {
  if (!leido) leido = lee();
  return *leido;
}

// What the tests read besides the controls. What they read of the database is read the first
// time a rule asks for it in the run, so a silent run that stops early reads no more.
struct Entorno {
  Frm917& f;
  shell::Context& ctx;
  bool nueva;
  bool yaExiste;
  bool callada = false;  // the silent run
  std::string ruc = {};

  // The stored value of box 553 (the disabled staff in the deductions' detail).
  const std::optional<std::string>& Casilla553() const {
    return UnaVez(casilla553_, [&] {
      return f.ExisteCasilla("553", ruc, ctx.sPeriodoDecl) ? std::optional(f.LeeCasilla("553", ruc, ctx.sPeriodoDecl))
                                                          : std::nullopt;
    });
  }
  // A counterpart detail of boxes 301 to 337, the consolidated row aside, below three UIT.
  bool ContrapartidaMenor() const {
    return UnaVez(contrapartidaMenor_, [&] {
      f.UitEjercicio();
      const double tope = 3 * rt::Val(f.sUitEjercicio);
      for (const auto& fila : ctx.dbDatos.Query(
               "SELECT saldo FROM TMPF917CASEF WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?"
               " AND casilla IN ('301', '303', '304', '335', '337') AND tipo_doc <> 99",
               {ruc, ctx.sPeriodoDecl, ctx.sFormularioDecl}))
        if (rt::Val(fila[0].Text()) < tope) return true;
      return false;
    });
  }
  bool ExisteBalance() const { return UnaVez(existeBalance_, [&] { return f.ExisteBalance(); }); }
  // The trial balance's totals, summed once in the run.
  const std::array<rt::Currency, 14>& Totales() const {
    if (!sumado_) f.pSumaBalance();
    sumado_ = true;
    return f.aTotBalance;
  }
  // The UIT of 2004, which grades the prior year's income.
  double Uit2004() const {
    return UnaVez(uit2004_, [&] {
      f.UitPeriodo("2004");
      return rt::Val(f.sUitPeriodo);
    });
  }
  // The partners' percentages added up as decimals; none without a partner row.
  const std::optional<rt::Currency>& SumaSocios() const {
    return UnaVez(sumaSocios_, [&] {
      const auto filas = ctx.dbDatos.Query(
          "SELECT porcentaje FROM TMPF917SOCIOS WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?",
          {ruc, ctx.sPeriodoDecl, ctx.sFormularioDecl});
      std::optional<rt::Currency> total;
      for (const auto& fila : filas) total = total.value_or(rt::Currency()) + rt::Currency::FromVal(fila[0].Text());
      return total;
    });
  }

  mutable std::optional<std::optional<std::string>> casilla553_;
  mutable std::optional<bool> contrapartidaMenor_, existeBalance_;
  mutable bool sumado_ = false;
  mutable std::optional<double> uit2004_;
  mutable std::optional<std::optional<rt::Currency>> sumaSocios_;
};

// The rows a register's data control gives at the moment of the run.
int Filas(const forms::Form& f, const char* datos) { return f.Get<family::DataControl>(datos).RowsNow(); }

// A box's amount for the trial balance's exact sums.
rt::Currency MontoExacto(const forms::Form& f, int casilla) {
  return rt::Currency::FromUnits(std::llround(Monto(f, casilla)));
}

// The two sides a trial-balance rule compares.
std::pair<rt::Currency, rt::Currency> Lados(const Entorno& e, const Condicion& c) {
  const auto& totales = e.Totales();
  rt::Currency debe = totales[static_cast<std::size_t>(c.a)], haber = totales[static_cast<std::size_t>(c.b)];
  if (c.indice > 0) {
    debe += MontoExacto(e.f, c.indice);
    haber += MontoExacto(e.f, c.indice + 1);
  }
  return {debe, haber};
}

// Vehicles allowed by the prior year's net income, graded in UIT of 2004.
constexpr double kTopesVehiculos[] = {3200, 16100, 24200, 32300};
int VehiculosPermitidos(const Entorno& e) {
  const double uit = e.Uit2004(), ingresos = Monto(e.f, 876);
  int n = 1;
  for (double tope : kTopesVehiculos) n += ingresos > tope * uit ? 1 : 0;
  return n;
}

const family::ZEVFormaDePago& FormaDePago(const forms::Form& f) {
  return f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
}

// Every position typed, year-month-day within the year, a month from 1 to 12; the day is not
// tried against its month.
bool FechaEnAnno(const forms::MaskedEdit& fecha, std::string_view anno) {
  const std::string t = fecha.Text();
  if (t.find('_') != std::string::npos || t.size() < 10) return false;
  const std::string d = rt::Right(t, 4) + rt::Mid(t, 4, 2) + rt::Left(t, 2);
  const std::string a(anno);
  if (d < a + "0101" || d > a + "1231") return false;
  const double mes = rt::Val(rt::Mid(t, 4, 2));
  return mes >= 1 && mes <= 12;
}

bool Cumple(const Entorno& e, const Condicion& c) {
  const forms::Form& f = e.f;
  const shell::Context& ctx = e.ctx;
  const auto texto = [&]() -> std::string {
    const forms::Control& control = f.Get<forms::Control>(c.control, c.indice);
    if (const auto* caja = dynamic_cast<const forms::TextBox*>(&control)) return caja->Text();
    if (const auto* lista = dynamic_cast<const forms::ComboBox*>(&control)) return lista->Text();
    return {};
  };
  bool r = false;
  switch (c.prueba) {
    case Prueba::SinContestar: r = !Elegido(f, c.control, 0) && !Elegido(f, c.control, 1); break;
    case Prueba::Elegido: r = Elegido(f, c.control, c.indice); break;
    case Prueba::Habilitado: r = f.Get<forms::Control>(c.control, c.indice).Enabled(); break;
    case Prueba::Vacio: r = texto().empty(); break;
    case Prueba::EnBlanco: r = rt::Trim(texto()).empty(); break;
    case Prueba::Largo: {
      const long n = rt::Len(texto());
      r = n >= c.a && n <= c.b;
      break;
    }
    case Prueba::LargoMal: {
      const std::string t = texto();
      const long n = rt::Len(t);
      r = rt::Trim(t).empty() || n < c.a || n > c.b;
      break;
    }
    case Prueba::Empieza: r = rt::Left(texto(), 1) == c.texto; break;
    case Prueba::Marcada: r = f.Get<forms::CheckBox>(c.control, c.indice).Value() == 1; break;
    case Prueba::Codigo: {
      const std::string codigo = CodigoDe(f.Get<forms::ComboBox>(c.control));
      r = !codigo.empty() && rt::InStr("|" + std::string(c.texto) + "|", "|" + codigo + "|") > 0;
      break;
    }
    case Prueba::FechaFuera: {
      const std::string fecha = f.Get<forms::MaskedEdit>(c.control).Text();
      r = !(rt::IsDate(fecha) && ctx.oUtil->ValidaFecha(fecha, c.texto, c.hasta));
      break;
    }
    case Prueba::FechaDelAnno: {
      const auto& fecha = f.Get<forms::MaskedEdit>(c.control);
      r = fecha.Text() != "__/__/____" && rt::IsDate(fecha.Text()) && FechaEnAnno(fecha, ctx.sPeriodoDecl);
      break;
    }
    case Prueba::Pagina: r = f.Get<forms::TabControl>(c.control).TabVisible(c.indice); break;
    case Prueba::Nueva: r = e.nueva; break;
    case Prueba::SinContribuyente:
      r = rt::Trim(rt::Left(f.Get<forms::ComboBox>("CmbRuc").Text(), 11)).empty();
      break;
    case Prueba::YaExiste: r = e.yaExiste; break;
    case Prueba::AlgunaVacia:
      for (int n = c.a; n <= c.b; ++n) r = r || f.Get<forms::TextBox>("TxtValor", n).Text().empty();
      break;
    case Prueba::CuentaCero: r = Cuenta(f, c.a, c.b) == 0; break;
    case Prueba::CuentaDistinta:
      r = Cuenta(f, c.a, c.b) != Filas(f, c.texto);
      break;
    case Prueba::RegimenAmazonia: r = Elegido(f, "OptLeyAmazonia", 1) || Elegido(f, "OptUbicAmazonia", 1); break;
    case Prueba::RegimenSinUtilidades:
      r = Elegido(f, "OptTipoCont", 1) || Elegido(f, "OptInafectacion", 1) || Elegido(f, "OptDomiciliado", 0);
      break;
    case Prueba::Aritmetica: r = c.funcion(f); break;
    case Prueba::Existe553: r = e.Casilla553().has_value(); break;
    case Prueba::Valor553: r = e.Casilla553() && *e.Casilla553() != "0"; break;
    case Prueba::ContrapartidaMenor: r = e.ContrapartidaMenor(); break;
    case Prueba::SinBalance: r = !e.ExisteBalance(); break;
    case Prueba::Totales: {
      const auto [debe, haber] = Lados(e, c);
      r = debe != haber;
      break;
    }
    case Prueba::PaginaAbierta: r = f.Get<forms::TabControl>(c.control).TabEnabled(c.indice); break;
    case Prueba::BlancoEnVoz: r = e.callada ? texto().empty() : rt::Trim(texto()).empty(); break;
    case Prueba::CondicionItf:
      r = Elegido(f, "OptRectifica", 0) ||
          (Elegido(f, "OptRectifica", 1) && f.Get<forms::CheckBox>("ChkITF").Value() == 1);
      break;
    case Prueba::SinFormaDePago: {
      const std::string& tipo = FormaDePago(f).TipoPago();
      r = tipo != "C" && tipo != "E";
      break;
    }
    case Prueba::ChequeIncompleto: {
      const auto& pago = FormaDePago(f);
      r = pago.TipoPago() == "C" && (pago.CodBanco() == "XX" || pago.CodBanco().empty() || pago.NumCheque() == "0" ||
                                     pago.NumCheque().empty());
      break;
    }
    case Prueba::SinFilas: r = Filas(f, c.texto) == 0; break;
    case Prueba::MasFilas: r = Filas(f, c.texto) > c.a; break;
    case Prueba::VehiculosDeMas: r = Filas(f, "dtaVehiculos") > VehiculosPermitidos(e); break;
    case Prueba::RucEmpieza: r = e.ruc.starts_with(c.texto); break;
    case Prueba::SociosSinCien: r = e.SumaSocios() && *e.SumaSocios() != rt::Currency::FromUnits(100); break;
    case Prueba::VaciaOCero: r = texto().empty() || texto() == "0"; break;
    case Prueba::SaldoItan: {
      const double s506 = Monto(f, 506), a131 = std::abs(Monto(f, 131)), a279 = std::abs(Monto(f, 279));
      if (c.a == 15) r = s506 <= 0 && a279 != a131;
      if (c.a == 16) r = s506 > 0 && a131 > std::abs(s506) && a279 != DiferenciaItan(f);
      if (c.a == 17) r = s506 > 0 && a131 <= std::abs(s506) && Monto(f, 279) != 0;
      break;
    }
    case Prueba::NingunoDe:
      r = !Elegido(f, c.control, 0) && !Elegido(f, c.control, 1) && !Elegido(f, c.texto, 0) && !Elegido(f, c.texto, 1);
      break;
  }
  return r != c.negada;
}

std::string Mensaje(const Entorno& e, const Regla& regla) {
  const forms::Form& f = e.f;
  switch (regla.anexa) {
    case Anexa::Nada: break;
    case Anexa::Texto228: return regla.mensaje + f.Get<forms::TextBox>("TxtValor", 228).Text();
    case Anexa::SumaContratos: return regla.mensaje + Numero(Cuenta(f, 275, 277));
    case Anexa::DiferenciaItan: return regla.mensaje + Numero(DiferenciaItan(f));
    case Anexa::Tope150: return regla.mensaje + rt::CStr(Tope150(f));
    case Anexa::Totales: {
      const auto [debe, haber] = Lados(e, regla.falla.back());
      return regla.mensaje + debe.ToString() + regla.entre + haber.ToString();
    }
    case Anexa::Socios: return regla.mensaje + Numero(Filas(f, "dtaSocios"));
    case Anexa::Vehiculos: return regla.mensaje + Numero(VehiculosPermitidos(e)) + regla.entre;
  }
  return regla.mensaje;
}

bool Todas(const Entorno& e, const std::vector<Condicion>& condiciones) {
  for (const auto& c : condiciones)
    if (!Cumple(e, c)) return false;
  return true;
}


// ---- the identification tab's check ------------------------------------------------------

// A check stops the user with its message, or ends the check passed, or jumps to the Amazon
// block; where the focus goes after the message.
enum class Accion : std::uint8_t { Avisa, Aprueba, AlaAmazonia };
enum class Foco : std::uint8_t { Campo, CampoSiHabilitado, Salir, Ninguno };
struct Chequeo1 {
  Accion accion;
  std::vector<Condicion> cuando;
  const char* mensaje = nullptr;
  int subtab = -1;  // of SSTab2; -1 leaves it
  Foco foco = Foco::Salir;
  const char* campo = nullptr;
  int indice = -1;
};

Chequeo1 Avisa(std::vector<Condicion> cuando, const char* mensaje, int subtab, Foco foco = Foco::Salir,
               const char* campo = nullptr, int indice = -1) {
  return {Accion::Avisa, std::move(cuando), mensaje, subtab, foco, campo, indice};
}
Chequeo1 EnCaja(std::vector<Condicion> cuando, const char* mensaje, int subtab, int casilla) {
  return Avisa(std::move(cuando), mensaje, subtab, Foco::Campo, "TxtValor", casilla);
}
Condicion Pagina(int pagina) { return {Prueba::Pagina, "SSTab2", pagina}; }
Condicion Vacia(int casilla) { return {Prueba::Vacio, "TxtValor", casilla}; }

constexpr const char* kBaseLegal = "Seleccione la base legal.";
constexpr const char* kOtrosBase = "Especifique Otros tipos de base legal.";
constexpr const char* kFechaCorrecta = "Registre la fecha correctamente.";

const std::vector<Chequeo1>& ChequeosDeIdentificacion() {
  static const std::vector<Chequeo1> chequeos = {
      Avisa({{Prueba::Nueva, ""}, {Prueba::SinContribuyente, ""}}, "Debe seleccionar un Contribuyente.", -1,
            Foco::Campo, "CmbRuc"),
      Avisa({Sin("OptITF")},
            "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo "
            "o Medios de Pago.",
            -1, Foco::Ninguno),
      Avisa({{Prueba::Largo, kTelefono, -1, nullptr, 1, 5}}, "Ingrese su número de teléfono o un número de referencia.",
            -1, Foco::Campo, kTelefono),
      Avisa({{Prueba::Nueva, ""}, {Prueba::YaExiste, ""}},
            "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
            "contribuyente.",
            -1, Foco::Campo, "CmbRuc"),
      // Never met from the tabs, whose handler checks only an answered rectification.
      Avisa({Sin("OptRectifica")}, "Indique si la presente declaración rectifica o sustituye a otra.", -1),
      Avisa({Sin("OptActEco")},
            "Indique si ha obtenido ingresos gravados al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 "
            "(500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de "
            "Superintendencia que aprueba el presente formulario.",
            -1),
      Avisa({Sin("OptDomiciliado")}, "Indique la condición de domicilio.", -1),
      Avisa({Sin("OptAlquileres"), Abierta("OptAlquileres", 0)},
            "Debe seleccionar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio.", -1),
      Avisa({Sin("OptTipoCont"), Abierta("OptTipoCont", 1)},
            "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.", 1),
      Avisa({Es("OptTipoCont", 1), Blanca("cboBaseLegalExonera")}, kBaseLegal, 1, Foco::Campo, "cboBaseLegalExonera"),
      EnCaja({Abierta("TxtValor", 220), Es("OptTipoCont", 1), Box(Prueba::LargoMal, 220, 8, 13)},
             "Ingrese correctamente el número de orden del formulario con el que comunicó la exoneración o el número "
             "de Resolución de Intendencia KOVAR.",
             1, 220),
      EnCaja({Abierta("TxtValor", 216), Es("OptTipoCont", 1), Blanca("TxtValor", 216)}, kOtrosBase, 1, 216),
      Avisa({Sin("OptInafectacion"), Abierta("OptInafectacion", 1)},
            "Está Inafecto al Impuesto a la Renta por alguna norma legal.", 1),
      Avisa({Es("OptInafectacion", 1), Blanca("cboBaseLegalInafecta")}, kBaseLegal, 1, Foco::Campo,
            "cboBaseLegalInafecta"),
      EnCaja({Abierta("TxtValor", 222), Es("OptInafectacion", 1), Blanca("TxtValor", 222)}, kOtrosBase, 1, 222),
      Avisa({Sin("OptDonaciones"), Abierta("OptDonaciones", 0)},
            "Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) "
            "del artículo 37° del TUO del Impuesto a la Renta.",
            1),
      EnCaja({Abierta("TxtValor", 227), Es("OptDonaciones", 1), Blanca("TxtValor", 227)},
             "Registre información de detalle de Donaciones.", 1, 227),
      Avisa({Sin("OptConvEstab"), Abierta("OptConvEstab", 0)}, "Indique si tiene o no convenio de estabilidad.", 1),
      EnCaja({Es("OptConvEstab", 1), Box(Prueba::LargoMal, 224, 8, 10)},
             "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.",
             1, 224),
      Avisa({Sin("OptContMonExt"), Abierta("OptContMonExt", 0)},
            "Indique si está autorizado a llevar Contabilidad en Moneda Extranjera.", 1),
      Avisa({Sin("OptDecPagMonExt"), Abierta("OptDecPagMonExt", 0)},
            "Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.", 1),
      Avisa({Sin("OptBeneficiosTrib"), Abierta("OptBeneficiosTrib", 0)},
            "Indique si esta acogido o no a Beneficios Tributarios", 1),
      Avisa({Es("OptBeneficiosTrib", 1), CodigoBeneficio("1|2"), FechaFuera("01/01/2005")}, kFechaCorrecta, 1,
            Foco::Campo, "MkePeriodo"),
      Avisa({Es("OptBeneficiosTrib", 1), CodigoBeneficio("3"), FechaFuera("01/01/1999")}, kFechaCorrecta, 1,
            Foco::Campo, "MkePeriodo"),
      Avisa({Es("OptBeneficiosTrib", 1), {Prueba::Vacio, kBeneficio}}, "Selecciones el rubro del beneficio.", 1,
            Foco::Campo, kBeneficio),
      EnCaja({Es("OptBeneficiosTrib", 1), CodigoBeneficio("9"), Abierta("TxtValor", 201), Blanca("TxtValor", 201)},
             "Especifique Otros rubros del beneficio.", 1, 201),
      Avisa({Pagina(2), {Prueba::NingunoDe, "OptHidrocarburos", -1, "OptMineria"}},
            "Indique si tiene concesiones mineras o hidrocarburos.", 2),
      {Accion::Avisa, {Pagina(2), Es("OptHidrocarburos", 1), Vacia(275)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, "TxtValor", 275},
      {Accion::Avisa, {Pagina(2), Es("OptHidrocarburos", 1), Vacia(276)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, "TxtValor", 275},
      {Accion::Avisa, {Pagina(2), Es("OptHidrocarburos", 1), Vacia(277)},
       "Registre información en las casillas 275, 276 y 277.", 2, Foco::Campo, "TxtValor", 275},
      EnCaja({Pagina(2), Es("OptMineria", 1), Vacia(228)}, "Registre información en la casillas 228.", 2, 228),
      // Non-taxable: neither the reorganisation nor the ITAN is asked.
      {Accion::AlaAmazonia, {Es("OptInafectacion", 1)}},
      Avisa({Sin("OptReorganizacion"), Abierta("OptReorganizacion", 0)},
            "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2005.", 4),
      Avisa({Es("OptReorganizacion", 1), {Prueba::Vacio, "cboTipoReorganizacion"}},
            "Debe seleccionar el tipo de Reorganización", 4, Foco::CampoSiHabilitado, "cboTipoReorganizacion"),
      Avisa({Es("OptReorganizacion", 1), No({Prueba::FechaDelAnno, "mkeFechaReorganiza"})},
            "Registre la fecha de reorganización correctamente.", 4, Foco::CampoSiHabilitado, "mkeFechaReorganiza"),
      Avisa({Es("OptReorganizacion", 1), Vacia(278)}, "Registre las empresas participantes en la reorganización.", 4,
            Foco::CampoSiHabilitado, "TxtValor", 278),
      Avisa({Sin("OptItan"), Abierta("OptItan", 0)},
            "Indicar si presentado el Formulario Virtual - ZEV 931 del Impuesto Temporal a los Activos Netos - ITAN.",
            4),
      Avisa({Sin("OptItanAnexo"), Abierta("OptItanAnexo", 0)},
            "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
            "025-2005 EF).",
            4),
      Avisa({Es("OptItanAnexo", 1), No({Prueba::Marcada, "chkItanPagos", 0}), No({Prueba::Marcada, "chkItanPagos", 1})},
            "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.", 4),
      // The Amazon block: only while its sub-tab shows, and for a taxpayer under its regime.
      {Accion::Aprueba, {No(Pagina(3))}},
      Avisa({Abierta("Frame19"), Sin("OptLeyAmazonia")}, "Señale si tiene acogimiento a la ley de amazonía.", 3),
      Avisa({Abierta("Frame21"), Sin("OptUbicAmazonia")}, "Señale si esta ubicado en la amazonía.", 3),
      {Accion::Aprueba, {No(Es("OptLeyAmazonia", 1)), No(Es("OptUbicAmazonia", 1))}},
      {Accion::Aprueba, {Es("OptDomFiscal", 0)}},
      Avisa({Sin("OptDomFiscal")},
            "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su "
            "administración y contabilidad.",
            3),
      Avisa({Sin("OptZona")}, "Señale la zona a la que corresponde su domicilio.", 3),
      Avisa({Blanca("TxtUbigeo")}, "Señale el ubigeo al que corresponde su zona.", 3, Foco::Campo, "CmdZona1"),
      Avisa({Blanca("TxtOfReg")}, "Ingrese la oficina registral.", 3, Foco::Campo, "TxtOfReg"),
      Avisa({Blanca("TxtFicha")}, "Ingrese el tomo o ficha.", 3, Foco::Campo, "TxtFicha"),
      Avisa({Blanca("TxtFolio")}, "Ingrese el folio.", 3, Foco::Campo, "TxtFolio"),
      Avisa({Blanca("TxtAsiento")}, "Ingrese el asiento.", 3, Foco::Campo, "TxtAsiento"),
      Avisa({Blanca("TxtActFijAmazonia")}, "Monto de activos fijos al 31/12/2005 ubicados en la Amazonia.", 3,
            Foco::Campo, "TxtActFijAmazonia"),
  };
  return chequeos;
}

}  // namespace

bool FallaModal(Frm917& f, shell::Context& ctx, Chequeo chequeo, const std::string& ruc) {
  const std::string contador = f.Get<forms::TextBox>("TxtValor", 208).Text();
  const std::string representante = f.Get<forms::TextBox>("TxtValor", 226).Text();
  const std::string tipo = rt::Left(f.Get<forms::ComboBox>("cboTipDocRepLegal").Text(), 2);
  const auto rucMalo = [&ctx](const std::string& t) {
    // Both read the number trimmed.
    return !shell::ModFuncionesGenerales::ValidaNumeroDoc(ctx, "06", rt::Trim(t)) || !ctx.oUtil->ValidaRuc(rt::Trim(t));
  };
  switch (chequeo) {
    case Chequeo::RucContador: return !rt::Trim(contador).empty() && rucMalo(contador);
    case Chequeo::ContadorIgual: return rt::Trim(contador) == ruc;
    case Chequeo::RucRepresentante: return tipo == "06" && !rt::Trim(representante).empty() && rucMalo(representante);
    case Chequeo::RepresentanteIgual: return tipo == "06" && rt::Trim(representante) == ruc;
    case Chequeo::Dni: return tipo == "01" && rt::Len(representante) != 8;
    case Chequeo::Fecha:
      return Elegido(f, "OptBeneficiosTrib", 0) && !f.ValidaPeriodo() &&
             f.Get<forms::MaskedEdit>("MkePeriodo").Text() != "__/__/____";
  }
  return false;
}

// ---- look-ups ------------------------------------------------------------------------------

// A text counts by its leading number: "1,234" adds 1.
void Frm917::pSumaBalance() {
  aTotBalance.fill(rt::Currency());
  for (const auto& fila : ctx_.dbDatos.Query("SELECT * FROM TMPF917BALANCE"))
    for (std::size_t k = 0; k < aTotBalance.size(); ++k)
      aTotBalance[k] += rt::Currency::FromVal(fila[kCamposBalance[k]].Text());
}

bool Frm917::ExisteBalance() {
  for (const auto& fila : ctx_.dbDatos.Query("SELECT * FROM TMPF917BALANCE"))
    for (const char* columna : kCamposDados)
      if (!fila[columna].IsNull() && !fila[columna].Text().empty()) return true;
  return false;
}

void Frm917::UitEjercicio() { sUitEjercicio = shell::ModFuncionesGenerales::UitVigente(ctx_, ctx_.sPeriodoDecl); }
void Frm917::UitPeriodo(std::string_view anno) { sUitPeriodo = shell::ModFuncionesGenerales::UitVigente(ctx_, anno); }

std::optional<std::string> Frm917::FilaDet(std::string_view casilla, std::string_view ruc, std::string_view periodo) {
  const auto filas = ctx_.dbDatos.Query(
      "SELECT i_valor FROM DET WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND CASILLA=?",
      {rt::Trim(ruc), periodo, ctx_.sFormularioDecl, casilla});
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  if (filas.Empty()) return std::nullopt;
  // A missing value reads as an empty one.
  return filas.First()[0].IsNull() ? std::string() : filas.First()[0].Text();
}

bool Frm917::ExisteCasilla(std::string_view casilla, std::string_view ruc, std::string_view periodo) {
  return FilaDet(casilla, ruc, periodo).has_value();
}

std::string Frm917::LeeCasilla(std::string_view casilla, std::string_view ruc, std::string_view periodo) {
  return FilaDet(casilla, ruc, periodo).value_or("");
}

bool Frm917::ValidaPeriodo() { return ValidaPer_Ann(Get<forms::MaskedEdit>("MkePeriodo"), "2005"); }

bool Frm917::ValidaPer_Ann(const forms::MaskedEdit& MkePer, std::string_view psAnno) {
  return FechaEnAnno(MkePer, psAnno);
}

// ---- the runs ------------------------------------------------------------------------------

std::string Frm917::RucDeLaCorrida() const {
  const std::string texto = iAccion == 0 ? Get<forms::ComboBox>("CmbRuc").Text() : Texto("TxtNumRuc").Text();
  return rt::Trim(rt::Left(texto, 11));
}

bool Frm917::ValidaDeclaracion() {
  ctx_.iInconsistente = 0;
  const std::string ruc = RucDeLaCorrida();
  ctx_.sNombreArchivo = ctx_.sSysPath + "Mens.txt";
  std::vector<std::string> lineas;
  if (iAccion == 0 && ruc.empty()) {
    if (!EscribeMens(lineas)) return false;
    Pestanas("SSTab1").SetTab(0);
    ctx_.desktop.MsgBox("Debe seleccionar un Contribuyente.", forms::mb::OKOnly | forms::mb::Critical, Caption());
    Lista("CmbRuc").SetFocus();
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return false;
  }
  const bool renta = CondicionRenta(*this);
  const Entorno entorno{*this, ctx_, iAccion == 0, sPuedeRegistrar == "N", false, ruc};
  for (const auto& regla : Reglas()) {
    if (regla.silencio == Silencio::SoloCallada || (regla.alcance == Alcance::Renta && !renta)) continue;
    if (!Todas(entorno, regla.falla)) continue;
    ctx_.sMensajeError = Mensaje(entorno, regla);
    lineas.push_back(ctx_.sMensajeError);
    ctx_.iInconsistente = 1;
  }
  if (!EscribeMens(lineas)) return false;
  if (!renta) return true;
  for (const auto& m : kModales)
    if (FallaModal(*this, ctx_, m.chequeo, ruc)) return AvisaModal(m.mensaje, m.casilla);
  return true;
}

// A file that cannot be written is said so, with nothing shown as found.
bool Frm917::EscribeMens(const std::vector<std::string>& lineas) {
  try {
    rt::WriteLines(ctx_.sNombreArchivo, lineas);
    return true;
  } catch (const rt::RuntimeError& e) {
    ctx_.iInconsistente = 0;
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox("No se pudo escribir el archivo de inconsistencias " + ctx_.sNombreArchivo + "\n" +
                            e.Description(),
                        forms::mb::OKOnly | forms::mb::Critical, Caption());
    return false;
  }
}

bool Frm917::AvisaModal(const char* mensaje, int casilla) {
  Pestanas("SSTab1").SetTab(casilla ? kPaginaComplementaria : 0);
  if (casilla) Pestanas("SSTab4").SetTab(0);
  ctx_.desktop.MsgBox(mensaje, forms::mb::OKOnly | forms::mb::Critical, Caption());
  auto& foco = casilla ? static_cast<forms::Control&>(TxtValor(casilla)) : Get<forms::MaskedEdit>("MkePeriodo");
  if (foco.Enabled()) foco.SetFocus();
  return false;
}

// The identification tab's answers, checked as the user leaves it; the first failure brings
// the tab back with its message and puts the user on the field.
bool Frm917::ValidaContForm1() {
  const Entorno entorno{*this, ctx_, iAccion == 0, sPuedeRegistrar == "N"};
  const auto& chequeos = ChequeosDeIdentificacion();
  for (std::size_t i = 0; i < chequeos.size(); ++i) {
    const auto& c = chequeos[i];
    if (!Todas(entorno, c.cuando)) continue;
    switch (c.accion) {
      case Accion::Aprueba: return true;
      case Accion::AlaAmazonia:
        while (i + 1 < chequeos.size() && chequeos[i + 1].accion != Accion::Aprueba) ++i;
        continue;
      case Accion::Avisa: break;
    }
    Pestanas("SSTab1").SetTab(0);
    if (c.subtab >= 0) Pestanas("SSTab2").SetTab(c.subtab);
    ctx_.desktop.MsgBox(c.mensaje, forms::mb::OKOnly | forms::mb::Critical, Caption());
    forms::Control* foco = c.foco == Foco::Salir ? Find("CmdCancelar") : c.campo ? Find(c.campo, c.indice) : nullptr;
    if (foco && c.foco != Foco::Ninguno && (c.foco != Foco::CampoSiHabilitado || foco->Enabled())) foco->SetFocus();
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return false;
  }
  return true;
}

bool Frm917::DeclaracionConsistente() {
  const bool renta = CondicionRenta(*this);
  const Entorno entorno{*this, ctx_, iAccion == 0, sPuedeRegistrar == "N", true, RucDeLaCorrida()};
  for (const auto& regla : Reglas()) {
    if (regla.silencio == Silencio::NoAplica || regla.alcance == Alcance::AlFinal) continue;
    if (regla.alcance == Alcance::Renta && !renta) continue;
    if (Todas(entorno, regla.falla)) return false;
  }
  return true;
}

}  // namespace zev::declaration
