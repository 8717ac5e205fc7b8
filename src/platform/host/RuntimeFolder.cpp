/*
 * Creates and checks the session's private folder for runtime files, and reports start-up
 * refusals. RuntimeFolder picks the location. EnsurePrivateFolder makes that folder and each level
 * below it in turn, and MakeOwnFolder requires every level to be a real directory owned by the
 * calling user. A refusal is thrown as a PathFileAccess error, which StartStep shows in a critical
 * message box before returning false.
 */
#include "platform/host/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/forms/Desktop.h"
#include "runtime/Errors.h"

namespace zev::host {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Refuse(const fs::path& folder, const std::string& why) {
  throw rt::RuntimeError(rt::err::PathFileAccess, "No se puede usar la carpeta " + folder.string() + ": " + why);
}

void MakeOwnFolder(const fs::path& folder) {
  // EEXIST is accepted because the checks below decide whether an existing folder may be used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Refuse(folder, "no se pudo crear");
  struct stat st {};
  // lstat does not follow links, so a symbolic link in the folder's place fails S_ISDIR.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) Refuse(folder, "no es una carpeta");
  if (st.st_uid != ::getuid()) Refuse(folder, "pertenece a otro usuario");
}

}  // namespace

fs::path RuntimeFolder() {
  const char* session = std::getenv("XDG_RUNTIME_DIR");
  if (session && *session) return fs::path(session) / "zev";
  return fs::path("/tmp") / ("zev-" + std::to_string(::getuid()));
}

void EnsurePrivateFolder(const fs::path& folder) {
  const fs::path root = RuntimeFolder();
  // The session's own folder is the system's to make; only ours are checked.
  std::error_code ec;
  // Errors are ignored here because MakeOwnFolder then refuses a root that could not be made.
  fs::create_directories(root.parent_path(), ec);
  MakeOwnFolder(root);
  fs::path path = root;
  for (const auto& part : folder.lexically_relative(root)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") Refuse(folder, "fuera de la carpeta de la sesión");
    path /= part;
    MakeOwnFolder(path);
  }
}

bool RuntimeFolderReady(forms::Desktop& desktop, std::string_view program) {
  return StartStep(desktop, program, [] { EnsurePrivateFolder(RuntimeFolder()); });
}

bool StartStep(forms::Desktop& desktop, std::string_view program, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const rt::RuntimeError& e) {
    desktop.MsgBox(e.Description(), forms::mb::Critical, program);
    return false;
  }
}

}  // namespace zev::host
