#include "balance/Ventanas.h"

#include "balance/frmAsisCasillasEF.h"
#include "balance/frmAsisCasillasEFIng.h"
#include "shell/ModObjetos.h"

namespace zev::balance {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmAsisCasillasEF>("frasiscasillasef");
  ctx.dialogs.Register<frmAsisCasillasEFIng>("frasiscasillasefing");
}

}  // namespace zev::balance
