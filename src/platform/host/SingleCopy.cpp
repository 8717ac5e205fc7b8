/*
 * Takes a program's lock file in the runtime folder, after checking the name and making the folder
 * private.
 */
#include "platform/host/SingleCopy.h"

#include <string>
#include <utility>

#include "platform/host/RuntimeFolder.h"
#include "runtime/Errors.h"

namespace zev::host {

namespace {

bool IsPlainName(std::string_view name) {
  // Refusing '/', '.', '..' and NUL keeps the lock file directly inside the runtime folder.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<SingleCopy> SingleCopy::Acquire(std::string_view program) {
  if (!IsPlainName(program)) throw rt::RuntimeError(rt::err::BadFileName);
  const auto folder = RuntimeFolder();
  EnsurePrivateFolder(folder);
  auto file = detail::LockedFile::Take(folder / (std::string(program) + ".lock"), 0600);
  if (!file) return std::nullopt;
  return SingleCopy(std::move(*file));
}

}  // namespace zev::host
