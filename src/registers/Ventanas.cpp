/*
 * Binds each detail dialog type to a string key in the context's dialog registry, so that the type
 * can later be created from its key. Every binding is made in the single call to RegistraVentanas,
 * which must run before any of these keys is opened. Most types are bound under their own class
 * name. Five are bound under an frmAnexo key instead, and callers must open those by that key.
 */
#include "registers/Ventanas.h"

#include "registers/frmAsistGastosSujRet.h"
#include "registers/frmDetalleAlquileres.h"
#include "registers/frmDetalleDesmedros.h"
#include "registers/frmDetalleDonaciones.h"
#include "registers/frmDetalleMermas.h"
#include "registers/frmDetalleRegalias.h"
#include "registers/frmDetalleSocios.h"
#include "registers/frmDetVehiculos.h"
#include "registers/frmFideicomiso.h"
#include "registers/frmGastosNoDomDet.h"
#include "registers/frmNoDomic.h"
#include "registers/frmOperacFinancieras.h"
#include "registers/frmPerdidasExtraord.h"
#include "registers/frmRetDistribucionUtil.h"
#include "registers/HojaAnexo.h"
#include "registers/IngresosCasilla.h"
#include "registers/ListasCasilla.h"
#include "shell/ModObjetos.h"

namespace zev::registers {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmDetalleSocios>("frmDetalleSocios");
  ctx.dialogs.Register<frmDetalleMermas>("frmDetalleMermas");
  ctx.dialogs.Register<frmDetalleDesmedros>("frmDetalleDesmedros");
  ctx.dialogs.Register<frmPerdidasExtraord>("frmPerdidasExtraord");
  // Registered under an frmAnexo key, not under its class name.
  ctx.dialogs.Register<frmDetalleDonaciones>("frmAnexo227");
  ctx.dialogs.Register<frmDetVehiculos>("frmDetVehiculos");
  ctx.dialogs.Register<frmDetalleRegalias>("frmDetalleRegalias");
  ctx.dialogs.Register<frmDetalleAlquileres>("frmDetalleAlquileres");
  ctx.dialogs.Register<frmOperacFinancieras>("frmOperacFinancieras");
  // Each of the next four pairs binds one type under an frmAnexo key, followed by a second type
  // under its own name.
  ctx.dialogs.Register<frmListaDetEmpReorg>("frmAnexo278");
  ctx.dialogs.Register<frmDetEmpresasReorg>("frmDetEmpresasReorg");
  ctx.dialogs.Register<frmListDetInverAmazonia>("frmAnexo150");
  ctx.dialogs.Register<frmDetInverAmazoniaIng>("frmDetInverAmazoniaIng");
  ctx.dialogs.Register<frmLstDetFuenteExt>("frmAnexo123");
  ctx.dialogs.Register<frmDetalleFuenteExt>("frmDetalleFuenteExt");
  ctx.dialogs.Register<frmLstDetalleCredReinvers>("frmAnexo136");
  ctx.dialogs.Register<frmDetalleCredReinversIng>("frmDetalleCredReinversIng");
  // Two further types are registered under their own names.
  ctx.dialogs.Register<frmDetalleHidrocarburos>("frmDetalleHidrocarburos");
  ctx.dialogs.Register<frmDetalleMineras>("frmDetalleMineras");
  ctx.dialogs.Register<frmGastosNoDomDet>("frmGastosNoDomDet");
  ctx.dialogs.Register<frmAsistGastosSujRet>("frmAsistGastosSujRet");
  ctx.dialogs.Register<frmNoDomic>("frmNoDomic");
  ctx.dialogs.Register<frmRetDistribucionUtil>("frmRetDistribucionUtil");
  // Keys are plain strings, so renaming one here without changing its callers leaves those callers
  // with a key that has no binding.
  ctx.dialogs.Register<frmFideicomiso>("frmFideicomiso");
}

}  // namespace zev::registers
