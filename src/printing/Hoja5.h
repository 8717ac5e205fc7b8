#pragma once
// Page 5 of the printed declaration on sheet 4, then the non-domiciled expenses and the
// detail lists of the topics that have rows (the vehicles' on landscape sheets).
#include "printing/Cuentas.h"
#include "printing/Reporte.h"

namespace zev::printing {

// iHoja is left on the last sheet written.
void pHoja5(Reporte& r, const Temas& existe);

}  // namespace zev::printing
