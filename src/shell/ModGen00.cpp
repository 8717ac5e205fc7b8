#include "shell/ModGen00.h"

#include <optional>

#include "platform/host/RuntimeFolder.h"
#include "platform/host/SingleCopy.h"
#include "runtime/Errors.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell::ModGen00 {

std::optional<Running> Main(Context& ctx, const host::cWindows& windows, std::string_view program) {
  ctx.oUtil = std::make_unique<family::ZEVUtil>(ctx.desktop);
  // First: another account's folder would also hide the host's window from the check below.
  if (!host::RuntimeFolderReady(ctx.desktop, program)) return std::nullopt;
  if (!windows.CorreApp(kHostTitle)) {
    ctx.desktop.MsgBox("Debe ejecutar este módulo desde el Vozaderivu del ZEV", forms::mb::Critical,
                       "Error al ejecutar el módulo");
    return std::nullopt;
  }
  std::optional<host::SingleCopy> copy;
  try {
    copy = host::SingleCopy::Acquire(program);
  } catch (const rt::RuntimeError& e) {
    // A lock file that cannot be made (a full session folder, say) ends the program, told.
    ctx.desktop.MsgBox(e.Description(), forms::mb::Critical, program);
    return std::nullopt;
  }
  if (!copy) {
    ctx.desktop.MsgBox("La Aplicación ya se encuentra en ejecución", forms::mb::Information,
                       "Declaración Pago Anual Impuesto a la Renta");
    return std::nullopt;
  }
  Running running{std::move(*copy), std::make_unique<MDIFrm>(ctx)};
  try {
    running.mdi->Show();
  } catch (const EndProgram&) {
    return std::nullopt;
  }
  return running;
}

}  // namespace zev::shell::ModGen00
