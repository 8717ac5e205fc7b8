#pragma once
// The monthly schedules of the working table TMPACTA that the assistants of boxes 126, 128,
// 130 and 131 keep: one kind (tipo_asist) each, a row a month keyed "yyyymm".
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/Casillero.h"
#include "shell/Context.h"

namespace zev::assistants {

// The amounts as the cells show them and as the rows keep them.
inline constexpr const char* kMontoEditado = "#########0";
inline constexpr const char* kMontoMostrado = "#,###,###,##0";

// The month of cell `indice`: 1 to 12 are the months of the declaration year, 13 to 16
// January to April of the next, which the schedules always key as "2006".
std::string PerPag(const shell::Context& ctx, int indice);

// The month labels: "04 - 2005".
std::string RotuloMes(const shell::Context& ctx, int indice);

// A stored amount as a cell shows it: a Null or blank one leaves the cell blank.
std::string MontoMostrado(const std::string& guardado);

// The rows of kind `tipo`, by month.
std::map<std::string, declaration::FilaActa> LeeActa(shell::Context& ctx, std::string_view tipo);

// Every row of kind `tipo` goes, months no dialog shows included.
void BorraActa(shell::Context& ctx, std::string_view tipo);

// One row of kind `tipo` for month `perPag`, factor 1: `montos` fill saluti, compen, otrcre
// and pago_r in that order; the columns after them stay unset.
void GrabaFilaActa(shell::Context& ctx, std::string_view tipo, std::string_view perPag,
                   std::span<const std::string> montos);

}  // namespace zev::assistants
