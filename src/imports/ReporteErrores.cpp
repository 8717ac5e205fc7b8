/*
 * Writes the error report in the report mark-up, keeping its own line and page counters.
 * InsertaLineaRep places each line below the one before, and once a page is full it starts a new
 * page and writes its heading. The heading's own seven lines also go through InsertaLineaRep, so
 * they take the first places of each page.
 */
#include "imports/ReporteErrores.h"

#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::imports {

namespace {

constexpr int kX = 100;
constexpr int kYBase = 700;
constexpr int kPaso = 270;
constexpr int kTamano = 8;
constexpr int kLineasPorPagina = 50;
constexpr const char* kSangria = "     ";

constexpr const char* kTitulosColumnas = "Tipo Documento   Numero Documento    Descripcion Error";
constexpr const char* kRayas =
    "--------------   -----------------   "
    "-----------------------------------------------------------------------------";

}  // namespace

void ReporteErrores::CabeceraReporte(std::string_view pagina) {
  const rt::DateTime ahora = clock_.Now();
  // Mark-up lines are written without a position and do not move the line counter.
  imp_.ImprimeLinea("<!font!>Courier New<!/font!>");
  if (encabezado_.conHojas) imp_.ImprimeLinea("<!nHojas!>1<!/nHojas!>");
  imp_.ImprimeLinea("<!fontsize!>8<!/fontsize!>");
  imp_.ImprimeLinea("<!bold!>");
  // The page text counts from zero: "0000" shows "Pag . 1".
  InsertaLineaRep(ahora.ToDmy() + rt::Space(90) + "Pag . " + rt::CStr(rt::Val(pagina) + 1));
  InsertaLineaRep(ahora.ToHms());
  InsertaLineaRep(rt::Space(10) + encabezado_.titulo);
  InsertaLineaRep("RUC :" + encabezado_.sRuc);
  InsertaLineaRep("");
  InsertaLineaRep(kTitulosColumnas);
  InsertaLineaRep(kRayas);
  imp_.ImprimeLinea("<!/bold!>");
}

void ReporteErrores::InsertaLineaRep(std::string_view texto) {
  try {
    imp_.ImprimeValor(kX, static_cast<std::int16_t>(kYBase + kPaso * iLineaRep), kSangria + std::string(texto), false,
                      kTamano, iPaginaRep);
  } catch (const rt::RuntimeError&) {
    // A line the file would not take is lost alone; the report goes on.
  }
  if (++iLineaRep <= kLineasPorPagina) return;
  imp_.ImprimePos(0, 0, "pNuevaHoja", false, kTamano, iPaginaRep);
  ++iPaginaRep;
  iLineaRep = 1;
  CabeceraReporte(rt::Format(static_cast<double>(iPaginaRep), "0000"));
}

}  // namespace zev::imports
