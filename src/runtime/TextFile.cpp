#include "runtime/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"

namespace zev::rt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view LineEnd(Encoding encoding) { return encoding == Encoding::Utf8 ? "\n" : kLineEnd; }
std::string FromFile(std::string_view bytes, Encoding encoding) {
  return encoding == Encoding::Utf8 ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

RuntimeError BadFileMode() { return RuntimeError(err::BadFileMode); }

std::string ReadAllBytes(const fs::path& p) {
  std::error_code ec;
  if (!fs::exists(p, ec)) throw RuntimeError(err::FileNotFound);
  std::ifstream in(p, std::ios::binary);
  if (!in || fs::is_directory(p, ec)) throw RuntimeError(err::PathFileAccess);
  // Read at once to the size the file has: a byte-by-byte read of an import of thousands of
  // lines cost more than splitting them.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) throw RuntimeError(err::PathFileAccess);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), size);
  if (in.bad()) throw RuntimeError(err::PathFileAccess);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// CR LF, CR and LF all end a line; a last line without an end is still a line. Each line is
// converted on its own (CR and LF are the same bytes in both pages), so a file is held once
// as bytes and once as lines, never a third time as converted text.
std::vector<std::string> SplitLines(std::string_view bytes, Encoding encoding) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(FromFile(bytes.substr(start), encoding));
      break;
    }
    lines.push_back(FromFile(bytes.substr(start, end - start), encoding));
    start = end + (bytes.compare(end, 2, kLineEnd) == 0 ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> ReadTextLines(const fs::path& p, Encoding encoding) {
  return SplitLines(ReadAllBytes(p), encoding);
}

// A hidden name beside the target, so that the final rename stays within one file system.
fs::path TempNameFor(const fs::path& target) {
  std::random_device random;
  const auto tag = (std::uint64_t{random()} << 32) | random();
  return target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(tag));
}

void CheckWritableTarget(const fs::path& target) {
  std::error_code ec;
  if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec))
    throw RuntimeError(err::PathNotFound);
  if (fs::is_directory(target, ec)) throw RuntimeError(err::PathFileAccess);
  // Opening for append changes nothing, and tells a read-only file apart before any work.
  if (fs::exists(target, ec) && !std::ofstream(target, std::ios::binary | std::ios::app))
    throw RuntimeError(err::PathFileAccess);
}

// Renames a finished file onto its target, which keeps its permissions; error 75 (and the
// file removed) when it cannot.
void PutInPlace(const fs::path& file, const fs::path& target) {
  std::error_code ec;
  const auto st = fs::status(target, ec);
  if (fs::is_regular_file(st)) fs::permissions(file, st.permissions(), ec);
  fs::rename(file, target, ec);
  if (ec) {
    fs::remove(file, ec);
    throw RuntimeError(err::PathFileAccess);
  }
}

}  // namespace

struct TextFile::Impl {
  Mode mode;
  Encoding encoding;
  fs::path target;
  fs::path temp;  // Output: the new text goes here until Close puts it in place
  std::ofstream out;
  std::vector<std::string> lines;  // Input: read whole at opening
  std::size_t next = 0;
  int uncaughtAtOpen = std::uncaught_exceptions();
  bool open = true;

  Impl(std::string_view path, Mode m, Encoding e) : mode(m), encoding(e), target(NativePath(path)) {
    if (mode == Mode::Input) {
      lines = ReadTextLines(target, encoding);
      return;
    }
    CheckWritableTarget(target);
    if (mode == Mode::Output) temp = TempNameFor(target);
    errno = 0;
    out.open(Written(), std::ios::binary | (mode == Mode::Output ? std::ios::trunc : std::ios::app));
    if (!out) throw WriteFailure(Written(), errno);
  }

  // Left open: the text is kept as Close would, unless an error is on its way out, in
  // which case a file being replaced stays as it was.
  ~Impl() {
    if (!open) return;
    if (mode == Mode::Output && std::uncaught_exceptions() > uncaughtAtOpen) {
      Discard();
      return;
    }
    try {
      Close();
    } catch (...) {  // nothing can be reported from a destructor
    }
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void Discard() {
    open = false;
    out.close();
    std::error_code ec;
    if (!temp.empty()) fs::remove(temp, ec);
  }

  void Close() {
    if (!open) return;
    if (mode == Mode::Input) {
      open = false;
      return;
    }
    // What the stream's own write was refused with, before the clean-up's calls change it.
    errno = 0;
    out.close();
    if (!out) {
      const int error = errno;
      Discard();
      throw WriteFailure(Written(), error);
    }
    open = false;
    if (mode == Mode::Output) Commit();
  }

  void Commit() { PutInPlace(temp, target); }

  void Write(std::string_view text, bool lineEnd) {
    if (mode == Mode::Input) throw BadFileMode();
    errno = 0;
    if (encoding == Encoding::Utf8) out << text;
    else out << Utf8ToCp1252(text);
    if (lineEnd) out << LineEnd(encoding);
    if (!out) throw WriteFailure(Written(), errno);
  }

  // The file the stream writes: the target itself, or the new text beside it.
  const fs::path& Written() const { return temp.empty() ? target : temp; }
};

std::vector<std::string> ReadLines(std::string_view path, Encoding encoding) {
  return ReadTextLines(NativePath(path), encoding);
}

void WriteLines(std::string_view path, const std::vector<std::string>& lines, Encoding encoding) {
  TextFile file(path, TextFile::Mode::Output, encoding);
  for (const auto& line : lines) file.Print(line);
  file.Close();
}

TextFile::TextFile(std::string_view path, Mode mode, Encoding encoding)
    : impl_(std::make_unique<Impl>(path, mode, encoding)) {}
TextFile::~TextFile() = default;
TextFile::TextFile(TextFile&&) noexcept = default;
TextFile& TextFile::operator=(TextFile&&) noexcept = default;

TextFile::Impl& TextFile::Opened() const {
  if (!impl_ || !impl_->open) throw RuntimeError(err::BadFileName);
  return *impl_;
}

std::string TextFile::LineInput() {
  auto& f = Opened();
  if (f.mode != Mode::Input) throw BadFileMode();
  if (f.next >= f.lines.size()) throw RuntimeError(err::PastEndOfFile);
  return std::move(f.lines[f.next++]);
}

bool TextFile::Eof() const {
  const auto& f = Opened();
  if (f.mode != Mode::Input) throw BadFileMode();
  return f.next >= f.lines.size();
}

void TextFile::Print(std::string_view text) { Opened().Write(text, true); }

void TextFile::PrintNoNewLine(std::string_view text) { Opened().Write(text, false); }

void TextFile::Close() {
  if (impl_) impl_->Close();
}

StagedFiles::~StagedFiles() {
  std::error_code ec;
  for (const auto& s : staged_) fs::remove(s.file, ec);
}

std::string StagedFiles::Stage(std::string_view target) {
  const auto known = std::ranges::find(staged_, target, &Staged::text);
  if (known != staged_.end()) return known->file.string();
  const fs::path native = NativePath(target);
  CheckWritableTarget(native);
  staged_.push_back({std::string(target), native, TempNameFor(native)});
  return staged_.back().file.string();
}

void StagedFiles::Commit() {
  std::error_code ec;
  for (const auto& s : staged_)
    if (!fs::is_regular_file(s.file, ec)) throw RuntimeError(err::PathFileAccess);
  while (!staged_.empty()) {
    PutInPlace(staged_.front().file, staged_.front().target);
    staged_.erase(staged_.begin());
  }
}

}  // namespace zev::rt
