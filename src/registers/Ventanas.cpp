#include "registers/Ventanas.h"

#include "registers/frmDetalleSocios.h"
#include "registers/frmFideicomiso.h"
#include "registers/frmRetDistribucionUtil.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmRetDistribucionUtil>("frmRetDistribucionUtil");
  ctx.dialogs.Register<frmFideicomiso>("frmFideicomiso");
}

}  // namespace zev::registers
