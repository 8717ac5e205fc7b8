#include "shell/ModObjetos.h"

namespace zev::shell {

bool ShowFresh(Context& ctx, const std::string& name, const std::function<void(forms::Form&)>& prepare) {
  auto window = ctx.windows.Make(name, ctx);
  if (!window) return false;
  if (prepare) prepare(*window);
  window->Show(true);
  return true;
}

namespace ModObjetos {

void AbreDeclaracion(Context& ctx, int, const std::vector<std::string>&) { ShowFresh(ctx, "Frm917"); }

void AbreImpresion(Context& ctx, bool) { ShowFresh(ctx, "FrmImpresion"); }

}  // namespace ModObjetos

}  // namespace zev::shell
