#include "registers/Ventanas.h"

#include "registers/frmAsistGastosSujRet.h"
#include "registers/frmDetalleSocios.h"
#include "registers/frmGastosNoDomDet.h"
#include "registers/frmNoDomic.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmGastosNoDomDet>("frmGastosNoDomDet");
  ctx.dialogs.Register<frmAsistGastosSujRet>("frmAsistGastosSujRet");
  ctx.dialogs.Register<frmNoDomic>("frmNoDomic");
}

}  // namespace zev::registers
