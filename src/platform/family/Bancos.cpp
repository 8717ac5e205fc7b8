/*
 * Looks up a bank's short name in the PARAM code table, binding group and code as parameters and
 * cutting a fixed slice from Funcion.
 */
#include "platform/family/Bancos.h"

#include "runtime/Text.h"

namespace zev::family {

namespace {
constexpr std::string_view kGrupoBancos = "004";
constexpr long kInicioNombreCorto = 38;
constexpr long kLargoNombreCorto = 12;
}  // namespace

std::string GetBanco(db::Database& db, std::string_view codigo) {
  const auto filas = db.Query("SELECT Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?", {kGrupoBancos, codigo});
  // An unknown code gives an empty name, not an error.
  if (filas.Empty()) return {};
  return rt::Trim(rt::Mid(filas.First()["Funcion"].Text(), kInicioNombreCorto, kLargoNombreCorto));
}

}  // namespace zev::family
