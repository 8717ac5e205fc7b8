#pragma once
// Text files as the system reads and writes them: Windows-1252 on disk with CR LF line
// ends, UTF-8 lines inside. Readers accept CR LF, CR alone and LF alone. A file for a person
// to read on this system is written as its own texts are: UTF-8 with LF line ends.
// Paths are the system's own texts; "\" is turned into "/" by the file-system layer.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::rt {

enum class Encoding { Windows1252, Utf8 };

// All lines of a file (without their line ends). Error 53 when the file does not exist.
std::vector<std::string> ReadLines(std::string_view path, Encoding encoding = Encoding::Windows1252);
// Writes the lines, each followed by its line end, replacing the file only once all is written.
void WriteLines(std::string_view path, const std::vector<std::string>& lines,
                Encoding encoding = Encoding::Windows1252);

// An open text file in the manner of Open ... For Input / Output / Append. Input reads the
// whole file when opened. Output writes beside the file and replaces it on Close, so the old
// contents stay until then; Append writes at the end of the file (creating it) as it goes.
// Opening: error 53 for a missing Input file, 76 for a missing folder, 75 when the file
// cannot be opened. Using a closed file is error 52; the wrong mode, 54. An open, a write or a
// Close that the system refuses for want of room is error 61 with the full disk's words
// (WriteFailure); any other refusal, 75.
class TextFile {
 public:
  enum class Mode { Input, Output, Append };
  TextFile(std::string_view path, Mode mode, Encoding encoding = Encoding::Windows1252);
  ~TextFile();
  TextFile(TextFile&&) noexcept;
  TextFile& operator=(TextFile&&) noexcept;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Line Input #: the next line without its end; error 62 past the end.
  std::string LineInput();
  // EOF(): true when no line is left.
  bool Eof() const;
  // Print #f, text: the text and its line end (CR LF in Windows-1252).
  void Print(std::string_view text);
  // Print #f, text; (no line end).
  void PrintNoNewLine(std::string_view text);
  // Writes the rest and, for Output, puts the new text in place of the old file. A file left
  // open is closed the same way when destroyed, except while an error is propagating, when
  // an Output file keeps its old contents.
  void Close();

 private:
  struct Impl;
  // The open file; error 52 once closed or moved from.
  Impl& Opened() const;
  std::unique_ptr<Impl> impl_;
};

// Files that replace their targets together: each new file is written apart under a hidden
// name beside its target, and Commit puts them all in place only once every one is written.
// Until then, and when the set goes without Commit, every target keeps what it held and the
// hidden files are removed.
class StagedFiles {
 public:
  StagedFiles() = default;
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // The name to write the new `target` under (the same name for the same target text).
  // Checked as an Output file is: error 76 for a missing folder, 75 for a target that cannot
  // be replaced.
  std::string Stage(std::string_view target);
  // Puts every staged file in place, in the order staged, each with its target's permissions.
  // Error 75, before any target changes, when one of them was not written.
  void Commit();

 private:
  struct Staged {
    std::string text;  // the target as the caller names it
    std::filesystem::path target;
    std::filesystem::path file;
  };
  std::vector<Staged> staged_;
};

}  // namespace zev::rt
