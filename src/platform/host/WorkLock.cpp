#include "platform/host/WorkLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "runtime/FileSystem.h"

namespace zev::host {
namespace {

namespace fs = std::filesystem;

constexpr char kSeparator = '|';
constexpr std::string_view kInstalling = "instalando";

// The whole file, for the mark of a present holder's text.
struct flock WholeFile(short type) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  return range;
}

}  // namespace

std::string Occupant::Text() const {
  return user + kSeparator + ruc + (installing ? kSeparator + std::string(kInstalling) : "");
}

Occupant Occupant::Parse(std::string_view text) {
  Occupant o;
  const auto first = text.find(kSeparator);
  o.user = std::string(text.substr(0, first));
  if (first == std::string_view::npos) return o;
  const auto rest = text.substr(first + 1);
  const auto second = rest.find(kSeparator);
  o.ruc = std::string(rest.substr(0, second));
  o.installing = second != std::string_view::npos && rest.substr(second + 1) == kInstalling;
  return o;
}

Occupant Occupant::Of(const fs::path& file) {
  if (const auto text = WorkLock::Holder(file)) return Parse(*text);
  Occupant unknown;
  unknown.known = false;
  return unknown;
}

std::string Occupant::Message() const {
  if (!known) return "Otro usuario está trabajando en esta familia: espere a que termine.";
  if (installing)
    return "El usuario " + user + " está instalando el formulario 0917 en esta familia: espere a que termine.";
  const std::string what = ruc.empty() ? "está registrando una declaración nueva"
                                       : "está trabajando la declaración del RUC " + ruc;
  return "El usuario " + user + " " + what +
         " en esta familia. Solo una declaración puede estar abierta a la vez: espere a que la cierre.";
}

WorkLock::Place WorkLock::Of(std::string_view databasePath) {
  const fs::path opened = rt::NativePath(databasePath);
  std::error_code ec;
  fs::path file = fs::canonical(opened, ec);
  if (ec) file = fs::weakly_canonical(fs::absolute(opened, ec), ec);
  if (ec) file = opened.lexically_normal();
  Place place{file.string() + ".uso"};
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) {
    place.mode = st.st_mode & 0666;
    place.owner = st.st_uid;
    place.group = st.st_gid;
  }
  return place;
}

std::optional<WorkLock> WorkLock::Acquire(const fs::path& file, std::string_view holder, mode_t mode) {
  return Held(detail::LockedFile::Take(file, mode), holder);
}

std::optional<WorkLock> WorkLock::Acquire(const Place& place, std::string_view holder) {
  return Held(detail::LockedFile::Take(place.file, place.mode, place.owner, place.group), holder);
}

std::optional<WorkLock> WorkLock::Held(std::optional<detail::LockedFile> file, std::string_view holder) {
  if (!file) return std::nullopt;
  WorkLock lock(std::move(*file));
  (void)lock.SetHolder(holder);
  return lock;
}

std::optional<std::string> WorkLock::Holder(const fs::path& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rbe"), &std::fclose);
  if (!in) return std::nullopt;
  // Without the mark the text is an earlier holder's, whatever it says.
  struct flock mark = WholeFile(F_WRLCK);
  if (::fcntl(::fileno(in.get()), F_OFD_GETLK, &mark) != 0 || mark.l_type == F_UNLCK) return std::nullopt;
  std::string text;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) text.append(buffer, n);
  return text;
}

bool WorkLock::SetHolder(std::string_view holder) {
  const int fd = file_.Descriptor();
  // The same holder again (a program run once more by the same user) leaves the file as it
  // is: emptying and writing it costs the file system a block freed and taken again.
  std::string stored(holder.size() + 1, '\0');
  if (::pread(fd, stored.data(), stored.size(), 0) == static_cast<ssize_t>(holder.size()) &&
      std::string_view(stored).substr(0, holder.size()) == holder)
    return Mark(true);
  // Unmarked while it changes: a reader meanwhile hears of no holder, never of half a text. A
  // dead holder's longer text must not show through the new one.
  (void)Mark(false);
  return ::ftruncate(fd, 0) == 0 &&
         ::pwrite(fd, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size()) && Mark(true);
}

bool WorkLock::Mark(bool on) {
  // A descriptor that may only read takes no write lock: its holder's text stays unmarked.
  struct flock range = WholeFile(on ? F_WRLCK : F_UNLCK);
  return ::fcntl(file_.Descriptor(), F_OFD_SETLK, &range) == 0;
}

}  // namespace zev::host
