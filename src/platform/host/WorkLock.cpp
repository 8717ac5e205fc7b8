#include "platform/host/WorkLock.h"

#include <unistd.h>

#include <fstream>
#include <iterator>


namespace zev::host {

std::optional<WorkLock> WorkLock::Acquire(const std::filesystem::path& file, std::string_view holder) {
  // Readable and writable by every user of the family: the family folder is shared.
  auto locked = detail::LockedFile::Take(file, 0666);
  if (!locked) return std::nullopt;
  WorkLock lock(std::move(*locked));
  (void)lock.SetHolder(holder);
  return lock;
}

std::string WorkLock::Holder(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WorkLock::SetHolder(std::string_view holder) {
  const int fd = file_.Descriptor();
  // A dead holder's longer text must not show through the new one.
  return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size());
}

}  // namespace zev::host
