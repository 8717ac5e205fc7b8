/*
 * Keeps one file per visible window in the registry folder and reads them back as titles. Register
 * and SetVisible write an entry through WriteEntry. Withdraw deletes it when the window is hidden,
 * assigned over or destroyed. VisibleTitles reads the sorted non-hidden files with ReadEntry,
 * keeps titles whose process Alive confirms, and deletes the rest. A moved-from Window has an
 * empty path, so its destructor removes nothing.
 */
#include "platform/host/WindowRegistry.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/host/RuntimeFolder.h"
#include "runtime/Errors.h"

namespace zev::host {

namespace fs = std::filesystem;

namespace {

// The start time of a process in clock ticks since boot (field 22 of /proc/<pid>/stat), so
// that a pid taken over by a later process is not mistaken for the one that registered.
std::string ProcessStart(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The command name in parentheses may hold blanks; the fields after it do not.
  const auto close = stat.rfind(')');
  // Without ')' the file was unreadable or malformed; the empty result then matches no recorded
  // start.
  if (close == std::string::npos) return {};
  std::size_t pos = close + 1;
  // Counting starts at 3, the first field after the command name: in "12 (a b) S 1 ...", "S" is
  // field 3.
  for (int field = 3; field <= 22; ++field) {
    pos = stat.find_first_not_of(' ', pos);
    if (pos == std::string::npos) return {};
    const auto end = stat.find(' ', pos);
    // When field 22 ends the text, end is npos and the substring runs to the end.
    if (field == 22) return stat.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end;
  }
  return {};
}

bool Alive(pid_t pid, const std::string& start) {
  if (pid <= 0) return false;  // 0 and below name process groups, not a process
  // EPERM means the process exists under another user, so it still counts; any other failure means
  // it is gone.
  if (::kill(pid, 0) != 0 && errno != EPERM) return false;
  // An entry written without a start time is judged by its pid alone.
  return start.empty() || ProcessStart(pid) == start;
}

struct Entry {
  pid_t pid = 0;
  std::string start;
  std::string title;
};

std::optional<Entry> ReadEntry(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string header;
  if (!std::getline(in, header)) return std::nullopt;
  Entry entry;
  const auto blank = header.find(' ');
  const std::string_view pid = std::string_view(header).substr(0, blank);
  // The whole text before the first blank must be a number, so an empty header or "12x" is
  // rejected.
  const auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), entry.pid);
  if (ec != std::errc() || end != pid.data() + pid.size()) return std::nullopt;
  if (blank != std::string::npos) entry.start = header.substr(blank + 1);
  // The title is everything after the first newline, including any further newlines.
  entry.title.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return entry;
}

[[noreturn]] void CannotRegister(const fs::path& folder) {
  throw rt::RuntimeError(rt::err::PathFileAccess,
                         "No se pudo registrar la ventana en " + folder.string());
}

// Written under a hidden name and then renamed, so a reader never sees half an entry.
fs::path WriteEntry(const fs::path& folder, std::string_view title) {
  EnsurePrivateFolder(folder);
  const pid_t pid = ::getpid();
  // mkstemp fills in XXXXXX in place, so name then holds the real path; the leading dot keeps
  // VisibleTitles from reading it yet.
  std::string name = (folder / ("." + std::to_string(pid) + "-XXXXXX")).string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) CannotRegister(folder);
  const std::string content = std::to_string(pid) + " " + ProcessStart(pid) + "\n" + std::string(title);
  const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  ::close(fd);
  const fs::path hidden(name);
  // Dropping the dot gives the visible name in the same folder, e.g. ".4321-ab12cd" becomes
  // "4321-ab12cd".
  fs::path file = folder / hidden.filename().string().substr(1);
  std::error_code ec;
  if (written) fs::rename(hidden, file, ec);
  // On a short write or failed rename, the hidden file is deleted before the error is thrown.
  if (!written || ec) {
    fs::remove(hidden, ec);
    CannotRegister(folder);
  }
  return file;
}

}  // namespace

WindowRegistry::WindowRegistry() : folder_(RuntimeFolder() / "windows") {}

WindowRegistry::WindowRegistry(fs::path folder) : folder_(std::move(folder)) {}

WindowRegistry::Window WindowRegistry::Register(std::string_view title) const {
  return Window(folder_, std::string(title));
}

std::function<std::shared_ptr<void>(std::string_view)> WindowRegistry::Registrar() const {
  // The lambda holds its own copy of the registry, so the callback does not depend on this object.
  return [registry = *this](std::string_view title) -> std::shared_ptr<void> {
    // The shared_ptr<void> keeps Window's deleter, so releasing the handle runs ~Window and
    // withdraws the entry.
    return std::make_shared<Window>(registry.Register(title));
  };
}

std::vector<std::string> WindowRegistry::VisibleTitles() const {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename().string();
    if (!name.starts_with('.') && it->is_regular_file()) files.push_back(it->path());
  }
  // Sorting by path makes the order independent of how the directory lists its files.
  std::sort(files.begin(), files.end());
  std::vector<std::string> titles;
  for (const auto& file : files) {
    const auto entry = ReadEntry(file);
    if (entry && Alive(entry->pid, entry->start)) {
      titles.push_back(entry->title);
    } else if (std::error_code ignored; fs::exists(file, ignored)) {
      fs::remove(file, ignored);
    }
  }
  return titles;
}

// folder_ and title_ are declared before file_, so they are set before WriteEntry reads them; if
// it throws, no Window exists.
WindowRegistry::Window::Window(fs::path folder, std::string title)
    : folder_(std::move(folder)), title_(std::move(title)), file_(WriteEntry(folder_, title_)) {}

// Emptying the source's file_ leaves only this object to withdraw the entry.
WindowRegistry::Window::Window(Window&& other) noexcept
    : folder_(std::move(other.folder_)), title_(std::move(other.title_)), file_(std::exchange(other.file_, {})) {}

WindowRegistry::Window& WindowRegistry::Window::operator=(Window&& other) noexcept {
  if (this != &other) {
    // This window's own entry is removed before it takes over the other's.
    Withdraw();
    folder_ = std::move(other.folder_);
    title_ = std::move(other.title_);
    file_ = std::exchange(other.file_, {});
  }
  return *this;
}

WindowRegistry::Window::~Window() { Withdraw(); }

void WindowRegistry::Window::SetVisible(bool visible) {
  if (visible == Visible()) return;
  // Showing writes a fresh entry under a new file name.
  if (visible) file_ = WriteEntry(folder_, title_);
  else Withdraw();
}

void WindowRegistry::Window::Withdraw() noexcept {
  if (file_.empty()) return;
  std::error_code ignored;
  fs::remove(file_, ignored);
  file_.clear();
}

}  // namespace zev::host
