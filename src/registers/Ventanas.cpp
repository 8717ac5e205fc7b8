#include "registers/Ventanas.h"

#include "registers/frmDetalleSocios.h"
#include "registers/frmGastosNoDomDet.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmGastosNoDomDet>("frmGastosNoDomDet");
}

}  // namespace zev::registers
