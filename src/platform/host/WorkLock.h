#pragma once
// A lock that one program of the family holds while it works on something all programs of the
// family share (the one set of working tables), with a text that says who holds it, for the
// message of the program kept out. It dies with its process, however that ends.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host/FileLock.h"

namespace zev::host {

// Who holds the family's lock: a user working on the declaration of a RUC (none yet for a new
// one), or installing the form. Kept in the lock file as one line of text.
struct Occupant {
  std::string user;
  std::string ruc;
  bool installing = false;

  std::string Text() const;
  static Occupant Parse(std::string_view text);
  // What the program kept out tells its user.
  std::string Message() const;
};

class WorkLock {
 public:
  // The lock file of a family's database, named from the file that `databasePath` (the
  // system's path text) opens, made canonical (case, separators, "..", links), so every
  // spelling of one database meets one lock; it takes the database's permission bits, so
  // every account that may write the database may take it.
  struct Place {
    std::filesystem::path file;
    mode_t mode = 0666;
  };
  static Place Of(std::string_view databasePath);

  // The lock on `file` (made with `mode` when missing), holding `holder` as its text; none when
  // another program holds it. Error 75, with the reason, when the file cannot be opened.
  static std::optional<WorkLock> Acquire(const std::filesystem::path& file, std::string_view holder,
                                         mode_t mode = 0666);
  static std::optional<WorkLock> Acquire(const Place& place, std::string_view holder) {
    return Acquire(place.file, holder, place.mode);
  }
  // The text of the program that holds (or last held) the lock; empty when there is none.
  static std::string Holder(const std::filesystem::path& file);

  // False when the text could not be written (a lock file this account may only read); the
  // lock stays held.
  bool SetHolder(std::string_view holder);

 private:
  explicit WorkLock(detail::LockedFile file) : file_(std::move(file)) {}

  detail::LockedFile file_;
};

}  // namespace zev::host
