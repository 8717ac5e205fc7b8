/*
 * Gathers the context's database, form number, clock and save state into the engine's environment.
 */
#include "shell/EntornoMotor.h"

namespace zev::shell {

declaration::Entorno EntornoMotor(Context& ctx) {
  return {.db = ctx.dbDatos,
          .formulario = ctx.sFormularioDecl,
          .clock = ctx.clock,
          .estadoGrabacion = ctx.iEstadoGrabacion};
}

}  // namespace zev::shell
