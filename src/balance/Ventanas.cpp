/*
 * Registers the two financial-statement dialogs under their lowercase keys and the balance detail
 * and transfer windows under the names the engine's balance table gives, on the context's
 * registries.
 */
#include "balance/Ventanas.h"

#include "balance/frmAsisCasillasEF.h"
#include "balance/frmAsisCasillasEFIng.h"
#include "balance/frmDetalleBalance.h"
#include "balance/frmTransferencia.h"
#include "engine/TablaBalance.h"
#include "shell/ModObjetos.h"

namespace zev::balance {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmAsisCasillasEF>("frasiscasillasef");
  ctx.dialogs.Register<frmAsisCasillasEFIng>("frasiscasillasefing");
  ctx.windows.Register<frmDetalleBalance>(declaration::kVentanaDetalleBalance);
  ctx.windows.Register<frmTransferencia>(declaration::kVentanaTransferencia);
}

}  // namespace zev::balance
