/*
 * Turns a cell index into a month key or label, formats stored amounts for display, and reads,
 * clears and writes the TMPACTA rows of one assistant kind. Indices above 12 fall on the following
 * year's months under the fixed "2006"; all others use the declaration period. LeeActa keys rows
 * by per_pag, and GrabaFilaActa writes one row with as many amount columns as it is given, up to
 * four.
 */
#include "assistants/ActaMensual.h"

#include <array>

#include "runtime/Format.h"
#include "runtime/Text.h"

namespace zev::assistants {

namespace {

constexpr int kMesesDelAnio = 12;
constexpr const char* kAnioSiguiente = "2006";
constexpr std::array<const char*, 4> kColumnas{"saluti", "compen", "otrcre", "pago_r"};

// Index 14 gives month 2; indices 1 to 12 pass unchanged.
int Mes(int indice) { return indice > kMesesDelAnio ? indice - kMesesDelAnio : indice; }
std::string Anio(const shell::Context& ctx, int indice) {
  return indice > kMesesDelAnio ? kAnioSiguiente : ctx.sPeriodoDecl;
}

}  // namespace

std::string PerPag(const shell::Context& ctx, int indice) {
  // With period "2005", index 4 gives "200504" and index 13 gives "200601".
  return Anio(ctx, indice) + rt::Format(static_cast<double>(Mes(indice)), "00");
}

std::string RotuloMes(const shell::Context& ctx, int indice) {
  return rt::Format(static_cast<double>(Mes(indice)), "00") + " - " + Anio(ctx, indice);
}

std::string MontoMostrado(const std::string& guardado) { return rt::Format(rt::Trim(guardado), kMontoMostrado); }

std::map<std::string, declaration::FilaActa> LeeActa(shell::Context& ctx, std::string_view tipo) {
  std::map<std::string, declaration::FilaActa> filas;
  for (const auto& f : ctx.dbDatos.Query("SELECT per_pag, saluti, compen, otrcre, pago_r FROM TMPACTA"
                                         " WHERE tipo_asist = ?",
                                         {std::string(tipo)}))
    filas[f[0].Text()] = {f[0].Text(), f[1].Text(), f[2].Text(), f[3].Text(), f[4].Text()};
  return filas;
}

void BorraActa(shell::Context& ctx, std::string_view tipo) {
  ctx.dbDatos.Execute("DELETE FROM TMPACTA WHERE tipo_asist = ?", {std::string(tipo)});
}

void GrabaFilaActa(shell::Context& ctx, std::string_view tipo, std::string_view perPag,
                   std::span<const std::string> montos) {
  std::string columnas = "per_pag, tipo_asist, factor";
  std::string valores = "?, ?, 1";
  db::Params params{std::string(perPag), std::string(tipo)};
  // Amounts past the fourth are dropped; with fewer, the missing columns stay out of the insert.
  for (std::size_t k = 0; k < montos.size() && k < kColumnas.size(); ++k) {
    columnas += std::string(", ") + kColumnas[k];
    valores += ", ?";
    params.push_back(montos[k]);
  }
  ctx.dbDatos.Execute("INSERT INTO TMPACTA (" + columnas + ") VALUES (" + valores + ")", params);
}

}  // namespace zev::assistants
