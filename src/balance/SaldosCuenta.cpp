#include "balance/SaldosCuenta.h"

#include "declaration/TablaBalance.h"

namespace zev::balance {

std::optional<Lados> SumasDelMayor(std::string_view tipo, Lados inicial, Lados movimiento) {
  if (tipo == kCuentaDeBalance) return Lados{inicial.debe + movimiento.debe, inicial.haber + movimiento.haber};
  if (tipo == kCuentaDeResultado) return movimiento;
  return std::nullopt;
}

std::optional<Saldos> SaldosDeCuenta(std::string_view tipo, Lados sumas, Lados transferencias) {
  std::size_t par = 0;
  if (tipo == kCuentaDeBalance) par = declaration::kParCuentasBalance;
  else if (tipo == kCuentaDeResultado) par = declaration::kParResultados;
  else return std::nullopt;
  const rt::Currency cero;
  const rt::Currency diferencia = sumas.debe - sumas.haber;
  const Lados saldo = diferencia > cero ? Lados{diferencia, cero} : Lados{cero, -diferencia};
  const rt::Currency ajustado = diferencia + transferencias.debe - transferencias.haber;
  const Lados distribucion = ajustado < cero ? Lados{cero, -ajustado} : Lados{ajustado, cero};
  return Saldos{saldo, par, distribucion};
}

}  // namespace zev::balance
