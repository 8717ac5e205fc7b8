/*
 * Makes a uniquely named folder under the system temporary directory and deletes it recursively on
 * destruction or move-assignment; an empty path marks a moved-from or removed object, so nothing
 * is deleted twice.
 */
#include "runtime/PrivateFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>
#include <utility>

#include "runtime/Errors.h"

namespace zev::rt {

PrivateFolder::PrivateFolder() {
  std::error_code ec;
  std::string plantilla = (std::filesystem::temp_directory_path(ec) / "zev-XXXXXX").string();
  // mkdtemp makes the folder with mode 0700 and a name no other process holds.
  if (ec || ::mkdtemp(plantilla.data()) == nullptr) throw RuntimeError(err::PathFileAccess);
  // mkdtemp rewrote the XXXXXX of plantilla in place, so it now names the folder made.
  path_ = plantilla;
}

PrivateFolder::~PrivateFolder() { Remove(); }

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept {
  if (this != &other) {
    // The folder held until now is deleted first, else it would be left behind.
    Remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

void PrivateFolder::Remove() noexcept {
  if (path_.empty()) return;
  std::error_code ec;
  // The error-code form keeps a failed deletion from throwing out of this noexcept method.
  std::filesystem::remove_all(path_, ec);
  path_.clear();
}

}  // namespace zev::rt
