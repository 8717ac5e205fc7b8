// The full and the silent run's rules, in the full run's order, with the arithmetic tests
// they make on the boxes' amounts.
#include "engine/ReglasValidacion.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Calculos.h"
#include "engine/NombresControles.h"
#include "platform/family/Montos.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration::validacion {

// Sums the numeric reading of every box from desde to hasta, both ends included, as a double. If
// desde is above hasta the loop never runs and the sum is 0. For example, boxes 275 to 277 reading
// 2, 1 and 3 give 6.
double Cuenta(const Declaracion& d, int desde, int hasta) {
  double t = 0;
  // Each box is read as text through d.Lee and passed through rt::Val, so the sum works from what
  // the box holds as text.
  for (int n = desde; n <= hasta; ++n) t += rt::Val(d.Lee(n));
  return t;
}

// Takes the magnitudes of boxes 506 and 131, subtracts them, and takes the magnitude again, so the
// result is never negative whichever is larger. For example, 506 = -500 and 131 = 800 give |500 -
// 800| = 300.
rt::Currency DiferenciaItan(const Declaracion& d) { return rt::Abs(rt::Abs(d.v(506)) - rt::Abs(d.v(131))); }

// The cap for box 150 is one fifth of |106| - |108|, computed by rt::WholeQuotient, or zero when
// that base is zero or negative.
rt::Currency Tope150(const Declaracion& d) {
  // For example, 106 = 10,000 and 108 = -2,000 give a base of 8,000 and a cap of 1,600. 106 =
  // 1,000 with 108 = 3,000 gives a base of -2,000, so the cap is 0.
  const rt::Currency base = rt::Abs(d.v(106)) - rt::Abs(d.v(108));
  return base <= kCero ? kCero : rt::WholeQuotient(base, 5);
}

