#pragma once
// Whether the programs' windows can be shown where they were started.
#include <memory>
#include <string>
#include <string_view>

class QApplication;

namespace zev::gui {

// Something tells Qt where to show windows: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM,
// set and not empty.
bool DisplayNamed();

// The program's application, or none when Qt's platform plugin would not start with this
// environment and these arguments. Qt ends the process when it cannot (a display that is gone
// or out of reach, as over ssh or from cron), so this is asked before the application is made:
// of the X server directly, or by starting the platform in a child process where the server
// cannot be asked. `argc` must outlive the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// "zevdecl: no se puede conectar con la pantalla (DISPLAY=:77)." for `program`.
std::string UnreachableDisplayMessage(std::string_view program);

}  // namespace zev::gui
