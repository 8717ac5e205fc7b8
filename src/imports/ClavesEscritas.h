#pragma once
// The keys of the rows an import run has written, so that a record whose key none of them can
// match is known to be new without reading the table (in a run over a declaration that had no
// rows there when it began, those rows are the only ones). Keys are compared loosely: keys SQL
// finds equal (another case, blanks around a text, a number written as text) are one key here;
// keys SQL tells apart may be one too, and then the row is read as it always is. A key is kept
// as a hash of its loose form, so two loose forms may meet too, with the same outcome.
#include <cstdint>
#include <unordered_set>

#include "platform/database/Database.h"

namespace zev::imports {

class ClavesEscritas {
 public:
  // The key as it is kept and looked up: the hash of its loose form.
  static std::uint64_t Suelta(const db::Params& clave);

  bool PuedeEstar(std::uint64_t suelta) const { return claves_.contains(suelta); }
  void Anota(std::uint64_t suelta) { claves_.insert(suelta); }

 private:
  std::unordered_set<std::uint64_t> claves_;
};

}  // namespace zev::imports
