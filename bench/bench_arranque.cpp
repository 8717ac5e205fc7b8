// zevdecl started as a user starts it, on an installed family under the host's window, up to
// its main window shown; and, in the same repetitions, a bare Qt program showing one window,
// started the same way. A window counts as shown when its program registers it (zevdecl does
// so for every top-level window it shows, the bare program likewise): the benchmark watches
// the registry's folder from outside and ends the program there. Prints the ratio of the two
// starts, on the platform it finds. On an X server the benchmark stays connected for its run,
// as a desktop's window manager does: a server that loses its last client resets itself, and
// the next program would wait for the reset.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "Memoria.h"
#include "Plataforma.h"
#include "Ratio.h"
#include "Scratch.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/ScriptedDesktop.h"
#include "platform/host/FrmHost.h"
#include "platform/host/WindowRegistry.h"
#include "support/InstallerTesting.h"

extern char** environ;

namespace {

using namespace zev;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kEspera = 60s;

// A folder's new entries, as its programs rename their registrations into it.
class Vigia {
 public:
  explicit Vigia(const fs::path& carpeta) : fd_(inotify_init1(IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, carpeta.c_str(), IN_MOVED_TO) < 0)
      throw std::runtime_error("cannot watch " + carpeta.string());
  }
  ~Vigia() { close(fd_); }
  Vigia(const Vigia&) = delete;
  Vigia& operator=(const Vigia&) = delete;

  // Whether an entry whose name begins with `prefijo` arrived within `plazo`.
  bool Espera(const std::string& prefijo, std::chrono::milliseconds plazo) const {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(plazo.count())) <= 0) return false;
    alignas(inotify_event) std::array<char, 4096> eventos;
    const ssize_t leidos = read(fd_, eventos.data(), eventos.size());
    for (ssize_t at = 0; at < leidos;) {
      const auto* e = reinterpret_cast<const inotify_event*>(eventos.data() + at);
      if (e->len > 0 && std::string_view(e->name).starts_with(prefijo)) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
    return false;
  }

 private:
  int fd_;
};

// A client of the session's X server for the benchmark's run, when there is one.
class ClienteX {
 public:
  ClienteX() {
    if (const char* display = std::getenv("DISPLAY"); !display || !*display) return;
    int pantalla = 0;
    conexion_ = xcb_connect(nullptr, &pantalla);
  }
  ~ClienteX() {
    if (conexion_) xcb_disconnect(conexion_);
  }
  ClienteX(const ClienteX&) = delete;
  ClienteX& operator=(const ClienteX&) = delete;

 private:
  xcb_connection_t* conexion_ = nullptr;
};

// One program started again and again, each copy ended before the next case runs.
class Programa {
 public:
  Programa(std::vector<std::string> argv, const fs::path& registro, fs::path errores)
      : argv_(std::move(argv)), registro_(registro), errores_(std::move(errores)) {}
  ~Programa() { Termina(); }
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  // Started, and back once it has registered a window.
  void Arranca(const Vigia& vigia) {
    Termina();
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, errores_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (auto& a : argv_) args.push_back(a.data());
    args.push_back(nullptr);
    const int rc = posix_spawn(&pid_, args[0], &acciones, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) throw std::runtime_error("cannot start " + argv_[0]);
    const std::string prefijo = std::to_string(pid_) + "-";
    for (const auto hasta = std::chrono::steady_clock::now() + kEspera; !vigia.Espera(prefijo, 50ms);) {
      int estado = 0;
      if (waitpid(pid_, &estado, WNOHANG) == pid_) Falla("ended before showing a window");
      if (std::chrono::steady_clock::now() > hasta) Falla("showed no window");
    }
  }

  // The copy still running killed, and its registrations with it.
  void Termina() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    const std::string prefijo = std::to_string(pid_) + "-";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(registro_, ec))
      if (e.path().filename().string().starts_with(prefijo)) fs::remove(e.path(), ec);
    pid_ = -1;
  }

 private:
  [[noreturn]] void Falla(const std::string& que) {
    Termina();
    std::ifstream in(errores_);
    throw std::runtime_error(argv_[0] + " " + que + ": " +
                             std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }

  std::vector<std::string> argv_;
  fs::path registro_;
  fs::path errores_;
  pid_t pid_ = -1;
};

// A session of the benchmark's own: its runtime folder (window registry, locks) and its family.
struct Sesion {
  bench::Scratch carpeta{"arranque"};
  Sesion() {
    fs::create_directories(carpeta.Path() / "run");
    fs::permissions(carpeta.Path() / "run", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (carpeta.Path() / "run").c_str(), 1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string plataforma = bench::Plataforma();
  bench::Harness harness(argc, argv);
  const ClienteX cliente;
  Sesion sesion;
  installer::testing::Family familia(sesion.carpeta.Path());
  forms::ScriptedDesktop desktop;
  if (familia.Install(desktop) != 0) throw std::runtime_error("the installer did not complete");
  // zevdecl runs only under the host's window.
  const host::WindowRegistry registro;
  const auto anfitrion = registro.Register(host::kHostTitle);
  const Vigia vigia(registro.Folder());
  Programa zevdecl({ZEV_APPS_DIR "/zevdecl"}, registro.Folder(), sesion.carpeta.File("zevdecl.err"));
  Programa sola({ZEV_VENTANA_SOLA, registro.Folder().string()}, registro.Folder(), sesion.carpeta.File("sola.err"));
  const auto ambos = [&] {
    zevdecl.Termina();
    sola.Termina();
  };
  std::printf("Qt platform: %s\n", plataforma.c_str());
  bench::ImprimeMemoriaNueva();
  harness.Add({"zevdecl to its main window", [&] { zevdecl.Arranca(vigia); }, ambos})
      .Add({"a bare Qt window", [&] { sola.Arranca(vigia); }, ambos})
      .Ratio("zevdecl to its main window / a bare Qt program's window (aim: at most 2)", "zevdecl to its main window",
             "a bare Qt window");
  return harness.Run();
}
