/*
 * Turns the system's backslash path texts into paths of this machine and carries out the file
 * statements on them. Each public function passes its path through NativePath, which finds missing
 * components by a case-insensitive match in their folder, then calls std::filesystem through its
 * error_code forms and turns failures into RuntimeError numbers. ListFiles matches names with a
 * wildcard matcher over upper-cased characters, and WriteFailure turns an errno into error 61 with
 * the folder's name or into 75.
 */
#include "runtime/FileSystem.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::rt {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& p) {
  std::error_code ec;
  // symlink_status makes a dangling link count as existing so it is not replaced by a case match;
  // a status error counts as missing.
  return fs::exists(fs::symlink_status(p, ec));
}

// The entry of `folder` named like `name` but for letter case; several candidates (only
// possible off Windows) give the first by name so that the choice does not vary.
std::optional<std::string> CaseMatch(const fs::path& folder, std::string_view name) {
  const auto wanted = UCase(name);
  std::optional<std::string> best;
  std::error_code ec;
  // An empty folder means the current one; an iteration error ends the scan, giving what was found
  // so far.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    auto candidate = it->path().filename().string();
    // The smallest name by byte order wins, so the choice does not depend on the order the folder
    // lists its entries.
    if (UCase(candidate) == wanted && (!best || candidate < *best)) best = std::move(candidate);
  }
  return best;
}

// The characters of `s` one by one, each as its UTF-8 text.
std::vector<std::string> Characters(std::string_view s) {
  std::vector<std::string> out;
  while (!s.empty()) {
    out.push_back(Left(s, 1));
    s.remove_prefix(out.back().size());
  }
  return out;
}

// Greedy match that backtracks to the last "*", letting it absorb one more name character per
// retry; "AB.TXT" against "*.TXT" retries twice before "." lines up. Whole characters are
// compared, so "?" matches one multi-byte character.
bool WildcardMatch(const std::vector<std::string>& name, const std::vector<std::string>& pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starP = std::string::npos;  // last "*" seen, to backtrack to
  std::size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == "?" || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == "*") {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == "*") ++p;
  return p == pattern.size();
}

// As Dir does, a final ".*" also matches a name without any extension ("*.*" is every file).
bool NameMatches(std::string_view name, std::string_view pattern) {
  const auto chars = Characters(UCase(name));
  auto pat = Characters(UCase(pattern));
  if (WildcardMatch(chars, pat)) return true;
  // Retrying without ".*" lets "README" match "*.*" through the pattern "*".
  if (pat.size() >= 2 && pat[pat.size() - 2] == "." && pat.back() == "*") {
    pat.resize(pat.size() - 2);
    return WildcardMatch(chars, pat);
  }
  return false;
}

bool ParentExists(const fs::path& p) {
  std::error_code ec;
  // A bare name has no parent to check and counts as present; a status error counts as missing.
  return !p.has_parent_path() || fs::is_directory(p.parent_path(), ec);
}

}  // namespace

fs::path NativePath(std::string_view systemPath) {
  std::string text(systemPath);
  std::replace(text.begin(), text.end(), '\\', '/');
  // Empty names are skipped in the walks below, so an absolute path's root is carried separately.
  const fs::path root = !text.empty() && text.front() == '/' ? fs::path("/") : fs::path();
  const auto names = Split(text, '/');
  // A path that stands as written has every folder on its way as written too: one look.
  fs::path out = root;
  for (const auto name : names)
    if (!name.empty()) out /= name;
  if (Exists(out)) return out;
  out = root;
  bool found = true;  // once a component is missing, the rest is kept as written
  for (const auto name : names) {
    if (name.empty()) continue;  // a leading, doubled or trailing separator
    // After the first missing component, later ones cannot exist inside it, so no more folders are
    // listed.
    if (found && !Exists(out / name)) {
      if (const auto match = CaseMatch(out, name)) {
        out /= *match;
        continue;
      }
      found = false;
    }
    out /= name;
  }
  return out;
}

std::string FullPath(std::string_view systemPath) {
  if (systemPath.empty()) return {};
  const auto native = NativePath(systemPath);
  std::error_code ec;
  const auto full = fs::absolute(native, ec);
  // When absolute fails, the native path is shown as it is.
  std::string text = (ec ? native : full).generic_string();
  const char last = systemPath.back();
  // A trailing separator names a folder, so "datos\" ends in "/" after the full path.
  if ((last == '\\' || last == '/') && !text.ends_with('/')) text += '/';
  return text;
}

RuntimeError WriteFailure(const fs::path& file, int error) {
  // Only want of room gives 61; every other errno, 0 included, gives 75.
  if (!OutOfRoom(error)) return RuntimeError(err::PathFileAccess);
  std::error_code ec;
  const auto full = fs::absolute(file, ec);
  std::string folder = (ec ? file : full).parent_path().generic_string();
  if (!folder.ends_with('/')) folder += '/';
  return RuntimeError(err::DiskFull, "No se pudo escribir en " + folder + ": " + kDiskFullText);
}

bool FileExists(std::string_view path) {
  std::error_code ec;
  return fs::is_regular_file(NativePath(path), ec);
}

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(NativePath(path), ec);
}

std::uintmax_t FileLen(std::string_view path) {
  const auto p = NativePath(path);
  std::error_code ec;
  // A folder or a missing path fails is_regular_file, so both give 53.
  if (!fs::is_regular_file(p, ec)) throw RuntimeError(err::FileNotFound);
  const auto size = fs::file_size(p, ec);
  if (ec) throw RuntimeError(err::FileNotFound);
  return size;
}

void Kill(std::string_view path) {
  const auto p = NativePath(path);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) throw RuntimeError(err::FileNotFound);
  // remove returns false when nothing was removed, which also gives 75.
  if (!fs::remove(p, ec) || ec) throw RuntimeError(err::PathFileAccess);
}

void MkDir(std::string_view path) {
  std::error_code ec;
  // create_directory returns false when the folder already exists, so an existing folder gives 75.
  if (!fs::create_directory(NativePath(path), ec) || ec) throw RuntimeError(err::PathFileAccess);
}

void MakeFolders(std::string_view path) {
  const auto p = NativePath(path);
  std::error_code ec;
  fs::create_directories(p, ec);
  // create_directories reports no error when the folder exists; the is_directory check still
  // catches a regular file standing at the path.
  if (ec || !fs::is_directory(p, ec)) throw RuntimeError(err::PathFileAccess);
}

void ChDir(std::string_view path) {
  const auto p = NativePath(path);
  std::error_code ec;
  if (!fs::is_directory(p, ec)) throw RuntimeError(err::PathNotFound);
  fs::current_path(p, ec);
  if (ec) throw RuntimeError(err::PathNotFound);
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern) {
  std::vector<std::string> names;
  const auto dir = NativePath(folder);
  std::error_code ec;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    auto name = it->path().filename().string();
    // Entries whose type cannot be read count as not regular files and are skipped.
    if (it->is_regular_file(typeEc) && NameMatches(name, pattern)) names.push_back(std::move(name));
  }
  // Sorted by byte order, so the listing does not follow the folder's own order.
  std::sort(names.begin(), names.end());
  return names;
}

void FileCopy(std::string_view from, std::string_view to) {
  const auto source = NativePath(from);
  const auto target = NativePath(to);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) throw RuntimeError(err::FileNotFound);
  // Checked before copying so a missing folder gives 76 rather than a write failure.
  if (!ParentExists(target)) throw RuntimeError(err::PathNotFound);
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  // The error code's value is taken as the errno that WriteFailure classifies.
  if (ec) throw WriteFailure(target, ec.value());
}

}  // namespace zev::rt
