#include "balance/SaldosCuenta.h"

#include <iterator>

#include "engine/TablaBalance.h"

namespace zev::balance {

namespace {

struct UsoDelPar {
  Uso balance, resultado, otro;
};
// In the order of the pairs: a result account has no opening balance and ends in the results
// pair, a balance-sheet account in the balance pair; any other kind carries no amount.
constexpr UsoDelPar kUsos[] = {
    {Uso::Dado, Uso::Ninguno, Uso::Ninguno},          // Saldos Iniciales
    {Uso::Dado, Uso::Dado, Uso::Ninguno},             // Movimiento del Ejercicio
    {Uso::Derivado, Uso::Derivado, Uso::Ninguno},     // Sumas del Mayor
    {Uso::Derivado, Uso::Derivado, Uso::Ninguno},     // Saldos al 31/12/2005
    {Uso::Dado, Uso::Dado, Uso::Ninguno},             // Transferencias y Cancelaciones
    {Uso::Derivado, Uso::Ninguno, Uso::Ninguno},      // Cuentas de Balance
    {Uso::Ninguno, Uso::Derivado, Uso::Ninguno},      // Resultados por Naturaleza
};
static_assert(std::size(kUsos) == std::size(declaration::kParesBalance));

}  // namespace

Uso UsoDe(std::size_t par, std::string_view tipo) {
  if (tipo == kCuentaDeBalance) return kUsos[par].balance;
  if (tipo == kCuentaDeResultado) return kUsos[par].resultado;
  return kUsos[par].otro;
}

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
