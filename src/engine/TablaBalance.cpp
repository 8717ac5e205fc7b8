/*
 * Rebuilds the working trial balance from the chart of accounts: each account gets a row holding
 * only its code and a shortened description.
 */
#include "engine/TablaBalance.h"

#include <string>

#include "platform/database/Database.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {
constexpr long kLargoDescripcion = 80;
}  // namespace

void SiembraBalance(db::Database& db, bool conResultado) {
  // Emptied first, so that a second call does not leave the earlier rows beside the new ones.
  db.Execute("DELETE FROM TMPF917BALANCE");
  const std::string cuentas =
      conResultado ? "SELECT * FROM F917BALCUEN ORDER BY codigo" : "SELECT * FROM F917BALCUEN WHERE codigo<>? ORDER BY codigo";
  // Only the filtered query has a placeholder, so the result account is bound for it alone.
  const db::Params params = conResultado ? db::Params{} : db::Params{kCuentaResultado};
  for (const auto& cuenta : db.Query(cuentas, params))
    db.Execute("INSERT INTO TMPF917BALANCE (codigo, descrip) VALUES (?, ?)",
               {cuenta["codigo"], rt::Left(rt::Trim(cuenta["descrip"].Text()), kLargoDescripcion)});
}

}  // namespace zev::declaration
