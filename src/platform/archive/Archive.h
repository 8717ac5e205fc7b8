#pragma once
// Zip archives from outside the system. Only one member is ever taken out, and only into the
// folder the caller names, under the caller's own name for it: an archive cannot place a file
// anywhere else, overwrite one, or fill the disk.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zev::archive {

enum class Failure {
  None,
  NotAnArchive,  // missing, unreadable, truncated or not a zip archive
  NoMember,      // no member of that name
  UnsafeName,    // the member's path is absolute or climbs out with ".."
  Link,          // the member is a symbolic link
  Encrypted,
  TooLarge,
  Damaged,       // its data does not inflate or fails its CRC
  CannotWrite,
};

struct Extraction {
  Failure failure = Failure::None;
  std::string reason;          // in Spanish, for a message or a log; empty on success
  std::filesystem::path file;  // the file written; empty on failure
  bool Ok() const { return failure == Failure::None; }
};

// Far beyond any monthly schedule, far below anything that could hurt the disk.
inline constexpr std::uint64_t kMaxMemberSize = 4u * 1024u * 1024u;

// Finds the member whose name, without its folders, equals `member` without regard to case,
// and writes it as `folder`/`member`, a file that must not exist yet. On any failure nothing
// is left in `folder`. `member` must be a plain file name.
Extraction ExtractMember(const std::filesystem::path& archive, std::string_view member,
                         const std::filesystem::path& folder, std::uint64_t maxSize = kMaxMemberSize);

}  // namespace zev::archive
