#include "balance/Ventanas.h"

#include "balance/frmDetalleBalance.h"
#include "declaration/TablaBalance.h"

namespace zev::balance {

void RegistraVentanas(shell::Context& ctx) {
  ctx.windows.Register<frmDetalleBalance>(declaration::kVentanaDetalleBalance);
}

}  // namespace zev::balance
