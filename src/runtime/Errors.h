#pragma once
// Run-time errors with the numbers the system's code tests for and their Spanish texts.
#include <stdexcept>
#include <string>

namespace zev::rt {

namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int PastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, std::string description);
  // The standard description of a run-time error number.
  explicit RuntimeError(int number);

  int Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }

 private:
  int number_;
  std::string description_;
};

// Standard Spanish description of a run-time error number ("" when unknown).
std::string ErrorDescription(int number);

// The system's words for a write refused for want of room, whatever wrote it: the database,
// a text file, a printed document.
inline constexpr const char* kDiskFullText = "No hay espacio suficiente en el disco.";
// Whether a write failed with `error` (an errno value) for want of room: a full disk, a quota,
// a file-size limit.
bool OutOfRoom(int error);

}  // namespace zev::rt
