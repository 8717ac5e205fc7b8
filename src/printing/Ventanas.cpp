#include "printing/Ventanas.h"

#include "printing/frmPreview.h"
#include "shell/ModObjetos.h"

namespace zev::printing {

void RegistraVentanas(shell::Context& ctx) { ctx.windows.Register<frmPreview>(shell::ModObjetos::kVistaPrevia); }

}  // namespace zev::printing
