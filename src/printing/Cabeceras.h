#pragma once
// The headers of the detail lists. Each writes its title a line above box top `y1`, its block
// of two lines from `y1` down and its captions from text line `y`, all in size `tamano` on
// sheet `hoja`.
#include <cstdint>

#include "printing/Reporte.h"

namespace zev::printing {

void CabeceraDistribUtil(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
void CabeceraPerdExtraord(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
void CabeceraSocios(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
void CabeceraMermas(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
void CabeceraDesmedros(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
void CabeceraRegalias(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
// Kind 1: the operations administered for the taxpayer; any other: those it administers.
void CabeceraOperFin(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja, std::uint8_t tipo);
void CabeceraAlquileres(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
void CabeceraReorganizacion(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
// The counterpart detail of a balance-sheet box.
void CabeceraAnexoCasEF(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja,
                        std::int16_t casilla);
// The breakdown of box 136 or 125 (credits), 123 (foreign tax) or any other (150).
void CabeceraAnexoDetalle(Reporte& r, std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja,
                          std::int16_t casilla);

}  // namespace zev::printing
