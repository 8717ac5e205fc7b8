/*
 * Starts the declaration program in a fixed order, stopping with nullopt at the first step that
 * fails, and hands back the lock and the main window that must stay alive while it runs.
 */
#include "shell/ModGen00.h"

#include <optional>

#include "platform/host/RuntimeFolder.h"
#include "platform/host/SingleCopy.h"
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
  // StartStep decides whether start-up goes on; when it does, an empty copy means Acquire did not
  // get the lock.
  if (!host::StartStep(ctx.desktop, program, [&] { copy = host::SingleCopy::Acquire(program); })) return std::nullopt;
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
