#pragma once
// Text functions of the system's language, counted by character. Strings are UTF-8 inside
// the programs; positions are 1-based as in the system's code.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev::rt {

// Number of characters (not bytes).
std::size_t Len(std::string_view s);
// Mid(s, start): from character `start` (1-based) to the end; Mid(s, start, length).
// A start past the end gives ""; start < 1 or a negative length is error 5.
std::string Mid(std::string_view s, long start);
std::string Mid(std::string_view s, long start, long length);
std::string Left(std::string_view s, long length);
std::string Right(std::string_view s, long length);
// Only blanks (U+0020) are trimmed, as in the original runtime.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// 1-based character position of `find` in `s` from `start`, 0 when absent. As in the
// original: an empty `s` gives 0; an empty `find` gives `start` (up to Len(s) + 1); a start
// past Len(s) + 1 gives 0; start < 1 is error 5.
long InStr(std::string_view s, std::string_view find);
long InStr(long start, std::string_view s, std::string_view find);
// Searches backwards from `start` (-1 = from the end): the match lies within the first
// `start` characters. An empty `find` gives `start`; a start past the end or an empty `s`
// gives 0; start 0 or below -1 is error 5.
long InStrRev(std::string_view s, std::string_view find, long start = -1);
// Letter case of Windows-1252 letters (ñ/Ñ, á/Á, ...) as well as ASCII.
// Whether two texts are equal but for the case of their letters; names of columns and
// controls are compared this way, plain ASCII without building copies.
bool SameText(std::string_view a, std::string_view b);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
std::string Space(long n);
// String(n, c): n copies of the first character of `c` (error 5 when `c` is empty).
std::string String(long n, std::string_view c);
// A code past 255 is taken modulo 256, as in the original; a negative one is error 5.
std::string String(long n, int cp1252Code);
// Cuts a line into its fields from the left, one at a time: each field and the rest are views
// into the line, so a line of any length is read once, with bounded work per character. The
// separator is an ASCII character, which never lies inside another character (bad bytes
// included), so finding its byte finds the character.
class LineCutter {
 public:
  LineCutter(std::string_view line, char separator) : rest_(line), separator_(separator) {}
  // The text before the next separator, the rest moving past it; with no separator left, the
  // whole rest (the rest then empty).
  std::string_view Next();
  // What the fields cut so far leave of the line.
  std::string_view Rest() const { return rest_; }
  // Whether the last field ended at a separator (false when it took the end of the line).
  bool EndedAtSeparator() const { return endedAtSeparator_; }

 private:
  std::string_view rest_;
  char separator_;
  bool endedAtSeparator_ = false;
};
// The pieces of `s` between the separators, views into `s`: "a|b|" gives "a", "b" and "";
// "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view s, char separator);
// A stored text as SQLite reads it (length(), its shell, its dump): up to its first NUL.
inline std::string_view UpToNul(std::string_view s) { return s.substr(0, s.find('\0')); }

// Replace every occurrence of `find` (exact) by `with`.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
// Windows-1252 code of the first character (error 5 for ""); "?" code for a character
// outside the code page.
int Asc(std::string_view s);
// The character of a Windows-1252 code 0..255 (error 5 outside).
std::string Chr(int code);

// Plain ASCII: the same bytes in Windows-1252 and in UTF-8.
bool IsAscii(std::string_view s);

// Code-page conversion at the boundary of files. Windows-1252 bytes to UTF-8 (every byte
// maps to a character); UTF-8 to Windows-1252 with "?" for a character outside the page.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

}  // namespace zev::rt
