#pragma once
// A file-size limit on this process, as a disk with only `bytes` left: a write past it fails
// (EFBIG, its signal ignored) as a full disk's does. Root cannot pass over it.
#include <sys/resource.h>

#include <csignal>

namespace zev::rt {

class RoomLeft {
 public:
  explicit RoomLeft(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~RoomLeft() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  RoomLeft(const RoomLeft&) = delete;
  RoomLeft& operator=(const RoomLeft&) = delete;

 private:
  rlimit before_{};
  void (*signal_)(int);
};

}  // namespace zev::rt
