#include "assistants/Ventanas.h"

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/frmDetalleCasilla332.h"
#include "assistants/frmInverExtranjero.h"
#include "assistants/frmSaldoFavorEjercAnt.h"
#include "shell/ModObjetos.h"

namespace zev::assistants {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmInverExtranjero>("frmInverExtranjero");
  ctx.dialogs.Register<frmDetalleCasilla332>("frmAnexo332");
  ctx.dialogs.Register<FrmAnexo103>("frmAnexo103");
  ctx.dialogs.Register<FrmAnexo105>("frmAnexo105");
  ctx.dialogs.Register<FrmAnexo108>("frmAnexo108");
  ctx.dialogs.Register<frmSaldoFavorEjercAnt>("frmAnexo127");
}

}  // namespace zev::assistants
