#include "platform/host/SingleCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/host/RuntimeFolder.h"
#include "runtime/Errors.h"

namespace zev::host {

namespace {

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<SingleCopy> SingleCopy::Acquire(std::string_view program) {
  if (!IsPlainName(program)) throw rt::RuntimeError(rt::err::BadFileName);
  const auto folder = RuntimeFolder();
  EnsurePrivateFolder(folder);
  const auto file = folder / (std::string(program) + ".lock");
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0)
    throw rt::RuntimeError(rt::err::PathFileAccess, "No se pudo abrir " + file.string());
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) return SingleCopy(fd);
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return std::nullopt;
  throw rt::RuntimeError(rt::err::PathFileAccess, "No se pudo bloquear " + file.string());
}

SingleCopy::SingleCopy(SingleCopy&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SingleCopy& SingleCopy::operator=(SingleCopy&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

SingleCopy::~SingleCopy() { Release(); }

void SingleCopy::Release() noexcept {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
  fd_ = -1;
}

}  // namespace zev::host
