#pragma once
// The annexes of boxes and registers in a report with annexes. Each starts on the sheet after
// iHoja and leaves iHoja on its last sheet.
#include <cstdint>

#include "printing/Reporte.h"

namespace zev::printing {

// The counterparts of a balance-sheet box, 50 a sheet.
void ReporteAnexosCasEF(Reporte& r, std::int16_t casilla);
// The items of box 150, 123, 136 or 125, 50 a sheet; another box reads box 150's table.
void ReporteAnexosDetalle(Reporte& r, std::int16_t casilla);
// One sheet for each hydrocarbons block, one for each mining concession.
void ReporteHidrocarburos(Reporte& r);
void ReporteMineria(Reporte& r);
// Those of the annexes above that have rows, in their order.
void AnexosDetalle(Reporte& r);

}  // namespace zev::printing
