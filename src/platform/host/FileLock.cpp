#include "platform/host/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace zev::host::detail {
namespace {

// Why a lock file could not be had, in the user's words.
std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "no tiene permiso para abrir ni crear ese archivo.";
    case EROFS: return "la carpeta está en un medio de solo lectura.";
    case ENOENT:
    case ENOTDIR: return "la carpeta no existe.";
    case ENOSPC:
    case EDQUOT: return "no hay espacio suficiente en el disco.";
    default: return "error del sistema " + std::to_string(error) + ".";
  }
}

int Open(const std::filesystem::path& file, mode_t mode) {
  int fd;
  do fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode);
  while (fd < 0 && errno == EINTR);
  // Another account's lock file that this one may read still takes the lock: a lock needs no
  // write, only the holder's text does.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    const int first = errno;
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) errno = first;
  }
  return fd;
}

// Neither the umask nor the account that made the file (root's installer on a user's family)
// may narrow who can take the lock and write in it; a file made narrower before is widened by
// whoever may. What this account may not change is left to the one that may.
void Share(int fd, mode_t mode, uid_t owner, gid_t group) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  const bool otherOwner = owner != static_cast<uid_t>(-1) && st.st_uid != owner;
  const bool otherGroup = group != static_cast<gid_t>(-1) && st.st_gid != group;
  if (otherOwner || otherGroup) (void)::fchown(fd, owner, group);
  if ((st.st_mode & 0777) != mode) (void)::fchmod(fd, mode);
}

}  // namespace

std::optional<LockedFile> LockedFile::Take(const std::filesystem::path& file, mode_t mode, uid_t owner, gid_t group) {
  const int fd = Open(file, mode);
  if (fd < 0) throw rt::RuntimeError(rt::err::PathFileAccess, "No se pudo abrir " + file.string() + ": " + Reason(errno));
  Share(fd, mode, owner, group);
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) return LockedFile(fd);
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return std::nullopt;
  throw rt::RuntimeError(rt::err::PathFileAccess, "No se pudo bloquear " + file.string() + ": " + Reason(error));
}

LockedFile::LockedFile(LockedFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LockedFile::~LockedFile() { Release(); }

void LockedFile::Release() noexcept {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
  fd_ = -1;
}

}  // namespace zev::host::detail
