#pragma once
// The working trial balance of an open declaration: rebuilt from the chart and the stored
// amounts, its column totals, the result of the year that balances a pair of them, and its
// fixed-width listing.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TablaBalance.h"
#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "runtime/Currency.h"

namespace zev::declaration {

// What the tab's list shows: every working row.
inline constexpr const char* kFilasBalance = "SELECT * FROM TMPF917BALANCE ";

// Empties the working trial balance, lays out the chart's accounts but the result of the year,
// and gives each the amounts the declaration of `clave` stored for it. A stored account that
// the chart no longer has is left out. The caller holds the transaction.
void ReconstruyeBalance(db::Database& db, const family::ClaveDeclaracion& clave);

// The result of the year the declaration of `clave` stored, by box, an empty amount as "";
// none when it stored no such row.
std::optional<std::map<int, std::string>> ResultadoGuardado(db::Database& db, const family::ClaveDeclaracion& clave);

// The working table's column sums in the fixed order, exact; 0 for an empty table. A text
// counts by its leading number: "1,234" adds 1.
std::array<rt::Currency, kMontosBalance> TotalesBalance(db::Database& db);

// The two sides of a pair balanced: the smaller side gets the difference, the larger one "0"
// (the left one gets it when they are equal).
struct Cuadre {
  std::string izquierda, derecha;
};
Cuadre Cuadra(rt::Currency izquierda, rt::Currency derecha);

// A fixed field's padding: `text` made `n` characters wide.
using Relleno = std::string (*)(std::string_view text, int n);

// The listing of the working trial balance of the taxpayer `ruc`: its heading lines, then one
// line per account with any amount (a "0" is one), the code padded by `izquierda` and each
// amount by `derecha` in fixed fields.
std::vector<std::string> ListadoBalance(db::Database& db, std::string_view ruc, Relleno izquierda, Relleno derecha);

}  // namespace zev::declaration
