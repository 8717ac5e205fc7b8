/*
 * Adds five shell windows to the context's window factories, each under its own class name, so
 * they can be made by those names.
 */
#include "shell/Ventanas.h"

#include "shell/FrmConsist.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/frmUbigeo.h"

namespace zev::shell {

void RegistraVentanas(Context& ctx) {
  ctx.windows.Register<FrmContAbrir>("FrmContAbrir");
  ctx.windows.Register<FrmContAbrirEnv>("FrmContAbrirEnv");
  ctx.windows.Register<FrmConsultas>("FrmConsultas");
  ctx.windows.Register<frmUbigeo>("frmUbigeo");
  ctx.windows.Register<FrmConsist>("FrmConsist");
}

}  // namespace zev::shell
