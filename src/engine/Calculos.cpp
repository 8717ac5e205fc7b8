#include "engine/Calculos.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/NombresControles.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

void Tablero::Escribe(int casilla, rt::Currency monto, const char* patron) { Escribe(casilla, rt::Format(monto, patron)); }

namespace {

using C = Calculo;

// ---- the monthly schedules -------------------------------------------------------------------

// A monthly schedule of the working table and the box that shows its sum.
struct Cronograma {
  int casilla;
  const char* tipo;     // tipo_asist
  int primero, ultimo;  // months counted from January of the period (13 is January next year)
  bool cuatroMontos;    // saluti, compen, otrcre and pago_r; otherwise saluti alone
  bool blancoSinFilas;  // the box is left blank when no month of the window has a row
};

constexpr Cronograma kCronogramas[] = {
    {126, "7", 4, 12, false, true},   // ITAN paid, taken as credit
    {128, "4", 1, 16, true, false},   // payments on account
    {130, "8", 1, 12, false, false},  // withholdings
    {131, "9", 4, 16, false, true},   // ITAN paid
};

std::string DosDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The box text of a schedule's sum: negative totals count 0.
std::string SumaCronograma(const Casillero& c, const Cronograma& cronograma) {
  const std::string periodo = c.Periodo();
  const std::string siguiente = rt::CStr(rt::Val(periodo) + 1);
  std::set<std::string> meses;
  for (int m = cronograma.primero; m <= cronograma.ultimo; ++m)
    meses.insert(m <= 12 ? periodo + DosDigitos(m) : siguiente + DosDigitos(m - 12));

  std::set<std::string> contados;  // a month counts its first row only
  rt::Currency total;
  for (const auto& fila : c.Acta(cronograma.tipo)) {
    if (!meses.count(fila.per_pag) || !contados.insert(fila.per_pag).second) continue;
    total += Monto(fila.saluti);
    if (cronograma.cuatroMontos)
      total += Monto(fila.compen) + Monto(fila.otrcre) + Monto(fila.pago_r);
  }
  if (contados.empty() && cronograma.blancoSinFilas) return {};
  return rt::Format(std::max(total, kCero), kParentesis);
}

// ---- the statements' lines and totals --------------------------------------------------------

// A rate as an exact decimal of four places: Tasa(1500) is 0.15.
constexpr rt::Currency Tasa(std::int64_t diezmilesimos) { return rt::Currency::FromRaw(diezmilesimos); }
constexpr rt::Currency kUno = Tasa(10000);
constexpr rt::Currency kMenosUno = Tasa(-10000);
constexpr rt::Currency kCentesimo = Tasa(100);
constexpr rt::Currency kItf = Tasa(16);

// An operand: as read, or by its absolute value added or subtracted; times a rate.
enum class Aporte : std::uint8_t { Valor, SumaAbs, RestaAbs };
struct Operando {
  int casilla;
  Aporte aporte = Aporte::Valor;
  rt::Currency factor = kUno;
};

rt::Currency Suma(const Tablero& c, std::span<const Operando> operandos) {
  rt::Currency t;
  for (const auto& o : operandos) {
    const rt::Currency v = c.v(o.casilla);
    const rt::Currency tomado = o.aporte == Aporte::Valor ? v : o.aporte == Aporte::SumaAbs ? rt::Abs(v) : -rt::Abs(v);
    // Rates other than 1 are exact in four places on whole amounts; the text rounds the product.
    t += o.factor == kUno ? tomado : tomado * o.factor;
  }
  return t;
}

bool EnBlanco(const Tablero& c, std::span<const Operando> operandos) {
  return std::ranges::all_of(operandos, [&c](const Operando& o) { return c.EnBlanco(o.casilla); });
}

// The boxes a list of operands reads, for the computations' table.
template <std::size_t N>
constexpr std::array<int, N> Casillas(const Operando (&operandos)[N]) {
  std::array<int, N> casillas{};
  for (std::size_t i = 0; i < N; ++i) casillas[i] = operandos[i].casilla;
  return casillas;
}

// A result line of the income statement: its profit box and loss box (none for net sales),
// every operand by its absolute value; at exactly 0 both sides write the same texts.
enum class Lado : std::uint8_t { GananciaDesdeCero, GananciaSobreCero };
struct Resultado {
  int ganancia, perdida;
  std::span<const Operando> operandos;
  Lado lado = Lado::GananciaSobreCero;
};

constexpr Aporte kMas = Aporte::SumaAbs;
constexpr Aporte kMenos = Aporte::RestaAbs;
constexpr Operando kOp463[] = {{461, kMas}, {462, kMenos}};
constexpr Operando kOp466[] = {{463, kMas}, {464, kMenos}};
constexpr Operando kOp470[] = {{466, kMas}, {467, kMenos}, {468, kMenos}, {469, kMenos}};
constexpr Operando kOp484[] = {{470, kMas}, {471, kMenos}, {472, kMenos}, {473, kMas}, {475, kMas},
                               {476, kMas}, {477, kMas},   {478, kMenos}, {480, kMenos}};
constexpr Operando kOp487[] = {{484, kMas}, {485, kMenos}, {486, kMenos}};
constexpr Operando kOp492[] = {{487, kMas}, {489, kMenos}, {490, kMenos}};

constexpr Resultado kLineaVentasNetas{463, 0, kOp463, Lado::GananciaDesdeCero};
constexpr Resultado kLineaBruto{466, 467, kOp466, Lado::GananciaDesdeCero};
constexpr Resultado kLineaOperativo{470, 471, kOp470, Lado::GananciaDesdeCero};
constexpr Resultado kLineaAntesDeParticipaciones{484, 485, kOp484};
constexpr Resultado kLineaAntesDeImpuesto{487, 489, kOp487};
constexpr Resultado kLineaDelEjercicio{492, 493, kOp492};

void EscribeResultado(Tablero& c, const Resultado& r) {
  const rt::Currency t = Suma(c, r.operandos);
  const bool ganancia = r.lado == Lado::GananciaDesdeCero ? t >= kCero : t > kCero;
  // Net sales have no loss box: a negative difference shows 0.
  if (!r.perdida) return c.Escribe(r.ganancia, ganancia ? rt::Format(t, kPlano) : "0");
  if (ganancia) {
    c.Escribe(r.ganancia, t, kPlano);
    c.Escribe(r.perdida, "(0)");
  } else {
    c.Escribe(r.ganancia, "0");
    c.Escribe(r.perdida, rt::Abs(t), kParentesis);
  }
}

// A total of the balance sheet: its lines as read, the contra lines subtracted by their
// absolute value; with the blank rule, all lines blank leave it blank.
struct Total {
  int casilla;
  std::span<const Operando> operandos;
  const char* patron;
  bool blanco;
  bool sinNegativo = false;  // a negative total counts 0
};

constexpr Operando kOp330[] = {{300}, {301}, {302}, {303, kMenos}, {304}, {305}, {306}, {307}, {308}, {310}, {311},
                               {313}, {314}, {315}, {316}, {317}, {325}, {327}, {328, kMenos}, {326, kMenos}, {329}};
constexpr Operando kOp342[] = {{331}, {332}, {333}, {335}, {336}, {337}, {338}, {339}, {340}, {341}};
constexpr Operando kOp356[] = {{344}, {345}, {346}, {347}, {348}, {349}, {350}, {352}, {353, kMenos}, {354}, {355, kMenos}};
constexpr Operando kOp358[] = {{342}, {356}};

// Liabilities show a negative total with a minus sign, the other totals in parentheses.
constexpr Total kTotalActivo{330, kOp330, kConSigno, true};
constexpr Total kTotalPasivo{342, kOp342, kPlano, true};
constexpr Total kTotalPatrimonio{356, kOp356, kConSigno, false};
constexpr Total kTotalPasivoYPatrimonio{358, kOp358, kConSigno, false};

void EscribeTotal(Tablero& c, const Total& t) {
  if (t.blanco && EnBlanco(c, t.operandos)) return c.Escribe(t.casilla, "");
  const rt::Currency suma = Suma(c, t.operandos);
  c.Escribe(t.casilla, t.sinNegativo ? std::max(suma, kCero) : suma, t.patron);
}

// ---- credits, the balances and the ITF ----------------------------------------------------

// The credits taken from the tax, without refund and with refund.
constexpr Operando kCreditosSinDevolucion[] = {{123, kMenos}, {125, kMenos}, {136, kMenos}, {134, kMenos},
                                               {126, kMenos}};
constexpr Operando kOp506[] = {{504}, {127, kMenos}, {128, kMenos}, {129, kMenos}, {130, kMenos}};
constexpr Operando kOp146[] = {{505}, {141, kMenos}, {144, kMenos}, {145, kMas}};
constexpr Operando kOp165[] = {{565}, {163, kMenos}, {164, kMas}};
constexpr Total kSaldoConDevolucion{506, kOp506, kConSigno, false};
constexpr Total kDeudaTotal{146, kOp146, kConSigno, true, true};
constexpr Total kDeudaItf{165, kOp165, kConSigno, true, true};

// The ITF cascade: payments made without cash, 15 % of all payments, the base above it.
constexpr Operando kOp157[] = {{155}, {156, Aporte::Valor, kMenosUno}};
constexpr Operando kOp158[] = {{155, Aporte::Valor, Tasa(1500)}};
constexpr Operando kOp159[] = {{157}, {158, Aporte::Valor, kMenosUno}};
constexpr Total kSinEfectivo{157, kOp157, kPlano, true, true};
constexpr Total kQuincePorCiento{158, kOp158, kPlano, true};
constexpr Total kBaseItf{159, kOp159, kPlano, true, true};

constexpr int kCasillasExportador[] = {141, 145};

bool Si(const Casillero& c, const char* par) { return c.Elegida(par, 1) || c.Respuesta(par) == "1"; }

// Boxes 141 and 145 closed, and emptied unless a stored declaration is being put back.
void CierraExportador(Casillero& c) {
  for (int n : kCasillasExportador) {
    c.Estado(n, Cierre::Cerrada);
    if (!c.Cargando()) c.Escribe(n, "");
  }
}
void AbreExportador(Casillero& c) {
  for (int n : kCasillasExportador) c.Estado(n, Cierre::Habilitada);
}
void CierraUso(Casillero& c) {
  c.Escribe(137, "");
  c.Estado(137, Cierre::Cerrada);
}
// What box 137 says the balance in favour is used for: "1" a refund, "2" later payments.
std::string Uso(const Casillero& c) { return rt::Trim(c.Lee(137)); }
// The sign of a displayed text: its leading number ("1,000" reads 1, "(500)" reads 0).
rt::Currency Signo(const Tablero& c, int casilla) { return rt::Currency::FromVal(c.Lee(casilla)); }

// Mining: box 137 as its balance in favour says; 141 and 145 stay closed.
void UsoMineria(Casillero& c, bool abre) {
  if (c.v(138) != kCero && abre) c.Estado(137, Cierre::Habilitada);
  if (c.v(138) == kCero) CierraUso(c);
  CierraExportador(c);
}

// The balance in favour (e < 0) or due; `refund` is what box 138 shows under a use of "1".
std::string Saldos(Casillero& c, rt::Currency e, bool convenio, const std::string& t506, const std::string& t131) {
  if (Casilla144Abierta(c)) c.Estado(144, Cierre::Habilitada);
  if (e >= kCero) {
    c.Escribe(138, "0");
    c.Escribe(139, rt::Abs(e), kPlano);
    if (SinRestriccion(c)) AbreExportador(c);
    return c.Lee(139);
  }
  const std::string uso = Uso(c);
  if (convenio && uso == "1") c.Escribe(138, rt::Abs(Monto(t131)) + rt::Abs(Monto(t506)), kParentesis);
  else if (convenio && uso == "2") c.Escribe(138, t506);
  else c.Escribe(138, rt::Abs(e), kParentesis);
  c.Escribe(139, "0");
  CierraExportador(c);
  return "0";
}

// ---- the annexes' rows -------------------------------------------------------------------------

// A box that shows the sum of stored box rows `desde` to `hasta`.
struct SumaDeFilas {
  int casilla, desde, hasta;
  const char* patron;
};
constexpr SumaDeFilas kAdiciones{103, 520, 546, kPlano};
constexpr SumaDeFilas kDeducciones{105, 547, 554, kParentesis};
// The loss balances of 2001 to 2004, and the parts of those losses compensated in 2005.
constexpr int kSaldosDesde = 881, kSaldosHasta = 884, kCompensadasHasta = 888;
constexpr const char* kSinSeparadores = "###########0";

// A box that shows the closing balances of a fixed-asset annex's classes 1 to 9.
struct SumaDeClases {
  int casilla;
  const char* anexo;
  const char* patron;
};
constexpr SumaDeClases kActivoFijo{317, "MOV_IME", "######,###,###,##0"};
constexpr SumaDeClases kDepreciacion{328, "MOVDA_IME", kParentesis};

// The rows' amounts by box; a box of the range has one row at most.
std::map<int, rt::Currency> Montos(const std::vector<FilaAnexo>& filas) {
  std::map<int, rt::Currency> montos;
  for (const auto& f : filas) montos[static_cast<int>(rt::Val(f.clave))] = Monto(f.valor);
  return montos;
}

rt::Currency SumaEntre(const std::map<int, rt::Currency>& montos, int desde, int hasta) {
  rt::Currency t;
  for (const auto& [n, monto] : montos)
    if (n >= desde && n <= hasta) t += monto;
  return t;
}

void EscribeSumaDeFilas(Casillero& c, const SumaDeFilas& s) {
  const auto filas = c.FilasCasillas(s.desde, s.hasta);
  if (!filas) return;  // the form has told the user; the box stays as it was
  c.Escribe(s.casilla, SumaEntre(Montos(*filas), s.desde, s.hasta), s.patron);
}

// A class outside 1 to 9 is none of the annex's: it counts for nothing.
void EscribeSumaDeClases(Casillero& c, const SumaDeClases& s) {
  const auto filas = c.FilasActivos(s.anexo, s.casilla);
  if (!filas) return;
  std::map<int, rt::Currency> clases;
  for (const auto& f : *filas) {
    const std::string clase = rt::Trim(f.clave);
    if (clase.size() == 1 && clase[0] >= '1' && clase[0] <= '9') clases[clase[0] - '0'] = Monto(f.valor);
  }
  c.Escribe(s.casilla, SumaEntre(clases, 1, 9), s.patron);
}

// ---- the computations run as steps of another ------------------------------------------------

void Renta110y111(Casillero& c, int);
void Saldos505_138y139(Casillero& c, int);

// ---- the computations' table -----------------------------------------------------------------

constexpr int kLee106y107[] = {100, 101, 103, 105};
constexpr int kEscribe106y107[] = {106, 107};
constexpr int kLee110y111[] = {106, 107, 108, 150};
constexpr int kEscribe110y111[] = {110, 111, 113};
constexpr int kLee113[] = {110};
constexpr int kEscribe113[] = {113};
constexpr int kEscribe126[] = {126};
constexpr int kEscribe128[] = {128};
constexpr int kEscribe130[] = {130};
constexpr int kEscribe131[] = {131};
constexpr int kEscribe103105[] = {103, 105};
constexpr int kEscribe108[] = {108};
constexpr int kEscribe317[] = {317};
constexpr int kEscribe328[] = {328};
constexpr auto kLee330 = Casillas(kOp330);
constexpr int kEscribe330[] = {330};
constexpr auto kLee342 = Casillas(kOp342);
constexpr int kEscribe342[] = {342};
constexpr auto kLee356 = Casillas(kOp356);
constexpr int kEscribe356[] = {356};
constexpr auto kLee358 = Casillas(kOp358);
constexpr int kEscribe358[] = {358};
constexpr auto kLee463 = Casillas(kOp463);
constexpr int kEscribe463[] = {463};
constexpr auto kLee466 = Casillas(kOp466);
constexpr int kEscribe466[] = {466, 467};
constexpr auto kLee470 = Casillas(kOp470);
constexpr int kEscribe470[] = {470, 471};
constexpr auto kLee484 = Casillas(kOp484);
constexpr int kEscribe484[] = {484, 485};
constexpr auto kLee487 = Casillas(kOp487);
constexpr int kEscribe487[] = {487, 489, 100, 101};
constexpr auto kLee492 = Casillas(kOp492);
constexpr int kEscribe492[] = {492, 493};

constexpr int kLee504[] = {113, 123, 125, 136, 134, 126};
constexpr int kEscribe504[] = {504};
constexpr auto kLee506 = Casillas(kOp506);
constexpr int kEscribe506[] = {506};
constexpr int kLee505[] = {506, 131, 137};
constexpr int kEscribe505[] = {138, 139, 141, 144, 145, 505, 504, 506, 137};
constexpr auto kLee146 = Casillas(kOp146);
constexpr int kEscribe146[] = {146};
constexpr auto kLee165 = Casillas(kOp165);
constexpr int kEscribe165[] = {165};
constexpr int kLee157[] = {155, 156};
constexpr int kEscribe157[] = {157};
constexpr int kLee158[] = {155};
constexpr int kEscribe158[] = {158};
constexpr int kLee159[] = {157, 158};
constexpr int kEscribe159[] = {159};
constexpr int kLee160[] = {159};
constexpr int kEscribe160[] = {160};
constexpr int kLee161[] = {160};
constexpr int kEscribe161[] = {161, 565};

constexpr Computo kComputos[] = {
    // The annexes' sums read their stored rows, no box.
    {C::Calcular103105, "Calcular103105", {}, kEscribe103105, Calcular103105},
    {C::Calcular106y107, "Calcular106y107", kLee106y107, kEscribe106y107, Calcular106y107},
    {C::Calcular108, "Calcular108", {}, kEscribe108, Calcular108},
    {C::Calcular110y111, "Calcular110y111", kLee110y111, kEscribe110y111, Renta110y111},
    {C::Calcular113, "Calcular113", kLee113, kEscribe113, Calcular113},
    // The schedules' sums read the working schedule, no box.
    {C::Calcular126, "Calcular126", {}, kEscribe126, CalcularCronograma},
    {C::Calcular128, "Calcular128", {}, kEscribe128, CalcularCronograma},
    {C::Calcular130, "Calcular130", {}, kEscribe130, CalcularCronograma},
    {C::Calcular131, "Calcular131", {}, kEscribe131, CalcularCronograma},
    {C::Calcular317417, "Calcular317417", {}, kEscribe317, Calcular317417},
    {C::Calcular328428, "Calcular328428", {}, kEscribe328, Calcular328428},
    {C::Calcular330, "Calcular330", kLee330, kEscribe330, Calcular330},
    {C::Calcular342, "Calcular342", kLee342, kEscribe342, Calcular342},
    {C::Calcular356, "Calcular356", kLee356, kEscribe356, Calcular356},
    {C::Calcular358, "Calcular358", kLee358, kEscribe358, Calcular358},
    {C::Calcular463, "Calcular463", kLee463, kEscribe463, Calcular463},
    {C::Calcular466y467, "Calcular466y467", kLee466, kEscribe466, Calcular466y467},
    {C::Calcular470y471, "Calcular470y471", kLee470, kEscribe470, Calcular470y471},
    {C::Calcular484y485, "Calcular484y485", kLee484, kEscribe484, Calcular484y485},
    {C::Calcular487y489, "Calcular487y489", kLee487, kEscribe487, Calcular487y489},
    {C::Calcular492y493, "Calcular492y493", kLee492, kEscribe492, Calcular492y493},
    {C::Calcular504, "Calcular504", kLee504, kEscribe504, Calcular504},
    {C::Calcular506, "Calcular506", kLee506, kEscribe506, Calcular506},
    {C::Calcular505_138y139, "Calcular505_138y139", kLee505, kEscribe505, Saldos505_138y139},
    {C::Calcular146, "Calcular146", kLee146, kEscribe146, Calcular146},
    {C::Calcular165, "Calcular165", kLee165, kEscribe165, Calcular165},
    {C::Calcular157, "Calcular157", kLee157, kEscribe157, Calcular157},
    {C::Calcular158, "Calcular158", kLee158, kEscribe158, Calcular158},
    {C::Calcular159, "Calcular159", kLee159, kEscribe159, Calcular159},
    {C::Calcular160, "Calcular160", kLee160, kEscribe160, Calcular160},
    {C::Calcular161, "Calcular161", kLee161, kEscribe161, Calcular161},
};

}  // namespace

