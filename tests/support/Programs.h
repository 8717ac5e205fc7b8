#pragma once
// Runs a built program of the family as a user would from a shell: its own environment,
// its standard error and output captured, its exit status or the signal that ended it.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <linux/capability.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zev::testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when a signal ended it
  int signal = 0;
  std::string out;
  std::string err;
};

struct ProgramOptions {
  std::vector<std::pair<std::string, std::string>> set;  // variables set for the program
  std::vector<std::string> unset;                         // variables taken away
  // Files it may write grow to at most this many bytes (a full disk that root cannot bypass).
  std::optional<rlim_t> fileSizeLimit;
  // Without the power to pass over file permissions, as a user who is not root.
  bool withoutOverride = false;
  // Run as this system account (its group the same number), as another user would: root only.
  std::optional<uid_t> account;
  // Killed with SIGKILL after this time, if still running.
  std::optional<std::chrono::microseconds> killAfter;
  std::chrono::seconds timeout{60};
};

// The built program `name` (zevinst, zevhost, zevdecl, zevresum).
inline std::filesystem::path Program(const std::string& name) { return std::filesystem::path(ZEV_APPS_DIR) / name; }

namespace detail {

inline std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] inline void Child(char* const* argv, const ProgramOptions& o, int out, int err) {
  dup2(out, 1);
  dup2(err, 2);
  const int null = open("/dev/null", O_RDONLY);
  if (null >= 0) dup2(null, 0);
  setpgid(0, 0);
  if (o.fileSizeLimit) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the program
    const rlimit limit{*o.fileSizeLimit, *o.fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (o.withoutOverride && geteuid() == 0) {
    // Exec gives root every power of the bounding set and of the inheritable set (which some
    // containers fill); dropped from both, these are not given back.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
      data[CAP_TO_INDEX(cap)].inheritable &= ~CAP_TO_MASK(cap);
    }
    syscall(SYS_capset, &header, data);
  }
  if (o.account && (setgroups(0, nullptr) != 0 || setgid(*o.account) != 0 || setuid(*o.account) != 0)) _exit(126);
  execv(argv[0], argv);
  _exit(127);
}

}  // namespace detail

// A program started with `options` (the environment is the test's own, changed as asked).
// Wait() gives its outcome; a program still running when the object goes is killed.
class StartedProgram {
 public:
  StartedProgram(const std::vector<std::string>& argv, ProgramOptions options) : options_(std::move(options)) {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("zev-run-" + std::to_string(getpid()) + "-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    const int out = open((folder_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open((folder_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0 || err < 0) throw std::runtime_error("cannot capture the output of " + argv.at(0));
    // Built before the fork: the child may only make async-signal-safe calls.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    auto keep = [&](const std::string& name) {
      const char* v = std::getenv(name.c_str());
      saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    };
    for (const auto& [name, value] : options_.set) keep(name), setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : options_.unset) keep(name), unsetenv(name.c_str());
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) detail::Child(args.data(), options_, out, err);
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
      if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
      else unsetenv(it->first.c_str());
    }
    close(out);
    close(err);
    if (pid_ < 0) throw std::runtime_error("cannot start " + argv.at(0));
    start_ = std::chrono::steady_clock::now();
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  ~StartedProgram() {
    if (!waited_) {
      kill(-pid_, SIGKILL);
      Wait();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  ProgramRun Wait() {
    int status = 0;
    bool killed = false;
    while (waitpid(pid_, &status, WNOHANG) != pid_) {
      const auto elapsed = std::chrono::steady_clock::now() - start_;
      if (!killed && ((options_.killAfter && elapsed >= *options_.killAfter) || elapsed >= options_.timeout)) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        killed = true;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    waited_ = true;
    ProgramRun run;
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.out = detail::Slurp(folder_ / "out");
    run.err = detail::Slurp(folder_ / "err");
    return run;
  }

 private:
  ProgramOptions options_;
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  bool waited_ = false;
  std::chrono::steady_clock::time_point start_;
};

inline ProgramRun RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options = {}) {
  return StartedProgram(argv, options).Wait();
}

}  // namespace zev::testing
