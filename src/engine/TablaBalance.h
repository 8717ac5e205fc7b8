#pragma once
// The trial balance's fourteen amount columns in the one order that the tab's list and
// totals, the per-account editor, the import and the listing all follow: seven pairs, the
// debit and credit side (or the two sides) of one group each. The working table
// TMPF917BALANCE holds one row per account, its amounts as plain digits or nothing.
#include <array>
#include <cstddef>

#include "engine/CajasBalance.h"

namespace zev::db {
class Database;
}

namespace zev::declaration {

struct LadoBalance {
  const char* campo;   // the column of the working and stored tables
  const char* titulo;  // the tab list's caption (its blanks wrap it into lines)
  const char* rotulo;  // the editor's caption over its box
};

struct ParBalance {
  const char* caja;   // the editor's box array, index 0 the left side
  const char* grupo;  // the editor's caption over the pair
  int largo;          // the editor's boxes take at most this many digits
  // The user gives these amounts (typed, or read from the import file); the others are derived.
  bool dado;
  LadoBalance lados[2];
  const char* cabecera;    // the listing's caption over the pair, 30 characters
  const char* subtitulos;  // the listing's captions of the pair's two fields, 30 characters
};

inline constexpr ParBalance kParesBalance[] = {
    {cajas_balance::txtSaldoIni, "Saldos Iniciales", 12, true,
     {{"saldos_ini_d", "   Saldos Iniciales                 Debe", "Debe"},
      {"saldos_ini_h", "   Saldos Iniciales                 Haber", "Haber"}},
     "        Saldos Iniciales      ", "     Debe           Haber     "},
    {cajas_balance::txtMovEjer, "Movimiento del Ejercicio", 12, true,
     {{"mov_ejerci_d", "    Movimimiento del                Ejercicio                          Debe", "Debe"},
      {"mov_ejerci_h", "    Movimimiento del                Ejercicio                          Haber", "Haber"}},
     "   Movimiento del Ejercicio   ", "    Debe          Haber       "},
    {cajas_balance::txtSumaMayor, "Sumas del Mayor", 15, false,
     {{"suma_mayor_d", "  Sumas del Mayor               Debe", "Debe"},
      {"suma_mayor_h", "  Sumas del Mayor               Haber", "Haber"}},
     "        Sumas del Mayor       ", "     Debe           Haber     "},
    {cajas_balance::txtSaldo, "Saldos al 31/12/2005", 15, false,
     {{"saldo_deudor", "        Saldos al                 31/12/2005                  Deudor", "Deudor"},
      {"saldo_acreed", "        Saldos al                 31/12/2005                 Acreedor", "Acreedor"}},
     "      Saldos al 31/12/2005    ", "     Deudor         Acreedor  "},
    {cajas_balance::txtTransferCancela, "Transferencias y Cancelaciones", 12, true,
     {{"tran_cance_d", "   Transferencias y         Cancelaciones                 Debe", "Debe"},
      {"tran_cance_h", "   Transferencias y         Cancelaciones                Haber", "Haber"}},
     "Transferencias y Cancelaciones", "    Debe          Haber       "},
    {cajas_balance::txtCuentasBalance, "Cuentas de Balance", 15, false,
     {{"cuenta_bal_a", " Cuentas de Balance             Activo", "Activo"},
      {"cuenta_bal_p", " Cuentas de Balance             Pasivo", "Pasivo"}},
     "     Cuentas de Balance       ", "    Activo        Pasivo      "},
    {cajas_balance::txtResultados, "Resultados por Naturaleza", 15, false,
     {{"result_nat_p", "     Resultado por              Naturaleza                 Pérdidas", "Pérdidas"},
      {"result_nat_g", "     Resultado por              Naturaleza                Ganancias", "Ganancias"}},
     "    Resultados por Naturaleza ", "    Pérdidas       Ganancias  "},
};

inline constexpr std::size_t kMontosBalance = 2 * std::size(kParesBalance);

// Column n (0 to 13) of the fixed order.
constexpr const LadoBalance& ColumnaBalance(std::size_t n) { return kParesBalance[n / 2].lados[n % 2]; }

// The fourteen column names, for the statements.
inline constexpr auto kCamposBalance = [] {
  std::array<const char*, kMontosBalance> campos{};
  for (std::size_t n = 0; n < kMontosBalance; ++n) campos[n] = ColumnaBalance(n).campo;
  return campos;
}();

// The columns the user gives, in order: the import file's fields 2 to 7.
inline constexpr auto kCamposDados = [] {
  std::array<const char*, 6> campos{};
  std::size_t i = 0;
  for (const auto& par : kParesBalance)
    if (par.dado)
      for (const auto& lado : par.lados) campos[i++] = lado.campo;
  return campos;
}();

// The pairs by what they hold; the last two make the result of the year (boxes 240 to 243).
inline constexpr std::size_t kParSaldosIniciales = 0, kParMovimiento = 1, kParSumasDelMayor = 2, kParSaldos = 3,
                             kParTransferencias = 4, kParCuentasBalance = 5, kParResultados = 6;

// The result of the year: an account of the chart that the tab shows in its boxes instead.
inline constexpr const char* kCuentaResultado = "891";
// The stored row of the result of the year: each amount column and the box it holds.
struct CajaDelResultado {
  const char* columna;
  int caja;
};
inline constexpr CajaDelResultado kCajasDelResultado[] = {
    {"cuenta_bal_a", 240}, {"cuenta_bal_p", 241}, {"result_nat_p", 242}, {"result_nat_g", 243}};

// The dialogs of the tab, by the names the program registers them under.
inline constexpr const char* kVentanaDetalleBalance = "frmDetalleBalance";
inline constexpr const char* kVentanaTransferencia = "frmTransferencia";

// Empties the working trial balance and lays out the chart's accounts in code order, each
// with its code and the first 80 characters of its trimmed description, nothing else; the
// result of the year among them only `conResultado`. The caller holds the transaction.
void SiembraBalance(db::Database& db, bool conResultado);

}  // namespace zev::declaration