std::span<const Computo> Computos() { return kComputos; }

const Computo* ComputoDe(Calculo calculo) {
  const auto* c = std::ranges::find(kComputos, calculo, &Computo::calculo);
  return c == std::end(kComputos) ? nullptr : c;
}

std::span<const int> OperandosDe(Calculo calculo) {
  const Computo* c = ComputoDe(calculo);
  return c ? c->lee : std::span<const int>();
}

void Ejecuta(Casillero& casillas, const Paso& paso, int casilla) {
  if (paso.cuando && !paso.cuando(casillas)) return;
  if (paso.calculo == Calculo::Manejador) return Propaga(casillas, paso.argumento);
  // The balance and payment rules work on the boxes alone.
  if (paso.calculo == Calculo::ReglaCasillasSaldo) return ReglaCasillasSaldo(casillas, casilla, SinRestriccion);
  if (paso.calculo == Calculo::ReglaUsoSaldo) return ReglaUsoSaldo(casillas, casilla);
  if (paso.calculo == Calculo::ReglaPago) return ReglaPago(casillas, casilla);
  if (const Computo* c = ComputoDe(paso.calculo)) {
    const Cadena cadena = CadenaDe(paso.calculo);
    for (const Paso& antes : cadena.antes) Ejecuta(casillas, antes, casilla);
    c->funcion(casillas, paso.argumento);
    for (const Paso& despues : cadena.despues) Ejecuta(casillas, despues, casilla);
    return;
  }
  if (paso.calculo >= Calculo::ReglaArrastre) casillas.Regla(paso, casilla);
}

