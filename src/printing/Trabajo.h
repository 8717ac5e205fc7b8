#pragma once
// The declaration report job: it writes the declaration the print dialog chose (the selected
// declaration of the context, registered or sent, with annexes or not) into the spool file
// ctx.sNombreArchivo of the spool folder, for the preview to show or print.
#include <string>

#include "printing/Cuentas.h"
#include "printing/Reporte.h"
#include "shell/Context.h"

namespace zev::printing {

// Runs GeneraReporte under the hourglass. Its errors are answered by number under
// "Impresión" (53, 2055 and 55 silently); the file then keeps what was written, and a file
// that could not be made at all takes its spool row with it.
// `sTexto` is not used.
void ImprimeReporte(shell::Context& ctx, const std::string& sTexto);

// Counts the rows of the detail topics and the page total, then lays out the report: the box
// values, the pages and, with annexes (ctx.impresion.bConAnexos), the worksheets. An error of
// the counts reaches the caller; an error of the layout is shown to the user and ends it, what
// was written staying in the file.
Cuentas CuentaAnexos(Reporte& r);

// Opens the spool file, writes the report and closes it. ctx.impresion.iTotalHojas becomes the
// number of pages the file holds, whatever happens. A layout error is told and the file is
// still ended with its page total and colour; any other error reaches the caller, with what
// was written kept in the file.
void GeneraReporte(shell::Context& ctx);

}  // namespace zev::printing
