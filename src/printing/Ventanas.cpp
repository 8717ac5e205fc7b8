/*
 * Registers the three printing windows with ctx.windows, each under the name the program opens it
 * by.
 */
#include "printing/Ventanas.h"

#include "printing/FrmTipPrnR.h"
#include "printing/frmImpxPag.h"
#include "printing/frmPreview.h"
#include "shell/ModObjetos.h"

namespace zev::printing {

void RegistraVentanas(shell::Context& ctx) {
  ctx.windows.Register<frmPreview>(shell::ModObjetos::kVistaPrevia);
  ctx.windows.Register<FrmTipPrnR>(shell::ModObjetos::kImpresion);
  ctx.windows.Register<frmImpxPag>("frmImpxPag");
}

}  // namespace zev::printing
