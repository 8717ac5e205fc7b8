// The box-change handling and the computations it runs. A write that changes a box's text
// runs that box's handling at once, nested in the write, so one change ripples through every
// dependent box; a write of the text a box already shows runs nothing, which ends the ripple.
#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>

#include "declaration/Frm917.h"
#include "declaration/Frm917Montos.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

enum class Frm917::Paso : std::uint8_t {
  Calcular106y107,
  Calcular110y111,
  Calcular113,
  Calcular126,
  Calcular128,
  Calcular130,
  Calcular131,
};

namespace {

// A monthly schedule of the working table and the box that shows its sum.
struct Cronograma {
  const char* tipo;  // tipo_asist
  int primero, ultimo;  // months counted from January of the period (13 is January next year)
  bool cuatroMontos;    // saluti, compen, otrcre and pago_r; otherwise saluti alone
  bool blancoSinFilas;  // the box is left blank when no month of the window has a row
};

constexpr Cronograma kPagosACuenta{"4", 1, 16, true, false};    // box 128
constexpr Cronograma kPagosItanCredito{"7", 4, 12, false, true};  // box 126
constexpr Cronograma kRetenciones{"8", 1, 12, false, false};      // box 130
constexpr Cronograma kPagosItan{"9", 4, 16, false, true};         // box 131

std::string DosDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The box text of a schedule's sum: negative totals count 0.
std::string SumaCronograma(db::Database& db, const std::string& periodo, const Cronograma& c) {
  std::set<std::string> meses;
  const std::string siguiente = rt::CStr(rt::Val(periodo) + 1);
  for (int m = c.primero; m <= c.ultimo; ++m)
    meses.insert(m <= 12 ? periodo + DosDigitos(m) : siguiente + DosDigitos(m - 12));

  const auto filas = db.Query("SELECT * FROM TMPACTA WHERE TIPO_ASIST=?", {c.tipo});
  std::set<std::string> contados;  // a month counts its first row only
  double total = 0;
  for (const auto& fila : filas) {
    const std::string mes = fila["per_pag"].Text();
    if (!meses.count(mes) || !contados.insert(mes).second) continue;
    total += Monto(fila["saluti"].Text());
    if (c.cuatroMontos)
      total += Monto(fila["compen"].Text()) + Monto(fila["otrcre"].Text()) + Monto(fila["pago_r"].Text());
  }
  if (contados.empty() && c.blancoSinFilas) return {};
  return rt::Format(std::max(total, 0.0), kParentesis);
}

}  // namespace

double Frm917::v(int casilla) const { return Monto(TxtValor(casilla).Text()); }
bool Frm917::EnBlanco(int casilla) const { return TxtValor(casilla).Text().empty(); }

void Frm917::TxtValor_Change(int casilla) {
  struct Disparo {
    int desde, hasta;
    std::span<const Paso> pasos;
  };
  static constexpr Paso kResultado[] = {Paso::Calcular106y107, Paso::Calcular110y111};
  static constexpr Paso kRentaNeta[] = {Paso::Calcular110y111};
  static constexpr Paso kImpuesto[] = {Paso::Calcular113};
  static constexpr Paso k126[] = {Paso::Calcular126};
  static constexpr Paso k128[] = {Paso::Calcular128};
  static constexpr Paso k130[] = {Paso::Calcular130};
  static constexpr Paso k131[] = {Paso::Calcular131};
  static constexpr Disparo kDisparos[] = {
      {100, 101, kResultado}, {103, 103, kResultado}, {105, 105, kResultado}, {106, 108, kRentaNeta},
      {150, 150, kRentaNeta}, {110, 110, kImpuesto},  {126, 126, k126},       {128, 128, k128},
      {130, 130, k130},       {131, 131, k131},
  };
  for (const auto& d : kDisparos) {
    if (casilla < d.desde || casilla > d.hasta) continue;
    for (Paso p : d.pasos) Ejecuta(p);
    break;
  }
  if (!bCargando) AlgunCambio = true;
}

void Frm917::Ejecuta(Paso paso) {
  switch (paso) {
    case Paso::Calcular106y107: return Calcular106y107();
    case Paso::Calcular110y111: return Calcular110y111();
    case Paso::Calcular113: return Calcular113();
    case Paso::Calcular126: return Calcular126(126);
    case Paso::Calcular128: return Calcular128(128);
    case Paso::Calcular130: return Calcular130(130);
    case Paso::Calcular131: return Calcular131(131);
  }
}

// Net income (106) or loss (107) of the year: exactly one of the pair carries the amount.
void Frm917::Calcular106y107() {
  if (EnBlanco(100) && EnBlanco(101) && EnBlanco(103) && EnBlanco(105)) {
    TxtValor(106).SetText("");
    TxtValor(107).SetText("");
    return;
  }
  const double r = v(100) + v(103) - std::abs(v(101)) - std::abs(v(105));
  if (r >= 0) {
    TxtValor(106).SetText(rt::Format(r, kConSigno));
    TxtValor(107).SetText("(0)");
  } else {
    TxtValor(106).SetText("0");
    TxtValor(107).SetText(rt::Format(std::abs(r), kParentesis));
  }
}

