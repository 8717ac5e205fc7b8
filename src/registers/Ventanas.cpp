#include "registers/Ventanas.h"

#include "registers/IngresosCasilla.h"
#include "registers/ListasCasilla.h"
#include "registers/frmDetalleSocios.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmListaDetEmpReorg>("frmAnexo278");
  ctx.dialogs.Register<frmDetEmpresasReorg>("frmDetEmpresasReorg");
  ctx.dialogs.Register<frmListDetInverAmazonia>("frmAnexo150");
  ctx.dialogs.Register<frmDetInverAmazoniaIng>("frmDetInverAmazoniaIng");
  ctx.dialogs.Register<frmLstDetFuenteExt>("frmAnexo123");
  ctx.dialogs.Register<frmDetalleFuenteExt>("frmDetalleFuenteExt");
  ctx.dialogs.Register<frmLstDetalleCredReinvers>("frmAnexo136");
  ctx.dialogs.Register<frmDetalleCredReinversIng>("frmDetalleCredReinversIng");
}

}  // namespace zev::registers
