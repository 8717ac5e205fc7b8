/*
 * Syncs the working table TMPF917BALANCE with a declaration's stored trial balance and reads it
 * back: ReconstruyeBalance seeds and fills it, TotalesBalance and ListadoBalance scan every
 * working row, and ResultadoGuardado reads the stored result row directly.
 */
#include "engine/BalanceDeTrabajo.h"

#include <string>

#include "platform/database/SqlList.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// The listing's fields: the code, then each amount right-aligned.
constexpr int kAnchoCodigo = 7;
// A row with n amounts is 3 + 7 + 15n characters wide.
constexpr int kAnchoMonto = 15;

}  // namespace

void ReconstruyeBalance(db::Database& db, const family::ClaveDeclaracion& clave) {
  // Seeding comes first so the UPDATE below has a row for each chart account to fill.
  SiembraBalance(db, false);

  db::Params valores = clave.Valores();
  // The bound code fills the trailing "Codigo<>?", keeping the stored result-of-year row out;
  // ResultadoGuardado reads it separately.
  valores.emplace_back(kCuentaResultado);
  const std::string origen =
      "SELECT * FROM " + clave.Tabla("F917BALANCE") + " WHERE " + clave.Condicion() + " and Codigo<>?";

  const std::string asignaciones = db::List(kCamposBalance, [](std::string_view c) { return std::string(c) + "=?"; });
  const std::string actualiza = "UPDATE TMPF917BALANCE SET " + asignaciones + " WHERE CODIGO = ?";
  for (const auto& guardada : db.Query(origen, valores)) {
    db::Params montos;
    // Amounts are pushed in kCamposBalance order and the code last, matching the "=?" placeholders
    // and then the WHERE.
    for (const char* c : kCamposBalance) montos.push_back(guardada[c]);
    montos.push_back(guardada["Codigo"]);
    // A stored code with no seeded row updates nothing, so it drops out.
    db.Execute(actualiza, montos);
  }
}

std::optional<std::map<int, std::string>> ResultadoGuardado(db::Database& db, const family::ClaveDeclaracion& clave) {
  db::Params valores = clave.Valores();
  valores.emplace_back(kCuentaResultado);
  const auto filas =
      db.Query("SELECT * FROM " + clave.Tabla("F917BALANCE") + " WHERE " + clave.Condicion() + " and Codigo=?", valores);
  if (filas.Empty()) return std::nullopt;
  std::map<int, std::string> resultado;
  // Only the first matching row is read; each listed column lands in its box as text.
  for (const auto& [columna, caja] : kCajasDelResultado) resultado[caja] = filas.First()[columna].Text();
  return resultado;
}

std::array<rt::Currency, kMontosBalance> TotalesBalance(db::Database& db) {
  std::array<rt::Currency, kMontosBalance> totales{};
  for (const auto& fila : db.Query("SELECT * FROM TMPF917BALANCE"))
    for (std::size_t k = 0; k < totales.size(); ++k) totales[k] += rt::Currency::FromVal(fila[kCamposBalance[k]].Text());
  return totales;
}

Cuadre Cuadra(rt::Currency izquierda, rt::Currency derecha) {
  // For example, 500 and 300 give {"0", "200"}, and 300 and 500 give {"200", "0"}.
  const std::string diferencia = rt::Abs(izquierda - derecha).ToString();
  if (izquierda > derecha) return {"0", diferencia};
  return {diferencia, "0"};
}

std::vector<std::string> ListadoBalance(db::Database& db, std::string_view ruc, Relleno izquierda, Relleno derecha) {
  std::string cabecera = rt::Space(10), subtitulos = rt::Space(3) + "Cuenta ";
  for (const auto& par : kParesBalance) {
    cabecera += par.cabecera;
    subtitulos += par.subtitulos;
  }
  std::vector<std::string> lineas{rt::Space(4) + "KOVAR",
                                  rt::Space(5) + "917" + rt::Space(90) + "BALANCE DE COMPROBACION HISTORICO",
                                  rt::Space(5) + "RUC : " + std::string(ruc),
                                  std::string(),
                                  cabecera,
                                  subtitulos};
  for (const auto& fila : db.Query("SELECT * FROM TMPF917BALANCE")) {
    std::string montos;
    for (const char* campo : kCamposBalance) montos += derecha(fila[campo].Text(), kAnchoMonto);
    // A row whose padded amounts are all blank is skipped; a "0" text survives the trim.
    if (rt::Trim(montos).empty()) continue;
    lineas.push_back(rt::Space(3) + izquierda(fila["codigo"].Text(), kAnchoCodigo) + montos);
  }
  return lineas;
}

}  // namespace zev::declaration
