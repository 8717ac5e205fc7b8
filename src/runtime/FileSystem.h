#pragma once
// The file system at the boundary. Paths are the system's texts with "\" separators; they
// become "/" only when a file is touched. When the exact name does not exist, a name that
// differs only in letter case is taken, folder by folder, as Windows would find it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Errors.h"

namespace zev::rt {

// The system's path text as a path of this machine: "\" becomes "/", and each component
// that does not exist with its exact name is replaced by the one entry of its folder whose
// name differs only in case (when there is one; of several, the first by name). A missing
// tail is kept as written. Empty components (doubled separators) are skipped.
std::filesystem::path NativePath(std::string_view systemPath);
// The system's path as the user should read it in a message: the full path of this machine
// with "/", naming the file that NativePath touches (relative paths from the current folder).
// A final separator, which names a folder, is kept; an empty path stays empty.
std::string FullPath(std::string_view systemPath);

bool FileExists(std::string_view path);     // a regular file
bool FolderExists(std::string_view path);   // a folder
// FileLen: a file's size in bytes; error 53 when there is none.
std::uintmax_t FileLen(std::string_view path);
// Kill: deletes a file; error 53 when there is none (a folder included), 75 when it stays.
void Kill(std::string_view path);
// MkDir: creates one folder; error 75 when it exists or cannot be made.
void MkDir(std::string_view path);
// Creates the folder and its missing parents; no error when it exists, 75 when it cannot.
void MakeFolders(std::string_view path);
// ChDir: makes the folder the current one; error 76 when it does not exist.
void ChDir(std::string_view path);
// Dir-style listing: names (not paths) of the regular files of `folder` whose names match
// `pattern` ("*" and "?", without regard to case), sorted; none for a missing folder. As
// Dir does, a final ".*" also matches a name without extension, so "*.*" lists every file.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern = "*");
// The error of a write of `file` (a path of this machine) that the system refused with `error`
// (an errno value; 0 when none was given): for want of room, 61 and the system's words for a
// full disk, naming the folder that has none; otherwise 75.
RuntimeError WriteFailure(const std::filesystem::path& file, int error);
// FileCopy: copies a file over any existing target. Error 53 when the source is missing,
// 76 when the target's folder is, 75 when the copy fails (61 for want of room).
void FileCopy(std::string_view from, std::string_view to);

}  // namespace zev::rt
