#include "registers/Ventanas.h"

#include "registers/HojaAnexo.h"
#include "registers/frmDetalleDesmedros.h"
#include "registers/frmDetalleMermas.h"
#include "registers/frmDetalleSocios.h"
#include "registers/frmPerdidasExtraord.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmDetalleMermas>("frmDetalleMermas");
  ctx.dialogs.Register<frmDetalleDesmedros>("frmDetalleDesmedros");
  ctx.dialogs.Register<frmPerdidasExtraord>("frmPerdidasExtraord");
  ctx.dialogs.Register<frmDetalleHidrocarburos>("frmDetalleHidrocarburos");
  ctx.dialogs.Register<frmDetalleMineras>("frmDetalleMineras");
}

}  // namespace zev::registers
