/*
 * Fills the context's dialog registry with the assistant windows under the keys the router asks
 * for. Each key may differ from the class it opens. Nine keys register a class directly, and the
 * three monthly annexes share FrmAnexoMensual, each built with its own schedule.
 */
#include "assistants/Ventanas.h"

#include <memory>

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexo317A.h"
#include "assistants/FrmAnexo328B.h"
#include "assistants/FrmAnexoMensual.h"
#include "assistants/frmDetalleCasilla332.h"
#include "assistants/frmInverExtranjero.h"
#include "assistants/frmSaldoFavorEjercAnt.h"
#include "shell/ModObjetos.h"

namespace zev::assistants {

void RegistraVentanas(shell::Context& ctx) {
  ctx.dialogs.Register<frmInverExtranjero>("frmInverExtranjero");
  // The key names the box, not the class: frmAnexo332 opens frmDetalleCasilla332, and frmAnexo127
  // below opens frmSaldoFavorEjercAnt.
  ctx.dialogs.Register<frmDetalleCasilla332>("frmAnexo332");
  ctx.dialogs.Register<FrmAnexo103>("frmAnexo103");
  ctx.dialogs.Register<FrmAnexo105>("frmAnexo105");
  ctx.dialogs.Register<FrmAnexo108>("frmAnexo108");
  ctx.dialogs.Register<frmSaldoFavorEjercAnt>("frmAnexo127");
  ctx.dialogs.Register<FrmAnexo128>("frmanexo128");
  ctx.dialogs.Register<FrmAnexo317A>("frmanexo317A");
  ctx.dialogs.Register<FrmAnexo328B>("frmanexo328B");
  // The factory keeps a reference to the schedule, not a copy. Only objects that outlive the
  // registry, such as the named schedules below, may be passed.
  const auto mensual = [&ctx](const char* clave, const Cronograma& cronograma) {
    ctx.dialogs.Register(clave,
                         [&cronograma](shell::Context& c) { return std::make_unique<FrmAnexoMensual>(c, cronograma); });
  };
  mensual("frmAnexo126", kAnexo126);
  mensual("frmAnexo130", kAnexo130);
  mensual("frmAnexo131", kAnexo131);
}

}  // namespace zev::assistants
