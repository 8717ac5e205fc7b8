/*
 * Registers the Frm917 form with the context's windows under the name "Frm917".
 */
#include "declaration/Ventanas.h"

#include "declaration/Frm917.h"

namespace zev::declaration {

void RegistraVentanas(shell::Context& ctx) { ctx.windows.Register<Frm917>("Frm917"); }

}  // namespace zev::declaration
