#include "registers/Ventanas.h"

#include "registers/HojaAnexo.h"
#include "registers/frmDetalleSocios.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmDetalleHidrocarburos>("frmDetalleHidrocarburos");
  ctx.dialogs.Register<frmDetalleMineras>("frmDetalleMineras");
}

}  // namespace zev::registers
