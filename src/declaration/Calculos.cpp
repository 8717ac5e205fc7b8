/*
 * Decides which recalculations follow a change to a box of the declaration and runs the ones kept
 * here. A box number is looked up in a table of box ranges, and each row names an ordered list of
 * steps. Propaga runs those steps through Ejecuta, which does one of three things: it follows a
 * handler step into another box's steps, calls a function from the computations' table, or hands a
 * rule step to the Casillero. The computations read boxes, form answers and working schedule rows
 * through that same Casillero and write their results back through it. Both tables are searched
 * front to back, so the first matching row wins.
 */
#include "declaration/Calculos.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

// Formats the amount with the given pattern and passes the text to the string overload, so both
// overloads end in the same write.
void Casillero::Escribe(int casilla, double monto, const char* patron) { Escribe(casilla, rt::Format(monto, patron)); }

namespace {

using C = Calculo;

// ---- the trigger table -----------------------------------------------------------------------

struct Tramo {
  // Inclusive range of box numbers; a single box has desde equal to hasta.
  int desde, hasta;
};

// A change to any box in casillas runs pasos in their listed order.
struct Disparo {
  std::span<const Tramo> casillas;
  std::span<const Paso> pasos;
};

constexpr Tramo kResultado[] = {{100, 101}, {103, 103}, {105, 105}};
constexpr Paso kPasosResultado[] = {{C::Calcular103105, 103}, {C::Calcular103105, 105}, {C::Calcular106y107},
                                    {C::Calcular108, 108},     {C::Calcular110y111}};
constexpr Tramo kRenta[] = {{106, 108}, {150, 150}};
// Calcular108 runs both before and after Calcular110y111, and ReglaArrastre runs last.
constexpr Paso kPasosRenta[] = {
    {C::Calcular108, 108}, {C::Calcular110y111}, {C::Calcular108, 108}, {C::ReglaArrastre}};
constexpr Tramo k110[] = {{110, 110}};
constexpr Paso kPasos110[] = {{C::Calcular113}};
constexpr Tramo k113[] = {{113, 113}};
constexpr Paso kPasos113[] = {{C::Calcular504}, {C::Calcular506}, {C::Calcular146}};
constexpr Tramo kCreditos[] = {{123, 123}, {125, 125}, {134, 134}, {136, 136}};
constexpr Paso kPasosCreditos[] = {{C::Calcular504}, {C::Calcular506}};
constexpr Tramo k126[] = {{126, 126}};
constexpr Paso kPasos126[] = {{C::Calcular126, 126}, {C::Calcular504}, {C::Calcular506}};
constexpr Tramo k127[] = {{127, 127}, {129, 129}};
constexpr Paso kPasos127[] = {{C::Calcular506}};
constexpr Tramo k128[] = {{128, 128}};
constexpr Paso kPasos128[] = {{C::Calcular506}, {C::Calcular128, 128}};
constexpr Tramo k130[] = {{130, 130}};
constexpr Paso kPasos130[] = {{C::Calcular506}, {C::Calcular130, 130}};
constexpr Tramo k131[] = {{131, 131}};
// The Manejador step with argument 137 runs the steps triggered by box 137 (ReglaUsoSaldo) between
// the balance rule and the recomputation of 505, 138, 139 and 146.
constexpr Paso kPasos131[] = {{C::Calcular131, 131}, {C::ReglaCasillasSaldo}, {C::Manejador, 137},
                              {C::Calcular505_138y139}, {C::Calcular146}};
constexpr Tramo k137[] = {{137, 137}};
constexpr Paso kPasos137[] = {{C::ReglaUsoSaldo}};
constexpr Tramo kSaldos[] = {{138, 139}, {505, 505}};
constexpr Paso kPasosSaldos[] = {{C::Calcular146}};
constexpr Tramo kUsoSaldo[] = {{140, 141}, {144, 145}};
constexpr Paso kPasosUsoSaldo[] = {{C::ReglaCasillasSaldo}, {C::Calcular505_138y139}, {C::Calcular146}};
constexpr Tramo k504[] = {{504, 504}};
constexpr Paso kPasos504[] = {{C::Calcular506}, {C::ReglaCasillasSaldo}, {C::Calcular505_138y139}, {C::Calcular146}};
constexpr Tramo k155[] = {{155, 155}};
constexpr Paso kPasos155[] = {{C::Calcular157}, {C::Calcular158}};
constexpr Tramo k156[] = {{156, 156}};
constexpr Paso kPasos156[] = {{C::Calcular157}};
constexpr Tramo k157[] = {{157, 158}};
constexpr Paso kPasos157[] = {{C::Calcular159}};
constexpr Tramo k159[] = {{159, 159}};
constexpr Paso kPasos159[] = {{C::Calcular160}};
constexpr Tramo k160[] = {{160, 160}};
constexpr Paso kPasos160[] = {{C::Calcular161}};
constexpr Tramo kItf[] = {{161, 161}, {163, 164}, {565, 565}};
constexpr Paso kPasosItf[] = {{C::Calcular165}};
constexpr Tramo kDeuda[] = {{180, 181}};
constexpr Paso kPasosDeuda[] = {{C::ReglaPago}};
constexpr Tramo k208[] = {{208, 208}};
constexpr Paso kPasos208[] = {{C::RucContador}};
constexpr Tramo k211[] = {{211, 211}};
// Boxes 211 and 212 name each other as the argument of Excluyentes, as do the pairs 352/353 and
// 354/355 below.
constexpr Paso kPasos211[] = {{C::Excluyentes, 212}};
constexpr Tramo k212[] = {{212, 212}};
constexpr Paso kPasos212[] = {{C::Excluyentes, 211}};
constexpr Tramo k226[] = {{226, 226}};
constexpr Paso kPasos226[] = {{C::RucRepresentante}};
constexpr Tramo k291[] = {{291, 291}};
constexpr Paso kPasos291[] = {{C::Tope291}};
// The ranges skip 303, which has its own row below; PasosDe stops at the first row that matches,
// so a box listed here and there would never reach its second row.
constexpr Tramo kGanancias[] = {{300, 302}, {304, 308}, {310, 311}, {313, 317}, {325, 329}};
constexpr Paso kPasosGanancias[] = {{C::Calcular330}, {C::Calcular317417, 317}, {C::Calcular328428, 328}};
constexpr Tramo k303[] = {{303, 303}};
// The same three steps as the earnings row, followed by Formato303.
constexpr Paso kPasos303[] = {
    {C::Calcular330}, {C::Calcular317417, 317}, {C::Calcular328428, 328}, {C::Formato303}};
constexpr Tramo kPasivo[] = {{331, 333}, {335, 341}};
constexpr Paso kPasosPasivo[] = {{C::Calcular342}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo kPatrimonio[] = {{344, 350}};
constexpr Paso kPasosPatrimonio[] = {{C::Calcular356}, {C::Calcular358}};
constexpr Tramo k352[] = {{352, 352}};
constexpr Paso kPasos352[] = {{C::Excluyentes, 353}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo k353[] = {{353, 353}};
constexpr Paso kPasos353[] = {{C::Excluyentes, 352}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo k354[] = {{354, 354}};
constexpr Paso kPasos354[] = {{C::Excluyentes, 355}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo k355[] = {{355, 355}};
constexpr Paso kPasos355[] = {{C::Excluyentes, 354}, {C::Calcular356}, {C::Calcular358}};
constexpr Tramo kVentas[] = {{461, 462}};
constexpr Paso kPasosVentas[] = {{C::Calcular463}};
constexpr Tramo kVentasNetas[] = {{463, 464}};
constexpr Paso kPasosVentasNetas[] = {{C::Calcular466y467}, {C::PestanaBalance}};
constexpr Tramo kBruto[] = {{466, 469}};
constexpr Paso kPasosBruto[] = {{C::Calcular470y471}};
constexpr Tramo kOperativo[] = {{470, 472}, {476, 478}, {480, 480}};
constexpr Paso kPasosOperativo[] = {{C::Calcular484y485}};
constexpr Tramo k473[] = {{473, 473}, {475, 475}};
constexpr Paso kPasos473[] = {{C::Calcular484y485}, {C::PestanaBalance}};
constexpr Tramo kAntesDeParticipaciones[] = {{484, 486}};
constexpr Paso kPasosAntesDeParticipaciones[] = {{C::Calcular487y489}};
constexpr Tramo kEjercicio[] = {{487, 487}, {489, 490}};
constexpr Paso kPasosEjercicio[] = {{C::Calcular492y493}};

// In the handling's order; a box belongs to one row at most.
constexpr Disparo kDisparos[] = {
    {kResultado, kPasosResultado},
    {kRenta, kPasosRenta},
    {k110, kPasos110},
    {k113, kPasos113},
    {kCreditos, kPasosCreditos},
    {k126, kPasos126},
    {k127, kPasos127},
    {k128, kPasos128},
    {k130, kPasos130},
    {k131, kPasos131},
    {k137, kPasos137},
    {kSaldos, kPasosSaldos},
    {kUsoSaldo, kPasosUsoSaldo},
    {k504, kPasos504},
    {k155, kPasos155},
    {k156, kPasos156},
    {k157, kPasos157},
    {k159, kPasos159},
    {k160, kPasos160},
    {kItf, kPasosItf},
    {kDeuda, kPasosDeuda},
    {k208, kPasos208},
    {k211, kPasos211},
    {k212, kPasos212},
    {k226, kPasos226},
    {k291, kPasos291},
    {kGanancias, kPasosGanancias},
    {k303, kPasos303},
    {kPasivo, kPasosPasivo},
    {kPatrimonio, kPasosPatrimonio},
    {k352, kPasos352},
    {k353, kPasos353},
    {k354, kPasos354},
    {k355, kPasos355},
    {kVentas, kPasosVentas},
    {kVentasNetas, kPasosVentasNetas},
    {kBruto, kPasosBruto},
    {kOperativo, kPasosOperativo},
    {k473, kPasos473},
    {kAntesDeParticipaciones, kPasosAntesDeParticipaciones},
    {kEjercicio, kPasosEjercicio},
};

// ---- the monthly schedules -------------------------------------------------------------------

// A monthly schedule of the working table and the box that shows its sum.
struct Cronograma {
  // The box that receives the sum; CalcularCronograma finds the row by this number.
  int casilla;
  const char* tipo;     // tipo_asist
  int primero, ultimo;  // months counted from January of the period (13 is January next year)
  bool cuatroMontos;    // saluti, compen, otrcre and pago_r; otherwise saluti alone
  bool blancoSinFilas;  // the box is left blank when no month of the window has a row
};

// Example: row 128 covers months 1 to 16, which are months 01 to 12 of the period and 01 to 04 of
// the next year.
constexpr Cronograma kCronogramas[] = {
    {126, "7", 4, 12, false, true},   // ITAN paid, taken as credit
    {128, "4", 1, 16, true, false},   // payments on account
    {130, "8", 1, 12, false, false},  // withholdings
    {131, "9", 4, 16, false, true},   // ITAN paid
};

// Pads 1 to 9 with a zero, so 4 gives "04" and 12 gives "12".
std::string DosDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The box text of a schedule's sum: negative totals count 0.
std::string SumaCronograma(const Casillero& c, const Cronograma& cronograma) {
  const std::string periodo = c.Periodo();
  // The next year's text, used to build the keys of months 13 and later.
  const std::string siguiente = rt::CStr(rt::Val(periodo) + 1);
  std::set<std::string> meses;
  // For window 4 to 16 and period P, this produces P04 to P12 and then (P+1)01 to (P+1)04,
  // thirteen keys in all.
  for (int m = cronograma.primero; m <= cronograma.ultimo; ++m)
    meses.insert(m <= 12 ? periodo + DosDigitos(m) : siguiente + DosDigitos(m - 12));

  std::set<std::string> contados;  // a month counts its first row only
  double total = 0;
  for (const auto& fila : c.Acta(cronograma.tipo)) {
    // The row is skipped when its per_pag is outside the window, or when insert returns false
    // because that month already contributed a row.
    if (!meses.count(fila.per_pag) || !contados.insert(fila.per_pag).second) continue;
    total += Monto(fila.saluti);
    if (cronograma.cuatroMontos) total += Monto(fila.compen) + Monto(fila.otrcre) + Monto(fila.pago_r);
  }
  // A blank result needs both conditions, so 126 and 131 stay blank without rows, while 128 and
  // 130 show a formatted zero.
  if (contados.empty() && cronograma.blancoSinFilas) return {};
  // A negative total such as -50 is written as the formatted 0.
  return rt::Format(std::max(total, 0.0), kParentesis);
}

// ---- the computations' table -----------------------------------------------------------------

constexpr int kLee106y107[] = {100, 101, 103, 105};
constexpr int kEscribe106y107[] = {106, 107};
constexpr int kLee110y111[] = {106, 107, 108, 150};
// Box 113 is listed because Calcular110y111 ends by calling Calcular113.
constexpr int kEscribe110y111[] = {110, 111, 113};
constexpr int kLee113[] = {110};
constexpr int kEscribe113[] = {113};
constexpr int kEscribe126[] = {126};
constexpr int kEscribe128[] = {128};
constexpr int kEscribe130[] = {130};
constexpr int kEscribe131[] = {131};

// The rows are searched by calculation. A step's argument becomes the function's box, so
// {Calcular126, 126} makes CalcularCronograma sum the 126 schedule.
constexpr Computo kComputos[] = {
    {C::Calcular106y107, "Calcular106y107", kLee106y107, kEscribe106y107, Calcular106y107},
    {C::Calcular110y111, "Calcular110y111", kLee110y111, kEscribe110y111, Calcular110y111},
    {C::Calcular113, "Calcular113", kLee113, kEscribe113, Calcular113},
    // The schedules' sums read the working schedule, no box.
    {C::Calcular126, "Calcular126", {}, kEscribe126, CalcularCronograma},
    {C::Calcular128, "Calcular128", {}, kEscribe128, CalcularCronograma},
    {C::Calcular130, "Calcular130", {}, kEscribe130, CalcularCronograma},
    {C::Calcular131, "Calcular131", {}, kEscribe131, CalcularCronograma},
};

}  // namespace

std::span<const Computo> Computos() { return kComputos; }

const Computo* ComputoDe(Calculo calculo) {
  const auto* c = std::ranges::find(kComputos, calculo, &Computo::calculo);
  // Returns null for calculations without a row here, such as Calcular108 or ReglaPago. Ejecuta
  // relies on this to go on to its rule check.
  return c == std::end(kComputos) ? nullptr : c;
}

// A linear scan over the rows in order. A box covered by no range gets an empty span, so Propaga
// does nothing for it.
std::span<const Paso> PasosDe(int casilla) {
  for (const auto& d : kDisparos)
    for (const auto& t : d.casillas)
      if (casilla >= t.desde && casilla <= t.hasta) return d.pasos;
  return {};
}

std::span<const int> CasillasConPasos() {
  // Built once, on the first call. Sorting puts the boxes in ascending order, and each box appears
  // once as long as no box sits in two rows.
  static const std::vector<int> casillas = [] {
    std::vector<int> out;
    for (const auto& d : kDisparos)
      for (const auto& t : d.casillas)
        for (int n = t.desde; n <= t.hasta; ++n) out.push_back(n);
    std::ranges::sort(out);
    return out;
  }();
  return casillas;
}

// The order of the checks matters. Manejador is tested first, then the computations' table, and
// only then the rank test. That test treats every calculation ranked at or after ReglaArrastre as
// a rule and does nothing for the rest.
void Ejecuta(Casillero& casillas, const Paso& paso, int casilla) {
  // The argument is the box whose trigger row should run, so the handler chains one box's steps
  // into another's.
  if (paso.calculo == Calculo::Manejador) return Propaga(casillas, paso.argumento);
  if (const Computo* c = ComputoDe(paso.calculo)) return c->funcion(casillas, paso.argumento);
  // Regla receives the whole step and the box that started the propagation.
  if (paso.calculo >= Calculo::ReglaArrastre) casillas.Regla(paso, casilla);
}

void Propaga(Casillero& casillas, int casilla) {
  // Each step receives the box that triggered it, not its own argument.
  for (const Paso& paso : PasosDe(casilla)) Ejecuta(casillas, paso, casilla);
}

// Net income (106) or loss (107) of the year: exactly one of the pair carries the amount.
void Calcular106y107(Casillero& c, int) {
  // With all four inputs blank, both results are cleared, not written as zero.
  if (c.EnBlanco(100) && c.EnBlanco(101) && c.EnBlanco(103) && c.EnBlanco(105)) {
    c.Escribe(106, "");
    c.Escribe(107, "");
    return;
  }
  // Example: 100 = 5000, 103 = 200, 101 = (1200), 105 = 0 gives r = 4000, so 106 shows 4000 and
  // 107 shows "(0)". With r = -300, 106 shows "0" and 107 shows 300 in parentheses.
  const double r = c.v(100) + c.v(103) - std::abs(c.v(101)) - std::abs(c.v(105));
  if (r >= 0) {
    c.Escribe(106, r, kConSigno);
    c.Escribe(107, "(0)");
  } else {
    c.Escribe(106, "0");
    c.Escribe(107, std::abs(r), kParentesis);
  }
}

// Taxable income (110) and the loss balance still to carry forward (111), then the tax.
void Calcular110y111(Casillero& c, int) {
  // 110 is cleared only when all three of its inputs are blank.
  if (c.EnBlanco(106) && c.EnBlanco(108) && c.EnBlanco(150)) {
    c.Escribe(110, "");
  } else {
    // A negative difference is written, and its ripple runs, before it becomes "0".
    const std::string renta = rt::Format(c.v(106) - std::abs(c.v(108)) - std::abs(c.v(150)), kPlano);
    c.Escribe(110, renta);
    if (rt::Val(renta) < 0) c.Escribe(110, "0");
  }

  if (c.EnBlanco(106) && c.EnBlanco(107) && c.EnBlanco(108)) {
    c.Escribe(111, "");
  } else {
    const std::string saldos = c.Campo("TxtTotalSaldo");
    const double totalSaldo = std::abs(Monto(saldos));
    double b = 0;
    // The three checks run in order and each later match replaces b. Example: 107 = 300 with a
    // saldo of 1000 gives 1300. If 106 = 2000 and 108 = 400 with the same saldo, the second check
    // gives 600. When both 106 and 107 hold zero, the result is the saldo alone.
    if (!c.EnBlanco(107) && std::abs(c.v(107)) > 0) b = std::abs(c.v(107)) + totalSaldo;
    if (!saldos.empty() && !c.EnBlanco(106) && std::abs(c.v(106)) > 0) b = totalSaldo - std::abs(c.v(108));
    if (!c.EnBlanco(106) && !c.EnBlanco(107) && c.v(106) == 0 && c.v(107) == 0) b = totalSaldo;
    // The absolute value is written, so a negative b also shows as a positive amount in
    // parentheses.
    c.Escribe(111, std::abs(b), kParentesis);
  }
  // The tax is recomputed at once from the 110 just written.
  Calcular113(c);
}

// The income tax at the rate of the taxpayer's regime; the first case that applies decides.
void Calcular113(Casillero& c, int) {
  // A question counts as answered by its chosen button or by the answer the form keeps.
  const auto contesta = [&c](const char* par, int i) {
    // The button counts, and so does the stored answer equal to the index's digits.
    return c.Elegida(par, i) || c.Respuesta(par) == std::to_string(i);
  };
  // 110 is read once, so every branch applies its rate to the same taxable income.
  const double renta = c.v(110);
  const auto escribe = [&c](double impuesto) { c.Escribe(113, impuesto, kPlano); };
  // Each special rate sets the rate text, locks 113 and writes income times the factor. Example:
  // 20000 at 0.05 gives 1000.
  const auto tasa = [&](const char* texto, double factor) {
    c.TasaRenta(texto);
    c.Estado(113, Cierre::Bloqueada);
    escribe(renta * factor);
  };

  // "30" is set before any case, so the exemption branch below leaves "30" as the rate text while
  // writing 0.
  c.TasaRenta("30");
  if (contesta("OptTipoCont", 1)) {
    c.TasaRenta("0");
    c.Escribe(113, "0");
    return c.Estado(113, Cierre::Bloqueada);
  }
  if (contesta("OptInafectacion", 1)) {
    c.Escribe(113, "0");
    return c.Estado(113, Cierre::Bloqueada);
  }
  // Under a stability agreement, or not domiciled, the tax is typed.
  if (contesta("OptConvEstab", 1)) {
    // In both of these branches 113 is not written, so the typed tax stays. Historico declarations
    // keep the box's current state.
    if (!c.Historico()) c.Estado(113, Cierre::Abierta);
    return;
  }
  if (contesta("OptDomiciliado", 0)) return c.Estado(113, Cierre::Abierta);
  // From here on only the chosen buttons count, not stored answers. Codes other than 1, 2 and 3
  // fall through to the tab check.
  if (c.Elegida("OptBeneficiosTrib", 1)) {
    const std::string codigo = c.CodigoLista("cboBeneficiosTrib");
    if (codigo == "1" || codigo == "2") return tasa("15", 0.15);
    if (codigo == "3") return tasa("10", 0.10);
  }
  // These checks apply only while tab 3 of SSTab2 is visible. Combinations that match none of them
  // reach the general rate.
  if (c.PestanaVisible("SSTab2", 3)) {
    if (c.Elegida("OptUbicAmazonia", 0) && c.Elegida("OptLeyAmazonia", 0)) return tasa("30", 0.30);
    if (c.Elegida("OptUbicAmazonia", 1) || c.Elegida("OptLeyAmazonia", 1)) {
      if (c.Elegida("OptDomFiscal", 1)) {
        if (c.Elegida("OptZona", 0)) return tasa("10", 0.10);
        if (c.Elegida("OptZona", 1)) return tasa("5", 0.05);
      } else if (c.Elegida("OptDomFiscal", 0)) {
        return tasa("30", 0.30);
      }
    }
  }
  // The general rate; the box keeps its state.
  escribe(renta * 0.30);
}

// A box without a schedule row is ignored and nothing is written.
void CalcularCronograma(Casillero& c, int casilla) {
  const auto* cronograma = std::ranges::find(kCronogramas, casilla, &Cronograma::casilla);
  if (cronograma != std::end(kCronogramas)) c.Escribe(casilla, SumaCronograma(c, *cronograma));
}

}  // namespace zev::declaration
