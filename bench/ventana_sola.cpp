// The floor of a window program's start: a bare Qt program that shows one window. The start-up
// benchmark starts it as it starts zevdecl, and, as zevdecl registers each window it shows, it
// leaves a file named after its pid in the folder it is given once the window is shown.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Ventana");
  window.resize(648, 488);
  window.show();
  if (argc > 1) {
    // Under a hidden name first, so the benchmark never sees the file before it is whole.
    const std::string pid = std::to_string(getpid());
    const std::string hidden = std::string(argv[1]) + "/." + pid + "-ventana";
    const int fd = open(hidden.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || write(fd, pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) return 1;
    close(fd);
    if (std::rename(hidden.c_str(), (std::string(argv[1]) + "/" + pid + "-ventana").c_str()) != 0) return 1;
  }
  return app.exec();
}
