// The installer: prepares the family's database for form 0917 and ends. Its messages are Qt
// message boxes when a display is there and can be reached, otherwise lines on standard
// error; its list of stored values goes to standard error whole either way. Arguments are ignored.
#include <QApplication>

#include <cstdlib>
#include <iostream>

#include "gui/Display.h"
#include "gui/QtDesktop.h"
#include "installer/Module1.h"
#include "platform/forms/ConsoleDesktop.h"
#include "platform/host/WindowRegistry.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto app = HasDisplay() ? zev::gui::StartApplication(argc, argv) : nullptr) {
    zev::gui::QtDesktop desktop(zev::host::WindowRegistry().Registrar());
    zev::installer::Module1 installer(desktop);
    installer.EnPantalla(std::cerr);
    return installer.Main();
  }
  zev::forms::ConsoleDesktop desktop;
  return zev::installer::Module1(desktop).Main();
}
