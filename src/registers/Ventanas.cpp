#include "registers/Ventanas.h"

#include "registers/frmDetVehiculos.h"
#include "registers/frmDetalleSocios.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmDetVehiculos>("frmDetVehiculos");
}

}  // namespace zev::registers
