#pragma once
// Private-profile (INI) files as the system's programs use them: ZEVBASE.INI in "the
// Windows folder". Windows-1252 on disk with CR LF lines; CR or LF alone also ends a line
// when reading. A file that starts with the UTF-8 byte-order mark is UTF-8 and keeps its mark.
#include <filesystem>
#include <string>
#include <string_view>

namespace zev::profile {

// The folder of profile files named without a folder: $WINDIR when set and not empty, else
// $XDG_CONFIG_HOME/zev, else ~/.config/zev.
std::filesystem::path WindowsFolder();

// A profile file. A name without a folder lives in WindowsFolder().
class ProfileFile {
 public:
  explicit ProfileFile(std::string_view name);
  const std::filesystem::path& Path() const { return path_; }

  // GetPrivateProfileString with a buffer of 255: the value stored after "=" without the
  // blanks and tabs at its ends, at most its first 254 characters. Section and key are found
  // without regard to case; a missing file, section or key gives `def`.
  std::string Read(std::string_view section, std::string_view key, std::string_view def = "") const;

  // WritePrivateProfileString: creates the file, the section or the key, or replaces the
  // value; every other line stays as it was. False when the file cannot be written, and
  // when the text would not read back the same (a line end, a key with "=", a section with
  // "]", an empty name, a character outside Windows-1252); the file is then left untouched.
  // Blanks at the ends of a value are stored, and dropped again by Read. A write that would
  // leave the same text leaves the file itself as it is.
  bool Write(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::filesystem::path path_;
};

}  // namespace zev::profile