void Propaga(Casillero& casillas, int casilla) {
  for (const Paso& paso : PasosDe(casilla)) Ejecuta(casillas, paso, casilla);
}

// Net income (106) or loss (107) of the year: exactly one of the pair carries the amount.
void Calcular106y107(Casillero& c, int) {
  if (c.EnBlanco(100) && c.EnBlanco(101) && c.EnBlanco(103) && c.EnBlanco(105)) {
    c.Escribe(106, "");
    c.Escribe(107, "");
    return;
  }
  const rt::Currency r = c.v(100) + c.v(103) - rt::Abs(c.v(101)) - rt::Abs(c.v(105));
  if (r >= kCero) {
    c.Escribe(106, r, kConSigno);
    c.Escribe(107, "(0)");
  } else {
    c.Escribe(106, "0");
    c.Escribe(107, rt::Abs(r), kParentesis);
  }
}

// Taxable income (110) and the loss balance still to carry forward (111); the tax follows as
// the next step.
void Calcular110y111(Casillero& c, int) { Ejecuta(c, {Calculo::Calcular110y111}); }

namespace {

void Renta110y111(Casillero& c, int) {
  if (c.EnBlanco(106) && c.EnBlanco(108) && c.EnBlanco(150)) {
    c.Escribe(110, "");
  } else {
    // A negative difference is written, and its ripple runs, before it becomes "0".
    const std::string renta = rt::Format(c.v(106) - rt::Abs(c.v(108)) - rt::Abs(c.v(150)), kPlano);
    c.Escribe(110, renta);
    if (renta.starts_with('-')) c.Escribe(110, "0");
  }

  if (c.EnBlanco(106) && c.EnBlanco(107) && c.EnBlanco(108)) {
    c.Escribe(111, "");
  } else {
    const std::string saldos = c.Campo(ctl::TxtTotalSaldo);
    const rt::Currency totalSaldo = rt::Abs(Monto(saldos));
    rt::Currency b;
    if (!c.EnBlanco(107) && rt::Abs(c.v(107)) > kCero) b = rt::Abs(c.v(107)) + totalSaldo;
    if (!saldos.empty() && !c.EnBlanco(106) && rt::Abs(c.v(106)) > kCero) b = totalSaldo - rt::Abs(c.v(108));
    if (!c.EnBlanco(106) && !c.EnBlanco(107) && c.v(106) == kCero && c.v(107) == kCero) b = totalSaldo;
    c.Escribe(111, rt::Abs(b), kParentesis);
  }
}

}  // namespace

