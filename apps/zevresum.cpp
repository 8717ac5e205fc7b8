// The summary printer: the host starts it with one fixed-position argument naming a
// declaration and a sending. Its messages are Qt message boxes when a display is there and
// can be reached, otherwise lines on standard error.
#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/Display.h"
#include "gui/QtDesktop.h"
#include "platform/forms/ConsoleDesktop.h"
#include "platform/host/WindowRegistry.h"
#include "runtime/Dates.h"
#include "summary/Main000.h"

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
  // Taken apart, not joined: an argument the shell split is refused, not read shifted.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const zev::rt::SystemClock clock;
  if (const auto app = HasDisplay() ? zev::gui::StartApplication(argc, argv) : nullptr) {
    zev::gui::QtDesktop desktop(zev::host::WindowRegistry().Registrar());
    return zev::summary::Main000(desktop, clock).Main(arguments);
  }
  zev::forms::ConsoleDesktop desktop;
  return zev::summary::Main000(desktop, clock).Main(arguments);
}