namespace {

using forms::Not;

// Four rules share this text: the two early benefit-date checks and their two Alcance::AlFinal
// repeats. The wording is the same whichever of them fires.
constexpr const char* kFechaBeneficio =
    "Identificación - Exoneraciones y convenios : Registre la fecha del beneficio correctamente.";

// The Amazon rules apply only while page 3 of SSTab2 is shown, not on the answers alone.
Condicion PaginaAmazonia() { return forms::PageShown<Declaracion>(ctl::SSTab2, 3); }

// ---- the income tax and the financial statements ----

bool Blanco(const Declaracion& d, int casilla) { return rt::Trim(d.Lee(casilla)).empty(); }
// Vacias tests the raw text for empty, while Blancas trims it first. A box holding only spaces is
// therefore blank for Blancas but not empty for Vacias. Both return true for an empty span.
bool Vacias(const Declaracion& d, std::span<const int> casillas) {
  return std::ranges::all_of(casillas, [&d](int n) { return d.Lee(n).empty(); });
}
bool Blancas(const Declaracion& d, std::span<const int> casillas) {
  return std::ranges::all_of(casillas, [&d](int n) { return Blanco(d, n); });
}

// The income statement's typed lines: what its result lines read and no result line writes.
std::span<const int> LineasDeResultados() {
  // Computed once, on first use. The result is the boxes read by the six income-statement result
  // computations, minus any box that one of them writes. A subtotal fed into another result
  // therefore does not count as a typed line.
  static const std::vector<int> lineas = [] {
    // These six computations define the income statement's typed lines. A box they read counts
    // only if none of them writes it.
    constexpr Calculo kResultados[] = {Calculo::Calcular463,     Calculo::Calcular466y467, Calculo::Calcular470y471,
                                       Calculo::Calcular484y485, Calculo::Calcular487y489, Calculo::Calcular492y493};
    std::vector<int> leidas, escritas;
    for (Calculo c : kResultados) {
      // ComputoDe is dereferenced directly, so each Calculo listed here must have a Computo.
      const Computo& computo = *ComputoDe(c);
      leidas.insert(leidas.end(), computo.lee.begin(), computo.lee.end());
      escritas.insert(escritas.end(), computo.escribe.begin(), computo.escribe.end());
    }
    // Written boxes are removed only after both lists are complete. A box written by a later
    // computation but read by an earlier one is still dropped.
    std::erase_if(leidas, [&escritas](int n) { return std::ranges::find(escritas, n) != escritas.end(); });
    return leidas;
  }();
  // The span views the static vector, which lives until the program ends, so callers can keep it.
  return lineas;
}

// Compares the magnitude of box 150 with Tope150. With 106 = 10,000 and 108 = -2,000 the cap is
// 1,600, so 150 = 1,601 or -1,601 fails and 1,600 passes.
bool Sobre150(const Declaracion& d) { return rt::Abs(d.v(150)) > Tope150(d); }
// Fails when the net income in 106 is positive but below the magnitude of the loss offset in 108,
// and box 107 is zero or negative. For example, 106 = 500, 108 = -800 and 107 = 0 fails; with 107
// = 1 it passes.
bool CompensaDeMas(const Declaracion& d) {
  return d.v(106) > kCero && d.v(106) < rt::Abs(d.v(108)) && d.v(107) <= kCero;
}
// Applies only when box 107 is filled and non-zero. Then |108| must equal |111| - |107|. For
// example, 111 = 1,000 and 107 = 300 need 108 to be 700 or -700; any other value fails.
bool Saldo108Errado(const Declaracion& d) {
  const rt::Currency a107 = rt::Abs(d.v(107));
  return !d.EnBlanco(107) && a107 > kCero && rt::Abs(d.v(111)) - a107 != rt::Abs(d.v(108));
}
// The assets are the lines the total assets add up.
bool SinActivo(const Declaracion& d) { return Vacias(d, OperandosDe(Calculo::Calcular330)); }
// Fails if either section's operands are all blank: the liabilities added into 342 or the equity
// added into 356. Both sections need at least one value.
bool SinPasivoNiPatrimonio(const Declaracion& d) {
  return Blancas(d, OperandosDe(Calculo::Calcular342)) || Blancas(d, OperandosDe(Calculo::Calcular356));
}
// True only when every typed income-statement line is blank after trimming. One filled line is
// enough to pass.
bool SinEstado(const Declaracion& d) { return Blancas(d, LineasDeResultados()); }
// The result of the year, as profit (354) or loss (355), asks for an income statement.
bool ResultadoSinEstado(const Declaracion& d) { return !(Blanco(d, 354) && Blanco(d, 355)) && SinEstado(d); }
// Compares total assets in 330 with total liabilities plus equity in 358 exactly, so any
// difference between the two amounts fails.
bool ActivoDistinto(const Declaracion& d) { return d.v(330) != d.v(358); }
// Only the exact texts "" and "0" count as no value. "0.00" or " 0" make the rule fail.
bool Con348(const Declaracion& d) {
  const std::string t = d.Lee(348);
  return !t.empty() && t != "0";
}
// A blank 113 passes when the box is locked, so the rule asks for 113 only while it can be typed
// into.
bool Sin113(const Declaracion& d) { return Blanco(d, 113) && !d.Bloqueada(113); }

// The disabled staff's boxes, 289 to 291: how many are filled.
constexpr int kDiscapacitadosDesde = 289, kDiscapacitadosHasta = 291;
// Counts the filled boxes among 289, 290 and 291. The three predicates below split that count into
// 0, exactly 3, and 1 or 2, so exactly one of them holds for any state.
int Discapacitados(const Declaracion& d) {
  int llenas = 0;
  // Each box adds 1 unless EnBlanco reports it blank, so the count runs from 0 to 3.
  for (int n = kDiscapacitadosDesde; n <= kDiscapacitadosHasta; ++n) llenas += d.EnBlanco(n) ? 0 : 1;
  return llenas;
}
bool SinDiscapacitados(const Declaracion& d) { return Discapacitados(d) == 0; }
bool ConDiscapacitados(const Declaracion& d) { return Discapacitados(d) == 3; }
bool DiscapacitadosIncompletos(const Declaracion& d) { return Discapacitados(d) == 1 || Discapacitados(d) == 2; }
// True as soon as any of the three boxes reads zero or less. Its only rule also requires
// ConDiscapacitados, that is, all three boxes filled.
bool DiscapacitadoEnCero(const Declaracion& d) {
  for (int n = kDiscapacitadosDesde; n <= kDiscapacitadosHasta; ++n)
    if (d.v(n) <= kCero) return true;
  return false;
}

// The trial balance's results of the year against the income statement's.
bool Pasivo241y242(const Declaracion& d) { return d.v(241) != d.v(242); }
// Exact comparisons: box 241 against 242 and against the income statement's 492.
bool Pasivo241y492(const Declaracion& d) { return d.v(241) != d.v(492); }
bool Activo240y243(const Declaracion& d) { return d.v(240) != d.v(243); }
// Unlike the other three, this one compares magnitudes, so 240 = 500 matches 493 = -500.
bool Activo240y493(const Declaracion& d) { return rt::Abs(d.v(240)) != rt::Abs(d.v(493)); }

// ---- the debt and the complementary information ----

bool SinRepresentante(const Declaracion& d) { return Blanco(d, 225) || Blanco(d, 226); }
// Any non-zero balance in 138, of either sign, asks for the option in box 137.
bool ConSaldo138(const Declaracion& d) { return rt::Abs(d.v(138)) > kCero; }
// A zone "26" alone is what an untouched accountant's frame holds.
bool ConContador(const Declaracion& d) {
  // Box 209 is trimmed before the comparison with "26". Box 211 filled with 212 still blank does
  // not, by itself, count as accountant data.
  const std::string zona = rt::Trim(d.Lee(209));
  return (!zona.empty() && zona != "26") || !Blanco(d, 208) || (!Blanco(d, 211) && !Blanco(d, 212));
}
// Values over 100 fail; exactly 100 passes. A blank 291 is never read by Val.
bool PorcentajeSobre100(const Declaracion& d) { return !Blanco(d, 291) && rt::Val(d.Lee(291)) > 100; }
// Box 877 is trimmed and read as currency. Only a positive count of vehicles asks for vehicle
// rows.
bool Con877(const Declaracion& d) { return rt::Currency::FromVal(rt::Trim(d.Lee(877))) > kCero; }
// Compares magnitudes, so 155 = 1,000 with 156 = -1,200 fails.
bool Itf156Mayor(const Declaracion& d) { return rt::Abs(d.v(156)) > rt::Abs(d.v(155)); }

// Wraps a predicate over the declaration as a Prueba::Aritmetica term. The rules whose test is a
// computed condition use it.
Termino Resulta(bool (*funcion)(const Declaracion&)) {
  Termino t{Prueba::Aritmetica};
  t.funcion = funcion;
  return t;
}
// Builds a row-count test on the data control datos. tope carries a limit (50 for the partners'
// MasFilas rule) and defaults to 0.
Termino Filas(Prueba p, const char* datos, int tope = 0) { return {p, "", -1, datos, tope}; }
// A TxtValor box that is not blank. The ITF and vehicle rules use it so that each speaks only once
// the box it depends on is filled.
Condicion Llena(int casilla) { return Not(Blanca(ctl::TxtValor, casilla)); }

// The trial balance's rules apply while its tab shows.
Condicion ConBalance() { return forms::PageShown<Declaracion>(ctl::SSTab3, 3); }
// Builds a trial-balance rule from a pair of total indexes, debe and haber. It applies only under
// ConBalance. It attaches Anexa::Totales with entre as the text between the two amounts that
// follow the message. resultado is 240 or 242 for the last two calls and -1 otherwise.
Regla Totales(int debe, int haber, const char* mensaje, const char* entre, int resultado = -1) {
  return {Alcance::Renta,
          {ConBalance(), Termino{Prueba::Totales, "", resultado, nullptr, debe, haber}},
          mensaje,
          Silencio::Igual,
          Anexa::Totales,
          entre};
}
// A register's rules apply while the complementary tab, and the register's own page, are enabled.
Regla Registro(int pagina, std::vector<Termino> falla, const char* mensaje) {
  // The complementary tab's check goes first, then the register's own page, so both come before
  // the rule's own terms.
  falla.insert(falla.begin(), forms::PageEnabled<Declaracion>(ctl::SSTab1, kPaginaComplementaria));
  // A pagina of -1, used for the rental register, skips the page check, leaving only the
  // complementary tab.
  if (pagina >= 0) falla.insert(falla.begin() + 1, forms::PageEnabled<Declaracion>(ctl::SSTab4, pagina));
  return {Alcance::Siempre, std::move(falla), mensaje};
}
Regla Vehiculos(std::vector<Termino> falla, const char* mensaje, Anexa anexa = Anexa::Nada,
                const char* entre = nullptr) {
  // Page 4 of SSTab4 must be enabled before any vehicle test counts. Every vehicle rule runs under
  // Alcance::Renta with Silencio::Igual.
  falla.insert(falla.begin(), forms::PageEnabled<Declaracion>(ctl::SSTab4, 4));
  return {Alcance::Renta, std::move(falla), mensaje, Silencio::Igual, anexa, entre};
}

}  // namespace

