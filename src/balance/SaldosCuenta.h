#pragma once
// What an account's given amounts derive, by the account's kind: the ledger sums, the balance
// at 31/12/2005 and the adjusted balance split into the account's pair of result columns. The
// per-account editor runs the two steps as the user types; the import runs both on each line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/Currency.h"

namespace zev::balance {

// The kinds of account that carry amounts, as the chart's `indica` names them.
inline constexpr std::string_view kCuentaDeBalance = "1";
inline constexpr std::string_view kCuentaDeResultado = "2";

// What an account's kind makes of each pair of columns: the amounts the user gives, those
// derived from them, and those the kind has none of (left empty).
enum class Uso : std::uint8_t { Dado, Derivado, Ninguno };
Uso UsoDe(std::size_t par, std::string_view tipo);

// A pair of columns: the debit (or left) side and the credit (or right) side.
struct Lados {
  rt::Currency debe, haber;
};

// The ledger sums: opening balance and movement added, side by side, for a balance-sheet
// account; the movement alone for a result account (it has no opening balance); none for any
// other kind.
std::optional<Lados> SumasDelMayor(std::string_view tipo, Lados inicial, Lados movimiento);

struct Saldos {
  Lados saldo;         // the balance at 31/12/2005: a debtor or a creditor one, the other side 0
  std::size_t par;     // the pair of the split: the balance-sheet or the results columns
  Lados distribucion;  // the adjusted balance on its side (a debit or zero left), the other 0
};

// From the ledger sums and the transfers and cancellations, for a balance-sheet or a result
// account; none for any other kind.
std::optional<Saldos> SaldosDeCuenta(std::string_view tipo, Lados sumas, Lados transferencias);

}  // namespace zev::balance
