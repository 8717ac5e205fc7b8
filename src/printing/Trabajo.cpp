// The report job: the counts of the detail topics and the page total, the order of the
// report's parts, and what the user is told when it fails.
#include "printing/Trabajo.h"

#include <algorithm>
#include <string>

#include "engine/Casillas.h"
#include "engine/TemasDetalle.h"
#include "platform/printer/Markup.h"
#include "printing/Reporte.h"
#include "runtime/FileSystem.h"
#include "runtime/TextFile.h"
#include "shell/ListaDeclaraciones.h"
#include "shell/RespuestasError.h"
#include "shell/Spool.h"

namespace zev::printing {

namespace {

constexpr std::string_view kFuente = "<!font!>Courier New<!/font!>";
constexpr std::string_view kColor = "<!Color!>&H00FFFFC0&<!/Color!>";
constexpr std::string_view kVertical = "<!Orientacion!>V<!/Orientacion!>";

// How a topic's rows make pages: whole pages of `filas` rounded up, or, for the
// non-domiciled beneficiaries, the whole part of rows / `filas` plus one.
enum class Paginado { Techo, EnteroMasUna };

struct Tema {
  Reporte::Consulta consulta;
  int filas;
  Paginado paginado;
  bool Reporte::Temas::*bandera;  // none: the topic has no flag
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

using T = Reporte::Temas;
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

// Errors the layout tells with "Error - " before their description: the printer's.
constexpr int kSinImpresora = 482;
constexpr int kErrorImpresora = 484;

constexpr shell::RespuestaError kRespuestas[] = {
    {53, nullptr},
    {2055, nullptr},
    {482, "No existe una impresora seleccionada.Verifique."},
    {20545, "La Impresión ha sido Cancelada."},
    {380, "No Existe Información a Imprimir.Verifique."},
    {55, nullptr},
};

// Ends the file with what was written, after an error that the caller tells the user.
// A report whose file could not be made at all leaves no row in the spool to list it.
void OlvidaSinArchivo(shell::Context& ctx) {
  if (ctx.sNombreArchivo.empty() || rt::FileExists(ctx.sRutaRPT + "\\" + ctx.sNombreArchivo)) return;
  try {
    shell::ModFuncionesGenerales::BorraSpool(ctx, ctx.sNombreArchivo);
  } catch (const rt::RuntimeError&) {
    // The write's error is the one the user hears about.
  }
}

void CierraTrasError(rt::TextFile& archivo) {
  try {
    archivo.Close();
  } catch (const rt::RuntimeError&) {
    // The first error is the one the user hears about.
  }
}

}  // namespace

// ---- the counts -----------------------------------------------------------------------------

long Reporte::Filas(const Consulta& consulta) {
  const auto clave = Clave();
  std::string sql = "SELECT COUNT(*) FROM " + clave.Tabla(consulta.tabla) + " WHERE " + clave.Condicion();
  db::Params valores = clave.Valores();
  if (consulta.condicion) {
    sql += std::string(" AND ") + consulta.condicion;
    valores.push_back(consulta.valor);
  }
  return static_cast<long>(ctx_.dbDatos.Query(sql, valores).First()[0].Integer());
}

int Reporte::HojasDetalleCasilla(int casilla) {
  const std::string tabla = TablaDetalle(casilla);
  const long filas = Filas({tabla.c_str(), "val(CASILLA)=?", casilla});
  return static_cast<int>((filas + kFilasDetalle - 1) / kFilasDetalle);
}

long Reporte::CuentaHidrocarburos() { return Filas({"F917HIDROCAR"}); }
long Reporte::CuentaMineria() { return Filas({"F917MINERIA"}); }
long Reporte::CuentaReorganizacion() { return Filas(kReorganizadas); }

void Reporte::CuentaAnexos() {
  CuentaTemas();
  ImprimeDeclaracion();
}

void Reporte::CuentaTemas() {
  temas_ = {};
  long hojas = 0;
  for (const auto& tema : kTemas) {
    const long filas = Filas(tema.consulta);
    if (tema.bandera) temas_.*tema.bandera = filas > 0;
    hojas += Hojas(filas, tema);
  }
  if (ctx_.impresion.bConAnexos) {
    hojas += kHojasFijasConAnexos;
    for (int casilla : declaration::CasillasConDetalle())
      if (casilla != kReorganizacion) hojas += HojasDetalleCasilla(casilla);
    hojas += CuentaHidrocarburos() + CuentaMineria() + CuentaReorganizacion();
  } else {
    hojas += kHojasFijas;
  }
  iHojasReporte_ = hojas + kHojaFinal;
}

std::int16_t Reporte::HojasEscritas() const {
  return static_cast<std::int16_t>(std::max(1, rep_.UltimaHoja() + 1));
}

// ---- the layout -----------------------------------------------------------------------------

void Reporte::ImprimeDeclaracion() {
  try {
    CargaCasillas();
    pHoja1();
    pHoja2();
    pHoja3();
    pHoja4();
    pHoja5();
    if (ctx_.impresion.bConAnexos) Anexos();
  } catch (const rt::RuntimeError& e) {
    const bool impresora = e.Number() == kSinImpresora || e.Number() == kErrorImpresora;
    // No title of its own: the program's shows.
    ctx_.desktop.MsgBox((impresora ? "Error - " : "") + e.Description(), forms::mb::Critical, "");
    return;
  }
  ctx_.desktop.DoEvents();
}

void Reporte::Anexos() {
  SetHoja(static_cast<std::int16_t>(iHoja_ + 1));
  rep_.ImprimePos(0, 0, printer::markup::kPageBreak, false, 8, iHoja_);
  rep_.ImprimeLinea(kVertical);
  // In this order: boxes 103, 105 and 108; the asset, depreciation and monthly-payment sheets
  // of 317, 328 and 128; the counterparts of 301, 304, 303, 335 and 337 and the details of 150,
  // 123, 136 and 125 that have rows; the hydrocarbon and mining annexes.
  ReporteAnexos1();
  ReporteAnexos("317");
  ReporteAnexos("328");
  ReporteAnexos("128");
  AnexosDetalle();
}

// ---- the job ----------------------------------------------------------------------------------

void GeneraReporte(shell::Context& ctx) {
  auto& impresion = ctx.impresion;
  impresion.iTotalHojas = 1;
  rt::TextFile archivo(ctx.sRutaRPT + "\\" + ctx.sNombreArchivo, rt::TextFile::Mode::Output);
  Reporte reporte(ctx, archivo);
  try {
    archivo.Print(kFuente);
    reporte.CuentaAnexos();
    const long total = reporte.iHojasReporte();
    archivo.Print("<!nHojas!>" + std::to_string(total > 1 ? total : 1) + "<!/nHojas!>");
    archivo.Print(kColor);
  } catch (const rt::RuntimeError&) {
    impresion.iTotalHojas = reporte.HojasEscritas();
    CierraTrasError(archivo);
    throw;
  }
  // The page-range dialog offers the pages the file holds: the count above also counts
  // pages that are not written.
  impresion.iTotalHojas = reporte.HojasEscritas();
  archivo.Close();
  ctx.desktop.SetMousePointer(forms::MousePointer::Default);
  ctx.desktop.DoEvents();
}

void ImprimeReporte(shell::Context& ctx, const std::string&) {
  shell::RelojDeArena reloj(ctx.desktop);
  try {
    GeneraReporte(ctx);
  } catch (const rt::RuntimeError& e) {
    shell::RespondeError(ctx, e, {kRespuestas, true});
    OlvidaSinArchivo(ctx);
  }
}

}  // namespace zev::printing
