// The declaration program: starts under the host's window and lives in its main window.
#include <QApplication>

#include <cstdio>

#include "assistants/Ventanas.h"
#include "balance/Ventanas.h"
#include "declaration/Ventanas.h"
#include "gui/Display.h"
#include "gui/QtDesktop.h"
#include "imports/Ventanas.h"
#include "platform/host/WindowRegistry.h"
#include "platform/host/cWindows.h"
#include "printing/Ventanas.h"
#include "registers/Ventanas.h"
#include "shell/Context.h"
#include "shell/ModGen00.h"
#include "shell/Ventanas.h"

// Starts only when a display is named and Qt can reach it; each failure writes its own message on
// standard error and ends with status 1, before any window or context exists.
int main(int argc, char** argv) {
  if (!zev::gui::DisplayNamed()) {
    std::fputs("zevdecl: no hay una pantalla donde mostrar el programa.\n", stderr);
    return 1;
  }
  const auto app = zev::gui::StartApplication(argc, argv);
  if (!app) {
    std::fprintf(stderr, "%s\n", zev::gui::UnreachableDisplayMessage("zevdecl").c_str());
    return 1;
  }
  QCoreApplication::setApplicationName("Declaración Pago Anual Impuesto a la Renta");
  zev::gui::QtDesktop desktop(zev::host::WindowRegistry().Registrar());
  const zev::rt::SystemClock clock;
  zev::shell::Context ctx(desktop, clock);
  // Every module registers its windows into the context before ModGen00::Main runs, so the main
  // module can open any of them from its first window.
  zev::shell::RegistraVentanas(ctx);
  zev::declaration::RegistraVentanas(ctx);
  zev::printing::RegistraVentanas(ctx);
  zev::balance::RegistraVentanas(ctx);
  zev::assistants::RegistraVentanas(ctx);
  zev::registers::RegistraVentanas(ctx);
  zev::imports::RegistraVentanas(ctx);
  // Main is given the host's windows from cWindows; a false result ends with status 1 without
  // entering the event loop, otherwise the program lives until exec returns.
  auto running = zev::shell::ModGen00::Main(ctx, zev::host::cWindows());
  if (!running) return 1;
  return app->exec();
}
