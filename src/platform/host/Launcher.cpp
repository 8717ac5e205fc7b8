#include "platform/host/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

extern char** environ;

namespace zev::host {

std::string ProgramFolder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

bool StartProgram(std::string_view program, const std::vector<std::string>& args) {
  const std::string path = ProgramFolder() + "/" + std::string(program);
  std::vector<std::string> argv{path};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  // The host does not wait for what it starts, so nobody is left as a zombie.
  std::signal(SIGCHLD, SIG_IGN);
  pid_t pid = 0;
  return posix_spawn(&pid, path.c_str(), nullptr, nullptr, raw.data(), environ) == 0;
}

}  // namespace zev::host
