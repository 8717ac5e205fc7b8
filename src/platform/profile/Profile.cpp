#include "platform/profile/Profile.h"

#include "runtime/FileSystem.h"
#include "runtime/Text.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

namespace zev::profile {

namespace fs = std::filesystem;

namespace {

// The original read values into a buffer of 255 characters, one of them the terminator.
constexpr long kMaxValueLength = 254;

std::string_view EnvValue(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string_view(v) : std::string_view();
}

// A service started without HOME still has a home folder in the password database.
fs::path HomeFolder() {
  if (const auto home = EnvValue("HOME"); !home.empty()) return fs::path(home);
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return fs::path(found->pw_dir);
  return fs::path("/");
}

bool HasFolder(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

std::string_view TrimBlanks(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view stored, std::string_view wanted) {
  return rt::UCase(TrimBlanks(stored)) == rt::UCase(TrimBlanks(wanted));
}

// An editor that saves a file as UTF-8 may start it with this mark; such a file is read and
// written as UTF-8 and keeps its mark. Any other file is Windows-1252.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A line of the file (as UTF-8, without its line end) and what it is.
struct Line {
  enum class Kind { Other, Section, Key };
  std::string raw;
  Kind kind = Kind::Other;
  std::size_t nameStart = 0;  // section or key name inside `raw`, untrimmed
  std::size_t nameLength = 0;
  std::size_t valueStart = 0;

  std::string_view Name() const { return std::string_view(raw).substr(nameStart, nameLength); }
};

Line Classify(std::string raw) {
  Line line{std::move(raw)};
  const std::string_view text = line.raw;
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos || text[start] == ';') return line;
  if (text[start] == '[') {
    const auto close = text.find(']', start);
    if (close != std::string_view::npos) {
      line.kind = Line::Kind::Section;
      line.nameStart = start + 1;
      line.nameLength = close - start - 1;
    }
    return line;
  }
  if (const auto eq = text.find('='); eq != std::string_view::npos) {
    line.kind = Line::Kind::Key;
    line.nameLength = eq;
    line.valueStart = eq + 1;
  }
  return line;
}

// CR LF, LF alone or CR alone ends a line; a last line without its end still counts.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(Classify(std::string(text.substr(pos, end - pos))));
    pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// The file's lines and the encoding they are written back in.
struct Contents {
  bool utf8 = false;
  std::vector<Line> lines;
};

Contents Parse(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return {true, SplitLines(bytes.substr(kUtf8Mark.size()))};
  return {false, SplitLines(rt::Cp1252ToUtf8(bytes))};
}

// Every byte of a Windows-1252 file survives the trip through UTF-8 unchanged.
std::string Encode(bool utf8, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return utf8 ? std::string(kUtf8Mark) + text : rt::Utf8ToCp1252(text);
}

// A section's header line and the line past its last one.
struct SectionRange {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionRange> FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != Line::Kind::Section || !SameName(lines[i].Name(), section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != Line::Kind::Section) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, SectionRange range, std::string_view key) {
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (lines[i].kind == Line::Kind::Key && SameName(lines[i].Name(), key)) return i;
  return std::nullopt;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The file's bytes; "" for a missing file, nullopt when it exists but cannot be read. Read with
// the system's calls: a stream's buffers cost more than the few hundred bytes of a profile.
std::optional<std::string> LoadBytes(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return std::string();
  if (ec || !fs::is_regular_file(status)) return std::nullopt;
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return std::nullopt;
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A reader never sees half a file: the new text goes to a fresh file of the same folder,
// which then takes the old one's place.
bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    fs::path temp = path;
    temp += ".tmp" + std::to_string(random());
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd.Get(), old.st_mode & 07777);
    const bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    if (fd.Close() && written && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
  }
  return false;
}

// A line end or a name that reads back as something else would corrupt the file.
bool CanStore(std::string_view section, std::string_view key, std::string_view value) {
  const auto hasLineEnd = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
  if (hasLineEnd(section) || hasLineEnd(key) || hasLineEnd(value)) return false;
  const auto s = TrimBlanks(section);
  const auto k = TrimBlanks(key);
  if (s.empty() || s.find(']') != std::string_view::npos) return false;
  if (k.empty() || k.front() == ';' || k.front() == '[' || k.find('=') != std::string_view::npos) return false;
  // Text outside Windows-1252 would come back as "?".
  for (const auto text : {section, key, value})
    if (rt::Cp1252ToUtf8(rt::Utf8ToCp1252(text)) != text) return false;
  return true;
}

fs::path ResolvedWindowsFolder() { return rt::NativePath(WindowsFolder().string()); }

}  // namespace

fs::path WindowsFolder() {
  if (const auto windir = EnvValue("WINDIR"); !windir.empty()) return fs::path(windir);
  if (const auto xdg = EnvValue("XDG_CONFIG_HOME"); !xdg.empty()) return fs::path(xdg) / "zev";
  return HomeFolder() / ".config" / "zev";
}

ProfileFile::ProfileFile(std::string_view name)
    : path_(HasFolder(name) ? rt::NativePath(name) : rt::NativePath((WindowsFolder() / name).string())) {}

std::string ProfileFile::Read(std::string_view section, std::string_view key, std::string_view def) const {
  const auto bytes = LoadBytes(path_);
  if (!bytes) return std::string(def);
  const auto lines = Parse(*bytes).lines;
  const auto range = FindSection(lines, section);
  if (!range) return std::string(def);
  const auto at = FindKey(lines, *range, key);
  if (!at) return std::string(def);
  const Line& line = lines[*at];
  return rt::Left(TrimBlanks(std::string_view(line.raw).substr(line.valueStart)), kMaxValueLength);
}

bool ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) const {
  if (!CanStore(section, key, value)) return false;
  // A file that exists but cannot be read must not be replaced by one holding a single key.
  const auto bytes = LoadBytes(path_);
  if (!bytes) return false;
  const auto [utf8, lines] = Parse(*bytes);

  std::vector<std::string> out;
  out.reserve(lines.size() + 2);
  for (const auto& line : lines) out.push_back(line.raw);
  const std::string keyLine = std::string(key) + "=" + std::string(value);

  if (const auto range = FindSection(lines, section); !range) {
    out.push_back("[" + std::string(section) + "]");
    out.push_back(keyLine);
  } else if (const auto at = FindKey(lines, *range, key)) {
    out[*at] = keyLine;
  } else {
    std::size_t after = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i)
      if (lines[i].kind == Line::Kind::Key) after = i;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(after + 1), keyLine);
  }

  std::error_code ec;
  const fs::path folder = path_.parent_path();
  if (!folder.empty() && !fs::exists(folder, ec) && folder == ResolvedWindowsFolder())
    fs::create_directories(folder, ec);
  std::string text = Encode(utf8, out);
  // A program that stores the same value at every start costs no new file and no disk sync.
  if (text == *bytes) return true;
  return ReplaceFile(path_, text);
}

}  // namespace zev::profile
