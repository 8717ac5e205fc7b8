#pragma once
// The counts of a report, made before its layout: which detail topics have rows, so that the
// lists after page 5 print only theirs, and the page total the file announces. Errors of the
// queries reach the caller.
#include "printing/Reporte.h"

namespace zev::printing {

// Which detail topics have rows.
struct Temas {
  bool bExisteReduit = false;
  bool bExistePerExtra = false;
  bool bExisteSocios = false;
  bool bExisteMermas = false;
  bool bExisteDesmedros = false;
  bool bExisteRegalias = false;
  bool bExisteOperFin1 = false;
  bool bExisteOperFin2 = false;
  bool bExisteAlquiler = false;
  bool bExisteReorg = false;
  bool bExisteVehic = false;
};

struct Cuentas {
  Temas existe;
  long iHojasReporte = 0;
};

// The topics' flags and the page total; with annexes (ctx.impresion.bConAnexos) the pages of
// the worksheets and of the annexes count too.
Cuentas CuentaTemas(const Reporte& r);
// The pages of the counterpart detail of box `casilla`, 50 rows a page; 0 without rows.
int HojasDetalleCasilla(const Reporte& r, int casilla);
// Rows of the hydrocarbon and mining annexes and of the reorganised companies.
long CuentaHidrocarburos(const Reporte& r);
long CuentaMineria(const Reporte& r);
long CuentaReorganizacion(const Reporte& r);

}  // namespace zev::printing
