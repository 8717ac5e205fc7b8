#pragma once
// Pages 1 to 4 of the printed declaration, on sheets 0 to 3: the official form's rows and
// fixed items. Page 3 loads the payment (Reporte::CargaPago) to choose its cash or cheque rows.
#include "printing/Reporte.h"

namespace zev::printing {

void pHoja1(Reporte& r);
void pHoja2(Reporte& r);
void pHoja3(Reporte& r);
void pHoja4(Reporte& r);

}  // namespace zev::printing
