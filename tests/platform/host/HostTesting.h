#pragma once
// Helpers of the host tests: a private runtime folder, and child processes.
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace zev::host::testing {

// Points XDG_RUNTIME_DIR at a fresh folder, so the test meets no other program's windows
// or locks.
class RuntimeFolderTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    saved_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
  }
  void TearDown() override {
    if (saved_) setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
    rt::TempFolderTest::TearDown();
  }

 private:
  std::optional<std::string> saved_;
};

// A forked copy of the test process that stays alive while the parent looks at it: the child
// runs `body`, which calls `hold` once it holds what the parent should see; `hold` tells the
// parent and waits for Release. The child ends with _exit, so nothing of the test runs twice.
class ChildProcess {
 public:
  using Hold = std::function<void()>;

  explicit ChildProcess(const std::function<void(const Hold&)>& body) {
    if (::pipe(ready_) != 0 || ::pipe(go_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready_[0]);
      ::close(go_[1]);
      const Hold hold = [this] {
        char c = 1;
        (void)!::write(ready_[1], &c, 1);
        (void)!::read(go_[0], &c, 1);
      };
      try {
        body(hold);
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(ready_[1]);
    ::close(go_[0]);
    char c;
    (void)!::read(ready_[0], &c, 1);  // also returns when the child ends without holding
  }

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Release(); }

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  // Lets the child go on and waits until it has ended.
  void Release() {
    if (pid_ <= 0) return;
    ::close(go_[1]);
    ::close(ready_[0]);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  int ready_[2] = {-1, -1};
  int go_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// Makes this (forked) process another system account's, with the usual umask 022; false when
// it cannot (switching accounts needs root).
inline bool SwitchAccount(uid_t uid, gid_t gid) {
  if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) return false;
  ::umask(022);
  return true;
}

// Runs `body` in a child process under another account; its exit status (90 when the account
// could not be taken, 91 when `body` threw).
inline int AsAccount(uid_t uid, gid_t gid, const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!SwitchAccount(uid, gid)) ::_exit(90);
    int status = 91;
    try {
      status = body();
    } catch (...) {
    }
    ::_exit(status);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

}  // namespace zev::host::testing
