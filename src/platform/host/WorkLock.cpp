#include "platform/host/WorkLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "runtime/FileSystem.h"

namespace zev::host {
namespace {

namespace fs = std::filesystem;

constexpr char kSeparator = '|';
constexpr std::string_view kInstalling = "instalando";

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

std::string Occupant::Message() const {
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
  if (::stat(file.c_str(), &st) == 0) place.mode = st.st_mode & 0666;
  return place;
}

std::optional<WorkLock> WorkLock::Acquire(const fs::path& file, std::string_view holder, mode_t mode) {
  auto locked = detail::LockedFile::Take(file, mode);
  if (!locked) return std::nullopt;
  WorkLock lock(std::move(*locked));
  (void)lock.SetHolder(holder);
  return lock;
}

std::string WorkLock::Holder(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WorkLock::SetHolder(std::string_view holder) {
  const int fd = file_.Descriptor();
  // The same holder again (a program run once more by the same user) leaves the file as it
  // is: emptying and writing it costs the file system a block freed and taken again.
  std::string stored(holder.size() + 1, '\0');
  if (::pread(fd, stored.data(), stored.size(), 0) == static_cast<ssize_t>(holder.size()) &&
      std::string_view(stored).substr(0, holder.size()) == holder)
    return true;
  // A dead holder's longer text must not show through the new one.
  return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size());
}

}  // namespace zev::host
