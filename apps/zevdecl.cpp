// The declaration program: starts under the host's window and lives in its main window.
#include <QApplication>

#include <cstdio>

#include "declaration/Frm917.h"
#include "gui/Display.h"
#include "gui/QtDesktop.h"
#include "platform/host/WindowRegistry.h"
#include "platform/host/cWindows.h"
#include "shell/Context.h"
#include "shell/FrmConsist.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/ModGen00.h"
#include "shell/frmUbigeo.h"

namespace {

template <typename W>
void Register(zev::shell::Context& ctx, const char* name) {
  ctx.windows.Register(name, [](zev::shell::Context& c) { return std::make_unique<W>(c); });
}

// The windows the program has, by the names its code opens them with.
void RegisterWindows(zev::shell::Context& ctx) {
  using namespace zev::shell;
  Register<FrmContAbrir>(ctx, "FrmContAbrir");
  Register<FrmContAbrirEnv>(ctx, "FrmContAbrirEnv");
  Register<FrmConsultas>(ctx, "FrmConsultas");
  Register<frmUbigeo>(ctx, "frmUbigeo");
  Register<FrmConsist>(ctx, "FrmConsist");
  Register<zev::declaration::Frm917>(ctx, "Frm917");
}

}  // namespace

int main(int argc, char** argv) {
  if (!zev::gui::DisplayNamed()) {
    std::fputs("zevdecl: no hay una pantalla donde mostrar el programa.\n", stderr);
    return 1;
  }
  if (!zev::gui::DisplayReachable(argc, argv)) {
    std::fprintf(stderr, "%s\n", zev::gui::UnreachableDisplayMessage("zevdecl").c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("Declaración Pago Anual Impuesto a la Renta");
  zev::gui::QtDesktop desktop(zev::host::WindowRegistry().Registrar());
  const zev::rt::SystemClock clock;
  zev::shell::Context ctx(desktop, clock);
  RegisterWindows(ctx);
  auto running = zev::shell::ModGen00::Main(ctx, zev::host::cWindows());
  if (!running) return 1;
  return app.exec();
}