// Taxable income (110) and the loss balance still to carry forward (111), then the tax.
void Frm917::Calcular110y111() {
  if (EnBlanco(106) && EnBlanco(108) && EnBlanco(150)) {
    TxtValor(110).SetText("");
  } else {
    // A negative difference is written, and its ripple runs, before it becomes "0".
    const std::string renta = rt::Format(v(106) - std::abs(v(108)) - std::abs(v(150)), kPlano);
    TxtValor(110).SetText(renta);
    if (rt::Val(renta) < 0) TxtValor(110).SetText("0");
  }

  if (EnBlanco(106) && EnBlanco(107) && EnBlanco(108)) {
    TxtValor(111).SetText("");
  } else {
    const std::string& saldos = Texto("TxtTotalSaldo").Text();
    const double totalSaldo = std::abs(Monto(saldos));
    double b = 0;
    if (!EnBlanco(107) && std::abs(v(107)) > 0) b = std::abs(v(107)) + totalSaldo;
    if (!saldos.empty() && !EnBlanco(106) && std::abs(v(106)) > 0) b = totalSaldo - std::abs(v(108));
    if (!EnBlanco(106) && !EnBlanco(107) && v(106) == 0 && v(107) == 0) b = totalSaldo;
    TxtValor(111).SetText(rt::Format(std::abs(b), kParentesis));
  }
  Calcular113();
}

// The income tax at the rate of the taxpayer's regime, kept in sTasaRenta; the first case
// that applies decides.
void Frm917::Calcular113() {
  auto& caja = TxtValor(113);
  const auto bloquea = [&caja] {
    caja.SetEnabled(true);
    caja.SetLocked(true);
    caja.SetBackColor(forms::colors::ButtonFace);
  };
  const auto abre = [&caja] {
    caja.SetEnabled(true);
    caja.SetLocked(false);
    caja.SetBackColor(forms::colors::White);
  };
  const auto elegido = [this](const char* par, int i) { return Opcion(par, i).Value(); };
  const double renta = v(110);
  const auto escribe = [&caja](double impuesto) { caja.SetText(rt::Format(impuesto, kPlano)); };
  const auto tasa = [&](const char* texto, double factor) {
    ctx_.sTasaRenta = texto;
    bloquea();
    escribe(renta * factor);
  };

  ctx_.sTasaRenta = "30";
  if (elegido("OptTipoCont", 1) || sTipoCont == "1") {
    ctx_.sTasaRenta = "0";
    caja.SetText("0");
    return bloquea();
  }
  if (elegido("OptInafectacion", 1) || sInafectacion == "1") {
    caja.SetText("0");
    return bloquea();
  }
  // Under a stability agreement, or not domiciled, the tax is typed.
  if (elegido("OptConvEstab", 1) || sConvEstab == "1") {
    if (!bHistorico) abre();
    return;
  }
  if (elegido("OptDomiciliado", 0) || sDomiciliado == "0") return abre();
  if (elegido("OptBeneficiosTrib", 1)) {
    const std::string codigo = rt::Trim(rt::Right(Lista("cboBeneficiosTrib").Text(), 10));
    if (codigo == "1" || codigo == "2") return tasa("15", 0.15);
    if (codigo == "3") return tasa("10", 0.10);
  }
  if (Pestanas("SSTab2").TabVisible(3)) {
    if (elegido("OptUbicAmazonia", 0) && elegido("OptLeyAmazonia", 0)) return tasa("30", 0.30);
    if (elegido("OptUbicAmazonia", 1) || elegido("OptLeyAmazonia", 1)) {
      if (elegido("OptDomFiscal", 1)) {
        if (elegido("OptZona", 0)) return tasa("10", 0.10);
        if (elegido("OptZona", 1)) return tasa("5", 0.05);
      } else if (elegido("OptDomFiscal", 0)) {
        return tasa("30", 0.30);
      }
    }
  }
  // The general rate; the box keeps its state.
  escribe(renta * 0.30);
}

void Frm917::Calcular126(std::int16_t casilla) {
  TxtValor(casilla).SetText(SumaCronograma(ctx_.dbDatos, ctx_.sPeriodoDecl, kPagosItanCredito));
}
void Frm917::Calcular128(std::int16_t casilla) {
  TxtValor(casilla).SetText(SumaCronograma(ctx_.dbDatos, ctx_.sPeriodoDecl, kPagosACuenta));
}
void Frm917::Calcular130(std::int16_t casilla) {
  TxtValor(casilla).SetText(SumaCronograma(ctx_.dbDatos, ctx_.sPeriodoDecl, kRetenciones));
}
void Frm917::Calcular131(std::int16_t casilla) {
  TxtValor(casilla).SetText(SumaCronograma(ctx_.dbDatos, ctx_.sPeriodoDecl, kPagosItan));
}

}  // namespace zev::declaration
