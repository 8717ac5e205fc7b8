// The report job: the order of the report's parts, and what the user is told when it fails.
#include "printing/Trabajo.h"

#include <string>

#include "printing/Anexos.h"
#include "printing/Hoja5.h"
#include "printing/Hojas.h"
#include "printing/HojasTrabajo.h"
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

// ---- the layout -----------------------------------------------------------------------------

namespace {

// The report's first page, the orientation and the worksheets of a report with annexes.
void Anexos(Reporte& r) {
  r.NuevaHoja();
  r.Rep().ImprimeLinea(kVertical);
  // In this order: boxes 103, 105 and 108; the asset, depreciation and monthly-payment sheets
  // of 317, 328 and 128; the counterparts of 301, 304, 303, 335 and 337 and the details of 150,
  // 123, 136 and 125 that have rows; the hydrocarbon and mining annexes.
  ReporteAnexos1(r);
  ReporteAnexos(r, "317");
  ReporteAnexos(r, "328");
  ReporteAnexos(r, "128");
  AnexosDetalle(r);
}

// Lays out the report: the box values, the pages and, with annexes (ctx.impresion.bConAnexos),
// the worksheets. An error here is shown to the user and ends the layout; what was written
// stays in the file.
void ImprimeDeclaracion(Reporte& r, const Temas& temas) {
  auto& ctx = r.Ctx();
  try {
    r.CargaCasillas();
    pHoja1(r);
    pHoja2(r);
    pHoja3(r);
    pHoja4(r);
    pHoja5(r, temas);
    if (ctx.impresion.bConAnexos) Anexos(r);
  } catch (const rt::RuntimeError& e) {
    const bool impresora = e.Number() == kSinImpresora || e.Number() == kErrorImpresora;
    // No title of its own: the program's shows.
    ctx.desktop.MsgBox((impresora ? "Error - " : "") + e.Description(), forms::mb::Critical, "");
    return;
  }
  ctx.desktop.DoEvents();
}

}  // namespace

Cuentas CuentaAnexos(Reporte& r) {
  const Cuentas cuentas = CuentaTemas(r);
  ImprimeDeclaracion(r, cuentas.existe);
  return cuentas;
}

// ---- the job ----------------------------------------------------------------------------------

void GeneraReporte(shell::Context& ctx) {
  auto& impresion = ctx.impresion;
  impresion.iTotalHojas = 1;
  rt::TextFile archivo(ctx.sRutaRPT + "\\" + ctx.sNombreArchivo, rt::TextFile::Mode::Output);
  Reporte reporte(ctx, archivo);
  try {
    archivo.Print(kFuente);
    const long total = CuentaAnexos(reporte).iHojasReporte;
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
