#include "gui/Display.h"

#include <QApplication>
#include <QGuiApplication>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zev::gui {

namespace {

constexpr std::chrono::seconds kPatience{20};
constexpr const char* kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

const char* NonEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Runs in the child: Qt's own complaints would only repeat the parent's message.
[[noreturn]] void TryPlatform(int argc, char** argv) {
  // Qt aborts when it cannot connect; that is an answer, not a crash worth a core file.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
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

// Where Qt will show the windows, when that can be told without starting it.
enum class Platform { Nowhere, XServer, Other };

Platform ChosenPlatform(int argc, char** argv) {
  std::string name;
  if (const char* set = NonEmpty("QT_QPA_PLATFORM")) name = set;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "-platform") name = argv[i + 1];
  name = name.substr(0, name.find(':'));  // "offscreen:size=..." and the like
  if (name == "offscreen" || name == "minimal") return Platform::Nowhere;
  if (name == "xcb" || (name.empty() && !NonEmpty("WAYLAND_DISPLAY") && NonEmpty("DISPLAY")))
    return Platform::XServer;
  return Platform::Other;
}

// A connection to the X server, closed with its holder.
struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XConnection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Connecting is all Qt's X platform needs of the server to start; a server that never answers
// counts as out of reach. The attempt that outlives the patience is left to end with the program.
XConnection XServerAnswers() {
  auto answer = std::make_shared<std::promise<XConnection>>();
  std::future<XConnection> answered = answer->get_future();
  std::thread([answer] {
    int screen = 0;
    XConnection connection(xcb_connect(nullptr, &screen));
    if (xcb_connection_has_error(connection.get()) != 0) connection.reset();
    answer->set_value(std::move(connection));
  }).detach();
  if (answered.wait_for(kPatience) != std::future_status::ready) return nullptr;
  return answered.get();
}

// Whether Qt's platform starts, tried in a child process: Qt ends the process that fails.
bool PlatformStartsInChild(int argc, char** argv) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) TryPlatform(argc, argv);
  // Without a child to ask, Qt decides as it always did.
  if (child < 0) return true;
  // A display host that never answers counts as out of reach.
  const auto until = std::chrono::steady_clock::now() + kPatience;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return true;
    if (std::chrono::steady_clock::now() >= until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

bool DisplayNamed() {
  for (const char* name : kDisplayVariables)
    if (NonEmpty(name)) return true;
  return false;
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  // Asking the X server itself is cheap; starting Qt's platform in a child is not, and is kept
  // for the platforms that cannot be asked so.
  XConnection asked;
  switch (ChosenPlatform(argc, argv)) {
    case Platform::Nowhere: break;
    case Platform::XServer:
      asked = XServerAnswers();
      if (!asked) return nullptr;
      break;
    case Platform::Other:
      if (!PlatformStartsInChild(argc, argv)) return nullptr;
      break;
  }
  // The connection that answered stays open until Qt has its own: an X server that loses its
  // last client resets itself, and Qt's connection would wait for the reset.
  return std::make_unique<QApplication>(argc, argv);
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
