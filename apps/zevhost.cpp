// The family's host stand-in: prepares a family folder, registers taxpayers, and shows the
// host's window, from which the family's programs start.
#include <QApplication>

#include <cstdio>
#include <string_view>
#include <vector>

#include "gui/Display.h"
#include "gui/QtDesktop.h"
#include "platform/host/FamilyFolder.h"
#include "platform/host/FrmHost.h"
#include "platform/host/Launcher.h"
#include "platform/host/RuntimeFolder.h"
#include "platform/host/WindowRegistry.h"
#include "platform/profile/Profile.h"
#include "runtime/Text.h"

namespace {

constexpr const char* kUsage =
    "Uso: zevhost                        muestra la ventana del anfitrión\n"
    "     zevhost init CARPETA            prepara una carpeta de la familia\n"
    "     zevhost add-taxpayer RUC NOMBRE  registra un contribuyente\n";

// The message goes to standard output with status 0 when the outcome is ok, to standard error with
// status 1 when not.
int Report(const zev::host::Outcome& outcome) {
  std::fprintf(outcome.ok ? stdout : stderr, "%s\n", outcome.message.c_str());
  return outcome.ok ? 0 : 1;
}

int ShowWindow(int argc, char** argv) {
  if (!zev::gui::DisplayNamed()) {
    std::fputs("zevhost: no hay una pantalla donde mostrar la ventana del anfitrión.\n", stderr);
    return 1;
  }
  const auto app = zev::gui::StartApplication(argc, argv);
  if (!app) {
    std::fprintf(stderr, "%s\n", zev::gui::UnreachableDisplayMessage("zevhost").c_str());
    return 1;
  }
  QCoreApplication::setApplicationName(zev::host::kHostTitle);
  zev::gui::QtDesktop desktop(zev::host::WindowRegistry().Registrar());
  // A window the registry cannot hold is one the family's programs would not find.
  if (!zev::host::RuntimeFolderReady(desktop, "zevhost")) return 1;
  // The family shown is SysPath of section Options in ZEVBASE.INI, trimmed; an empty or blank
  // value is shown as "(sin configurar)".
  const std::string family = zev::rt::Trim(zev::profile::ProfileFile("ZEVBASE.INI").Read("Options", "SysPath"));
  // The window starts each program through StartProgram, and the lambda hands back whatever
  // StartProgram returns.
  zev::host::FrmHost host(desktop, family.empty() ? "(sin configurar)" : family,
                          [](const std::string& program) { return zev::host::StartProgram(program); });
  host.Show();
  return app->exec();
}

}  // namespace

// The arguments after the program's name choose the mode: none shows the window, "init FOLDER" and
// "add-taxpayer RUC NAME" run one command and report its outcome.
int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return ShowWindow(argc, argv);
  if (args.size() == 2 && args[0] == "init") return Report(zev::host::InitFamily(args[1]));
  if (args.size() == 3 && args[0] == "add-taxpayer") return Report(zev::host::AddTaxpayer(args[1], args[2]));
  // Any other list gets the usage; args is never empty here, since no arguments returned earlier.
  // "--help" prints it on standard output with status 0; anything else, such as "init" alone,
  // prints it on standard error with status 2.
  std::fputs(kUsage, args[0] == "--help" ? stdout : stderr);
  return args[0] == "--help" ? 0 : 2;
}
