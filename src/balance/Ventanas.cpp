#include "balance/Ventanas.h"

#include "balance/frmDetalleBalance.h"
#include "balance/frmTransferencia.h"
#include "declaration/TablaBalance.h"

namespace zev::balance {

void RegistraVentanas(shell::Context& ctx) {
  ctx.windows.Register<frmDetalleBalance>(declaration::kVentanaDetalleBalance);
  ctx.windows.Register<frmTransferencia>(declaration::kVentanaTransferencia);
}

}  // namespace zev::balance