// The income tax at the rate of the taxpayer's regime; the first case that applies decides.
void Calcular113(Casillero& c, int) {
  // A question counts as answered by its chosen button or by the answer the form keeps.
  const auto contesta = [&c](const char* par, int i) {
    return c.Elegida(par, i) || c.Respuesta(par) == std::to_string(i);
  };
  const rt::Currency renta = c.v(110);
  // The rate's percent is the text the program keeps; the tax is exact until it is shown.
  const auto escribe = [&](const char* porcentaje) {
    c.Escribe(113, renta * (rt::Currency::Parse(porcentaje) * kCentesimo), kPlano);
  };
  const auto tasa = [&](const char* porcentaje) {
    c.TasaRenta(porcentaje);
    c.Estado(113, Cierre::Bloqueada);
    escribe(porcentaje);
  };

  c.TasaRenta("30");
  if (contesta(ctl::OptTipoCont, 1)) {
    c.TasaRenta("0");
    c.Escribe(113, "0");
    return c.Estado(113, Cierre::Bloqueada);
  }
  if (contesta(ctl::OptInafectacion, 1)) {
    c.Escribe(113, "0");
    return c.Estado(113, Cierre::Bloqueada);
  }
  // Under a stability agreement, or not domiciled, the tax is typed.
  if (contesta(ctl::OptConvEstab, 1)) {
    if (!c.Historico()) c.Estado(113, Cierre::Abierta);
    return;
  }
  if (contesta(ctl::OptDomiciliado, 0)) return c.Estado(113, Cierre::Abierta);
  if (c.Elegida(ctl::OptBeneficiosTrib, 1)) {
    const std::string codigo = c.CodigoLista(ctl::cboBeneficiosTrib);
    if (codigo == "1" || codigo == "2") return tasa("15");
    if (codigo == "3") return tasa("10");
  }
  if (c.PestanaVisible(ctl::SSTab2, 3)) {
    if (c.Elegida(ctl::OptUbicAmazonia, 0) && c.Elegida(ctl::OptLeyAmazonia, 0)) return tasa("30");
    if (c.Elegida(ctl::OptUbicAmazonia, 1) || c.Elegida(ctl::OptLeyAmazonia, 1)) {
      if (c.Elegida(ctl::OptDomFiscal, 1)) {
        if (c.Elegida(ctl::OptZona, 0)) return tasa("10");
        if (c.Elegida(ctl::OptZona, 1)) return tasa("5");
      } else if (c.Elegida(ctl::OptDomFiscal, 0)) {
        return tasa("30");
      }
    }
  }
  // The general rate; the box keeps its state.
  escribe("30");
}

