#include "gui/Display.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zev::gui {

namespace {

constexpr const char* kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

const char* NonEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Runs in the child: Qt's own complaints would only repeat the parent's message.
[[noreturn]] void TryPlatform(int argc, char** argv) {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) {
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
  }
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  int count = argc;
  const QGuiApplication app(count, args.data());
  ::_exit(0);
}

}  // namespace

bool DisplayNamed() {
  for (const char* name : kDisplayVariables)
    if (NonEmpty(name)) return true;
  return false;
}

bool DisplayReachable(int argc, char** argv) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) TryPlatform(argc, argv);
  // Without a child to ask, Qt decides as it always did.
  if (child < 0) return true;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return true;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string UnreachableDisplayMessage(std::string_view program) {
  std::string named;
  for (const char* name : kDisplayVariables) {
    if (const char* value = NonEmpty(name)) {
      if (!named.empty()) named += ", ";
      named += std::string(name) + "=" + value;
    }
  }
  return std::string(program) + ": no se puede conectar con la pantalla (" + named + ").";
}

}  // namespace zev::gui
