// The counts of the detail topics and the page total.
#include "printing/Cuentas.h"

#include <string>

#include "engine/Casillas.h"
#include "engine/TemasDetalle.h"

namespace zev::printing {

namespace {

// How a topic's rows make pages: whole pages of `filas` rounded up, or, for the
// non-domiciled beneficiaries, the whole part of rows / `filas` plus one.
enum class Paginado { Techo, EnteroMasUna };

struct Tema {
  Reporte::Consulta consulta;
  int filas;
  Paginado paginado;
  bool Temas::*bandera;  // none: the topic has no flag
};

// The stored table whose rows detail a box, as the catalogue names it.
std::string TablaDetalle(int casilla) {
  const char* tema = declaration::CasillaDe(casilla).detalle;
  return tema ? declaration::temas::Guardada(tema) : std::string();
}

// The reorganisation's rows are detailed in the box's table too, but the count takes them as
// a topic of their own, not as worksheets of the box.
constexpr int kReorganizacion = 278;
const std::string kTablaReorganizadas = TablaDetalle(kReorganizacion);

using T = Temas;
const Reporte::Consulta kReorganizadas{kTablaReorganizadas.c_str(), "Casilla=?", "278"};

const Tema kTemas[] = {
    {{"F917NODOMIC"}, 24, Paginado::EnteroMasUna, nullptr},
    {{"F917REDUIT"}, 50, Paginado::Techo, &T::bExisteReduit},
    {{"F917PEREXTRA"}, 50, Paginado::Techo, &T::bExistePerExtra},
    {{"F917SOCIOS"}, 50, Paginado::Techo, &T::bExisteSocios},
    {{"F917MERMAS"}, 50, Paginado::Techo, &T::bExisteMermas},
    {{"F917DESMEDROS"}, 50, Paginado::Techo, &T::bExisteDesmedros},
    {{"F917REGALIAS"}, 50, Paginado::Techo, &T::bExisteRegalias},
    {{"F917OPERFIN", "ind_tipo_oper=?", 1}, 50, Paginado::Techo, &T::bExisteOperFin1},
    {{"F917OPERFIN", "ind_tipo_oper=?", 2}, 50, Paginado::Techo, &T::bExisteOperFin2},
    {{"F917ALQUILER"}, 50, Paginado::Techo, &T::bExisteAlquiler},
    {kReorganizadas, 50, Paginado::Techo, &T::bExisteReorg},
    {{"F917VEHIC"}, 23, Paginado::Techo, &T::bExisteVehic},
};

constexpr int kFilasDetalle = 50;

// Fixed pages without annexes (pages 1 to 5) and with them (the worksheets of boxes 103, 105,
// 108, 317, 328 and 128 besides), and the one page the count adds at the end.
constexpr long kHojasFijas = 5;
constexpr long kHojasFijasConAnexos = 10;
constexpr long kHojaFinal = 1;

long Hojas(long filas, const Tema& tema) {
  if (tema.paginado == Paginado::EnteroMasUna) return filas / tema.filas + 1;
  return (filas + tema.filas - 1) / tema.filas;
}

}  // namespace

int HojasDetalleCasilla(const Reporte& r, int casilla) {
  const std::string tabla = TablaDetalle(casilla);
  const long filas = r.Cuenta({tabla.c_str(), "val(CASILLA)=?", casilla});
  return static_cast<int>((filas + kFilasDetalle - 1) / kFilasDetalle);
}

long CuentaHidrocarburos(const Reporte& r) { return r.Cuenta({"F917HIDROCAR"}); }
long CuentaMineria(const Reporte& r) { return r.Cuenta({"F917MINERIA"}); }
long CuentaReorganizacion(const Reporte& r) { return r.Cuenta(kReorganizadas); }

Cuentas CuentaTemas(const Reporte& r) {
  Cuentas cuentas;
  long hojas = 0;
  for (const auto& tema : kTemas) {
    const long filas = r.Cuenta(tema.consulta);
    if (tema.bandera) cuentas.existe.*tema.bandera = filas > 0;
    hojas += Hojas(filas, tema);
  }
  if (r.Ctx().impresion.bConAnexos) {
    hojas += kHojasFijasConAnexos;
    for (int casilla : declaration::CasillasConDetalle())
      if (casilla != kReorganizacion) hojas += HojasDetalleCasilla(r, casilla);
    hojas += CuentaHidrocarburos(r) + CuentaMineria(r) + CuentaReorganizacion(r);
  } else {
    hojas += kHojasFijas;
  }
  cuentas.iHojasReporte = hojas + kHojaFinal;
  return cuentas;
}

}  // namespace zev::printing