void CalcularCronograma(Casillero& c, int casilla) {
  const auto* cronograma = std::ranges::find(kCronogramas, casilla, &Cronograma::casilla);
  if (cronograma != std::end(kCronogramas)) c.Escribe(casilla, SumaCronograma(c, *cronograma));
}


// ---- the income statement, the balance sheet and the annexes ----------------------------------

void Calcular463(Casillero& c, int) { EscribeResultado(c, kLineaVentasNetas); }
void Calcular466y467(Casillero& c, int) { EscribeResultado(c, kLineaBruto); }
void Calcular470y471(Casillero& c, int) { EscribeResultado(c, kLineaOperativo); }
void Calcular484y485(Casillero& c, int) { EscribeResultado(c, kLineaAntesDeParticipaciones); }
// The result before tax is where the tax's determination starts: boxes 100 and 101 take it.
void Calcular487y489(Casillero& c, int) {
  EscribeResultado(c, kLineaAntesDeImpuesto);
  c.Escribe(100, c.Lee(487));
  c.Escribe(101, c.Lee(489));
}
void Calcular492y493(Casillero& c, int) { EscribeResultado(c, kLineaDelEjercicio); }

void Calcular330(Casillero& c, int) { EscribeTotal(c, kTotalActivo); }
void Calcular342(Casillero& c, int) { EscribeTotal(c, kTotalPasivo); }
void Calcular356(Casillero& c, int) { EscribeTotal(c, kTotalPatrimonio); }
void Calcular358(Casillero& c, int) { EscribeTotal(c, kTotalPasivoYPatrimonio); }

