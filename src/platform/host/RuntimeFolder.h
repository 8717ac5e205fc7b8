#pragma once
// The session's folder for the family's runtime files (window registry, single-copy locks):
// "$XDG_RUNTIME_DIR/zev", or "/tmp/zev-<uid>" when the session has no runtime folder.
#include <filesystem>

namespace zev::host {

std::filesystem::path RuntimeFolder();

// Makes `folder` (a path under RuntimeFolder()) with its missing parents, private to the
// user. A folder on the way that belongs to another user, or is a symbolic link, is refused
// with error 75: under /tmp anyone could have made it first.
void EnsurePrivateFolder(const std::filesystem::path& folder);

}  // namespace zev::host
