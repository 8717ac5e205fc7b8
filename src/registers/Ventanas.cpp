#include "registers/Ventanas.h"

#include "registers/frmDetalleDonaciones.h"
#include "registers/frmDetalleSocios.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmDetalleDonaciones>("frmAnexo227");
}

}  // namespace zev::registers
