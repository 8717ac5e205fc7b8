#pragma once
// The session's folder for the family's runtime files (window registry, single-copy locks):
// "$XDG_RUNTIME_DIR/zev", or "/tmp/zev-<uid>" when the session has no runtime folder.
#include <filesystem>
#include <functional>
#include <string_view>

namespace zev::forms {
class Desktop;
}

namespace zev::host {

std::filesystem::path RuntimeFolder();

// Makes `folder` (a path under RuntimeFolder()) with its missing parents, private to the
// user. A folder on the way that belongs to another user, or is a symbolic link, is refused
// with error 75: under /tmp anyone could have made it first.
void EnsurePrivateFolder(const std::filesystem::path& folder);

// For a program's start, before its locks and windows: makes RuntimeFolder() as
// EnsurePrivateFolder does. When the folder cannot be used (another account's, as after `su`),
// tells why through `desktop` under the program's name and gives false: the program ends.
bool RuntimeFolderReady(forms::Desktop& desktop, std::string_view program);
// Another step of a program's start in that folder (taking its single copy, say): a refusal it
// raises (a lock file that cannot be made) is told the same way, and gives false.
bool StartStep(forms::Desktop& desktop, std::string_view program, const std::function<void()>& step);

}  // namespace zev::host
