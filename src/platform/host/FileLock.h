#pragma once
// The advisory file lock under the single-copy test and the working-tables lock. The system
// drops it when the holding process ends, however it ends, so a crash leaves nothing behind.
#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace zev::host::detail {

class LockedFile {
 public:
  // Opens `file` and takes its lock without waiting; none when another holder has it. The file
  // gets `mode`, and `owner` and `group` where given (-1: as made), whatever the umask and as
  // far as this account may change them. A file this account may only read is locked through
  // a reading descriptor. Error 75, with the reason, when the file cannot be opened or locked.
  static std::optional<LockedFile> Take(const std::filesystem::path& file, mode_t mode,
                                        uid_t owner = static_cast<uid_t>(-1), gid_t group = static_cast<gid_t>(-1));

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
