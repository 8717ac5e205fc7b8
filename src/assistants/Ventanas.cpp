#include "assistants/Ventanas.h"

#include "assistants/frmDetalleCasilla332.h"
#include "assistants/frmInverExtranjero.h"
#include "shell/ModObjetos.h"

namespace zev::assistants {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmInverExtranjero>("frmInverExtranjero");
  ctx.dialogs.Register<frmDetalleCasilla332>("frmAnexo332");
}

}  // namespace zev::assistants
