#include "registers/Ventanas.h"

#include "registers/frmDetalleDesmedros.h"
#include "registers/frmDetalleMermas.h"
#include "registers/frmDetalleDonaciones.h"
#include "registers/frmDetalleSocios.h"
#include "registers/frmPerdidasExtraord.h"
#include "registers/frmDetVehiculos.h"
#include "registers/frmDetalleAlquileres.h"
#include "registers/frmDetalleRegalias.h"
#include "registers/frmDetalleSocios.h"
#include "registers/frmOperacFinancieras.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmDetalleMermas>("frmDetalleMermas");
  ctx.dialogs.Register<frmDetalleDesmedros>("frmDetalleDesmedros");
  ctx.dialogs.Register<frmPerdidasExtraord>("frmPerdidasExtraord");
  ctx.dialogs.Register<frmDetalleDonaciones>("frmAnexo227");
  ctx.dialogs.Register<frmDetVehiculos>("frmDetVehiculos");
  ctx.dialogs.Register<frmDetalleRegalias>("frmDetalleRegalias");
  ctx.dialogs.Register<frmDetalleAlquileres>("frmDetalleAlquileres");
  ctx.dialogs.Register<frmOperacFinancieras>("frmOperacFinancieras");
}

}  // namespace zev::registers
