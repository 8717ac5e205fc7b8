#pragma once
// The family's working tables are one set for all its users: while one program works on a
// declaration (its form open, or deleting it) no other program of the family does. An advisory
// lock beside the database, whose text names the user and the taxpayer for the one kept out;
// it dies with its program.
#include <optional>
#include <string_view>

#include "platform/host/WorkLock.h"
#include "shell/Context.h"

namespace zev::shell {

class EnUso {
 public:
  // Takes the family for the declaration of `ruc` ("" while a new one has none yet). When
  // another program holds it the user is told who (or only that another user works in the
  // family, when the holder could not name itself), under `titulo`, and the answer is false.
  // A database without a file has no family to share. Error 75 when the lock cannot be made.
  bool Toma(Context& ctx, std::string_view ruc, std::string_view titulo);
  // The taxpayer at work changed (a new declaration took its RUC).
  void Anota(Context& ctx, std::string_view ruc);
  void Suelta() { lock_.reset(); }

 private:
  std::optional<host::WorkLock> lock_;
};

}  // namespace zev::shell