void Calcular103105(Casillero& c, int casilla) {
  if (casilla == kAdiciones.casilla) EscribeSumaDeFilas(c, kAdiciones);
  if (casilla == kDeducciones.casilla) EscribeSumaDeFilas(c, kDeducciones);
}

// The compensation of box 108 and the loss balances behind box 111. The flags and fields are
// set before box 108 is written: its own handling runs this again and box 111 with them.
void Calcular108(Casillero& c, int casilla) {
  c.SaldosPendientes(false, false, false);
  if (casilla != 108) return;
  const auto filas = c.FilasCasillas(kSaldosDesde, kCompensadasHasta);
  if (!filas) return;
  const auto montos = Montos(*filas);
  c.EscribeCampo(ctl::TxtCasilla884, "0");
  if (const auto it = montos.find(kSaldosHasta); it != montos.end())
    c.EscribeCampo(ctl::TxtCasilla884, rt::Format(it->second, kSinSeparadores));
  const auto conSaldo = [&montos](int n) {
    const auto it = montos.find(n);
    return it != montos.end() && it->second != kCero;
  };
  c.SaldosPendientes(conSaldo(881), conSaldo(882), conSaldo(883));
  c.Escribe(108, SumaEntre(montos, kSaldosHasta + 1, kCompensadasHasta), kParentesis);
  c.EscribeCampo(ctl::TxtTotalSaldo, rt::Format(SumaEntre(montos, kSaldosDesde, kSaldosHasta), kSinSeparadores));
}

