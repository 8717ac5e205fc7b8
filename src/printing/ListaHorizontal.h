#pragma once
// The landscape list of a register, 23 rows a page. Only the vehicle register "F917VEHIC" is
// known: another table writes nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/database/Database.h"
#include "printing/Reporte.h"

namespace zev::printing {

// The declaration's rows of `tabla` on landscape pages from sheet `hoja` on, under `titulo`;
// iHoja is left on the last sheet.
void ImprimeListaHorizontal(Reporte& r, std::string_view tabla, std::string_view titulo, std::int16_t hoja);
void CabeceraListaHorizontal(Reporte& r, std::int16_t hoja, std::int16_t y, std::string_view tabla, int tamano);
void ImprimeFilaHorizontal(Reporte& r, std::int16_t hoja, std::int16_t y, const db::Row& fila,
                           std::string_view tabla, int tamano);
// A vehicle category with its range ("A3 : 1501 a 2000 cc"); "" for an unknown one.
std::string DescCategoria(std::string_view codigo);

}  // namespace zev::printing
