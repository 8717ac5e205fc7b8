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
  // False when the lock file's text is not its present holder's (a holder that could not
  // write it): nothing is known of who holds the family or what for.
  bool known = true;

  std::string Text() const;
  static Occupant Parse(std::string_view text);
  // The present holder of the lock `file`, as its text says; unknown when the text is not the
  // present holder's.
  static Occupant Of(const std::filesystem::path& file);
  // What the program kept out tells its user.
  std::string Message() const;
};

class WorkLock {
 public:
  // The lock file of a family's database, named from the file that `databasePath` (the
  // system's path text) opens, made canonical (case, separators, "..", links), so every
  // spelling of one database meets one lock; it takes the database's owner, group and
  // permission bits, so every account that may write the database may take it and write its
  // text, whichever account made it.
  struct Place {
    std::filesystem::path file;
    mode_t mode = 0666;
    uid_t owner = static_cast<uid_t>(-1);  // -1: the database's could not be read
    gid_t group = static_cast<gid_t>(-1);
  };
  static Place Of(std::string_view databasePath);

  // The lock on `file` (made with `mode` when missing), holding `holder` as its text; none when
  // another program holds it. Error 75, with the reason, when the file cannot be opened.
  static std::optional<WorkLock> Acquire(const std::filesystem::path& file, std::string_view holder,
                                         mode_t mode = 0666);
  static std::optional<WorkLock> Acquire(const Place& place, std::string_view holder);
  // The text of the program that holds the lock; none when no holder has written its own (no
  // holder, or one that may only read the file, whose text is an earlier holder's).
  static std::optional<std::string> Holder(const std::filesystem::path& file);

  // False when the text could not be written (a lock file this account may only read); the
  // lock stays held and its text counts as no holder's.
  bool SetHolder(std::string_view holder);

 private:
  explicit WorkLock(detail::LockedFile file) : file_(std::move(file)) {}
  static std::optional<WorkLock> Held(std::optional<detail::LockedFile> file, std::string_view holder);
  // The mark that the text is the present holder's: a lock of the file's open description,
  // which another program can see and which goes with the holder's descriptor.
  bool Mark(bool on);

  detail::LockedFile file_;
};

}  // namespace zev::host
