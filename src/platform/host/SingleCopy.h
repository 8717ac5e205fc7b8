#pragma once
// The single-copy test: a program holds an advisory lock on "<runtime folder>/<program>.lock"
// for its whole life. The system releases it when the process ends, however it ends, so a
// crash leaves nothing to clean up.
#include <optional>
#include <string_view>

namespace zev::host {

class SingleCopy {
 public:
  // The lock of `program` (a plain file name, such as "zevdecl"); none when another copy
  // holds it. Error 52 for a name that is not a plain file name, 75 when the lock file
  // cannot be opened.
  static std::optional<SingleCopy> Acquire(std::string_view program);

  SingleCopy(SingleCopy&& other) noexcept;
  SingleCopy& operator=(SingleCopy&& other) noexcept;
  ~SingleCopy();

 private:
  explicit SingleCopy(int fd) : fd_(fd) {}
  void Release() noexcept;

  int fd_ = -1;
};

}  // namespace zev::host