// Built once, on the first call, and never changed afterwards. Several rules depend on the ones
// before them. The box 228 rules first want the box filled, then test it for zero, then compare it
// with the mining rows. The contracts in 275 to 277 and the ITF and vehicle boxes are staged the
// same way, through Not(Vacia), Not(AlgunaVacia) or Llena.
const std::vector<Regla>& Reglas() {
  // The first three rules give the telephone test the length pairs 1-5, 8-8 and 0-6. The 8-8 rule
  // applies only when the number does not start with 9, and the 0-6 rule only when it does. Near
  // the end, the cheque rule has an empty message and Silencio::SoloCallada. The two
  // Alcance::AlFinal rules repeat the benefit-date checks with OptBeneficiosTrib answered 1 added,
  // and are marked Silencio::NoAplica.
  static const std::vector<Regla> reglas = {
      {Alcance::Siempre, {{Prueba::Largo, kTelefono, -1, nullptr, 1, 5}},
       "Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia"},
      {Alcance::Siempre, {{Prueba::Largo, kTelefono, -1, nullptr, 8, 8}, Not(Termino{Prueba::Empieza, kTelefono, -1, "9"})},
       "Identificación-Datos Generales : El número ingresado debe ser de 7 dígitos, o un celular de 8 ó 7 dígitos"},
      {Alcance::Siempre, {{Prueba::Empieza, kTelefono, -1, "9"}, {Prueba::Largo, kTelefono, -1, nullptr, 0, 6}},
       "Identificación-Datos Generales : El celular debe ser de 8 ó 7 dígitos"},
      {Alcance::Siempre, {Es(ctl::OptRectifica, 1), Not(Marcada(ctl::ChkRenta)), Not(Marcada(ctl::ChkITF))},
       "Identificación-Rectificatoria : Indique el concepto que está rectificando. "},
      {Alcance::Renta, {Sin(ctl::OptActEco)},
       "Indique si ha obtenido ingresos gravados al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 "
       "(500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de "
       "Superintendencia que aprueba el presente formulario."},
      // Rule 20 fails under the same condition: the silent run needs only one.
      {Alcance::Renta, {Sin(ctl::OptBeneficiosTrib), Abierta(ctl::OptBeneficiosTrib, 0)},
       "Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios Tributarios ",
       Silencio::NoAplica},
      {Alcance::Renta, {Sin(ctl::OptTipoCont), Abierta(ctl::OptTipoCont, 1)},
       "Identificación - Exoneraciones y convenios : Indique si está exonerado totalmente del Impuesto a la Renta "
       "por alguna norma legal."},
      {Alcance::Renta, {Es(ctl::OptTipoCont, 1), Blanca(ctl::cboBaseLegalExonera)},
       "Identificación - Exoneraciones y convenios : Seleccione la base legal de la Exoneración."},
      {Alcance::Renta, {Es(ctl::OptTipoCont, 1), Abierta(ctl::TxtValor, 220), Box(Prueba::LargoMal, 220, 8, 13)},
       "Identificación - Exoneraciones y convenios : Ingrese correctamente el número de orden del formulario con "
       "el que comunicó la exoneración."},
      {Alcance::Renta, {Es(ctl::OptTipoCont, 1), Abierta(ctl::TxtValor, 216), Blanca(ctl::TxtValor, 216)},
       "Identificación - Exoneraciones y convenios : Especifique Otros tipos de base legal."},
      {Alcance::Renta, {Sin(ctl::OptInafectacion), Abierta(ctl::OptInafectacion, 1)},
       "Identificación - Exoneraciones y convenios : Indicar si está Inafecto al Impuesto a la Renta por alguna "
       "norma legal."},
      {Alcance::Renta, {Es(ctl::OptInafectacion, 1), Blanca(ctl::cboBaseLegalInafecta)},
       "Identificación - Exoneraciones y convenios : Seleccione la base legal de inafectación."},
      {Alcance::Renta, {Es(ctl::OptInafectacion, 1), Abierta(ctl::TxtValor, 222), Blanca(ctl::TxtValor, 222)},
       "Identificación - Exoneraciones y convenios : Especifique Otros tipos de base legal de inafectación."},
      {Alcance::Renta, {Sin(ctl::OptDonaciones), Abierta(ctl::OptDonaciones, 0)},
       "Identificación - Exoneraciones y convenios : Indicar si está deduciendo gastos por concepto de donaciones "
       "según lo dispuesto en el literal x) del artículo 37° del TUO del Impuesto a la Renta."},
      {Alcance::Renta, {Es(ctl::OptDonaciones, 1), Abierta(ctl::TxtValor, 227), Blanca(ctl::TxtValor, 227)},
       "Identificación - Exoneraciones y convenios : Registre información de detalle de Donaciones."},
      {Alcance::Renta, {Sin(ctl::OptConvEstab), Abierta(ctl::OptConvEstab, 0)},
       "Identificación - Exoneraciones y convenios : Indique si tiene o no convenio de estabilidad."},
      {Alcance::Renta, {Es(ctl::OptConvEstab, 1), Box(Prueba::LargoMal, 224, 8, 10)},
       "Identificación - Exoneraciones y convenios : Registre correctamente el número de orden del formulario con "
       "el que comunicó el Convenio de Estabilidad."},
      {Alcance::Renta, {Sin(ctl::OptContMonExt), Abierta(ctl::OptContMonExt, 0)},
       "Identificación - Exoneraciones y convenios : Indique si está autorizado a llevar Contabilidad en Moneda "
       "Extranjera."},
      {Alcance::Renta, {Sin(ctl::OptDecPagMonExt), Abierta(ctl::OptDecPagMonExt, 0)},
       "Identificación - Exoneraciones y convenios : Indique si está autorizado a presentar sus Declaraciones de "
       "Tributos en Moneda Extranjera."},
      {Alcance::Renta, {Sin(ctl::OptBeneficiosTrib), Abierta(ctl::OptBeneficiosTrib, 0)},
       "Identificación - Exoneraciones y convenios : Indique si esta acogido o no a Beneficios Tributarios."},
      {Alcance::Renta, {kBeneficioDelAnno, FechaFuera("01/01/2005")}, kFechaBeneficio},
      {Alcance::Renta, {CodigoBeneficio("3"), FechaFuera("01/01/1999")}, kFechaBeneficio},
      {Alcance::Renta, {Es(ctl::OptBeneficiosTrib, 1), Vacia(kBeneficio)},
       "Identificación - Exoneraciones y convenios : Selecciones el rubro del beneficio."},
      {Alcance::Renta,
       {Es(ctl::OptBeneficiosTrib, 1), Not(Vacia(kBeneficio)), CodigoBeneficio("9"), Abierta(ctl::TxtValor, 201),
        Blanca(ctl::TxtValor, 201)},
       "Identificación - Exoneraciones y convenios : Especifique Otros rubros del beneficio."},
      // ---- mining and hydrocarbons (under a stability agreement), reorganisation, ITAN, the Amazon ----
      {Alcance::Renta, {Es(ctl::OptConvEstab, 1), Sin(ctl::OptMineria), Sin(ctl::OptHidrocarburos)},
       "Identificación - Minería e Hidrocarburos : Indique si tiene concesiones mineras o hidrocarburos."},
      {Alcance::Renta, {Es(ctl::OptConvEstab, 1), Es(ctl::OptMineria, 1), Vacia(ctl::TxtValor, 228)},
       "Identificación - Minería e Hidrocarburos : Registre información en la casilla 228 ."},
      {Alcance::Renta,
       {Es(ctl::OptConvEstab, 1), Es(ctl::OptMineria, 1), Not(Vacia(ctl::TxtValor, 228)), Box(Prueba::CuentaCero, 0, 228, 228)},
       "Identificación - Minería e Hidrocarburos : El valor de la casilla 228 debe ser mayor a 0."},
      {Alcance::Renta,
       {Es(ctl::OptConvEstab, 1), Es(ctl::OptMineria, 1), Not(Vacia(ctl::TxtValor, 228)),
        {Prueba::CuentaDistinta, ctl::TxtValor, -1, ctl::dtaMineria, 228, 228}},
       "Identificación - Minería e Hidrocarburos : Debe registrar el mismo número de concesiones señaladas en la "
       "casilla 228 : ",
       Silencio::Igual, Anexa::Texto228},
      {Alcance::Renta, {Es(ctl::OptConvEstab, 1), Es(ctl::OptHidrocarburos, 1), Box(Prueba::AlgunaVacia, 0, 275, 277)},
       "Identificación - Minería e Hidrocarburos : Registre información en las casillas 275, 276 y 277."},
      {Alcance::Renta,
       {Es(ctl::OptConvEstab, 1), Es(ctl::OptHidrocarburos, 1), Not(Box(Prueba::AlgunaVacia, 0, 275, 277)),
        Box(Prueba::CuentaCero, 0, 275, 277)},
       "Identificación - Minería e Hidrocarburos : El valor de la suma de las casillas 275, 276 y 277  debe ser mayor "
       "a 0."},
      {Alcance::Renta,
       {Es(ctl::OptConvEstab, 1), Es(ctl::OptHidrocarburos, 1), Not(Box(Prueba::AlgunaVacia, 0, 275, 277)),
        {Prueba::CuentaDistinta, ctl::TxtValor, -1, ctl::dtaHidrocarburos, 275, 277}},
       "Identificación - Minería e Hidrocarburos : Debe registrar el mismo número de contratos señalados en las "
       "casillas 275, 276 y 277 : ",
       Silencio::Igual, Anexa::SumaContratos},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Sin(ctl::OptReorganizacion), Abierta(ctl::OptReorganizacion, 0)},
       "Identificación - Reorganización de Sociedades / ITAN : Indicar si ha participado en un proceso de "
       "reorganización de sociedades durante el ejercicio 2005."},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Es(ctl::OptReorganizacion, 1), Vacia(ctl::cboTipoReorganizacion)},
       "Identificación - Reorganización de Sociedades / ITAN : Debe seleccionar el tipo de Reorganización."},
      {Alcance::Renta,
       {Not(Es(ctl::OptInafectacion, 1)), Es(ctl::OptReorganizacion, 1), Not(Termino{Prueba::FechaDelAnno, ctl::mkeFechaReorganiza})},
       "Identificación - Reorganización de Sociedades / ITAN : Registre la fecha de reorganización correctamente."},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Es(ctl::OptReorganizacion, 1), Box(Prueba::VaciaOCero, 278)},
       "Identificación - Reorganización de Sociedades / ITAN : Registre las empresas participantes en la "
       "reorganización."},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Sin(ctl::OptItan), Abierta(ctl::OptItan, 0)},
       "Identificación - Reorganización de Sociedades / ITAN : Indicar si presentado el Formulario Virtual - ZEV 931 "
       "del Impuesto Temporal a los Activos Netos - ITAN."},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Sin(ctl::OptItanAnexo), Abierta(ctl::OptItanAnexo, 0)},
       "Identificación - Reorganización de Sociedades / ITAN : Indicar si presentó Anexo aprobado por el Reg. del "
       "Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 EF)."},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Es(ctl::OptItanAnexo, 0), Vacia(ctl::TxtValor, 279)},
       "Identificación - Reorganización de Sociedades / ITAN : Registre el Saldo de Itan NO aplicado como Crédito."},
      // Box 279 against the balance, outside mining: at most one of the three fails.
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Not(Es(ctl::OptMineria, 1)), Box(Prueba::SaldoItan, 0, 15)},
       "El valor de la casilla 279 debe ser igual a la casilla 131."},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Not(Es(ctl::OptMineria, 1)), Box(Prueba::SaldoItan, 0, 16)},
       "El valor de la casilla 279 debe ser igual a la casilla 506 - 131 : ", Silencio::Igual, Anexa::DiferenciaItan},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Not(Es(ctl::OptMineria, 1)), Box(Prueba::SaldoItan, 0, 17)},
       "El valor de la casilla 279 debe ser 0 ."},
      {Alcance::Renta,
       {Not(Es(ctl::OptInafectacion, 1)), Es(ctl::OptItanAnexo, 1), Not(Marcada(ctl::chkItanPagos, 0)),
        Not(Marcada(ctl::chkItanPagos, 1))},
       "Identificación - Reorganización de Sociedades / ITAN : Registre como son utilizados los pagos por concepto "
       "de Impuesto Temporal a los Activos Netos - ITAN."},
      {Alcance::Renta, {Sin(ctl::OptDomiciliado)}, "Identificación- Datos generales : Indique la condición de domicilio."},
      {Alcance::Renta, {Contestado(ctl::OptZona), Blanca(ctl::TxtUbigeo)},
       "Identificación-Régimen de la Amazonía y Frontera : Registre el Ubigeo"},
      {Alcance::Renta, {PaginaAmazonia(), Abierta(ctl::Frame21), Sin(ctl::OptUbicAmazonia)},
       "Identificación-Régimen de la Amazonía y Frontera : Señale si esta ubicado en la amazonía"},
      {Alcance::Renta, {PaginaAmazonia(), Sin(ctl::OptLeyAmazonia), Es(ctl::OptUbicAmazonia, 0)},
       "Identificación-Régimen de la Amazonía y Frontera : Señale si esta ubicado en la amazonia"},
      {Alcance::Renta, {PaginaAmazonia(), forms::Asks(&RegimenAmazonia), Sin(ctl::OptDomFiscal)},
       "Identificación-Régimen de la Amazonía y Frontera : Indique si su domicilio fiscal se encuentra ubicado en "
       "la Amazonia y coincide con el lugar donde tiene su administración y contabilidad."},
      {Alcance::Renta, {PaginaAmazonia(), forms::Asks(&RegimenAmazonia), Not(Es(ctl::OptDomFiscal, 0)), Blanca(ctl::TxtOfReg)},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese la oficina registral de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), forms::Asks(&RegimenAmazonia), Not(Es(ctl::OptDomFiscal, 0)), Blanca(ctl::TxtFicha)},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese el tomo o ficha de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), forms::Asks(&RegimenAmazonia), Not(Es(ctl::OptDomFiscal, 0)), Blanca(ctl::TxtFolio)},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese el folio de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), forms::Asks(&RegimenAmazonia), Not(Es(ctl::OptDomFiscal, 0)), Blanca(ctl::TxtAsiento)},
       "Identificación-Régimen de la Amazonía y Frontera : Ingrese el asiento de registros publicos"},
      {Alcance::Renta, {PaginaAmazonia(), forms::Asks(&RegimenAmazonia), Not(Es(ctl::OptDomFiscal, 0)), Blanca(ctl::TxtActFijAmazonia)},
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
      {Alcance::Renta, {forms::Asks(&RegimenSinUtilidades), Resulta(Con348)},
       "Estados Financieros-Pasivo y Patrimonio : No debe existir información en la Casilla 348"},
      {Alcance::Renta, {{Prueba::ContrapartidaMenor, ""}},
       "Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe información ingresada que debe ser "
       "mayor a 3 UIT."},
      {Alcance::Renta, {Resulta(SinEstado)}, "Debe ingresar algun valor en Estado de Ganancias y Pérdidas"},
      {Alcance::Renta, {Not(forms::Asks(&MineriaOHidrocarburos)), Resulta(Sin113)},
       "Impuesto a la Renta : Debe ingresar valor en la casilla 113"},
      // ---- the disabled staff, whatever the rectification ----
      {Alcance::Siempre,
       {Resulta(SinDiscapacitados), Not(forms::Asks(&MineriaOHidrocarburos)), {Prueba::Existe553, ""}},
       "Información Complementaria - Información de personal discapacitado empleado: Si registró información sobre "
       "personal discapacitado en el detalle de la casilla 105 (Impuesto a la Renta - Deducciones para determinar la "
       "Renta Imponible), debe registrar información en las casillas 289, 290 y 291."},
      {Alcance::Siempre,
       {Resulta(ConDiscapacitados), Not(forms::Asks(&MineriaOHidrocarburos)),
        Not(Termino{Prueba::Existe553})},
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
      {Alcance::Siempre, {Not(Es(ctl::OptInafectacion, 1)), {Prueba::SinFormaDePago, ""}},
       "Determinación de la Deuda : Indique la forma de pago."},
      {Alcance::Renta, {Not(Es(ctl::OptInafectacion, 1)), Box(Prueba::BlancoEnVoz, 180)},
       "Determinación de la Deuda : Ingrese el importe a pagar (casilla 180)"},
      {Alcance::Siempre, {forms::Asks(&CondicionItf), Abierta(ctl::TxtValor, 181), Blanca(ctl::TxtValor, 181)},
       "Determinación de la Deuda : Ingrese el importe a pagar (casilla 181)"},
      // ---- the complementary information ----
      {Alcance::Renta, {Resulta(SinRepresentante)},
       "Información Complementaria : Ingrese los datos del Representante Legal"},
      {Alcance::Renta, {Es(ctl::OptIngAnual, 1), Blanca(ctl::TxtValor, 215)},
       "Información Complementaria : Ingrese total ingresos anuales (casilla 215)"},
      {Alcance::Renta, {Resulta(ConSaldo138), Blanca(ctl::TxtValor, 137)},
       "Determinación de la Deuda : Tiene saldo a favor, indique la opción en la casilla 137"},
      {Alcance::Renta, {Resulta(ConContador), Blanca(ctl::TxtValor, 209)},
       "Información Complementaria : Debe ingresar el código de la zona de colegiatura del contador",
       Silencio::NoAplica},
      {Alcance::Renta, {Resulta(ConContador), Blanca(ctl::TxtValor, 211), Blanca(ctl::TxtValor, 212)},
       "Información Complementaria : Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador", Silencio::NoAplica},
      {Alcance::Renta, {Not(Vacia(ctl::TxtValor, 478)), Vacia(ctl::TxtValor, 477)},
       "Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 debe "
       "ingresar también la casilla 477."},
      // ---- the registers ----
      Registro(7, {Sin(ctl::OptMermas)},
               "Información complementaria - Mermas : Indicar si a deducido gastos por mermas en el ejercicio "
               "gravable 2005."),
      Registro(7, {Es(ctl::OptMermas, 1), Filas(Prueba::SinFilas, ctl::dtaMermas)},
               "Información complementaria - Mermas : Si a deducido gastos por mermas en el ejercicio gravable 2005 "
               "debe registrarlos."),
      Registro(7, {Sin(ctl::OptDesmedros)},
               "Información complementaria - Desmedros : Indicar si deducido gastos por desmedros en el ejercicio "
               "gravable 2005."),
      Registro(7, {Es(ctl::OptDesmedros, 1), Filas(Prueba::SinFilas, ctl::dtaDesmedros)},
               "Información complementaria - Desmedros : Si ha deducido gastos por desmedros en el ejercicio "
               "gravable 2005 debe registrarlos."),
      Registro(9, {Sin(ctl::OptRegalias)},
               "Información complementaria - Regalías : Indicar si ha devengado Regalías a Beneficiarios "
               "domiciliados durante el ejercicio 2005"),
      Registro(9, {Es(ctl::OptRegalias, 1), Filas(Prueba::SinFilas, ctl::dtaRegalias)},
               "Información complementaria - Regalías : Si ha devengado Regalías a Beneficiarios domiciliados "
               "durante el ejercicio 2005 debe registrarlas."),
      Registro(2, {Sin(ctl::OptPerdidaExtraord)},
               "Información complementaria - Pérdidas Extraordinarias : Indique si ha sufrido pérdidas "
               "extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el "
               "ejercicio 2005 ."),
      Registro(2, {Es(ctl::OptPerdidaExtraord, 1), Filas(Prueba::SinFilas, ctl::dtaPerdidasExtraord)},
               "Información complementaria - Pérdidas Extraordinarias : Si ha sufrido pérdidas extraordinarias por "
               "caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio 2005 debe "
               "registrarlas."),
      Registro(-1, {Sin(ctl::OptAlquileres)},
               "Identificación - Datos Generales : Indicar si ha pagado alquiler por algún bien mueble o inmueble "
               "durante el ejercicio 2005."),
      Registro(-1, {Es(ctl::OptAlquileres, 1), Filas(Prueba::SinFilas, ctl::dtaAlquileres)},
               "Información complementaria - Alquileres : Si ha pagado alquiler por algún bien mueble o inmueble "
               "durante el ejercicio debe registrarlos."),
      Registro(8, {Sin(ctl::OptOperAdminFin)},
               "Información complementaria - Operaciones Financieras :  Indique si durante el 2005 ha administrado "
               "operaciones financieras que correspondan a terceros."),
      Registro(8, {Es(ctl::OptOperAdminFin, 1), Filas(Prueba::SinFilas, ctl::dtaAdministradorOper)},
               "Información complementaria - Operaciones Financieras :  Si durante el 2005 ha administrado "
               "operaciones financieras que correspondan a terceros debe registrarlas."),
      Registro(8, {Sin(ctl::OptOperFinAdmin)},
               "Información complementaria - Operaciones Financieras :  Indique si durante el 2005 le han "
               "administrado sus operaciones financieras."),
      Registro(8, {Es(ctl::OptOperFinAdmin, 1), Filas(Prueba::SinFilas, ctl::dtaOperAdministradas)},
               "Información complementaria - Operaciones Financieras :  Si durante el 2005 le han administrado sus "
               "operaciones financieras debe registrarlas."),
      {Alcance::Siempre, {Resulta(PorcentajeSobre100)},
       "Información complementaria - Información General : El porcentaje del personal con discapacidad no debe ser "
       "mayor a 100%. "},
      {Alcance::Siempre, {Filas(Prueba::MasFilas, ctl::dtaSocios, 50)},
       "Información complementaria - Socios :  Solo deben registrarse los 50 principales socios. Estan registrados ",
       Silencio::Igual, Anexa::Socios},
      // ---- the vehicles and the partners ----
      Vehiculos({Blanca(ctl::TxtValor, 876)},
                "Información Complementaria : Debe ingresar los Ingresos Netos Anuales del ejercicio anterior "
                "(Identificación de Vehículos)."),
      Vehiculos({Llena(876), {Prueba::VehiculosDeMas, ""}},
                "Información Complementaria : Debe ingresar como máximo el detalle de ", Anexa::Vehiculos,
                " vehículos A2,A3 y A4 asignados a actividades de dirección, representación y administración "),
      Vehiculos({Blanca(ctl::TxtValor, 877)},
                "Información Complementaria : Debe ingresar el total de vehículos asignados a actividades de "
                "dirección, representación y administración."),
      Vehiculos({Llena(877), {Prueba::CuentaDistinta, ctl::TxtValor, -1, ctl::dtaVehiculos, 877, 877}},
                "Información Complementaria : El total de vehículos asignados a actividades de dirección, "
                "representación y administración debe ser igual al total de registros ingresados."),
      Vehiculos({Resulta(Con877), Filas(Prueba::SinFilas, ctl::dtaVehiculos)},
                "Información Complementaria : Debe ingresar detalle de vehículos."),
      {Alcance::Renta, {{Prueba::RucEmpieza, "", -1, "20"}, Filas(Prueba::SinFilas, ctl::dtaSocios)},
       "Información Complementaria : Debe consignar información de los principales socios, asociados, "
       "participacionistas y otros."},
      {Alcance::Renta, {{Prueba::SociosSinCien, ""}},
       "Información Complementaria : El Porcentaje de participación sobre el capital debe ser 100% en información de "
       "los principales socios, asociados, participacionistas y otros."},
      // ---- the ITF: each rule only once the one before passes ----
      {Alcance::Siempre, {Es(ctl::OptITF, 1), Blanca(ctl::TxtValor, 155)},
       "ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155)."},
      {Alcance::Siempre, {Es(ctl::OptITF, 1), Llena(155), Blanca(ctl::TxtValor, 156)},
       "ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o Medios "
       "de Pago (Cas 156)."},
      {Alcance::Siempre, {Es(ctl::OptITF, 1), Llena(155), Llena(156), Resulta(Itf156Mayor)},
       "ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155."},
      {Alcance::Siempre, {{Prueba::ChequeIncompleto, ""}}, "", Silencio::SoloCallada},
      {Alcance::AlFinal, {Es(ctl::OptBeneficiosTrib, 1), kBeneficioDelAnno, FechaFuera("01/01/2005")},
       kFechaBeneficio, Silencio::NoAplica},
      {Alcance::AlFinal, {Es(ctl::OptBeneficiosTrib, 1), CodigoBeneficio("3"), FechaFuera("01/01/1999")},
       kFechaBeneficio, Silencio::NoAplica},
  };
  // The reference points to the static vector, so every caller walks the same rules in the same
  // order.
  return reglas;
}

}  // namespace zev::declaration::validacion
