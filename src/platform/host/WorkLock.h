#pragma once
// A lock that one program of the family holds while it works on something all programs of the
// family share (the one set of working tables), with a text that says who holds it, for the
// message of the program kept out. It dies with its process, however that ends.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host/FileLock.h"

namespace zev::host {

class WorkLock {
 public:
  // The lock on `file` (made when missing), holding `holder` as its text; none when another
  // program holds it. Error 75 when the file cannot be opened.
  static std::optional<WorkLock> Acquire(const std::filesystem::path& file, std::string_view holder);
  // The text of the program that holds (or last held) the lock; empty when there is none.
  static std::string Holder(const std::filesystem::path& file);

  // False when the text could not be written; the lock stays held.
  bool SetHolder(std::string_view holder);

 private:
  explicit WorkLock(detail::LockedFile file) : file_(std::move(file)) {}

  detail::LockedFile file_;
};

}  // namespace zev::host