void Calcular317417(Casillero& c, int casilla) {
  if (casilla == kActivoFijo.casilla) EscribeSumaDeClases(c, kActivoFijo);
}
void Calcular328428(Casillero& c, int casilla) {
  if (casilla == kDepreciacion.casilla) EscribeSumaDeClases(c, kDepreciacion);
}


// ---- credits, the balances and the ITF ----------------------------------------------------

bool CondicionRenta(const Casillero& c) {
  return c.Elegida(ctl::OptRectifica, 0) || (c.Elegida(ctl::OptRectifica, 1) && c.Marcada(ctl::ChkRenta));
}
bool SinRestriccion(const Casillero& c) { return c.Elegida(ctl::OptRectifica, 0) || c.Marcada(ctl::ChkRenta); }
bool Casilla144Abierta(const Casillero& c) { return !c.Elegida(ctl::OptRectifica, 1) || c.Marcada(ctl::ChkRenta); }

// Mining alone takes its figures from its sheets; hydrocarbons start from their sheets' tax.
void Calcular504(Casillero& c, int) {
  const bool hidrocarburos = c.Elegida(ctl::OptHidrocarburos, 1);
  if (c.Elegida(ctl::OptMineria, 1) && !hidrocarburos) return;
  const std::string base = hidrocarburos ? c.Campo(ctl::txtTotalHidrocar) : c.Lee(113);
  if (base.empty() && EnBlanco(c, kCreditosSinDevolucion)) return c.Escribe(504, "");
  const rt::Currency r = rt::Abs(Monto(base)) + Suma(c, kCreditosSinDevolucion);
  c.Escribe(504, r >= kCero ? rt::Format(r, kPlano) : "0");
}

void Calcular506(Casillero& c, int) {
  if (c.Elegida(ctl::OptMineria, 1) && !c.Elegida(ctl::OptHidrocarburos, 1)) return;
  EscribeTotal(c, kSaldoConDevolucion);
}

bool SaldosDeHidrocarburos(const Casillero& c) {
  return !c.Cargando() && !Si(c, ctl::OptInafectacion) && c.Elegida(ctl::OptHidrocarburos, 1);
}

void Calcular505_138y139(Casillero& c, int) { Ejecuta(c, {Calculo::Calcular505_138y139}); }

