#pragma once
// The single-copy test: a program holds an advisory lock on "<runtime folder>/<program>.lock"
// for its whole life. The system releases it when the process ends, however it ends, so a
// crash leaves nothing to clean up.
#include <optional>
#include <string_view>
#include <utility>

#include "platform/host/FileLock.h"

namespace zev::host {

class SingleCopy {
 public:
  // The lock of `program` (a plain file name, such as "zevdecl"); none when another copy
  // holds it. Error 52 for a name that is not a plain file name, 75 when the lock file
  // cannot be opened.
  static std::optional<SingleCopy> Acquire(std::string_view program);

 private:
  explicit SingleCopy(detail::LockedFile file) : file_(std::move(file)) {}

  detail::LockedFile file_;
};

}  // namespace zev::host
