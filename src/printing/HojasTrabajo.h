#pragma once
// The annex worksheets of a report printed with annexes: their two entry points, and as data
// the fixed texts and frames of each sheet in their order, the items of the additions and
// deductions, the asset classes and the value columns of the asset grids (HojasTrabajoTablas.cpp),
// which HojasTrabajo.cpp lays out.
#include <array>
#include <span>
#include <string_view>

#include "printing/Reporte.h"

namespace zev::printing {

// The additions, deductions and loss compensation on three sheets, the first being the one
// the layout has just started (iHoja); iHoja is left on the third.
void ReporteAnexos1(Reporte& r);
// The worksheet of box "317", "328" or "128" on a sheet of its own after iHoja, which is left
// on it; any other box writes nothing. The flag is the caller's and changes nothing.
void ReporteAnexos(Reporte& r, std::string_view casilla, bool conSaldos = false);

}  // namespace zev::printing

namespace zev::printing::hojastrabajo {

// A fixed text when `texto` is set, else a frame from (x1, y1) to (x2, y2).
struct Marca {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const char* texto = nullptr;
  bool negrita = false;
  int tamano = 8;
};
constexpr Marca T(int x, int y, const char* texto, bool negrita = false, int tamano = 8) {
  return {x, y, 0, 0, texto, negrita, tamano};
}
constexpr Marca C(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }

// ---- the additions, deductions and loss compensation ----------------------------------------------

// One item of the additions or deductions, in box order from the first addition: the sheet
// after the first it stands on, the y of its first line, its height and its lines (caption,
// then legal basis).
struct Item {
  int hoja;
  int y;
  int alto;
  std::array<const char*, 4> lineas;
};

// A range of boxes added up into one total.
struct Seccion {
  int desde, hasta;
};
inline constexpr Seccion kAdiciones{520, 546};
inline constexpr Seccion kDeducciones{547, 554};
inline constexpr Seccion kPerdidas{881, 884};
inline constexpr Seccion kCompensadas{885, 888};

extern const std::span<const Item> kItems;
extern const std::span<const Marca> kCabeceraSeccion;  // from a section's top at 0
extern const std::span<const Marca> kMontoContinuado;
extern const std::span<const Marca> kCompensacion;
inline constexpr const char* kTituloAdiciones =
    "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)";
inline constexpr const char* kTituloDeducciones =
    "II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)";

// A year of the loss table, in the order of its balance and compensation boxes; the totals
// follow on the next line.
struct Ejercicio {
  const char* etiqueta;
  int y;
};
extern const std::span<const Ejercicio> kEjercicios;

// ---- the fixed-asset and depreciation movements -------------------------------------------------

struct Clase {
  std::array<const char*, 3> lineas;
  int alto;
  const char* primeraSinComa = nullptr;  // the first line where a grid drops its comma
};
extern const std::span<const Clase> kClases;

enum class Celda { Monto, Tasa, Retiro };

struct Columna {
  int x;
  const char* columna;
  Celda celda = Celda::Monto;
};

struct Tramo {
  int x1, x2;
};

struct Grilla {
  std::span<const Marca> cabecera;
  std::span<const Columna> columnas;
  std::span<const Tramo> tramos;
  int dy;             // below the first grid's rows
  bool sinComa;       // the class captions' short first line
};

struct HojaActivos {
  const char* casilla;
  const char* tabla;
  const char* titulo;
  std::array<Grilla, 2> grillas;
  const char* total;
};
extern const HojaActivos kActivoFijo;
extern const HojaActivos kDepreciacion;
extern const std::span<const Marca> kBloqueTitulo;  // after the title

// ---- the monthly payments, retentions and earlier balances -----------------------------------------

extern const std::span<const Marca> kCabeceraPagos;
extern const std::span<const Marca> kCabeceraRetenciones;

// A column of the monthly payments: where its field stands and the schedule's column.
struct ColumnaPago {
  int x;
  const char* columna;
};
extern const std::span<const ColumnaPago> kColumnasPago;
extern const std::span<const Tramo> kTramosPago;  // the frames of a month's row

struct Saldo {
  const char* leyenda;
  const char* numero;
  int casilla;
};
extern const std::span<const Saldo> kSaldos;

}  // namespace zev::printing::hojastrabajo