namespace {

// Under hydrocarbons boxes 504 and 506 were worked out just before, as steps of their own.
void Saldos505_138y139(Casillero& c, int) {
  if (c.Cargando()) return;
  const std::string t506 = c.Lee(506);
  const std::string t131 = c.Lee(131);
  const bool mineria = c.Elegida(ctl::OptMineria, 1), hidrocarburos = c.Elegida(ctl::OptHidrocarburos, 1);
  std::string r;
  if (Si(c, ctl::OptInafectacion)) {
    c.Escribe(138, "");
    c.Escribe(139, "");
    for (int n : {141, 144, 145}) {
      c.Estado(n, Cierre::Cerrada);
      c.Escribe(n, "");
    }
  } else if (mineria || hidrocarburos) {
    if (hidrocarburos) {
      r = Saldos(c, Monto(t506) + Monto(t131), false, t506, t131);
      ReglaUsoSaldo(c);
    }
    // Both answered: the mining sheets' figures stand.
    if (mineria) {
      if (const std::string contribuyente = c.Campo(ctl::txtSaldoFavorContrib); !contribuyente.empty())
        c.Escribe(138, rt::Abs(Monto(contribuyente)), kParentesis);
      const std::string fisco = c.Campo(ctl::txtSaldoFavorFisco);
      c.Escribe(139, fisco.empty() ? std::string() : rt::Format(Monto(fisco), kPlano));
      r = c.Lee(139);
    }
  } else {
    const bool convenio = Si(c, ctl::OptConvEstab);
    r = Saldos(c, Monto(t506) + Monto(t131), convenio, t506, t131);
    if (!convenio) ReglaUsoSaldo(c);
  }
  c.Escribe(505, Monto(r), kConSigno);
}

}  // namespace

void Calcular146(Casillero& c, int) { EscribeTotal(c, kDeudaTotal); }
void Calcular165(Casillero& c, int) { EscribeTotal(c, kDeudaItf); }

std::string SaldoDeudaTrib(const Casillero& c) {
  if (c.EnBlanco(180) && c.EnBlanco(181)) return {};
  return rt::Format(c.v(180) + c.v(181), kPlano);
}

// The use of the balance in favour: a refund returns the whole balance, ITAN payments included;
// an application against later payments carries only the part that comes from box 506.
void ReglaUsoSaldo(Casillero& c, int) {
  if (c.Elegida(ctl::OptMineria, 1)) return UsoMineria(c, SinRestriccion(c));
  if (Signo(c, 139) > kCero || (c.Lee(138) == "0" && c.Lee(139) == "0")) return CierraUso(c);
  if (SinRestriccion(c)) c.Estado(137, Cierre::Habilitada);
  const std::string uso = Uso(c);
  const rt::Currency s506 = c.v(506), s131 = rt::Abs(c.v(131));
  if (s506 < kCero) {
    if (uso == "1") c.Escribe(138, s131 + rt::Abs(s506), kParentesis);
    if (uso == "2") c.Escribe(138, c.Lee(506));
  } else {
    if (uso == "1") c.Escribe(138, rt::Abs(s131 - rt::Abs(s506)), kParentesis);
    if (uso == "2") c.Escribe(138, "(0)");
  }
}

void ReglaCasillasSaldo(Casillero& c, int, bool (*abre137)(const Casillero&)) {
  if (c.Elegida(ctl::OptMineria, 1)) return UsoMineria(c, abre137(c));
  if (Signo(c, 139) <= kCero) {
    if (c.Lee(138) != "0" || c.Lee(139) != "0") {
      if (abre137(c)) c.Estado(137, Cierre::Habilitada);
    } else {
      CierraUso(c);
    }
    return CierraExportador(c);
  }
  // A balance due: restricted, 141 and 145 keep what they show.
  CierraUso(c);
  if (SinRestriccion(c)) AbreExportador(c);
}

void ReglaPago(Casillero& c, int) {
  const std::string saldo = SaldoDeudaTrib(c);
  if (!saldo.empty() && Monto(saldo) == kCero) c.TipoPago("E");
  c.MontoPagar(saldo);
}

void Calcular157(Casillero& c, int) { EscribeTotal(c, kSinEfectivo); }
void Calcular158(Casillero& c, int) { EscribeTotal(c, kQuincePorCiento); }
void Calcular159(Casillero& c, int) { EscribeTotal(c, kBaseItf); }
// The tax: 0.08 % of the base, doubled: 0.16 %, exact in four places on a whole base.
void Calcular160(Casillero& c, int) {
  if (c.EnBlanco(159) || c.v(159) < kCero) return c.Escribe(160, "");
  c.Escribe(160, c.v(159) * kItf, kPlano);
}
// The tax to settle, carried to the debt as it stands.
void Calcular161(Casillero& c, int) {
  if (c.EnBlanco(160)) {
    c.Escribe(161, "");
    return c.Escribe(565, "");
  }
  c.Escribe(161, c.v(160) >= kCero ? rt::Format(c.v(160), kPlano) : std::string());
  c.Escribe(565, c.Lee(161));
}

}  // namespace zev::declaration
