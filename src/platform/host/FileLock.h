#pragma once
// The advisory file lock under the single-copy test and the working-tables lock. The system
// drops it when the holding process ends, however it ends, so a crash leaves nothing behind.
#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace zev::host::detail {

class LockedFile {
 public:
  // Opens `file` (made with `mode` when missing, whatever the umask) and takes its lock without
  // waiting; none when another holder has it. A file this account may only read is locked
  // through a reading descriptor. Error 75, with the reason, when the file cannot be opened or
  // locked.
  static std::optional<LockedFile> Take(const std::filesystem::path& file, mode_t mode);

  LockedFile(LockedFile&& other) noexcept;
  LockedFile& operator=(LockedFile&& other) noexcept;
  ~LockedFile();

  int Descriptor() const { return fd_; }

 private:
  explicit LockedFile(int fd) : fd_(fd) {}
  void Release() noexcept;

  int fd_ = -1;
};

}  // namespace zev::host::detail
