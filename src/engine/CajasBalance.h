#pragma once
// The balance editor's box arrays, one a pair of the balance table. The table and the balance
// dialogs' handlers both name them, and the dialogs see the engine, never the reverse: each
// name is written once here.

namespace zev::declaration::cajas_balance {

inline constexpr const char* txtSaldoIni = "txtSaldoIni";
inline constexpr const char* txtMovEjer = "txtMovEjer";
inline constexpr const char* txtSumaMayor = "txtSumaMayor";
inline constexpr const char* txtSaldo = "txtSaldo";
inline constexpr const char* txtTransferCancela = "txtTransferCancela";
inline constexpr const char* txtCuentasBalance = "txtCuentasBalance";
inline constexpr const char* txtResultados = "txtResultados";

}  // namespace zev::declaration::cajas_balance
